/// One callback for each kind of pointer event on an object:
///
///     EventTriggerListener::Get(button)->onClick = {this, &Panel::OnButton};
#pragma once

#include "engine/input/pointer_trigger.h"

namespace Vodevez3::Common {

class EventTriggerListener : public Engine::PointerTrigger {
public:
    /// Takes the listener's own object.
    using VoidDelegate = Engine::Callback<void(Engine::Ref<Engine::SceneObject>)>;

    static void Describe(Engine::TypeBuilder<EventTriggerListener>& type);
    /// The object's listener, which is added when it has none.
    static Engine::Ref<EventTriggerListener> Get(const Engine::Ref<Engine::SceneObject>& object);

    void OnPointerClick(const Engine::PointerEvent&) override { onClick(Owner()); }
    void OnPointerDown(const Engine::PointerEvent&) override { onDown(Owner()); }
    void OnPointerEnter(const Engine::PointerEvent&) override { onEnter(Owner()); }
    void OnPointerExit(const Engine::PointerEvent&) override { onExit(Owner()); }
    void OnPointerUp(const Engine::PointerEvent&) override { onUp(Owner()); }
    void OnSelect(const Engine::PointerEvent&) override { onSelect(Owner()); }
    void OnUpdateSelected(const Engine::PointerEvent&) override { onUpdateSelect(Owner()); }

    VoidDelegate onClick;
    VoidDelegate onDown;
    VoidDelegate onEnter;
    VoidDelegate onExit;
    VoidDelegate onUp;
    VoidDelegate onSelect;
    VoidDelegate onUpdateSelect;
    /// These two are never called: drags go to the trigger's own listeners.
    VoidDelegate onDrag;
    VoidDelegate onDragEnd;
};

} // namespace Vodevez3::Common
