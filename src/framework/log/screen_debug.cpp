#include "framework/log/screen_debug.h"

#include "engine/core/log.h"
#include "framework/platform/basic_entry.h"

namespace Zandrel::Orvo {

void ScreenDebug::Log(const std::string& s) {
    ScreenDebug& screen = *InsOrNew();
    Engine::Log::Info(s);
    if (!BasicEntry::IsDebugBuild() && !BasicEntry::IsEditor()) return;
    if (std::ssize(screen.debugList) >= screen.count) screen.debugList.pop_front();
    screen.debugList.push_back(s);
    screen.debugString.clear();
    for (const std::string& message : screen.debugList) screen.debugString += message + '\n';
}

void ScreenDebug::SetMaximumMessageCount(int count) { InsOrNew()->count = std::max(count, 1); }

void ScreenDebug::SetGuiStyle(const Engine::DebugGui::Style& style) { InsOrNew()->gs = style; }

Engine::Ref<ScreenDebug> ScreenDebug::InsOrNew() {
    if (!Ins()) Engine::SceneObject::Create("&Orvo_ScreenDebug")->AddComponent<ScreenDebug>();
    return Ins();
}

void ScreenDebug::OnAwake() { Owner()->MakePersistent(); }

void ScreenDebug::OnLateFrame() {
    constexpr float kHalfLine = 15;
    const Engine::Vec2 screen = Engine::Screen::Size();
    Engine::DebugGui::Label({0, screen.y / 2 - kHalfLine, screen.x, screen.y / 2 + kHalfLine},
                            debugString, gs);
}

} // namespace Zandrel::Orvo
