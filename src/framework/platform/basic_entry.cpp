#include "framework/platform/basic_entry.h"

#include "engine/core/log.h"

namespace Zandrel::Orvo {

using Engine::Platform;
using Engine::Application::Facts;
namespace Screen = Engine::Screen;

bool BasicEntry::IsEditor() { return Facts().platform == Platform::Editor; }
bool BasicEntry::IsAndroidPlatform() { return Facts().platform == Platform::Android; }
bool BasicEntry::IsIOSPlatform() { return Facts().platform == Platform::IOS; }
bool BasicEntry::IsDebugBuild() { return !IsEditor() && Facts().isDebugBuild; }
bool BasicEntry::IsPortrait() { return !IsEditor() && Screen::Width() < Screen::Height(); }
std::string BasicEntry::Identifier() { return IsEditor() ? "(null)" : Facts().identifier; }
Engine::Reachability BasicEntry::InternetReachability() { return Facts().reachability; }

bool BasicEntry::IsPadSize() {
    constexpr float kPhoneRatio = 1.5f;
    const Engine::Vec2 size = Screen::Size();
    return (IsPortrait() ? size.y / size.x : size.x / size.y) < kPhoneRatio;
}

void DisableEngineAnalytics::Boot() { Engine::Log::Info("已屏蔽引擎的统计"); }

} // namespace Zandrel::Orvo
