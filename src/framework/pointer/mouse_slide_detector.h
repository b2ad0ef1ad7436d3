/// Tells whether the pointer slid far enough, and roughly in the expected direction.
#pragma once

#include "engine/core/math.h"

namespace Zandrel::Orvo {

class MouseSlideDetector {
public:
    /// `direction` is on the screen: +x right, +y up.
    void Start(Engine::Vec3 direction);
    bool Stop();
    bool Started() const { return started; }

    /// Degrees to either side.
    float AngleTolerance = 45;
    /// As a share of the way from the screen's centre to its edge, in the direction of the slide.
    float MinSlideLength = 0.1f;

private:
    bool started = false;
    Engine::Vec2 startPoint{0};
    float expectedAngle = 0;
};

} // namespace Zandrel::Orvo
