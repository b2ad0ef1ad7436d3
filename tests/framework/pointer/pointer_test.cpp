/*
 * Plays presses, taps, drags and slides at the screen centre and checks which objects and
 * detectors respond. The fixture puts a camera at z -5 looking along the z axis, so of two boxes
 * the one with the smaller z is nearer and covers the other. CountClicks hooks a clicker's Click
 * event to a counter that the tests read after each gesture.
 */
#include "engine/input/pointer_dispatcher.h"
#include "engine/platform/application.h"
#include "framework/pointer/clickers.h"
#include "framework/pointer/mouse_slide_detector.h"
#include "framework/pointer/raycasting.h"
#include "support/pointer.h"
#include "support/world.h"

namespace Zandrel::Orvo {
namespace {

using namespace Engine;
using namespace Testing;
using testing::SizeIs;

constexpr Vec2 kCentre{960, 540};

class Pointer : public testing::Test {
protected:
    Pointer() {
        Screen::SetSize(1920, 1080);
        Build(R"({"tag": "MainCamera", "position": [0, 0, -5], "components": ["Camera"]})");
    }

    // The component text is pasted into a JSON list ahead of BoxCollider, so it has to bring its
    // own trailing comma.
    static Ref<SceneObject> Box(float z, std::string_view component = "") {
        return Build(fmt::format(R"({{"position": [0, 0, {}], "components": [{} "BoxCollider"]}})",
                                 z, component));
    }

    template <class Clicker>
    void CountClicks(Ref<SceneObject> object) {
        object->GetComponent<Clicker>()->Click.Add(Unowned([this, object](Ref<Component> sender) {
            EXPECT_EQ(sender->Owner(), object);
            ++clicks;
        }));
    }

    int clicks = 0;
};

TEST_F(Pointer, ClickerAcceptsOneClickASecondAndNoneInTheFirst) {
    CountClicks<AntiSpamClicker>(Box(0, R"("Button", "AntiSpamClicker",)"));
    // The waits add up: 0.3 s is too early, 1.0 s is accepted, 1.5 s falls within a second of that
    // click, and 2.0 s is accepted again. The refused tap does not restart the wait.
    for (const auto& [wait, total] : {std::pair{0.3f, 0}, {0.7f, 1}, {0.5f, 1}, {0.5f, 2}}) {
        RunSeconds(wait);
        Tap(kCentre);
        EXPECT_EQ(clicks, total);
    }
}

TEST_F(Pointer, ClickerWithoutAButtonMayTakeThePressAndRunsItsWiredCalls) {
    const auto box = Box(0, R"({"type": "Particles", "effect": {"loop": true}}, "SmartParticleFx",
        {"type": "AntiSpamClicker", "clickMode": "MouseDown", "clickEvent": [{"target": ".", "method": "Hide"}]},)");
    CountClicks<AntiSpamClicker>(box);
    RunSeconds(1.1f);
    // There is no release, so the click must come from the press itself. The wired Hide then ends
    // the looping effect, and the box is inactive within the ten seconds.
    Press(kCentre);
    EXPECT_EQ(clicks, 1);
    RunSeconds(10);
    EXPECT_FALSE(box->IsActive());
}

TEST_F(Pointer, SceneClickerIgnoresDragsAndCoveredObjects) {
    CountClicks<AntiSpamClicker3D>(Box(0, R"("AntiSpamClicker3D",)"));
    RunSeconds(1.1f);
    // A drag of 10 pixels is no click, while the 9 pixels further down still are. The cover at z
    // -2 lies between the camera and the box and takes the tap.
    Drag(kCentre, kCentre + Vec2(10, 0));
    const auto cover = Box(-2);
    Tap(kCentre);
    EXPECT_EQ(clicks, 0);
    DestroyNow(cover);
    Drag(kCentre, kCentre + Vec2(9, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, RaysTellTheNearestHitFromAnyHit) {
    const auto back = Box(3);
    const auto front = Box(0);
    back->layer = 31;
    Press(kCentre);
    EXPECT_FALSE(UniversalRaycaster::IsOnTop(back));
    // The mask leaves out the front box, so the one behind it becomes the topmost.
    EXPECT_TRUE(UniversalRaycaster::IsOnTop(back, LayerMask::Of(31)));

    RayHit hit;
    // The answer is false because something else was hit first, yet hit is filled in with that
    // object.
    EXPECT_FALSE(RayUtil::CastFromMouse(back, hit));
    EXPECT_EQ(hit.object, front);
    EXPECT_TRUE(RayUtil::CastFromMouse(front->GetComponent<Collider>()));
    EXPECT_TRUE(RayUtil::CastFromMouseAll(back));
    std::vector<RayHit> hits;
    // From the camera the boxes are centred 5 and 8 away, so a reach of 6 finds the front one
    // alone.
    EXPECT_FALSE(RayUtil::CastFromMouseAll(back, hits, 6));
    EXPECT_THAT(hits, SizeIs(1));

    Spawn<PointerSwitch>()->SetEnabled(false);
    EXPECT_FALSE(UniversalRaycaster::IsOnTop(front));
}

TEST_F(Pointer, SlideMustBeLongEnoughAndInTheRightDirection) {
    // Across the 1920 wide screen 96 pixels, a twentieth, are enough and 95 are not. The slide by
    // 193 and 230 is long enough but points about 50 degrees away from right. The last one is
    // about 15 degrees off its direction and still counts.
    for (const auto& [direction, slide, counts] : {std::tuple{kRight, Vec2(96, 0), true},
                                                   {kRight, {95, 0}, false},
                                                   {kRight, {0, 0}, false},
                                                   {kUp, {0, 55}, true},
                                                   {kRight, {193, 230}, false},
                                                   {{-1, -0.18f, 0}, {-300, 26}, true}}) {
        MouseSlideDetector detector;
        Press(kCentre);
        // The detector starts while the pointer is down and is stopped after the release, so the
        // slide lies between the two calls.
        detector.Start(direction);
        Release(kCentre + slide);
        EXPECT_EQ(detector.Stop(), counts) << slide.x << ", " << slide.y;
    }
}

} // namespace
} // namespace Zandrel::Orvo
