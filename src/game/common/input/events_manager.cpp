/*
 * Keeps listeners by event name in the scene's manager, which is looked up when first needed and
 * again once the stored reference is null.
 */
#include "game/common/input/events_manager.h"

#include "engine/core/log.h"

namespace Vodevez3::Common {

using namespace Engine;

Ref<EventsManager> EventsManager::instance() {
    if (!eventManager) eventManager = SceneObject::FindOfType<EventsManager>();
    if (!eventManager) Log::Info("The scene needs an active object with an EventsManager.");
    return eventManager;
}

void EventsManager::StarListening(const std::string& name, Action action) {
    // The first listener for a name creates its event.
    if (instance()) eventManager->eventsDic[name].Add(std::move(action));
}

void EventsManager::StopListening(const std::string& name, const Action& action) {
    // Uses the stored reference without a search, so unsubscribing while a scene closes logs no
    // hint. The `contains` test keeps `[]` from adding an empty event.
    if (eventManager && eventManager->eventsDic.contains(name)) {
        eventManager->eventsDic[name].Remove(action);
    }
}

void EventsManager::TriggerEvent(const std::string& name) {
    if (instance() && eventManager->eventsDic.contains(name)) eventManager->eventsDic[name]();
}

} // namespace Vodevez3::Common
