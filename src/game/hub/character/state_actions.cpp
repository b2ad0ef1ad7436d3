// What Pello says and does in each state. Points are shares of the state's length.
#include "engine/render/particles/particles.h"
#include "framework/audio/game/sound_master.h"
#include "game/common/analytics/data_collection.h"
#include "game/common/flow/global_game_state.h"
#include "game/hub/character/animator_state_controller.h"
#include "game/hub/character/pello_quib_controller.h"
#include "game/hub/flow/game_manager.h"
#include "game/hub/guides/entry_guides.h"
#include "game/hub/panels/common_panel_controller.h"
#include "game/hub/pool/effects.h"
#include "game/hub/pool/treasure_chest.h"

namespace Vodevez3::MainScene {

using namespace Engine;
using namespace Common;
using enum MainScenePelloPoolAnimationState;
using Controller = PelloQuibAnimatorStateController;

namespace {

// The spoken keys run from main_boat_0 to main_boat_2. Raising the count to 4 would also ask for
// main_boat_3.
constexpr int kBoatLineCount = 3;

// Only the pointer is captured, so the key must live as long as the action does. String literals
// meet this; a temporary string's characters would not.
AnimationStateAction SoundAt(float point, const char* key) {
    return {point, Unowned([key] { SoundMaster::Ins()->PlaySound(key); })};
}

// Takes a std::string and keeps its own copy, so a key built at run time may be passed here,
// unlike in SoundAt. It plays as an object sound, the kind that the microphone guide and the title
// cut short.
AnimationStateAction VoiceAt(float point, std::string key) {
    return {point, Unowned([key] { SoundMaster::Ins()->PlayObjectSound(key); })};
}

// The effect is looked up when the timeline is built and only played when the point is reached.
// Its owner must therefore exist already when the state is entered.
AnimationStateAction EffectAt(float point, Effect effect) {
    return {point, Unowned([effect] { effect->Play(); })};
}

// Reads the instance anew at each call, so no reference is kept here from one visit to the hub to
// the next.
Ref<EffectsManager> Effects() { return EffectsManager::instance; }

// The prop's object is switched on before its animator is told to play, and the sound follows in
// the same call, so that picture and sound begin together. A prop whose animation is not called
// "Play" has to pass its own state name.
void ShowProp(const Ref<Animator>& prop, const char* sound, const char* state = "Play") {
    prop->Owner()->SetActive(true);
    prop->Play(state, 0, 0);
    SoundMaster::Ins()->PlaySound(sound);
}

// The counterpart of ShowProp for the chest's props, called from Leave. Besides hiding the prop it
// ends the box stage and asks for the buttons, which GameManager may still hold back during the
// first guide.
void EndChestProp(const Ref<Animator>& prop) {
    prop->Owner()->SetActive(false);
    GlobalGameState::IsBoxGuideStage = false;
    GameManager::instance->ShowUIManage();
}

// The light effect is handed the chest's InitialCloseChest as a callback before the chest is told
// to drop. Both need the chest's instance to exist.
void BringChest() {
    const auto chest = TreasureChestController::instance;
    Effects()->PlayChestSpinningLightEffect({chest, &TreasureChestController::InitialCloseChest});
    chest->DropChestWithWelcomeAnimation();
}

void ShowMicrophoneButton() { CommonPanelController::instance->SwitchMicrophoneButton(true); }

} // namespace

// Picks the handler by testing the ranges from the highest down, so the order of the tests
// matters: each one relies on those above having taken the larger numbers. For example, 9250 fails
// the tests for 9400 and 9300 and goes to the main guide. Handlers do some work at once, on entry,
// and return the rest as a timeline of actions, each with its point in the state.
Controller::Timeline Controller::Enter(PelloState state) {
    if (state >= UserGuide_SecondEnterScene_Idle) return EnterSecondGuide(state);
    if (state >= UserGuide_Mic_Idle) return EnterMicGuide(state);
    if (state >= UserGuide_Main_Idle || state == Boat_Talk) return EnterMainGuide(state);
    // Takes two separate ranges: 9000 to 9199, and everything below 1009, which holds the treasure
    // guide's steps.
    if (state >= UserGuide_FirstEnterScene_Enter || state < Boat_Talk)
        return EnterFirstGuide(state);
    // What is left lies between 2001 and 8999. So 8002 plays a prop, 4001 is a touch, and 2001
    // goes to the touch handler and gets nothing to do.
    return state >= TreasureChest_Prep ? EnterPropPlay(state) : EnterTouch(state);
}

// Hits and petting go through React, which also drops waiting touches. The jumps and the shake
// leave those triggers alone.
Controller::Timeline Controller::EnterTouch(PelloState state) {
    switch (state) {
    case UserInteraction_HitHead1: return React("head_tapping0");
    case UserInteraction_HitBody1: return React("body_tapping1");
    case UserInteraction_HitBody2: return React("body_tapping2");
    case UserInteraction_PettingHead: return React("head_tickling");
    case UserInteraction_PettingBody: return React("body_tickling");
    case UserInteraction_PettingBodyEnd: return React("body_tickling_end");
    // Clears the triggers itself instead of calling React, because its timeline needs an effect
    // next to the sound.
    case UserInteraction_HitHeadHard:
        ClearUserInteractionTriggers();
        return {SoundAt(0, "head_tapping_hard"), EffectAt(0.7f, Effects()->waterEffectHead)};
    // Sound and first effect start together, and the splash waits for 0.8 of the state: in a state
    // two seconds long it comes after 1.6 seconds.
    case UserInteraction_JumpOutFromWater1:
        return {EffectAt(0, Effects()->waterEffectJumpUp1), SoundAt(0, "jump_up1"),
                EffectAt(0.8f, Effects()->waterSplash)};
    case UserInteraction_JumpOutFromWater2:
        return {EffectAt(0, Effects()->waterEffectJumpUp2), SoundAt(0, "jump_up2"),
                EffectAt(0.8f, Effects()->waterSplash)};
    case UserInteraction_ShakeOffWater:
        return {EffectAt(0, Effects()->waterSplash), SoundAt(0, "spread_water")};
    default: return {};
    }
}

// Shows the prop at once and leaves only the water and other effects to the timeline. Each prop
// shown here needs a matching case in Leave to hide it again. The second guide also calls this
// directly to borrow the trumpet.
Controller::Timeline Controller::EnterPropPlay(PelloState state) {
    switch (state) {
    case TreasureChest_Prep: treasureChestPrepCallback(); return {};
    case TreasureChest_Buoy:
        ShowProp(buoyAnimator, "life_buoy");
        return {EffectAt(0.9f, Effects()->waterEffectBuoy)};
    case TreasureChest_Trumpet:
        ShowProp(trumpetAnimator, "play_trumpet");
        return {EffectAt(0.7f, Effects()->trumpetWaterDrop)};
    case TreasureChest_WaterBalloon:
        ShowProp(waterBalloonAnimator, "water_balloon");
        return {EffectAt(0.1f, pelloQuibController->headDizzyEffect),
                EffectAt(0.1f, pelloQuibController->waterBalloonHeadWaterEffect),
                EffectAt(0.8f, Effects()->waterSplash)};
    case TreasureChest_WaterBucket:
        ShowProp(waterBucketAnimator, "water_bucket");
        // The face stays hidden for the whole state. Leave must show it again, or Pello would go
        // on without eyes and mouth.
        ShowFace(false);
        return {EffectAt(0.9f, Effects()->waterEffectWaterBucket)};
    case TreasureChest_Crab:
        ShowProp(crabAnimator, "crab");
        return {EffectAt(0.99f, Effects()->waterEffectCrab)};
    default: return {};
    }
}

// The mode is set in the Idle case alone. That lets the main guide borrow the Mic case without
// being switched into the first guide's mode.
Controller::Timeline Controller::EnterFirstGuide(PelloState state) {
    switch (state) {
    case UserGuide_FirstEnterScene_Idle:
        SetUserGuideMode(UserGuideMode::USERGUIDE_FIRSTENTER);
        return {};
    case UserGuide_FirstEnterScene_Wave: return {VoiceAt(0, "first_guide_0")};
    case UserGuide_FirstEnterScene_Wave2: return {VoiceAt(0.1f, "first_guide_1")};
    case UserGuide_FirstEnterScene_Mic:
        // The eyes turn to the button on entry, and Leave stops them for both states that use this
        // case.
        pelloQuibController->eyeFollowerScript->FollowMicUI();
        return {VoiceAt(0, "first_guide_2"), {0, ShowMicrophoneButton}};
    case TreasureGuide_LookSpinningLight:
        CommonPanelController::instance->SwitchMicrophoneButton(false);
        // The chest's effect is read from its instance while this list is being built, before
        // BringChest runs. The chest controller must therefore exist before the state is entered.
        return {{0, BringChest},
                SoundAt(0, "look_at_light"),
                EffectAt(0.1f, TreasureChestController::instance->initialChestEffect)};
    case TreasureGuide_TalkStart: return {VoiceAt(0, "first_guide_3")};
    default: return {};
    }
}

Controller::Timeline Controller::EnterMainGuide(PelloState state) {
    switch (state) {
    case UserGuide_Main_Idle: SetUserGuideMode(UserGuideMode::USERGUIDE_MAIN); return {};
    case UserGuide_Main_Standby2: return {SoundAt(0, "come_on")};
    case UserGuide_Main_Standby3:
        return {SoundAt(0, "blow_a_kiss"), EffectAt(0, pelloQuibController->kissEffect)};
    case UserGuide_Main_TreasureChest: return {VoiceAt(0, "main_treasure_chest")};
    // Plays the first guide's microphone step again. Leave still sees the main guide's own state,
    // so this does not mark the first guide's step as completed.
    case UserGuide_Main_Microphone: return EnterFirstGuide(UserGuide_FirstEnterScene_Mic);
    case Boat_Talk:
        // Mirrors Pello from left to right for the length of the talk. Leave puts the scale back
        // to 1 and stops the eyes from following.
        animator->Owner()->SetLocalScale({-1, 1, 1});
        pelloQuibController->eyeFollowerScript->LookAtFloatingBoat();
        boatTalkCount = (boatTalkCount + 1) % kBoatLineCount;
        return {
            {0.1f, {this, [this] {
                        // The mode is read when the line is spoken, not when the state is entered.
                        const bool isSoft = UserGuideController::IsIn(UserGuideMode::USERGUIDE_MIC);
                        SoundMaster::Ins()->PlayObjectSound(
                            "main_boat_" + std::to_string(boatTalkCount), -1, isSoft ? 0.5f : 1);
                    }}}};
    default: return {};
    }
}

// Idle and Listen work as a pair: Listen starts the recording effect and the return to Idle stops
// it.
Controller::Timeline Controller::EnterMicGuide(PelloState state) {
    switch (state) {
    case UserGuide_Mic_Idle:
        SetUserGuideMode(UserGuideMode::USERGUIDE_MIC);
        // The recorder's object is made active before recording is switched on.
        soundRecordingGO->SetActive(true);
        OnSwitchSoundRecordingState(true);
        Effects()->micRecording->Stop();
        // Spares the guide's opening line, which may still be sounding when Idle is entered, and
        // silences other object sounds.
        SoundMaster::Ins()->StopAllObjSoundExcept("mic_guide_0");
        return {};
    case UserGuide_Mic_Listen: Effects()->micRecording->Play(); return {};
    case UserGuide_Mic_SpeakStart:
        // Recording is switched off at the very start and the voice waits until 0.1, so that Pello
        // does not begin speaking into an open recording.
        return {{0, {this, [this] { OnSwitchSoundRecordingState(false); }}},
                {0.1f, {this, [this] { userguideMicCommonSpeakSoundAction(); }}}};
    default: return {};
    }
}

Controller::Timeline Controller::EnterSecondGuide(PelloState state) {
    // The lambda looks up the speaking action when it runs, so one assigned after the state was
    // entered but before the point is reached is the one used.
    const Action speak{this, [this] { userguideSecondEnterSceneCommonSpeakSoundAction(); }};
    switch (state) {
    case UserGuide_SecondEnterScene_Idle:
        // The separate teeth are shown while idle and hidden by the speaking and present steps.
        ShowTeeth(true);
        SetUserGuideMode(UserGuideMode::USERGUIDE_SECONDENTER);
        return {};
    case UserGuide_SecondEnterScene_SpeakStart: ShowTeeth(false); return {{0.1f, speak}};
    case UserGuide_SecondEnterScene_GivePresent:
        ShowTeeth(false);
        presentAnimator->Owner()->SetActive(true);
        presentAnimator->SetTrigger("start");
        DataCollection::SendEvent(DataCollectionType::Main_SecondEnterScene_PresentEnter);
        // The present is already on its way from the entry; the words come only near the end, at
        // 0.9 of the state.
        return {{0.9f, speak}};
    case UserGuide_SecondEnterScene_Trumpet: return EnterPropPlay(TreasureChest_Trumpet);
    case UserGuide_SecondEnterScene_Soccer:
        ShowTeeth(false);
        ShowProp(soccerAnimator, "pello_and_zuqiu", "Soccer");
        return {EffectAt(0.67f, Effects()->soccerBallHit)};
    case UserGuide_SecondEnterScene_Balloon:
        ShowProp(balloonAnimator, "pello_and_qiqiu", "Balloon");
        return {};
    default: return {};
    }
}

// Undoes what Enter switched on, such as props, hidden face parts, mirrored scale and following
// eyes, and records finished steps of the first guide. A state that changes something lasting on
// entry needs its reverse here.
void Controller::Leave(PelloState state) {
    const auto guides = UserGuideController::instance;
    switch (state) {
    case TreasureChest_Buoy: return EndChestProp(buoyAnimator);
    case TreasureChest_Trumpet: return EndChestProp(trumpetAnimator);
    case TreasureChest_WaterBalloon: return EndChestProp(waterBalloonAnimator);
    case TreasureChest_WaterBucket: ShowFace(true); return EndChestProp(waterBucketAnimator);
    case TreasureChest_Crab: return EndChestProp(crabAnimator);
    case TreasureGuide_TalkEnd:
        // The same talk can end in another mode, and then it must not count as a step of the first
        // guide.
        if (UserGuideController::IsIn(UserGuideMode::USERGUIDE_FIRSTENTER)) {
            guides->userguideFirstEnter->isTreasureChestFinished = true;
        }
        return;
    case Boat_Talk:
        animator->Owner()->SetLocalScale(Vec3(1));
        pelloQuibController->eyeFollowerScript->shouldFollow = false;
        return;
    case UserGuide_FirstEnterScene_Mic:
        // Only the first guide's own state records the step. The fall through then shares the
        // release of the eyes with the main guide's state.
        if (guides) guides->userguideFirstEnter->isMicCompleted = true;
        [[fallthrough]];
    case UserGuide_Main_Microphone:
        pelloQuibController->eyeFollowerScript->shouldFollow = false;
        return;
    case UserGuide_SecondEnterScene_SpeakEnd: return ShowTeeth(true);
    case UserGuide_SecondEnterScene_Soccer:
        ShowTeeth(true);
        return soccerAnimator->Owner()->SetActive(false);
    case UserGuide_SecondEnterScene_Balloon: return balloonAnimator->Owner()->SetActive(false);
    default: return;
    }
}

// Drops waiting touch triggers as the reaction begins, so that taps made before it do not set off
// further reactions afterwards.
Controller::Timeline Controller::React(const char* sound) {
    ClearUserInteractionTriggers();
    return {SoundAt(0, sound)};
}

// Covers the hits and the two petting states. The petting ends, the jumps and the shake keep their
// triggers, so a new kind of touch has to be added to this list to be cleared.
void Controller::ClearUserInteractionTriggers() {
    for (const PelloState touch :
         {UserInteraction_HitHead1, UserInteraction_HitHeadHard, UserInteraction_HitBody1,
          UserInteraction_HitBody2, UserInteraction_PettingHead, UserInteraction_PettingBody}) {
        ClearTrigger(touch);
    }
}

// Switches the renderers and not their objects, which stay active while unseen.
void Controller::ShowFace(bool isShown) {
    for (const auto& part :
         {pelloHeadRenderer, pelloLeftEyeRenderer, pelloRightEyeRenderer, pelloMouthRenderer}) {
        part->SetEnabled(isShown);
    }
}

// Top and bottom are switched together, so that the two rows cannot get out of step through this
// call.
void Controller::ShowTeeth(bool areShown) {
    pelloTopTeethRenderer->SetEnabled(areShown);
    pelloBottomTeethRender->SetEnabled(areShown);
}

} // namespace Vodevez3::MainScene
