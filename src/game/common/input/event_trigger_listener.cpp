/*
 * Finds or adds an object's listener, so repeated calls to Get share it and assigning a callback
 * replaces the earlier one.
 */
#include "game/common/input/event_trigger_listener.h"

namespace Vodevez3::Common {

using namespace Engine;

void EventTriggerListener::Describe(TypeBuilder<EventTriggerListener>& type) {
    type.Base<PointerTrigger>();
}

Ref<EventTriggerListener> EventTriggerListener::Get(const Ref<SceneObject>& object) {
    return object->GetOrAddComponent<EventTriggerListener>();
}

} // namespace Vodevez3::Common
