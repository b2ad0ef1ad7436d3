/// Shows the last analytics events on the screen of a debug build.
#pragma once

#include <deque>

#include "engine/scene/component.h"

namespace Vodevez3::Common {

class WindowDebug : public Engine::Component {
public:
    /// Makes one when the scene has none.
    static Engine::Ref<WindowDebug> Instance();

    void WinDebug(const std::string& line);

    std::string m_debug;

private:
    void OnCreate() override { instance = this; }
    void OnFrame() override;

    static inline Engine::Ref<WindowDebug> instance;
    std::deque<std::string> m_debugList;
};

} // namespace Vodevez3::Common
