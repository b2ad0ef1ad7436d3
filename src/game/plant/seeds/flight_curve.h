/// A way through the air, given by objects placed in the scene.
#pragma once

#include "engine/scene/component.h"

namespace Vodevez3::FlowerScene {

/// Its points are its object's children, in order.
class FlightCurve : public Engine::Component {
public:
    /// In the world.
    std::vector<Engine::Vec3> Points() const;
    /// On the Bezier curve that has the points as its controls; `t` runs from 0 to 1.
    Engine::Vec3 PointAt(float t) const;
    void StartAt(Engine::Vec3 position) { Owner()->Child(0)->SetPosition(position); }
};

} // namespace Vodevez3::FlowerScene
