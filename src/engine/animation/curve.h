/// A function of time through keys, joined by cubic Hermite spans.
#pragma once

#include <vector>

namespace Engine {

template <class T>
class TypeBuilder;

struct CurveKey {
    /// A key whose tangents the curve keeps smooth as its neighbours come and go.
    CurveKey(float keyTime = 0, float keyValue = 0)
        : time(keyTime), value(keyValue), smooth(true) {}
    CurveKey(float keyTime, float keyValue, float in, float out)
        : time(keyTime), value(keyValue), inTangent(in), outTangent(out) {}

    bool operator==(const CurveKey&) const = default;

    float time;
    float value;
    float inTangent = 0; ///< Value per unit of time.
    float outTangent = 0;
    bool smooth = false;
};

/// In content: a list of keys, each [time, value] or [time, value, inTangent, outTangent].
class Curve {
public:
    static void Describe(TypeBuilder<Curve>& type);

    Curve() = default;
    /// The keys may come in any order.
    explicit Curve(const std::vector<CurveKey>& keys);

    /// Answers the new key's index, or -1 when its time is taken or is not a number.
    int AddKey(const CurveKey& key);
    int AddKey(float time, float value) { return AddKey(CurveKey(time, value)); }
    void RemoveKey(int index);
    const std::vector<CurveKey>& Keys() const { return keys; }

    /// Holds the first and last values outside the keys; a curve without keys is 0.
    float Evaluate(float time) const;

    bool operator==(const Curve&) const = default;

private:
    void SmoothTangents();

    std::vector<CurveKey> keys;
};

/// The Hermite span between two values at `u` in [0, 1], with tangents per whole span.
template <class T>
T Hermite(const T& from, const T& fromTangent, const T& to, const T& toTangent, float u) {
    const float rest = 1 - u;
    const float weight = u * u * (3 - 2 * u);
    return from * (1 - weight) + to * weight + (fromTangent * rest - toTangent * u) * (u * rest);
}

} // namespace Engine
