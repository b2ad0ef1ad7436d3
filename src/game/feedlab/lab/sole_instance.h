/// The base of the lab's components of which a scene has one.
#pragma once

#include "engine/scene/component.h"

namespace Vodevez3::MagicLabScene {

template <class T>
class SoleInstance : public Engine::Component {
public:
    static inline Engine::Ref<T> instance;

protected:
    /// Answers whether this one became `instance`. If the place is taken, `loser` is destroyed.
    bool ClaimInstance(const Engine::Ref<Engine::Object>& loser) {
        if (instance) {
            Engine::Destroy(loser);
            SetEnabled(false);
            return false;
        }
        instance = static_cast<T*>(this);
        return true;
    }
};

} // namespace Vodevez3::MagicLabScene
