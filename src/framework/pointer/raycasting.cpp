/*
 * Finds what is under the pointer in two ways. UniversalRaycaster asks the pointer dispatcher,
 * filters its hits by layer and compares the first; RayUtil sends a ray from the main camera
 * through physics and tests what it meets against a target. The shorter RayUtil overloads end in
 * the one that takes a MatchTest.
 */
#include "framework/pointer/raycasting.h"

#include "engine/input/input.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/render/camera.h"

namespace Zandrel::Orvo {
namespace {

Engine::Ray PointerRay() {
    return Engine::Camera::Main()->ScreenToRay(Engine::Input::PointerPosition());
}

// A target may be a scene object or a collider, so a hit is compared as both; a null target
// matches neither.
bool HitByEither(const RayUtil::Hit& hit, const RayUtil::Target& target) {
    return RayUtil::HitBySceneObject(hit, target) || RayUtil::HitByCollider(hit, target);
}

} // namespace

std::vector<Engine::PointerHit> UniversalRaycaster::Cast(Engine::LayerMask layerMask) {
    if (!Engine::PointerDispatcher::IsEnabled()) return {};
    auto hits = Engine::PointerDispatcher::HitsAt(Engine::Input::PointerPosition());
    // Objects on excluded layers vanish from the list, so one beneath them can become the topmost.
    std::erase_if(hits, [&](const auto& hit) { return !layerMask.Contains(hit.object->layer); });
    return hits;
}

bool UniversalRaycaster::IsOnTop(Engine::Ref<Engine::SceneObject> object,
                                 Engine::LayerMask layerMask) {
    const auto hits = Cast(layerMask);
    return !hits.empty() && hits.front().object == object;
}

bool RayUtil::CastFromMouse(const Target& target, float maxDistance, Mask layerMask) {
    Hit hit;
    return CastFromMouse(target, hit, maxDistance, layerMask);
}

bool RayUtil::CastFromMouse(const Target& target, Hit& hit, float maxDistance, Mask layerMask) {
    return CastFromMouse(target, hit, HitByEither, maxDistance, layerMask);
}

bool RayUtil::CastFromMouse(const Target& target, Hit& hit, const MatchTest& matches,
                            float maxDistance, Mask layerMask) {
    const auto nearest = Engine::Physics::Raycast(PointerRay(), maxDistance, layerMask);
    // Cleared when nothing was hit, so no earlier result stays in the caller's variable.
    hit = nearest.value_or(Hit());
    return nearest && matches(hit, target);
}

bool RayUtil::CastFromMouseAll(const Target& target, float maxDistance, Mask layerMask) {
    std::vector<Hit> hits;
    return CastFromMouseAll(target, hits, maxDistance, layerMask);
}

bool RayUtil::CastFromMouseAll(const Target& target, std::vector<Hit>& hits, float maxDistance,
                               Mask layerMask) {
    return CastFromMouseAll(target, hits, HitByEither, maxDistance, layerMask);
}

bool RayUtil::CastFromMouseAll(const Target& target, std::vector<Hit>& hits,
                               const MatchTest& matches, float maxDistance, Mask layerMask) {
    // Replaces what the caller had in hits. Unlike in CastFromMouse, a target behind other things
    // counts.
    hits = Engine::Physics::RaycastAll(PointerRay(), maxDistance, layerMask);
    return std::ranges::any_of(hits, [&](const Hit& hit) { return matches(hit, target); });
}

} // namespace Zandrel::Orvo
