/*
 * Passes clicks on to listeners, at most one per interval for the two anti-spam clickers. One
 * hears of input through its object's button or a pointer trigger, the other checks the pointer in
 * every frame; both end in AcceptUnlessResting, which raises Click and then runs the calls wired
 * in content. ButtonEvent stands apart and has no interval.
 */
#include "framework/pointer/clickers.h"

#include "engine/input/input.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/input/pointer_trigger.h"
#include "engine/ui/controls.h"
#include "framework/pointer/raycasting.h"

namespace Zandrel::Orvo {

namespace Input = Engine::Input;

void Describe(Engine::TypeBuilder<AntiSpamClickMode>& type) {
    type.Enumerator("MouseDown", AntiSpamClickMode::MouseDown)
        .Enumerator("MouseClick", AntiSpamClickMode::MouseClick);
}

void AntiSpamClickerBase::Describe(Engine::TypeBuilder<AntiSpamClickerBase>& type) {
    type.Field("clickMode", &AntiSpamClickerBase::clickMode)
        .Field("clickEvent", &AntiSpamClickerBase::clickEvent)
        .Field("_interval", &AntiSpamClickerBase::interval);
}

bool AntiSpamClickerBase::IsResting() const {
    // With an interval of 1 and a click at 10.0, one at 10.9 is dropped and one at 11.0 passes; an
    // interval of 0 never rests.
    return Engine::Time::Real() - lastClickRealTime < interval;
}

void AntiSpamClickerBase::AcceptUnlessResting() {
    if (IsResting()) return;
    // Set before the listeners run, so a click they set off in turn falls into the rest.
    lastClickRealTime = Engine::Time::Real();
    Click(this);
    // Runs over a copy, as a call may change clickEvent.
    for (const Engine::MethodCall& call : std::vector(clickEvent)) call.Invoke();
}

void AntiSpamClicker::Describe(Engine::TypeBuilder<AntiSpamClicker>& type) {
    type.Base<AntiSpamClickerBase>();
}

void AntiSpamClicker::OnCreate() {
    // A button wins, and clickMode then has no effect.
    if (const auto button = GetComponent<Engine::Button>()) {
        button->onClick.Add(this, [this] { AcceptUnlessResting(); });
        return;
    }
    using Kind = Engine::PointerEventKind;
    Owner()
        ->AddComponent<Engine::PointerTrigger>()
        ->On(clickMode == AntiSpamClickMode::MouseDown ? Kind::Down : Kind::Click)
        .Add(this, [this](const Engine::PointerEvent&) { AcceptUnlessResting(); });
}

void AntiSpamClicker3D::Describe(Engine::TypeBuilder<AntiSpamClicker3D>& type) {
    type.Base<AntiSpamClickerBase>();
}

void AntiSpamClicker3D::OnFrame() {
    if (IsResting()) return;
    if (Input::PointerDown() && UniversalRaycaster::IsOnTop(Owner())) {
        if (clickMode == AntiSpamClickMode::MouseDown) return AcceptUnlessResting();
        isMouseDown = true;
        lastMousePoint = Input::PointerPosition();
    } else if (isMouseDown && Input::PointerUp() && UniversalRaycaster::IsOnTop(Owner())) {
        isMouseDown = false;
        // Only the two end points count: from (100, 100) to (103, 104) is a distance of 5,
        // whatever the path between.
        const float moved = glm::distance(Input::PointerPosition(), lastMousePoint);
        if (moved < Engine::PointerDispatcher::kDragThreshold) AcceptUnlessResting();
    }
}

void ButtonEvent::OnCreate() {
    button = GetComponent<Engine::Button>();
    button->onClick.Add(this, [this] { Click(this); });
}

} // namespace Zandrel::Orvo
