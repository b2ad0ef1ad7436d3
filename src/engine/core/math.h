/// Vectors, rotations, colours and boxes. The world is left-handed, Y up, Z forward. Angles are
/// degrees; Euler angles are applied Z, then X, then Y. GLM's own functions serve for the rest.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string_view>

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// Channels from 0 to 1, in sRGB; alpha is not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From "#rrggbb" or "#rrggbbaa"; throws on anything else.
    static Color FromHex(std::string_view text);
    static Color FromVec4(Vec4 v) { return {v.x, v.y, v.z, v.w}; }
    Vec4 ToVec4() const { return {r, g, b, a}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(Color other) const { return FromVec4(ToVec4() * other.ToVec4()); }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// `x` and `y` are the lower left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

struct Bounds {
    Vec3 center{0};
    Vec3 size{0};

    static Bounds FromCorners(Vec3 min, Vec3 max) { return {(min + max) / 2.0f, max - min}; }
    Vec3 Min() const { return center - size / 2.0f; }
    Vec3 Max() const { return center + size / 2.0f; }
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction = kForward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

inline float Clamp01(float value) { return value > 1 ? 1 : value > 0 ? value : 0; }

/// `t` is clamped to 0..1; `glm::mix` does not clamp.
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }
Color Lerp(Color a, Color b, float t);
Quat Slerp(Quat a, Quat b, float t);
float InverseLerp(float a, float b, float value);

/// `value` wrapped into 0..`length`.
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// Zero stays zero, where `glm::normalize` would give NaN.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
float AngleBetween(Vec3 a, Vec3 b);

Quat FromEuler(Vec3 degrees);
/// Each angle is in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
Quat FromToRotation(Vec3 from, Vec3 to);
/// Turns +Z to `forward`; no rotation when that is zero.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

} // namespace Engine
