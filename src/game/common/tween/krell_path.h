/// A smooth path through points, keyed by the share of the way.
#pragma once

#include "engine/animation/curve.h"
#include "engine/core/math.h"

namespace Krell::Math {

// Splits each point into x, y and z keys at one shared time, so the three curves stay in step and
// Evaluate can put the position together again.
class KrellPath {
public:
    void Reset() { *this = {}; }

    void AddKeyFrame(Engine::Vec3 position, float percentage) {
        // A share of 1.3 is stored at 1, and -0.2 at 0.
        const float time = Engine::Clamp01(percentage);
        xValueCurve.AddKey(time, position.x);
        yValueCurve.AddKey(time, position.y);
        zValueCurve.AddKey(time, position.z);
    }

    Engine::Vec3 Evaluate(float percentage) const {
        return {xValueCurve.Evaluate(percentage), yValueCurve.Evaluate(percentage),
                zValueCurve.Evaluate(percentage)};
    }

private:
    Engine::Curve xValueCurve;
    Engine::Curve yValueCurve;
    Engine::Curve zValueCurve;
};

} // namespace Krell::Math
