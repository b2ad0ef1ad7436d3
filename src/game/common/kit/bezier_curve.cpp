/*
 * Answers points on a spline by the share of its length. `Measure` turns neighbouring nodes into
 * two to four control points and adds up the chords between samples; the lengths and their sum
 * stay in `cachedLengths`. `GetVector` scales its share by that sum, walks the lengths to the
 * right segment, weighs the control points there and moves the result into the world. The setters
 * of resolution and loop, and adding or removing a node, only set `dirty`; the next query then
 * measures again.
 */
#include "game/common/kit/bezier_curve.h"

namespace Coilkit {
namespace {

using namespace Engine;

/// How far past its end a segment still answers, so that rounding loses no point.
constexpr float kSegmentSlack = 0.005f;

/// Into 0..1; whole numbers above 0 give 1.
float Wrap(float t) {
    // NaN and infinity count as the start. Otherwise 1.25 gives 0.25 and -0.25 gives 0.75, while 2
    // gives 1, the end of the loop.
    if (!std::isfinite(t)) return 0;
    const float fraction = t - std::floor(t);
    return fraction == 0 && t > 0 ? 1 : fraction;
}

// Cuts the buffer down to the slots in use, since those past `count` may still hold points of an
// earlier segment.
std::span<const Vec3> ControlPoints(std::span<const Vec3> slots, int count) {
    if (count < 0 || count > std::ssize(slots)) throw RangeError("count");
    return slots.first(count);
}

} // namespace

void Describe(TypeBuilder<ConnectionType>& type) {
    type.Enumerator("None", ConnectionType::None)
        .Enumerator("Linked", ConnectionType::Linked)
        .Enumerator("UnLinked", ConnectionType::UnLinked);
}

void Describe(TypeBuilder<ResFactor>& type) {
    type.Enumerator("VeryPoor", ResFactor::VeryPoor)
        .Enumerator("Poor", ResFactor::Poor)
        .Enumerator("Normal", ResFactor::Normal)
        .Enumerator("High", ResFactor::High)
        .Enumerator("VeryHigh", ResFactor::VeryHigh);
}

void BezierCurveNode::Describe(TypeBuilder<BezierCurveNode>& builder) {
    builder.Field("type", &BezierCurveNode::type)
        .Field("origin", &BezierCurveNode::origin)
        .Field("handle0", &BezierCurveNode::handle0)
        .Field("handle1", &BezierCurveNode::handle1);
}

// `cachedLengths` and `dirty` are not listed: an empty cache is enough to make
// `UpdateCurveDataIfNecessary` measure.
void BezierCurve::Describe(TypeBuilder<BezierCurve>& type) {
    type.Field("nodes", &BezierCurve::nodes)
        .Field("resolutionFactor", &BezierCurve::resolutionFactor)
        .Field("isClosedLoop", &BezierCurve::isClosedLoop)
        .Field("applyRootTransform", &BezierCurve::applyRootTransform)
        .Field("debugColor", &BezierCurve::debugColor)
        .Field("alwaysDrawCurve", &BezierCurve::alwaysDrawCurve);
}

void BezierCurve::SetResolutionFactor(ResFactor factor) {
    resolutionFactor = factor;
    dirty = true;
}

void BezierCurve::SetIsClosedLoop(bool closed) {
    isClosedLoop = closed;
    // Closing or opening the loop adds or drops the segment from the last node to the first, so
    // the cached lengths no longer fit.
    dirty = true;
}

// Compares pointers, not contents. The -1 for an unknown node makes `RemoveNode` throw when it is
// given that node.
int BezierCurve::IndexOf(const Node& node) const {
    const auto found = std::ranges::find(nodes, node);
    return found == nodes.end() ? -1 : static_cast<int>(found - nodes.begin());
}

BezierCurve::Node BezierCurve::AddNode(Node node) {
    dirty = true;
    return nodes.emplace_back(node ? std::move(node) : std::make_shared<BezierCurveNode>());
}

void BezierCurve::RemoveNode(int index) {
    if (index < 0 || index >= NodeCount()) throw RangeError("index");
    nodes.erase(nodes.begin() + index);
    dirty = true;
}

// Lets the closing segment of a loop ask for the node after the last one: with 4 nodes, index 4 is
// node 0. The list must not be empty, because the modulo divides by its size.
const BezierCurveNode& BezierCurve::WrappedNode(std::size_t index) const {
    const Node& node = nodes[index % nodes.size()];
    if (!node) throw NullReferenceError("a node of the curve is null");
    return *node;
}

std::vector<float> BezierCurve::Measure(ResFactor res) const {
    // Four nodes make 3 segments, or 4 in a closed loop; fewer than two nodes make none.
    const int segments = NodeCount() < 2 ? 0 : NodeCount() - (isClosedLoop ? 0 : 1);
    // The extra slot holds the sum, so `back()` is valid even for a curve without segments.
    std::vector<float> lengths(segments + 1, 0);
    for (int k = 0; k < segments; ++k) {
        lengths[k] = GetLengthBetweenNodes(WrappedNode(k), WrappedNode(k + 1), res);
        lengths.back() += lengths[k];
    }
    return lengths;
}

float BezierCurve::CurveLength() {
    UpdateCurveDataIfNecessary();
    return cachedLengths.back();
}

float BezierCurve::CalculateCurveLength(ResFactor res) const { return Measure(res).back(); }

void BezierCurve::UpdateCurveData() {
    cachedLengths = Measure(resolutionFactor);
    // With fewer than two nodes the flag stays as it was, so a dirty curve is measured again at
    // the next query.
    if (NodeCount() >= 2) dirty = false;
}

void BezierCurve::UpdateCurveDataIfNecessary() {
    if (dirty || cachedLengths.empty()) UpdateCurveData();
}

// With segments of 2 and 3 units, `t` = 0.5 lies 2.5 units along. The first segment answers up to
// 2.005 and is passed over; the second gets `u` = (2.5 - 2) / 3, about 0.17. Within a segment `u`
// is the Bezier parameter, so equal steps of `t` need not give equal distances there.
Vec3 BezierCurve::GetVector(float t) {
    const float length = CurveLength();
    const float along = (isClosedLoop ? Wrap(t) : Clamp01(t)) * length;
    float before = 0;
    for (std::size_t k = 0; length != 0 && k + 1 < cachedLengths.size();
         before += cachedLengths[k++]) {
        const float segment = cachedLengths[k];
        // `continue` still runs the loop's increment, which adds this segment to `before` and
        // moves `k` on.
        if (along > before + segment + kSegmentSlack) continue;
        const int count = GetVectorsBetweenNodes(cacheVectors, WrappedNode(k), WrappedNode(k + 1));
        // A segment can measure zero, hence the guard against dividing by it. The slack can lift
        // `u` slightly above 1, which `GetCurvedVector` clamps.
        const float u = segment > 0 ? (along - before) / segment : 0;
        return ActualPositionByNodeOrigin(GetCurvedVector(cacheVectors, count, u));
    }
    // A curve without length has no segment to ask, so the object's own position stands in.
    return Owner()->Position();
}

Mat4 BezierCurve::GetCurveMatrix() const {
    const SceneObject& object = *Owner();
    return applyRootTransform
               ? ComposeMatrix(object.Position(), object.Rotation(), object.WorldScale())
               : ComposeMatrix(object.Position(), kNoRotation, Vec3(1));
}

Vec3 BezierCurve::ActualPositionByNodeOrigin(Vec3 origin) const {
    // The fourth component of 1 makes the matrix's translation apply to the point.
    return GetCurveMatrix() * Vec4(origin, 1);
}

std::vector<Vec3> BezierCurve::DebugLine(bool isSelected) {
    std::vector<Vec3> points;
    const float steps = CurveLength() * static_cast<float>(resolutionFactor);
    if (steps < 1 || !(alwaysDrawCurve || isSelected)) return points;
    // `c` stays at or below `steps`, so the share never passes 1 and a closed loop does not wrap
    // round. A curve of 25.5 steps gives 26 points.
    for (int c = 0; static_cast<float>(c) <= steps; ++c)
        points.push_back(GetVector(static_cast<float>(c) / steps));
    return points;
}

int BezierCurve::GetVectorsBetweenNodes(std::span<Vec3> slots, const BezierCurveNode& first,
                                        const BezierCurveNode& second) {
    // A larger span passes too. The check asks for room for the fullest case, two origins and two
    // handles, whatever the nodes' types.
    if (slots.size() < 4) throw ArgumentError("the vecs's length must exactly equals 4");
    int count = 0;
    slots[count++] = first.origin;
    // Handles are stored relative to their node and become positions here. Without any handle the
    // segment is a straight line, with one it is quadratic, with two cubic.
    if (first.type != ConnectionType::None) slots[count++] = first.origin + first.handle1;
    if (second.type != ConnectionType::None) slots[count++] = second.origin + second.handle0;
    slots[count++] = second.origin;
    return count;
}

// Sums the control points by their weights, which add up to 1. Halfway along a cubic segment they
// are 1/8, 3/8, 3/8 and 1/8.
Vec3 BezierCurve::GetCurvedVector(std::span<const Vec3> slots, int count, float time) {
    Vec3 point(0);
    for (int i = 0; const Vec3& control : ControlPoints(slots, count)) {
        point += control * CalcBezier(count - 1, i++, Clamp01(time));
    }
    return point;
}

float BezierCurve::GetLengthBetweenNodes(const BezierCurveNode& first,
                                         const BezierCurveNode& second, ResFactor res) {
    std::array<Vec3, 4> slots{};
    const int count = GetVectorsBetweenNodes(slots, first, second);
    const int steps = GetResolution(slots, count, res);
    float length = 0;
    Vec3 last = first.origin;
    for (int i = 1; i <= steps; ++i) {
        const Vec3 point =
            GetCurvedVector(slots, count, static_cast<float>(i) / static_cast<float>(steps));
        // `std::exchange` hands over the previous point and stores the new one, so each chord
        // starts where the last ended. Chords cut corners, so more steps bring the sum closer to
        // the true length.
        length += glm::distance(std::exchange(last, point), point);
    }
    return length;
}

int BezierCurve::GetResolution(std::span<const Vec3> slots, int count, ResFactor res) {
    const auto points = ControlPoints(slots, count);
    float polygon = 0;
    for (int i = 1; i < count; ++i) polygon += glm::distance(points[i - 1], points[i]);
    // The cast rounds down: a polygon of 2.57 units gives 25 steps at `Normal`, and one shorter
    // than 0.1 gives none, which makes the segment's length zero.
    return static_cast<int>(polygon * static_cast<float>(res));
}

float BezierCurve::CalcBezier(int n, int i, float u) {
    // `std::pow(0, 0)` is 1, so at `u` = 0 the first control point has the whole weight, and at
    // `u` = 1 the last.
    return static_cast<float>(Binominal(n, i) * std::pow(1 - u, n - i) * std::pow(u, i));
}

int BezierCurve::Binominal(int n, int k) {
    if (n < 0) throw ArgumentError("n");
    if (n < k) throw ArgumentError("k");
    // Cancels the larger factorial instead of computing it. For `n` = 5 and `k` = 2 this is (5 *
    // 4) / 2 = 10.
    return Factorial(n, std::max(k, n - k)) / Factorial(std::min(k, n - k), 1);
}

int BezierCurve::Factorial(int n, int cut) {
    // Zero is answered before the check on `cut`, which would reject it. A negative `n` does reach
    // that check and throws.
    if (n == 0) return 1;
    cut = std::max(cut, 1);
    if (n < cut) throw ArgumentError("cut");
    int product = 1;
    for (int factor = n; factor > cut; --factor) {
        // Signed overflow would be undefined, so it is caught at the multiplication. With a 32-bit
        // `int` and `cut` at 1, 12 still fits and 13 throws.
        if (__builtin_mul_overflow(product, factor, &product)) throw OverflowError("n");
    }
    return product;
}

} // namespace Coilkit
