/// Ways to see what is going on in a loaded scene.
#pragma once

#include "support/pointer.h"
#include "support/world.h"

namespace Testing {

/// The first object of that name, active or not; null when there is none.
Engine::Ref<Engine::SceneObject> Named(std::string_view name);

template <class T>
Engine::Ref<T> The() {
    return Engine::SceneObject::FindOfType<T>(Engine::Inactive::Include);
}

/// Changes a setting that the scene file gave.
template <class T>
void SetField(const Engine::Ref<Engine::Component>& component, const std::string& field, T value) {
    component->GetType().FindField(field)->Set(Engine::Value::ViewObject(*component),
                                               Engine::Value(std::move(value)));
}

/// Where the main camera shows an object of the world.
Engine::Vec2 ScreenPointOf(std::string_view name);
/// The current state of that object's animator.
std::string StateOf(std::string_view name);

/// How many events of that kind have contained the text so far.
int Count(Engine::TraceKind kind, std::string_view text);
/// Runs until one more has; fails the test after a minute of game time.
void Await(Engine::TraceKind kind, std::string_view text);

} // namespace Testing
