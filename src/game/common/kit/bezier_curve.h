/// A spline of Bezier segments whose points are asked for by the share of its length.
#pragma once

#include "engine/scene/component.h"

#include <array>

namespace Coilkit {

enum class ConnectionType { None, Linked, UnLinked };
void Describe(Engine::TypeBuilder<ConnectionType>& type);

/// Sampling steps for each unit of a segment's control polygon.
enum class ResFactor { VeryPoor = 3, Poor = 5, Normal = 10, High = 20, VeryHigh = 30 };
void Describe(Engine::TypeBuilder<ResFactor>& type);

struct BezierCurveNode {
    static void Describe(Engine::TypeBuilder<BezierCurveNode>& builder);

    ConnectionType type = ConnectionType::None; ///< `None` has no handles.
    Engine::Vec3 origin{0};
    Engine::Vec3 handle0{0}; ///< Incoming, relative to the origin.
    Engine::Vec3 handle1{0}; ///< Outgoing.
};

/// Segment lengths are cached: after changing a node, call `UpdateCurveData`.
class BezierCurve : public Engine::Component {
public:
    using Node = std::shared_ptr<BezierCurveNode>;

    static void Describe(Engine::TypeBuilder<BezierCurve>& type);

    ResFactor ResolutionFactor() const { return resolutionFactor; }
    void SetResolutionFactor(ResFactor factor);
    bool IsClosedLoop() const { return isClosedLoop; }
    void SetIsClosedLoop(bool closed);
    /// Whether points follow the object's rotation and scale, besides its position.
    bool ApplyRootTransform() const { return applyRootTransform; }
    void SetApplyRootTransform(bool apply) { applyRootTransform = apply; }

    int NodeCount() const { return static_cast<int>(nodes.size()); }
    const Node& operator[](int index) const { return nodes.at(index); }
    int IndexOf(const Node& node) const;
    Node AddNode(Node node = nullptr);
    void RemoveNode(int index);
    void RemoveNode(const Node& node) { RemoveNode(IndexOf(node)); }

    float CurveLength();
    float CalculateCurveLength(ResFactor res) const;
    void UpdateCurveData();
    void UpdateCurveDataIfNecessary();

    /// In the world. A closed loop wraps `t`, an open curve clamps it.
    Engine::Vec3 GetVector(float t);
    Engine::Mat4 GetCurveMatrix() const;
    Engine::Vec3 ActualPositionByNodeOrigin(Engine::Vec3 origin) const;
    /// The points that a debug view joins with lines of `debugColor`.
    std::vector<Engine::Vec3> DebugLine(bool isSelected);

    /// Fills `slots` with a segment's two to four control points, and answers their number.
    static int GetVectorsBetweenNodes(std::span<Engine::Vec3> slots, const BezierCurveNode& first,
                                      const BezierCurveNode& second);
    static Engine::Vec3 GetCurvedVector(std::span<const Engine::Vec3> slots, int count, float time);
    static float GetLengthBetweenNodes(const BezierCurveNode& first, const BezierCurveNode& second,
                                       ResFactor res);
    static int GetResolution(std::span<const Engine::Vec3> slots, int count, ResFactor res);
    /// The weight of control point `i` in a segment of degree `n`.
    static float CalcBezier(int n, int i, float u);
    static int Binominal(int n, int k);
    /// The product of the whole numbers above `cut`, up to `n`.
    static int Factorial(int n, int cut = 1);

    Engine::Color debugColor = Engine::kWhite;
    bool alwaysDrawCurve = true;

private:
    void OnCreate() override { UpdateCurveDataIfNecessary(); }

    /// Each segment's length, then their sum.
    std::vector<float> Measure(ResFactor res) const;
    const BezierCurveNode& WrappedNode(std::size_t index) const;

    std::vector<Node> nodes;
    ResFactor resolutionFactor = ResFactor::Normal;
    bool isClosedLoop = false;
    bool applyRootTransform = true;
    std::array<Engine::Vec3, 4> cacheVectors{};
    std::vector<float> cachedLengths;
    bool dirty = false;
};

} // namespace Coilkit
