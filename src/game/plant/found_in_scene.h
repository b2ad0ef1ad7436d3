/// The base of the planting scene's controllers that are looked for when first needed.
#pragma once

#include "engine/core/log.h"
#include "engine/scene/component.h"

template <class T>
class FoundInScene : public Engine::Component {
public:
    /// Null, with a line in the log, when the scene has none.
    static Engine::Ref<T> Ins() {
        if (!instance) instance = Engine::SceneObject::FindOfType<T>();
        if (!instance) Engine::Log::Info("错误");
        return instance;
    }

private:
    static inline Engine::Ref<T> instance;
};
