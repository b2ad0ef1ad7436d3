/*
 * Asks each enabled collider on the mask's layers for its own hit and sorts the answers by
 * distance; the single cast takes the first of that list.
 */
#include "engine/physics/physics.h"

namespace Engine::Physics {

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask) {
    const std::vector<RayHit> hits = RaycastAll(ray, maxDistance, mask);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask mask) {
    std::vector<RayHit> hits;
    for (const Ref<Collider>& collider : Collider::Enabled()) {
        if (!mask.Contains(collider->Owner()->layer)) continue;
        if (const auto hit = collider->Raycast(ray, maxDistance)) hits.push_back(*hit);
    }
    // The sort is stable, so at equal distances the collider that was enabled earlier comes first.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

} // namespace Engine::Physics
