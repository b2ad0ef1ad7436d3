/// The last few messages, shown on the screen of a debug build.
#pragma once

#include "engine/ui/debug_gui.h"
#include "framework/objects/singletons.h"

#include <deque>

namespace Zandrel::Orvo {

class ScreenDebug : public MonoSingleton<ScreenDebug> {
public:
    /// Also writes to the console, in any build.
    static void Log(const std::string& s);
    static void SetMaximumMessageCount(int count);
    static void SetGuiStyle(const Engine::DebugGui::Style& style);

    const std::string& ShownText() const { return debugString; }

private:
    static Engine::Ref<ScreenDebug> InsOrNew();

    void OnAwake() override;
    void OnLateFrame() override;

    std::string debugString;
    int count = 5;
    std::deque<std::string> debugList;
    Engine::DebugGui::Style gs{30, {1, 0, 0, 1}, Engine::Alignment::LowerCenter};
};

} // namespace Zandrel::Orvo
