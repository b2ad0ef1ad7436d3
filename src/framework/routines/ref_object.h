/// What a timer or a routine is bound to: the work ends with the object, and can be removed by it.
#pragma once

#include "engine/core/ref.h"

#include <memory>

namespace Zandrel::Orvo {

/// Made from `this`, a `Ref` or a shared pointer of any `Engine::Object`. Work bound to nothing
/// outlives every scene.
class RefObject {
public:
    RefObject() = default;
    RefObject(std::nullptr_t) {}
    template <std::derived_from<Engine::Object> T>
    RefObject(T* object) : life(Engine::Ref<T>(object).Life()) {}
    template <class T>
    RefObject(const Engine::Ref<T>& object) : life(object.Life()) {}
    /// A timer keeps such an object alive; a routine does not.
    template <std::derived_from<Engine::Object> T>
    RefObject(std::shared_ptr<T> object) : RefObject(object.get()) {
        share = std::move(object);
    }

    bool IsSet() const { return life.Id() != 0; }
    const Engine::Lifetime& Life() const { return life; }

    /// A hidden object that nothing ever destroys, for work that names none of its own.
    static RefObject MakeGeneral();

private:
    Engine::Lifetime life;
    std::shared_ptr<void> share;
};

} // namespace Zandrel::Orvo
