/// For managers that any scene may bring along and that the game needs only once.
#pragma once

#include "engine/scene/component.h"

namespace Vodevez3::Common {

/// The first candidate takes `place` and outlives its scene; a later one destroys its own object.
/// Answers whether it was the first.
template <class Manager>
bool KeepIfFirst(Engine::Ref<Manager>& place, Manager* candidate) {
    if (place) {
        Engine::Destroy(candidate->Owner());
        return false;
    }
    place = candidate;
    candidate->Owner()->MakePersistent();
    return true;
}

} // namespace Vodevez3::Common
