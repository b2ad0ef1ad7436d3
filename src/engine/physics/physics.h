/// Ray casts against every enabled collider.
#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace Engine::Physics {

/// Every layer but the one that is kept for objects that rays ignore.
inline constexpr LayerMask kDefaultMask{~(1u << Layers::kNoRays)};

/// The nearest hit.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = INFINITY,
                              LayerMask mask = kDefaultMask);
/// One hit for each collider on the ray, nearest first.
std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance = INFINITY,
                               LayerMask mask = kDefaultMask);

} // namespace Engine::Physics
