/// Named events without arguments, which last as long as the scene that holds the manager.
#pragma once

#include "engine/scene/component.h"

#include <map>

namespace Vodevez3::Common {

class EventsManager : public Engine::Component {
public:
    /// Null, with a hint in the log, when the scene has none.
    static Engine::Ref<EventsManager> instance();

    static void StarListening(const std::string& name, Engine::Action action);
    static void StopListening(const std::string& name, const Engine::Action& action);
    static void TriggerEvent(const std::string& name);

private:
    static inline Engine::Ref<EventsManager> eventManager;

    std::map<std::string, Engine::Event<>> eventsDic;
};

} // namespace Vodevez3::Common
