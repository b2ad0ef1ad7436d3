/// The light that falls on everything drawn with a lit shader.
#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// The colours add up: a surface that faces the key under the open sky gets key plus sky.
struct LightRig {
    /// Towards the light as the camera sees it: x right, y up, z at the viewer.
    Vec3 keyDirection{0.45f, 0.65f, 0.62f};
    Color keyColor{0.27f, 0.23f, 0.16f, 1};
    Color skyColor{0.82f, 0.85f, 0.91f, 1};
    Color groundColor{0.78f, 0.74f, 0.69f, 1};
    Color rimColor{0.62f, 0.62f, 0.58f, 1};
};

/// Gives a scene lights of its own. A camera takes the one on its object, else the first active
/// one, else the default rig.
class Lighting : public Component, public LightRig {
public:
    static void Describe(TypeBuilder<Lighting>& type);
};

} // namespace Engine
