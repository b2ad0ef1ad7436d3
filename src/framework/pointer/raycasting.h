/// What lies under the pointer: as touches would find it, or by a ray from the main camera.
#pragma once

#include "engine/input/pointer_events.h"
#include "engine/physics/physics.h"

namespace Zandrel::Orvo {

class UniversalRaycaster {
public:
    /// Interface and colliders alike, topmost first. Empty while pointer events are switched off.
    static std::vector<Engine::PointerHit>
    Cast(Engine::LayerMask layerMask = Engine::Physics::kDefaultMask);
    /// A child or a parent of the object does not count.
    static bool IsOnTop(Engine::Ref<Engine::SceneObject> object,
                        Engine::LayerMask layerMask = Engine::Physics::kDefaultMask);
};

/// The target is a scene object or one collider. Both throw when there is no main camera.
class RayUtil {
public:
    using Hit = Engine::RayHit;
    using Mask = Engine::LayerMask;
    using Target = Engine::Ref<Engine::Object>;
    using MatchTest = std::function<bool(const Hit&, const Target&)>;

    static constexpr Mask kDefaultMask = Engine::Physics::kDefaultMask;

    static bool HitBySceneObject(const Hit& hit, const Target& target) {
        return hit.object && hit.object == target;
    }
    static bool HitByCollider(const Hit& hit, const Target& target) {
        return hit.collider && hit.collider == target;
    }

    /// Whether the nearest hit is the target. That hit is handed back even when it is not.
    static bool CastFromMouse(const Target& target, float maxDistance = INFINITY,
                              Mask layerMask = kDefaultMask);
    static bool CastFromMouse(const Target& target, Hit& hit, float maxDistance = INFINITY,
                              Mask layerMask = kDefaultMask);
    static bool CastFromMouse(const Target& target, Hit& hit, const MatchTest& matches,
                              float maxDistance = INFINITY, Mask layerMask = kDefaultMask);

    /// Whether any hit is the target. All hits are handed back.
    static bool CastFromMouseAll(const Target& target, float maxDistance = INFINITY,
                                 Mask layerMask = kDefaultMask);
    static bool CastFromMouseAll(const Target& target, std::vector<Hit>& hits,
                                 float maxDistance = INFINITY, Mask layerMask = kDefaultMask);
    static bool CastFromMouseAll(const Target& target, std::vector<Hit>& hits,
                                 const MatchTest& matches, float maxDistance = INFINITY,
                                 Mask layerMask = kDefaultMask);
};

} // namespace Zandrel::Orvo
