/*
 * Runs the chest from its drop into the scene to the moment a prop reaches Pello. The controller
 * only sets triggers on the chest's animator; the behaviour on the animator's states reports each
 * entry back, and that report updates `currentAnimatorState` and starts or stops what belongs to
 * the state. An accepted tap sends Pello to his prep state and opens the chest, and the entry into
 * `UserClickOpen` starts the routine that picks a prop and flies it out. That routine waits for
 * both the flight and Pello's animator before it hands over and closes the lid.
 */
#include "game/hub/pool/treasure_chest.h"

#include "engine/core/random.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/particles/particles.h"
#include "framework/audio/game/sound_master.h"
#include "game/common/analytics/data_collection.h"
#include "game/common/flow/global_game_state.h"
#include "game/common/input/base_input_detector.h"
#include "game/common/tween/typed_tweeners.h"
#include "game/hub/character/animator_state_controller.h"
#include "game/hub/panels/common_panel_controller.h"
#include "game/hub/panels/main_canvas_manager.h"
#include "game/hub/pool/effects.h"
#include "product/bridge/native_entry.h"

namespace Vodevez3::MainScene {

using namespace Engine;
using namespace Common;
using ChestState = TreasureChestAnimatorState;

namespace {

constexpr Vec3 kPosition{-1.09f, 0.141f, -2.68f};
constexpr Vec3 kTurn{0, 28, 0};
constexpr float kScale = 1.5f;
constexpr int kOpeningsPerAdvert = 5;
constexpr float kLidTime = 0.2f;
/// The share of its flight after which Pello's own copy of the prop takes over.
constexpr float kHandOver = 0.9f;

/// In the order of `Props`.
constexpr std::array kPropStates = {
    PelloState::TreasureChest_WaterBalloon, PelloState::TreasureChest_WaterBucket,
    PelloState::TreasureChest_Buoy, PelloState::TreasureChest_Trumpet,
    PelloState::TreasureChest_Crab};

// A tap on the chest counts only while Pello is in one of these three states; in any other it is
// dropped.
bool IsIdle(PelloState state) {
    return state == PelloState::UserGuide_Main_Idle ||
           state == PelloState::UserGuide_FirstEnterScene_Idle ||
           state == PelloState::UserGuide_SecondEnterScene_Idle;
}

} // namespace

void Describe(TypeBuilder<ChestState>& type) {
    type.Enumerator("Unavailable", ChestState::Unavailable)
        .Enumerator("Open", ChestState::Open)
        .Enumerator("UserClickOpen", ChestState::UserClickOpen)
        .Enumerator("Close", ChestState::Close)
        .Enumerator("Opened", ChestState::Opened)
        .Enumerator("Jump", ChestState::Jump)
        .Enumerator("Idle", ChestState::Idle)
        .Enumerator("Drop", ChestState::Drop);
}

void TreasureChestAnimatorStateMachineBehaviour::Describe(
    TypeBuilder<TreasureChestAnimatorStateMachineBehaviour>& type) {
    type.Field("state", &TreasureChestAnimatorStateMachineBehaviour::state);
}

void TreasureChestAnimatorStateMachineBehaviour::OnStateEnter(Ref<Animator>,
                                                              const AnimatorStateInfo&) {
    // With no controller registered the entry is simply not reported.
    if (const auto chest = TreasureChestController::instance) chest->OnAnimationStateEnter(state);
}

void TreasureChestController::Describe(TypeBuilder<TreasureChestController>& type) {
    using T = TreasureChestController;
    type.Field("animator", &T::animator)
        .Field("animatorInputDetector", &T::animatorInputDetector)
        .Field("chestEffect", &T::chestEffect)
        .Field("initialChestEffect", &T::initialChestEffect)
        .Field("starEffect", &T::starEffect)
        .Field("waterBalloon", &T::waterBalloon)
        .Field("waterBucket", &T::waterBucket)
        .Field("buoy", &T::buoy)
        .Field("trumpet", &T::trumpet)
        .Field("crab", &T::crab)
        .Field("propPositionTweener", &T::propPositionTweener);
}

void TreasureChestController::OnRegistered() {
    SwitchTreasureChest(false);
    for (const ObjectRef& prop : Props()) ShowByScale(prop, false);
    ListenForPress(animatorInputDetector,
                   {this, &TreasureChestController::OnUserClickeOnTreasureChest});
}

void TreasureChestController::OnFirstRun() {
    isMaskGuideState = false;
    Owner()->SetLocalPosition(kPosition);
    Owner()->SetLocalEuler(kTurn);
    SwitchTreasureChest(false);
    StopEffectsBelow(Owner());
}

void TreasureChestController::SwitchTreasureChest(bool state) {
    ShowByScale(Owner(), state, kScale);
}

void TreasureChestController::Drop(std::string_view trigger) {
    SwitchTreasureChest(true);
    animator->SetTrigger(trigger);
    EffectsManager::instance->boxAppear->Play();
}

void TreasureChestController::InitialCloseChest() {
    CloseChest();
    // Switched off here at once; the entry into `Close` does the same when the animator gets
    // there.
    chestEffect->Owner()->SetActive(false);
    initialChestEffect->Stop();
    starEffect->Play();
    // A second call replaces the loop, so that two of them never jump the chest side by side.
    chestJumpIEnumerator.Stop();
    chestJumpIEnumerator = StartRoutine(JumpNowAndAgain());
}

Routine TreasureChestController::JumpNowAndAgain() {
    // The flag is read only between jumps: if it is set 4 s into a wait of 12 s, the chest still
    // jumps once at 12 s, and then the loop ends.
    while (!isMaskGuideState) {
        co_await Seconds(Random::Range(10.0f, 15.0f));
        JumpChest();
    }
}

void TreasureChestController::OpenChest() {
    animator->SetTrigger("open");
    chestEffect->Owner()->SetActive(true);
    chestEffect->Play();
}

void TreasureChestController::OnAnimationStateEnter(ChestState state) {
    // Kept for every state, also those without a branch below: the tap handler needs to see `Idle`
    // here.
    currentAnimatorState = state;
    if (state == ChestState::Drop) {
        SoundMaster::Ins()->PlaySound("chest_drop");
    } else if (state == ChestState::Close) {
        chestEffect->Owner()->SetActive(false);
        chestEffect->Stop();
    } else if (state == ChestState::UserClickOpen) {
        // One delivery at a time, since all props share a single tweener.
        chestOpenIEnumerator.Stop();
        chestOpenIEnumerator = StartRoutine(PlayTreausrePropAnimation());
    }
}

void TreasureChestController::OnUserClickeOnTreasureChest() {
    const auto pello = PelloQuibAnimatorStateController::instance;
    if (isMaskGuideState || currentAnimatorState != ChestState::Idle) return;
    if (!pello || !IsIdle(pello->currentAnimationState)) return;

    DataCollection::SendEvent(DataCollectionType::Main_ClickOnTreasureBox);
    GlobalGameState::IsBoxGuideStage = true;
    CommonPanelController::instance->SwitchMicrophoneButton(false);
    MainCanvasManager::Ins()->ScaleButton();
    // `PlayTreausrePropAnimation` holds the prop back until Pello has entered
    // `TreasureChest_Prep`, so these triggers must go out in the same tap that opens the chest.
    pello->SetTrigger(PelloState::CommonStateDispatch);
    pello->SetTrigger(PelloState::TreasureChest_Prep);
    OpenChest();
    SoundMaster::Ins()->PlaySound("chest_open");
    SoundMaster::Ins()->PlaySound("chest_prop_fly");
}

Routine TreasureChestController::PlayTreausrePropAnimation() {
    using namespace Zandrel::Product;
    // Counts 1, 2, 3, 4, 0 and round again, so the advert comes with the fifth opening, the tenth
    // and so on.
    chestPropPlayCount = (chestPropPlayCount + 1) % kOpeningsPerAdvert;
    if (chestPropPlayCount == 0) NativeEntry::ShowAdView(ADPosition::TOP_CENTER);
    int index = lastChestPropIndex;
    // Draws until the index differs from the last, so no prop comes twice running: after the
    // trumpet, index 3, another 3 is thrown away and 0, 1, 2 or 4 is taken.
    while (index == lastChestPropIndex)
        index = Random::Range(0, static_cast<int>(kPropStates.size()));
    lastChestPropIndex = index;
    const ObjectRef prop = Props().at(index);
    co_await Seconds(kLidTime);

    propPositionTweener->targetTransform = prop;
    propPositionTweener->Play();
    // The prop is still hidden while the tween starts. These two frames let it begin to move the
    // prop before anyone sees it.
    co_await NextFrame();
    co_await NextFrame();
    ShowByScale(prop, true);
    while (propPositionTweener->GetCurrentPercentage() < kHandOver) co_await NextFrame();

    const auto pello = PelloQuibAnimatorStateController::instance;
    while (pello->currentAnimationState != PelloState::TreasureChest_Prep) co_await NextFrame();
    // Pausing comes before the reset, or the tween, stopped at about 0.9 of its way, would go on
    // moving the prop away from its place.
    propPositionTweener->PauseTweener();
    prop->SetLocalPosition(Vec3(0));
    ShowByScale(prop, false);
    // The same index picks the prop and the state, so a new prop needs an entry at the same place
    // in `Props` and in `kPropStates`.
    pello->SetTrigger(kPropStates.at(index));
    CloseChest();
}

} // namespace Vodevez3::MainScene
