/*
 * Tests the ways in which input and named messages reach callbacks: listeners and detectors on an
 * object under the pointer, one stored enter action, named events and two message hubs. Callbacks
 * append a word to a shared list, so a single comparison checks both which of them ran and their
 * order. The pointer tests need a screen size, a collider and a camera before they drag.
 */
#include "engine/platform/application.h"
#include "game/common/input/base_input_detector.h"
#include "game/common/input/event_trigger_listener.h"
#include "game/common/input/events_manager.h"
#include "game/common/input/gife_manage.h"
#include "game/common/input/gnotify.h"
#include "support/pointer.h"
#include "support/world.h"

namespace Vodevez3::Common {
namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

class Listeners : public testing::Test {
protected:
    /// Notes its name, whatever it is called with.
    auto Note(const char* name) {
        // The generic lambda takes any arguments, so one helper fits callbacks of different
        // signatures. It captures the fixture, which must outlive whatever holds the action.
        return Unowned([this, name](const auto&...) { heard.emplace_back(name); });
    }

    static Ref<SceneObject> Ball() {
        // On a 400 by 400 screen the drags run from 190 to 210 across the centre, where the ball
        // sits in front of the camera, so press and release both hit it and count as a click.
        Screen::SetSize(400, 400);
        return Build(R"({"name": "Stage", "children": [
            {"name": "Ball", "position": [0, 0, 3], "components": ["SphereCollider"]},
            {"name": "Eye", "components": ["Camera"]}]})")
            ->Child(0);
    }

    std::vector<std::string> heard;
};

TEST_F(Listeners, AnObjectHasOneListenerWhoseCallbacksAreReplaced) {
    const auto ball = Ball();
    EventTriggerListener::Get(ball)->onClick = Note("first");
    // Get returns the listener made by the first call, so the assignment below replaces "first"
    // instead of joining it.
    const auto listener = EventTriggerListener::Get(ball);
    listener->onClick = Unowned([&](Ref<SceneObject> object) { heard.push_back(object->name); });
    listener->onEnter = Note("enter");
    listener->onSelect = Note("select");
    listener->onDown = Note("down");
    listener->onUp = Note("up");
    listener->onExit = Note("exit");
    // The expected list pins which route serves which kind: a drag reaches the handler added
    // through On but not onDrag or onDragEnd, while a press reaches onDown and not the handler
    // added for Down.
    listener->onDrag = listener->onDragEnd = Note("never");
    listener->On(PointerEventKind::Down).Add(Note("never"));
    listener->On(PointerEventKind::Drag).Add(Note("drag"));
    Drag({190, 200}, {210, 200});
    EXPECT_THAT(heard, ElementsAre("enter", "select", "down", "drag", "up", "Ball", "exit"));
}

TEST_F(Listeners, ADetectorForwardsTheKindsLastInstalled) {
    const auto detector = Ball()->AddComponent<BaseInputDetector>();
    detector->InitActions(Note("enter"), Note("exit"), Note("down"), Note("up"), Note("drag"),
                          Note("click"));
    Drag({190, 200}, {210, 200});
    EXPECT_THAT(heard, ElementsAre("enter", "down", "drag", "up", "click", "exit"));

    heard.clear();
    // A null action clears the one installed before, so the second drag is heard just as "down".
    detector->InitActions(nullptr, nullptr, Note("down"), nullptr, nullptr, nullptr);
    Drag({190, 200}, {210, 200});
    EXPECT_THAT(heard, ElementsAre("down"));
}

TEST_F(Listeners, TheEnterActionIsTheLastOneAndDiesWithItsCharacter) {
    // Invoking before anything is registered must be harmless, so this call has to stay first.
    GifeManage::Ins()->InvokeEnterMachineAction();
    const auto character = SceneObject::Create("Pello");
    GifeManage::Ins()->ResgisterEnterAction(Note("first"));
    // This action is bound to the character and replaces "first". Once the character is destroyed,
    // the invocation that follows runs nothing.
    GifeManage::Ins()->ResgisterEnterAction({character, [this] { heard.emplace_back("second"); }});
    GifeManage::Ins()->InvokeEnterMachineAction();
    DestroyNow(character);
    GifeManage::Ins()->InvokeEnterMachineAction();
    EXPECT_THAT(heard, ElementsAre("second"));
}

TEST_F(Listeners, NamedEventsWorkFromTheManagersCreation) {
    // The action is kept in a variable because StopListening has to be given the one that was
    // registered.
    const Action ring = Note("ring");
    EventsManager::StarListening("bell", ring);
    EventsManager::TriggerEvent("bell");
    EXPECT_THAT(heard, IsEmpty());

    Spawn<EventsManager>();
    // The subscription made before the manager existed was dropped, not queued, so it has to be
    // made again. Otherwise "ring" would be heard twice.
    EventsManager::StarListening("bell", ring);
    EventsManager::TriggerEvent("bell");
    EventsManager::TriggerEvent("door");
    EventsManager::StopListening("bell", ring);
    EventsManager::TriggerEvent("bell");
    EXPECT_THAT(heard, ElementsAre("ring"));
}

TEST_F(Listeners, TheTwoHubsAreApart) {
    GNotify::Player().Watch(PlayerMessage::kDress, Note("player"));
    // The text sent equals the value of kDress. The Env hub has no watcher for it, so one entry
    // proves that the message did not cross over.
    GNotify::Env().Send("换装");
    GNotify::Player().Send("换装");
    EXPECT_THAT(heard, ElementsAre("player"));
}

} // namespace
} // namespace Vodevez3::Common
