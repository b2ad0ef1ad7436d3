/*
 * Runs the conversation in microphone mode. A restart quiets the hub and starts Converse, which
 * brings in the microphone, checks that sound arrives, says the invitation and then prompts for
 * ever, after a short and a long silence in turn. The recorder's start and end callbacks share
 * speakCountDown with that loop: OnFrame lowers it, speech pushes it far away, and a prompt is due
 * at zero. Recording is stopped or disabled while Pello speaks these lines, so that he does not
 * hear himself. Stopping the mode undoes the scene changes and releases the recorder.
 */
#include "game/hub/guides/mic_guide.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/particles/particles.h"
#include "framework/audio/game/sound_master.h"
#include "framework/log/ulog.h"
#include "framework/platform/basic_entry.h"
#include "game/common/flow/global_game_state.h"
#include "game/hub/character/animator_state_controller.h"
#include "game/hub/character/pello_quib_controller.h"
#include "game/hub/flow/game_manager.h"
#include "game/hub/panels/common_panel_controller.h"
#include "game/hub/panels/microphone_request.h"
#include "game/hub/panels/push_icon_panel.h"
#include "game/hub/pool/effects.h"
#include "game/hub/pool/floating_boat.h"
#include "game/hub/pool/treasure_chest.h"
#include "product/bridge/native_entry.h"
#include "product/bridge/plugins.h"

namespace Vodevez3::MainScene {

using namespace Engine;
using namespace Common;
using namespace Zandrel::Product;
using enum MainScenePelloPoolAnimationState;
using Zandrel::ULog;
using Zandrel::Orvo::BasicEntryInternalExt;

namespace {

constexpr float kCloseButtonDelay = 1;
constexpr float kEntranceTime = 3.4f;
constexpr float kPropTime = 0.5f;
constexpr float kHearingPatience = 2;
constexpr float kPause = 0.5f;

// Whole seconds, drawn afresh each time so that the prompts keep no fixed rhythm.
float ShortSilence() { return static_cast<float>(Random::Range(5, 10)); }
float LongSilence() { return static_cast<float>(Random::Range(10, 15)); }

Ref<MicrophoneRequestPanelController> HelpPanel() {
    return MicrophoneRequestPanelController::instance;
}

} // namespace

Ref<UserGuideMicController> UserGuideMicController::Current() {
    const auto guides = UserGuideController::instance;
    return guides ? guides->userguideMic : nullptr;
}

// Replaces the held-off value, so the silence is counted from the end of the child's speech.
void UserGuideMicController::OnEndRecordingAction() { speakCountDown = ShortSilence(); }

void UserGuideMicController::OnFrame() {
    // The base class counts the module's active time here, so the call must stay.
    UserGuideModuleController::OnFrame();
    speakCountDown -= Time::Delta();
}

void UserGuideMicController::OnRestartModule() {
    SetEnabled(true);
    const auto panel = CommonPanelController::instance;
    panel->SwitchBackbutton(false);
    panel->SwitchCloseButton(true, CommonPanelController::kSwitchTime, kCloseButtonDelay);
    GameManager::instance->TurnOffBGM();
    const Effect mask = EffectsManager::instance->micModeMask;
    mask->Owner()->SetActive(true);
    mask->Play();
    Pello()->SetUserGuideMode(UserGuideMode::USERGUIDE_MIC);
    FloatingBoatController::instance->SwitchBoatSound(0);
    PushIconPanelController::instance->StopPushingIcon();
    Run(Converse());
}

void UserGuideMicController::OnStopModule() {
    MicController::instance->SwitchTransform(false, kPropTime);
    const auto effects = EffectsManager::instance;
    effects->micModeMask->Stop();
    effects->micModeMask->Owner()->SetActive(false);
    effects->micRecording->Stop();
    PelloQuibController::instance->SetActiveMic(false);
    // The routine has to end before the triggers are cleared, or it could set them again.
    userGuideIEnumerator.Stop();
    // Left set, either would throw the next conversation out of step.
    Pello()->ClearTrigger(UserGuide_Mic_SpeakStart);
    Pello()->ClearTrigger(UserGuide_Mic_SpeakEnd);
    // The panel may not exist when the mode stops, and if it does, it may still be open from
    // CheckHearing.
    if (HelpPanel()) HelpPanel()->SwitchPanel(false);
    Pello()->soundRecordingGO->SetActive(false);
    ReleaseEars();
    GameManager::instance->RestartMainSceneBGM();
    SetEnabled(false);
}

void UserGuideMicController::StopListening() {
    userGuideIEnumerator.Stop();
    ReleaseEars();
}

void UserGuideMicController::ReleaseEars() {
    // Whichever way the mode ends, the game stops listening with it.
    const auto ears = Pello()->soundRecordingGO->GetComponent<SoundActivityRecorder>();
    if (ears) ears->Release();
}

Routine UserGuideMicController::Converse() {
    SoundMaster::Ins()->PlayObjectSound("main_TalkWithMic");
    Pello()->PlayMicEnterGuide();
    PelloQuibController::instance->SetActiveMic(true);
    co_await Seconds(kEntranceTime);
    MicController::instance->SwitchTransform(true, kPropTime);
    co_await NextFrame();

    Log::Error("microphone guide 1");
    sar = PelloQuibController::instance->soundRecordingGO->GetComponent<SoundActivityRecorder>();
    sar->SetEnabled(true); // The mode may have been closed during a prompt.
    sar->Init();
    co_await NextFrame();
    GameManager::instance->TurnOffBGM();
    co_await NextFrame();
    // Does not return until sound has been picked up or the recorder reports that it is recording,
    // so Pello invites nobody to speak before he can hear.
    co_await CheckHearing();

    // The stop makes the recorder skip, when it resumes, what the microphone has kept of Pello.
    sar->StopRecording();
    sar->SetState(RecordState::Unavailable);
    co_await Seconds(kPause);

    Log::Error("microphone guide 2");
    GlobalGameState::SetIsFirstEnteringMainSceneMicrophone(true);
    co_await Say(&UserGuideMicController::PelloSpeakMain);
    // Listening starts again only now that the invitation is over.
    sar->Init();
    Pello()->SetTrigger(UserGuide_Mic_SpeakEnd);
    for (;;) {
        // Has to be set anew on each round, because PromptAfterSilence leaves the count at its
        // held-off value.
        speakCountDown = ShortSilence();
        co_await PromptAfterSilence(&UserGuideMicController::PelloSpeak2);
        speakCountDown = LongSilence();
        co_await PromptAfterSilence(&UserGuideMicController::PelloSpeak3);
    }
}

// Any level other than the recorder's lowest value, within 2 seconds, proves that the microphone
// works. Failing that, the help panel opens and the recorder is asked once a second, so the
// conversation goes on by itself once recording begins.
Routine UserGuideMicController::CheckHearing() {
    bool hasRecorded = false;
    // Adds up frame times: at 60 frames a second this makes about 120 looks.
    for (float i = 0; i < kHearingPatience; i += Time::Delta()) {
        hasRecorded = sar->GetMaxDB() != SoundActivityRecorder::LOWEST_DB_VAL;
        if (hasRecorded) break;
        co_await NextFrame();
    }
    ULog::Debug("record permission:", QuibAndroidExpand::HasRecordPermissionAuthorization(),
                "hasRecorded:", hasRecorded);
    if (hasRecorded) co_return;

    Log::Error("------------------Ask Record ");
    const auto help = HelpPanel();
    help->DisplayCantHearBackground();
    help->onCantHearButtonClickedAction = {this, &UserGuideMicController::OnCannotHearConfirmed};
    help->onSettingsButtonClickedAction = {this, &UserGuideMicController::OnHowToFixConfirmed};
    SoundMaster::Ins()->PlayObjectSound("cannot_record");
    while (!sar->IsRecording()) co_await Seconds(1);
    help->SwitchPanel(false);
}

// The count is checked every half second, so a prompt can come up to that much late.
Routine UserGuideMicController::PromptAfterSilence(Speech prompt) {
    while (speakCountDown > 0) co_await Seconds(kPause);
    // 10000 seconds is about 2.8 hours, which keeps the count from running out while the prompt is
    // waiting or playing.
    speakCountDown = kHeldOff;
    co_await UntilState(UserGuide_Mic_Idle, kPause);
    sar->SetEnabled(false);
    // An end trigger left over from the previous line would cut this one off as soon as it began.
    Pello()->ClearTrigger(UserGuide_Mic_SpeakEnd);
    co_await Say(prompt);
    Pello()->SetTrigger(UserGuide_Mic_SpeakEnd);
    co_await Seconds(kPause);
    sar->SetEnabled(true);
}

// Stores the speech for the animation to call and then sets the trigger. The speech runs Speak,
// which raises the flag and sets the length that the last wait uses.
Routine UserGuideMicController::Say(Speech speech) {
    hasNextSpeakSoundStarted = false;
    Pello()->userguideMicCommonSpeakSoundAction = {this, speech};
    Pello()->SetTrigger(UserGuide_Mic_SpeakStart);
    while (!hasNextSpeakSoundStarted) co_await NextFrame();
    co_await Seconds(speakSoundLength);
}

void UserGuideMicController::Speak(std::string_view line, float pause) {
    hasNextSpeakSoundStarted = true;
    // The pause is part of the length. A 3 second prompt with a pause of 0.5 holds Say for 3.5
    // seconds, and PromptAfterSilence adds another 0.5 before the recorder is enabled.
    speakSoundLength = SoundMaster::Ins()->PlayObjectSound(line, -1, volume) + pause;
}

void UserGuideMicController::PelloSpeakMain() {
    Log::Info("speak main");
    Speak("mic_guide_0", 0);
    Log::Info(fmt::to_string(speakSoundLength));
}

void UserGuideMicController::PelloSpeak2() {
    Log::Info("speak main2");
    Speak("mic_guide_1_0", kPause);
    Log::Info(fmt::to_string(speakSoundLength));
}

void UserGuideMicController::PelloSpeak3() {
    Log::Info("speak main23");
    Speak("mic_guide_1_1", kPause);
}

void UserGuideMicController::OnCannotHearConfirmed() {
    // Only Chinese on a channel that is not international gets the page of instructions; everyone
    // else leaves microphone mode and goes to the settings directly.
    if (BasicEntryInternalExt::GetLanguage() == "zh" &&
        !BasicEntryInternalExt::IsChannelInternational()) {
        return HelpPanel()->DisplayHowToFixBackground();
    }
    sar->SetState(RecordState::Unavailable);
    CommonPanelController::instance->CloseMicro();
    UserGuideController::instance->RestartMainUserGuide();
    NativeEntry::OpenSettings();
}

void UserGuideMicController::OnHowToFixConfirmed() {
    GameManager::instance->soundRecordingFlag = false;
    UserGuideController::instance->RestartFirstEnterUserGuide();
    TreasureChestController::instance->SwitchTreasureChest(true);
    // On other platforms the press only leads back to the first-enter guide and the chest.
    if (Zandrel::Orvo::BasicEntry::IsIOSPlatform()) NativeEntry::OpenSettings();
}

} // namespace Vodevez3::MainScene
