// The older components, in a fixture scene of their own.
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "engine/render/particles/particles.h"
#include "engine/render/texture.h"
#include "engine/ui/sprite_image.h"
#include "game/common/helpers/sort_list_manager.h"
#include "game/dress/flow/game_manager.h"
#include "game/dress/legacy/click_manager.h"
#include "game/dress/legacy/dress_gife_manager.h"
#include "game/dress/legacy/older_character.h"
#include "game/dress/legacy/older_controls.h"
#include "game/dress/legacy/older_effects.h"
#include "stage.h"

namespace Vodevez3::DressScene {
namespace {

using namespace Engine;
using namespace Testing;
using namespace Zandrel::Velmar;
using Common::GNotify;
using testing::ElementsAre;
using testing::IsEmpty;
using Zandrel::Orvo::Notifier;

/// A row that does not scroll, of which only the second button is in view.
class NarrowRow : public Component, public Common::IItemRow, public Common::IRowWindow {
public:
    std::vector<Ref<SceneObject>> RowItems() const override { return Owner()->Children(); }
    // The edges themselves are out of view. Children are looked up at the time of the call, so
    // once the row has been sorted into 40123 the button between the edges is "0".
    Ref<SceneObject> LeftEdge() const override { return Owner()->Child(2); }
    Ref<SceneObject> RightEdge() const override { return Owner()->Child(0); }
};

// Fixture for the older scene. It stores a costume that does not exist, puts a sortable row
// together by hand and records the costumes asked for, so tests can check requests in dressed
// without looking at the character.
class OlderDressUp : public DressStage {
protected:
    OlderDressUp() {
        // Must be stored before the row is set up, which starts from this number; -1 is the value
        // out of range.
        Preferences::SetInt("ID", -1);
        LoadScene("dress/older.scene.json");
        // The row's interfaces go on first, so that they are there when SortListManager is added
        // to the same object.
        Named("Row")->AddComponent<NarrowRow>();
        Named("Row")->AddComponent<Common::SortListManager>();
        GNotify::Player().Watch(
            Common::PlayerMessage::kDress,
            Unowned([this](const Notifier::Args& args) { dressed.push_back(args.SenderText()); }));
    }

    static bool IsPaneOpen() { return Named("Pane")->GetComponent<CanvasGroup>()->takesHits; }
    static float SlotOf(std::string_view image) {
        return RectTransform::Of(Named(image))->AnchoredPosition().x;
    }

    std::vector<std::string> dressed;
};

TEST_F(OlderDressUp, RowStartsAtTheStoredCostumeEvenWhenThatIsOutOfRange) {
    std::string order;
    for (const auto& button : Named("Row")->Children()) order += button->name;
    // The last button has moved to the front, which leaves "0" second, the place NarrowRow keeps
    // in view.
    EXPECT_EQ(order, "40123");
    EXPECT_EQ(Preferences::GetInt("ID"), 1);
    EXPECT_EQ(Named("4")->Child(0)->GetComponent<SpriteImage>()->sprite,
              Resources::Load<Texture>("DressBG/UI/4"));

    RunSeconds(21);
    EXPECT_EQ(Count(TraceKind::State, "0:Scale"), 2); // The one button in view takes every pulse.
}

TEST_F(OlderDressUp, RowTakesOnlyPlainTapsOnKnownCostumes) {
    TapOn("0"); // Still blocked.
    RunSeconds(2.1f);
    TapOn("4"); // No key.
    TapOn("2"); // Covered.
    // The flag is lowered for a single tap, on a button that is in view, so nothing but the flag
    // can turn that tap away.
    ClickManager::Instance()->canClick = false;
    TapOn("0");
    ClickManager::Instance()->canClick = true;
    RunSeconds(1);
    EXPECT_THAT(dressed, IsEmpty());

    TapOn("1");
    // A tap that is accepted blocks the pane at once, while the costume itself is asked for within
    // the next 0.6 s.
    EXPECT_FALSE(IsPaneOpen());
    RunSeconds(0.6f);
    EXPECT_THAT(dressed, ElementsAre("兔子帽"));
}

TEST_F(OlderDressUp, PaneIsBlockedOnlyByANumberOfSeconds) {
    RunSeconds(2.1f);
    // Text that is not a number is ignored and leaves the pane open. With "1.65" it is still shut
    // at 1.6 s and open again at 1.7 s.
    GNotify::Player().Send(Common::PlayerMessage::kStopInteraction, "soon");
    EXPECT_TRUE(IsPaneOpen());
    GNotify::Player().Send(Common::PlayerMessage::kStopInteraction, "1.65");
    RunSeconds(1.6f);
    EXPECT_FALSE(IsPaneOpen());
    RunSeconds(0.1f);
    EXPECT_TRUE(IsPaneOpen());
}

TEST_F(OlderDressUp, RowStaysAwayForTheCostumesTime) {
    RunSeconds(2.1f);
    PaneControl::Instance()->AddAttribute("圈");
    RunSeconds(2.5f);
    // At 2.5 s the row and the scroll button are out of the way. By 4.9 s the button is back at 74
    // and the pane takes hits again.
    EXPECT_EQ(RectTransform::Of(Named("0"))->AnchoredPosition().y, -400);
    EXPECT_EQ(RectTransform::Of(Named("ScrollLeft"))->AnchoredPosition().y, -93);
    EXPECT_FALSE(IsPaneOpen());
    RunSeconds(2.4f);
    EXPECT_EQ(Count(TraceKind::State, "0:ShowButton"), 1);
    EXPECT_EQ(RectTransform::Of(Named("ScrollLeft"))->AnchoredPosition().y, 74);
    EXPECT_TRUE(IsPaneOpen());

    // Leaves an attribute in place for the call after the ClickManager is gone, which has to take
    // it away without adding a new one.
    PaneControl::Instance()->AddAttribute("圈");
    DestroyNow(ClickManager::Instance());
    PaneControl::Instance()->AddAttribute("圈"); // Only removes.
    RunFrames(2);
    EXPECT_FALSE(The<PaneAttribute>());
}

TEST_F(OlderDressUp, BoxHintsUntilItIsTappedAndThenGivesACostume) {
    RunSeconds(9); // The opening.
    The<DressGifeManager>()->DropGiftBox();
    RunSeconds(5.2f);
    EXPECT_EQ(Count(TraceKind::State, "Box:wantOpen"), 1);
    EXPECT_EQ(Count(TraceKind::Sound, "03005"), 1);
    RunSeconds(20);
    EXPECT_GE(Count(TraceKind::Sound, "03003"), 1);
    // After 25 s of hints no costume has been asked for, so this box waits for a tap.
    EXPECT_THAT(dressed, IsEmpty());

    // Puts him into a state in which he is busy. The first tap is then dropped for good and not
    // kept for later, as 4 s without a costume show.
    Named("pello")->GetComponent<Animator>()->Play("Rotate");
    RunFrames(2);
    const Vec2 box = OnScreen(Named("Box"), 0.1f * kUp);
    Tap(box); // He is busy.
    RunSeconds(4);
    EXPECT_THAT(dressed, IsEmpty());

    Tap(box);
    RunSeconds(1.5f);
    // The icon is shown first and the request comes up to 3 s after it. In between, current is
    // still -1.
    EXPECT_EQ(Named("Icon")->GetComponent<SpriteImage>()->sprite,
              Resources::Load<Texture>("DressBG/UI/3"));
    EXPECT_EQ(GameManager::Instance->current, -1);
    RunSeconds(3);
    EXPECT_THAT(dressed, ElementsAre("生日帽"));
    EXPECT_FALSE(Named("Box")->IsActive() || Named("IconTrail")->IsActive());
}

TEST_F(OlderDressUp, EitherDeleteButtonTakesTheCostumeOff) {
    const auto isDressed = [] { return !!Named("pello")->GetComponent<SkinnedMeshRenderer>(); };
    Dress("生日帽");
    RunSeconds(1.5f);
    ASSERT_TRUE(isDressed());
    // This way the costume is gone within the call itself, whereas DeleteDress below is given half
    // a second and also has to hide its button.
    DressManager::Instance()->Delete();
    EXPECT_FALSE(isDressed());

    Dress("生日帽");
    RunSeconds(1.5f);
    The<MainUiManager>()->DeleteDress();
    RunSeconds(0.5f);
    EXPECT_FALSE(isDressed() || Named("Delete")->IsActive());
}

TEST_F(OlderDressUp, CarouselPagesByTwoAndIsLockedOnlyWhileItMoves) {
    const Ref<SliderControl> carousel = The<SliderControl>();
    // Three taps with no wait between them. What they leave is index 2, with C, D, A and B in
    // slots 2 to 5.
    TapOn("delete");
    TapOn("right");
    TapOn("left");
    RunSeconds(2);
    EXPECT_EQ(carousel->currentIndex, 2);
    EXPECT_THAT((std::array{SlotOf("C"), SlotOf("D"), SlotOf("A"), SlotOf("B")}),
                ElementsAre(2, 3, 4, 5));
    // Once the row is at rest the same button works again and moves every picture down by two
    // slots, C from 2 to 0 and B from 5 to 3.
    TapOn("left");
    RunSeconds(2);
    EXPECT_THAT((std::array{SlotOf("C"), SlotOf("D"), SlotOf("A"), SlotOf("B")}),
                ElementsAre(0, 1, 2, 3));

    const Ref<SliderControl> empty = Spawn<SliderControl>();
    empty->LeftButton();
    empty->OnPointerClick({});
    // With no pictures there is no move to wait for, so the carousel must not stay locked after
    // the call.
    EXPECT_TRUE(empty->isCanOperator);
}

TEST_F(OlderDressUp, EventsReachTheirListenersWhileThereIsAManager) {
    std::vector<std::string> heard;
    const CustomEvent::Listener listener =
        Unowned([&](const std::string& name) { heard.push_back(name); });
    EventManager::StartListening("hat", listener);
    EventManager::TriggerEvent("hat");
    EventManager::TriggerEvent("shoe");
    EventManager::StopListening("hat", listener);
    EventManager::TriggerEvent("hat");

    // Without a manager, both listening and triggering have to pass quietly. Of the four triggers
    // in this test, the first alone is heard.
    DestroyNow(EventManager::instance());
    EventManager::StartListening("hat", listener);
    EventManager::TriggerEvent("hat");
    EXPECT_THAT(heard, ElementsAre("hat"));
}

TEST_F(OlderDressUp, EffectsPlayByNameAndEndByThemselves) {
    EffectChart::Ins()->PlayObjectEffect("puff", {1, 2, 3});
    EXPECT_EQ(Named("Puff")->Position(), Vec3(1, 2, 3));
    EXPECT_TRUE(Named("Puff")->GetComponent<Particles>()->IsPlaying());
    EffectChart::Ins()->StopEffects("puff");
    EXPECT_FALSE(Named("Puff")->IsActive());

    for (int showing = 0; showing < 2; ++showing) { // Its delay is back for the second.
        EffectChart::Ins()->PlayObjectEffect("plain", Vec3(0));
        // The effect ends between 1.9 and 2.1 s. If the first showing used up its delay, the
        // second would fail here.
        RunSeconds(1.9f);
        EXPECT_TRUE(Named("Plain")->IsActive());
        RunSeconds(0.2f);
        EXPECT_FALSE(Named("Plain")->IsActive());
    }
    EXPECT_FALSE(Named("Brief")->IsActive());
}

TEST_F(OlderDressUp, TwinDressesHimselfCheersAndHasHisCake) {
    const Object twin = Named("Twin");
    // The twin's clothes must hang on his own bones and not on those of another figure in the
    // scene.
    EXPECT_TRUE(twin->GetComponent<SkinnedMeshRenderer>()->bones.at(0)->IsBelow(twin));

    const Ref<PelloAnimator> touch = The<PelloAnimator>();
    // A click that hits nothing and one on the head come first; neither has a result to check
    // here.
    touch->OnPointerClick({});
    touch->OnPointerClick({.currentHit = {twin->FindChild("head")}});
    touch->OnBeginDrag({.position = Screen::Size()});
    // The drag goes from the far corner of the screen to its middle, so x falls by half the width
    // and the turn counts as left.
    touch->OnDrag({.position = Screen::Size() / 2.0f});
    EXPECT_TRUE(touch->isTureLeft);

    The<CreamControl>()->PlayAnimator("吃掉蛋糕");
    // The flames go out within the call, and the cake itself is gone 1.1 s later. IsActiveSelf
    // looks at the flames' own switch, whatever their parents are doing.
    EXPECT_FALSE(Named("flames")->IsActiveSelf());
    RunSeconds(1.1f);
    EXPECT_FALSE(Named("cake_body")->IsActive());
    The<CreamControl>()->PlayAnimator("拿出蛋糕");
    // Bringing the cake out again must undo both steps, the flames and the body.
    EXPECT_TRUE(Named("flames")->IsActive() && Named("cake_body")->IsActive());
    EXPECT_EQ(StateOf("Twin"), "欢呼");
}

} // namespace
} // namespace Vodevez3::DressScene
