/*
 * Supplies the arithmetic behind the header's angle, colour, vector and rotation helpers, as
 * functions that keep no state. Normalized turns a vector of nearly no length into exact zero, and
 * the rotation builders rely on that to fall back to another axis or to no rotation, where a
 * division would spread NaN.
 */
#include "engine/core/math.h"

#include "engine/core/error.h"

#include <charconv>
#include <cmath>

namespace Engine {
namespace {

constexpr float kTiny = 1e-6f;

Vec3 AnyPerpendicular(Vec3 v) {
    return Normalized(glm::cross(std::abs(v.y) < 0.9f ? kUp : kForward, v));
}

} // namespace

Color Color::FromHex(std::string_view text) {
    const char* end = text.data() + text.size();
    unsigned bits = 0;
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        throw ArgumentError("not a colour: " + std::string(text));
    }
    // Without alpha the colour is opaque: "#ff8000" reads as 0xff8000 and becomes 0xff8000ff.
    if (text.size() == 7) bits = bits << 8 | 0xff;
    return FromVec4(Vec4(bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff) / 255.0f);
}

Color Lerp(Color a, Color b, float t) {
    return Color::FromVec4(glm::mix(a.ToVec4(), b.ToVec4(), Clamp01(t)));
}

Quat Slerp(Quat a, Quat b, float t) { return glm::normalize(glm::slerp(a, b, Clamp01(t))); }

float InverseLerp(float a, float b, float value) {
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}

float Repeat(float value, float length) {
    if (length <= 0) return 0;
    // Rounding down, not towards zero, lifts negative values into range: -30 over 360 gives 330.
    const float wrapped = value - std::floor(value / length) * length;
    // A value such as -1e-9 over 360 rounds to 360 itself, which is out of range and so becomes 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, length * 2) - length);
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Vec2 Normalized(Vec2 v) { return Normalized(Vec3(v, 0)); }

Vec3 Normalized(Vec3 v) {
    const float length = glm::length(v);
    return length > kTiny ? v / length : Vec3(0);
}

float AngleBetween(Vec3 a, Vec3 b) {
    // Both arguments grow alike with the vectors' lengths, so these need not be 1. Unlike an arc
    // cosine, this stays precise near 0 and 180.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) *
           AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // m[2] is the turned forward axis, and the length of its level part is the cosine of the
    // pitch. As that is never negative, pitch stays within -90..90 until it is wrapped.
    const float cosPitch = std::hypot(m[2][0], m[2][2]);
    Vec3 radians(std::atan2(-m[2][1], cosPitch), 0, 0);
    if (cosPitch > 1e-4f) {
        radians.y = std::atan2(m[2][0], m[2][2]);
        radians.z = std::atan2(m[0][1], m[1][1]);
    } else { // Looking straight up or down, yaw and roll are one turn.
        radians.y = std::atan2(-m[0][2], m[0][0]);
    }
    // Rounding noise just below 0 must not read as 360.
    const auto wrap = [](float angle) {
        return std::abs(angle) < kTiny ? 0 : Repeat(glm::degrees(angle), 360);
    };
    return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3(0) ? kNoRotation : glm::angleAxis(glm::radians(degrees), axis);
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const Vec3 axis = glm::cross(from, to);
    // Parallel vectors have no usable cross product; for opposite ones, any perpendicular axis
    // serves the half turn.
    return AngleAxis(AngleBetween(from, to),
                     glm::length(axis) > kTiny ? axis : AnyPerpendicular(from));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0)) return kNoRotation;
    Vec3 right = Normalized(glm::cross(up, forward));
    // An `up` that is zero or lies along `forward` gives no right axis, so another is picked.
    if (right == Vec3(0)) right = AnyPerpendicular(forward);
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(position, 1)};
}

} // namespace Engine
