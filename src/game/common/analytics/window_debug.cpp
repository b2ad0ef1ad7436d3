/*
 * Keeps the latest debug lines and draws them as one label each frame. WinDebug rebuilds the
 * joined text only when a line arrives, and OnFrame just draws it.
 */
#include "game/common/analytics/window_debug.h"

#include "engine/platform/application.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/debug_gui.h"

namespace Vodevez3::Common {
namespace {

constexpr std::size_t kMostLines = 11;
constexpr auto kObjectName = "_DataCollection";
constexpr Engine::DebugGui::Style kStyle{30, {0, 0, 1, 1}, Engine::Alignment::LowerCenter};

} // namespace

// Tries the remembered component first, then one already in the scene, and only then adds its own.
Engine::Ref<WindowDebug> WindowDebug::Instance() {
    using Engine::SceneObject;
    if (!instance) instance = SceneObject::FindOfType<WindowDebug>();
    if (!instance) {
        // An object that already bears the name is reused, so no second one is created beside it.
        const auto found = SceneObject::Find(kObjectName);
        instance = (found ? found : SceneObject::Create(kObjectName))->AddComponent<WindowDebug>();
    }
    return instance;
}

void WindowDebug::WinDebug(const std::string& line) {
    // The twelfth line pushes out the first. Testing for equality is enough, because lines are
    // added only here and one at a time.
    if (m_debugList.size() == kMostLines) m_debugList.pop_front();
    m_debugList.push_back(line);
    m_debug.clear();
    for (const std::string& shown : m_debugList) m_debug += shown + '\n';
}

void WindowDebug::OnFrame() {
    // The size is read every frame, so the label follows a change of resolution.
    const Engine::Vec2 screen = Engine::Screen::Size();
    Engine::DebugGui::Label({0, screen.y / 2 - 20, screen.x, screen.y / 2 + 25}, m_debug, kStyle);
}

} // namespace Vodevez3::Common
