/*
 * Feeds touches to a small canvas and compares, in order, the events that its objects hear. The
 * fixture builds a left and a right image; `Listen` makes an object write each event into one
 * shared list, which `Heard` hands over and empties. `NamesAt` skips the events and asks only what
 * lies under a point, front to back. The later tests change or add to the scene to see what takes
 * hits and in which order.
 */
#include "engine/input/pointer_dispatcher.h"

#include "engine/input/pointer_trigger.h"
#include "engine/platform/application.h"
#include "engine/scene/layers.h"
#include "engine/ui/controls.h"
#include "support/pointer.h"
#include "support/world.h"

namespace Engine {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using Kind = PointerEventKind;

// These points hold for the 768 by 1024 screen set below, whose centre is (384, 512): the objects
// stand 200 to either side, at 384 - 200 = 184 and 384 + 200 = 584. Nothing of the canvas lies at
// the middle.
constexpr Vec2 kLeft(184, 512);
constexpr Vec2 kRightSide(584, 512);
constexpr Vec2 kMiddle(384, 512);

class Pointer : public testing::Test {
protected:
    Pointer() {
        Screen::SetSize(768, 1024);
        canvas = Build(R"({"name": "Canvas", "components": ["Canvas"], "children": [
            {"name": "Left", "position": [-200, 0, 0], "components": ["RectTransform"],
             "children": [{"name": "Face", "components": ["SpriteImage"]}]},
            {"name": "Right", "position": [200, 0, 0], "components": ["RectTransform", "SpriteImage"]}
        ]})");
        left = canvas->FindChild("Left");
        right = canvas->FindChild("Right");
    }

    // Adds a new trigger at each call, so an object listened to twice is heard twice. The loop
    // counts on `Drop` being the last kind; one declared after it would go unheard.
    Ref<PointerTrigger> Listen(const Ref<SceneObject>& object) {
        const auto trigger = object->AddComponent<PointerTrigger>();
        for (int i = 0; i <= static_cast<int>(Kind::Drop); ++i) {
            const auto kind = static_cast<Kind>(i);
            const std::string line = object->name + " " + std::string(EnumName(kind));
            // `line` is captured by value, as the handler outlives this turn of the loop.
            trigger->On(kind).Add(Unowned([this, line](const PointerEvent& event) {
                heard.push_back(line);
                last = event;
            }));
        }
        return trigger;
    }

    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    static std::vector<std::string> NamesAt(Vec2 position) {
        std::vector<std::string> names;
        for (const PointerHit& hit : PointerDispatcher::HitsAt(position)) {
            names.push_back(hit.object->name);
        }
        return names;
    }

    Ref<SceneObject> canvas, left, right;
    std::vector<std::string> heard;
    PointerEvent last;
};

TEST_F(Pointer, ATapBubblesToTheNearestHandlerWithUpBeforeClick) {
    Listen(canvas);
    Listen(left);
    // Asking what a press would reach must send no event.
    EXPECT_EQ(PointerDispatcher::ReachAt(kLeft).pressed, left);
    EXPECT_THAT(Heard(), IsEmpty());

    // A move of 9 is still a tap. Enter and exit reach both listeners on the way up from `Face`,
    // while down, up and click stop at the nearest, `Left`.
    Drag(kLeft, kLeft + Vec2(9, 0));
    EXPECT_THAT(Heard(), ElementsAre("Left Enter", "Canvas Enter", "Left Down", "Left Up",
                                     "Left Click", "Left Exit", "Canvas Exit"));
    EXPECT_EQ(last.pressHit.object->name, "Face");
}

TEST_F(Pointer, ADragReleasesThePressedObjectAndDropsOnTheOneUnderIt) {
    Listen(left);
    Listen(right);
    Drag(kLeft, kRightSide);
    EXPECT_THAT(Heard(),
                ElementsAre("Left Enter", "Left Down", "Left Exit", "Right Enter", "Left BeginDrag",
                            "Left Drag", "Left Up", "Right Drop", "Left EndDrag", "Right Exit"));
    // The last event heard is `Right Exit`, which still carries what was dragged and what it was
    // over.
    EXPECT_EQ(last.dragged, left);
    EXPECT_EQ(last.currentHit.object, right);
}

TEST_F(Pointer, AnAncestorsDragTakesTheClickFromAButton) {
    Listen(canvas);
    int clicks = 0;
    left->AddComponent<Button>()->onClick.Add(Unowned([&] { ++clicks; }));
    // A move of 20 is a drag, which the button does not handle but the canvas does, so the click
    // is lost.
    Drag(kLeft, kLeft + Vec2(20, 0));
    EXPECT_EQ(clicks, 0);
    Tap(kLeft);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, TwoFingersPressTwoThings) {
    Listen(left);
    Listen(right);
    Press(kLeft, 0);
    Press(kRightSide, 1);
    // Drops what the presses sent, leaving the releases to compare.
    Heard();
    Release(kLeft, 0);
    Release(kRightSide, 1);
    EXPECT_THAT(Heard(), ElementsAre("Left Up", "Left Click", "Left Exit", "Right Up",
                                     "Right Click", "Right Exit"));
}

TEST_F(Pointer, AHandlerMayDestroyEverythingOrThrow) {
    Listen(right)->On(Kind::Down).Add([](const PointerEvent&) { throw Error("oops"); });
    Tap(kRightSide);
    EXPECT_THAT(Heard(), testing::Contains("Right Click"));
    EXPECT_EQ(TakeExceptions().size(), 1u);

    // The first of two triggers on `Left` writes its line and then destroys the canvas, itself
    // included. Hence two enters but one down, and nothing after it.
    Listen(left)->On(Kind::Down).Add(Unowned([this](const PointerEvent&) { DestroyNow(canvas); }));
    Listen(left);
    Drag(kLeft, kRightSide);
    EXPECT_THAT(Heard(), ElementsAre("Left Enter", "Left Enter", "Left Down"));
}

TEST_F(Pointer, TheSwitchStopsAllButTheEndOfATouch) {
    Listen(left);
    const auto power = Spawn<PointerSwitch>()->Owner();
    Press(kLeft);
    Heard();
    power->SetActive(false);
    Release(kLeft);
    Tap(kLeft);
    // Switched off in mid-touch, the release still brings exit and up, but no click; the tap after
    // it brings nothing.
    EXPECT_THAT(Heard(), ElementsAre("Left Exit", "Left Up"));
    DestroyNow(power);
    EXPECT_THAT(NamesAt(kLeft), ElementsAre("Face"));
}

TEST_F(Pointer, AnObjectStaysSelectedUntilAPressElsewhere) {
    int selects = 0;
    int updates = 0;
    const auto trigger = Listen(left);
    trigger->On(Kind::Select).Add(Unowned([&](const PointerEvent&) { ++selects; }));
    trigger->On(Kind::UpdateSelected).Add(Unowned([&](const PointerEvent&) { ++updates; }));
    Tap(kLeft);
    Tap(kLeft);
    Tap(kMiddle);
    RunFrames(5);
    // The second tap finds `Left` selected already, so it selects nothing anew. The tap on the
    // empty middle ends the selection, and the five frames after it add no update.
    EXPECT_EQ(selects, 1);
    EXPECT_EQ(updates, 4);
}

TEST_F(Pointer, HiddenClippedAndSeeThroughBranchesTakeNoHits) {
    // Flat in depth alone, the image still shows and takes hits; with no width or height it does
    // not.
    left->SetLocalScale({1, 1, 0});
    EXPECT_THAT(NamesAt(kLeft), ElementsAre("Face"));
    left->SetLocalScale(Vec3(0));
    EXPECT_THAT(NamesAt(kLeft), IsEmpty());

    left->SetLocalScale(Vec3(1));
    left->AddComponent<ClipMask>();
    // `Face` now reaches well past its parent, so the parent's clip decides: a point 45 off the
    // centre is inside, one 55 off is not.
    left->Child(0)->SetLocalScale(Vec3(3));
    EXPECT_THAT(NamesAt(kLeft + Vec2(45, 45)), ElementsAre("Face"));
    EXPECT_THAT(NamesAt(kLeft + Vec2(55, 0)), IsEmpty());

    canvas->AddComponent<CanvasGroup>()->takesHits = false;
    EXPECT_THAT(NamesAt(kRightSide), IsEmpty());
}

TEST_F(Pointer, HitsComeInTheOrderInWhichThingsHideOneAnother) {
    const auto world = Build(R"({"name": "World", "children": [
        {"name": "Eye", "position": [0, 0, 10], "rotation": [0, 180, 0],
         "components": [{"type": "Camera", "layerMask": {"except": ["Water"]}}]},
        {"name": "Later eye", "components": [{"type": "Camera", "depth": 1, "layerMask": ["Water"]}]},
        {"name": "Far", "position": [0, 0, -5], "components": ["BoxCollider"]},
        {"name": "Near", "position": [0, 0, 5], "components": ["BoxCollider"]},
        {"name": "Ghost", "position": [0, 0, 7], "layer": 2, "components": ["BoxCollider"]},
        {"name": "Pond", "position": [0, 0, 50], "layer": "Water", "components": ["BoxCollider"]},
        {"name": "Panel", "components": [{"type": "Canvas", "mode": "Camera", "camera": "Eye"}, "SpriteImage"]},
        {"name": "Sign", "position": [0, 0, -2], "scale": 0.01,
         "components": [{"type": "Canvas", "mode": "World"}, "RectTransform", "SpriteImage"]},
        {"name": "Top", "components": [{"type": "Canvas", "sortingOrder": 1}, "SpriteImage"]},
        {"name": "Cover", "components": ["Canvas", "SpriteImage"]}
    ]})");
    // The two overlay canvases come first, by sorting order, then the camera of greater depth with
    // `Pond`, however far away. The rest go by distance from `Eye`, which looks down from z = 10.
    // `Ghost` is nearer than `Near`, but its layer takes no hits.
    EXPECT_THAT(NamesAt(kMiddle),
                ElementsAre("Top", "Cover", "Pond", "Near", "Panel", "Sign", "Far"));

    for (const char* name : {"Top", "Cover", "Pond"}) world->FindChild(name)->SetActive(false);
    Listen(world);
    Tap(kMiddle);
    EXPECT_EQ(last.pressHit.object->name, "Near");
    // The hit is on the face towards `Eye`: the box's centre at 5 plus half its side of 1.
    EXPECT_NEAR(last.pressHit.worldPosition.z, 5.5, 1e-3);
}

} // namespace
} // namespace Engine
