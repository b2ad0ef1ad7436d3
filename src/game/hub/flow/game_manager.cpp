/*
 * Assembles the hub piece by piece and then runs one of two openings: the title with its PLAY
 * button, or a short return from an activity. The flag isFirstEnteringMainScene chooses between
 * them, and also picks the camera and the way Pello's ring is placed. The openings reach the
 * title, guides and panels through static instances, so they may start only after Build has made
 * those parts. The title's routine and the button's handler meet in IsWelScene: the routine waits
 * for as long as it is set, and the handler clears it. A guide then takes over.
 */
#include "game/hub/flow/game_manager.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "framework/audio/bgm_player.h"
#include "framework/audio/game/sound_master.h"
#include "framework/platform/basic_entry.h"
#include "game/common/analytics/data_collection.h"
#include "game/common/flow/global_game_state.h"
#include "game/common/input/base_input_detector.h"
#include "game/common/tween/typed_tweeners.h"
#include "game/hub/flow/title.h"
#include "game/hub/guides/user_guide_controller.h"
#include "game/hub/panels/common_panel_controller.h"
#include "game/hub/panels/main_canvas_manager.h"
#include "game/hub/pool/floating_objects.h"
#include "product/adverts/banner_ad.h"
#include "product/startup/welcome.h"

namespace Vodevez3::MainScene {

using namespace Engine;
using namespace Common;
using namespace Zandrel::Product;
using Zandrel::Orvo::BGMPlayer;

namespace {

constexpr float kMusicFade = 3;
constexpr float kPauseFade = 1;
constexpr float kPlayPressTime = 0.5f;
constexpr float kCoverTime = 2;
/// The first moments of a guide pass unseen, under the cover.
constexpr float kCoverOverlap = 0.5f;
// Gives the hub a moment after an activity before its buttons and guide appear.
constexpr float kReturnDelay = 0.5f;
constexpr float kSnapTime = 0.01f;

// Starts the player with a fade only when it is silent, and sets the tune in either case. Going
// from the title's song to the hub's thus does not start a running player again.
void RestartMusic(std::string_view key) {
    if (!BGMPlayer::Ins()->IsPlaying()) BGMPlayer::Ins()->Play(kMusicFade);
    SoundMaster::Ins()->PlayBGM(key);
}

} // namespace

// Registers the prefabs, the cameras and three methods under fixed names. Whatever refers to them
// by name depends on these strings, so a renamed member should keep its string or have those
// references changed too.
void GameManager::Describe(TypeBuilder<GameManager>& type) {
    using T = GameManager;
    type.Field("titleControllerPrefab", &T::titleControllerPrefab)
        .Field("effectsManagerPrefab", &T::effectsManagerPrefab)
        .Field("treasureChestPrefab", &T::treasureChestPrefab)
        .Field("floatingBoatPrefab", &T::floatingBoatPrefab)
        .Field("microphoneControllerPrefab", &T::microphoneControllerPrefab)
        .Field("userGuideControllerPrefab", &T::userGuideControllerPrefab)
        .Field("uiParentPrefab", &T::uiParentPrefab)
        .Field("pelloMaskPrefab", &T::pelloMaskPrefab)
        .Field("floatingBoatMaskPrefab", &T::floatingBoatMaskPrefab)
        .Field("sceneCamera", &T::sceneCamera)
        .Field("welcomeCamera", &T::welcomeCamera)
        .Method("SwitchRecordingMode", &T::SwitchRecordingMode)
        .Method("SwitchAd", &T::SwitchAd)
        .Method("OnNativePause", &T::OnNativePause);
}

void GameManager::OnRegistered() {
    GlobalGameState::IsBoxGuideStage = false; // The last visit may have ended during a prop.
    const bool isTitle = GlobalGameState::isFirstEnteringMainScene;
    // Done for the title only, so the ranking is not recalculated on each return from an activity.
    if (isTitle) GlobalGameState::RecalculateSceneRankingBasedOnPlayTime();
    UseTitleCamera(isTitle);
    audioListener = GetComponent<AudioListener>();
}

// Sets both cameras in one go, so that one of them is on and the other off.
void GameManager::UseTitleCamera(bool isTitle) {
    welcomeCamera->Owner()->SetActive(isTitle);
    sceneCamera->Owner()->SetActive(!isTitle);
}

// Runs as a routine with a frame's wait between the steps. The order matters: the ring is placed
// first, then come the parts, then the panels, and only then the opening that uses them.
Routine GameManager::Build() {
    co_await NextFrame();
    // The ring's controller is not among the parts made below, so it must be in the scene by the
    // time the first wait ends.
    PlaceFloater();
    bgm = Owner()->AddComponent<AudioSource>();

    // One a frame, so that no frame is long.
    const Prefab parts[] = {titleControllerPrefab,      effectsManagerPrefab,
                            treasureChestPrefab,        floatingBoatPrefab,
                            microphoneControllerPrefab, userGuideControllerPrefab};
    for (const Prefab& part : parts) {
        co_await NextFrame();
        ResetPose(Instantiate(part, Owner()));
    }
    co_await NextFrame();
    Instantiate(uiParentPrefab);

    co_await NextFrame();
    pelloFloatingParentAnimator = FloatingBuoyController::instance->pelloFloatingParentAnimator;
    floaterAnimator = FloatingBuoyController::instance->floaterAnimator;
    // The opening runs as a routine of its own. Build goes on to the mask and the visit count
    // while the title may still be waiting for PLAY.
    RestartWelcomeAnimation();

    co_await NextFrame();
    Instantiate(pelloMaskPrefab);
    co_await NextFrame();
    GlobalGameState::SetMainSceneEnterTime(GlobalGameState::GetMainSceneEnterTime() + 1);
}

// Finds the two tweeners that others use to float Pello in, and sets where he is to begin.
void GameManager::PlaceFloater() {
    const ObjectRef floater = FloatingBuoyController::instance->Owner();
    floaterPositionTweener = floater->GetComponent<Krell::Tween::KrellTweenPosition>();
    floaterRotationTweener = floater->GetComponent<Krell::Tween::KrellTweenRotation>();
    if (GlobalGameState::isFirstEnteringMainScene) {
        // Copies the tween's target as the position, which needs at least three values in it; at()
        // throws if there are fewer.
        const std::vector<float>& end = floaterPositionTweener->toValue;
        floater->SetLocalPosition({end.at(0), end.at(1), end.at(2)});
    } else {
        floaterPositionTweener->SetToEndding();
    }
}

void GameManager::SnapFloaterIntoPlace() {
    // The short duration stays on the tweener afterwards, so a later play is just as quick unless
    // the duration is set again.
    floaterPositionTweener->duration = kSnapTime;
    // From the end: in a frame shorter than the snap he would be seen part of the way in.
    floaterPositionTweener->Play(1);
}

// Stops a running opening before starting the next, so that two of them do not run side by side.
// The flag is read afresh at each call.
void GameManager::RestartWelcomeAnimation() {
    welcomeAnimationIEnumerator.Stop();
    welcomeAnimationIEnumerator = StartRoutine(
        GlobalGameState::isFirstEnteringMainScene ? ShowTitle() : ReturnFromActivity());
}

// Has three stretches: the title until PLAY is pressed, the change of scene under the loading
// panel, and the start of a guide. From the press to the lifting of the panel it takes about 0.5 +
// 2 + 0.5 = 3 seconds.
Routine GameManager::ShowTitle() {
    const auto sound = SoundMaster::Ins();
    const auto title = TitleController::instance;
    ZanProductAppControl::Ins().StartWelcomeScene();
    ++GlobalGameState::mainSceneEnterTimeSinceGameStart;
    DataCollection::SendEventSceneBeginRecord(kTitlePage);
    RestartTitleBGM();
    SwitchAd(false);
    // Must be set before the loop below, which would otherwise end at once. The back key also
    // reads it to tell the title from play.
    IsWelScene = true;
    // The press is listened for before the button's object is switched on, so no early press is
    // missed.
    ListenForPress(title->playButtonInputDetector, {this, &GameManager::OnPlayPressed});
    co_await NextFrame();

    title->playButtonInputDetector->Owner()->SetActive(true);
    title->PlayTweener();
    sound->PlaySound("title");
    while (IsWelScene) co_await NextFrame();

    Log::Info("play btn0");
    SwitchAd(true);
    Log::Info("play btn1");
    DataCollection::SendEventSceneEndRecord(kTitlePage);
    Zandrel::Morrow::AppInit::EndWelScene();
    sound->PlaySound("play_press");
    title->PlayButtonClickedTweener();
    // Leaves time for the button's own animation to be seen before the panel covers it.
    co_await Seconds(kPlayPressTime);

    Log::Info("play btn2");
    LoadingPanelController::instance->SwitchPanel(true);
    bgm->Stop();
    sound->StopAllObjSound();
    sound->StopSceneSound();
    Log::Info("play btn3");
    // The cameras are changed only after this wait, when the panel has had time to cover the
    // screen.
    co_await Seconds(kCoverTime);

    Log::Info("play btn4");
    RestartMainSceneBGM();
    UseTitleCamera(false);
    co_await NextFrame();

    // Once the first guide is complete, the title leads to the second guide. A return from an
    // activity leads to the main guide instead.
    if (GlobalGameState::IsFirstTimeUserGuideComplete()) {
        UserGuideController::instance->RestartSecondEnterUserGuide();
    } else {
        UserGuideController::instance->RestartFirstEnterUserGuide();
    }
    co_await Seconds(kCoverOverlap);
    LoadingPanelController::instance->SwitchPanel(false);
}

// Needs neither title nor loading panel. The buttons' panel is shown before a guide begins,
// whichever guide it is.
Routine GameManager::ReturnFromActivity() {
    SwitchAd(true);
    RestartMainSceneBGM();
    co_await Seconds(kReturnDelay);

    MainCanvasManager::Ins()->ShowButtonPanel();
    if (GlobalGameState::IsFirstTimeUserGuideComplete()) {
        UserGuideController::instance->RestartMainUserGuide();
        // Only the main guide has the ring snapped into place here; the first guide is started
        // without it.
        SnapFloaterIntoPlace();
    } else {
        UserGuideController::instance->RestartFirstEnterUserGuide();
    }
}

// Clearing the flag lets ShowTitle leave its loop the next time it checks. The button is then
// disabled, both collider and detector, so that further taps are not counted as new presses.
void GameManager::OnPlayPressed() {
    ZanProductAppControl::Ins().EndWelcomeScene();
    IsWelScene = false;
    const Detector button = TitleController::instance->playButtonInputDetector;
    button->GetComponent<Collider>()->SetEnabled(false);
    button->SetEnabled(false);

    const int count = GlobalGameState::GetPlayButtonClickCount();
    Log::Info("PlayButtonClickCount: " + std::to_string(count));
    // Compares the count from before this press, so the event is sent when 0 is stored and not
    // once it has become 1.
    if (count == 0) DataCollection::SendEvent(DataCollectionType::Main_ClickPlayButtonFirstTime);
    GlobalGameState::SetPlayButtonClickCount(count + 1);
}

void GameManager::BeginPageRecordOnce() {
    // The exchange sets the flag and returns its old value: the first call gets false and sends,
    // later ones get true and do nothing. The flag belongs to this object, so a newly built hub
    // reports again.
    if (!std::exchange(onlyOneSceneBegin, true))
        DataCollection::SendEventSceneBeginRecord(kHubPage);
}

void GameManager::RestartMainSceneBGM() {
    Log::Info("重新开始主场景背景音乐");
    RestartMusic("main_scene_bgm");
}

void GameManager::RestartTitleBGM() {
    Log::Info("重新开始开始界面背景音乐");
    const std::string language = Zandrel::Orvo::BasicEntryInternalExt::GetLanguage();
    // Looks for the language inside the fixed text, not the other way round: "zh" is found at 0
    // and "zht" at 3, while "en" is not found and gets the tune without lyrics.
    const bool isSung = std::string_view("zh_zht").find(language) != std::string_view::npos;
    RestartMusic(isSung ? "intro_song_lyrics" : "intro_song");
}

void GameManager::TurnOffBGM() {
    Log::Info("关闭背景音乐");
    BGMPlayer::Ins()->Stop(kMusicFade);
}

void GameManager::ShowUIManage() {
    // A dead microphone leads into the main guide with the first one unfinished.
    const bool isPlaying = UserGuideController::IsIn(UserGuideMode::USERGUIDE_MAIN);
    // Gives up only if both conditions fail. During an unfinished first guide nothing is shown; in
    // the second guide the completed first one is enough to bring the buttons back.
    if (!isPlaying && !GlobalGameState::IsFirstTimeUserGuideComplete()) return;
    CommonPanelController::instance->SwitchMicrophoneButton(true);
    MainCanvasManager::Ins()->ShowUIByBubble();
}

void GameManager::SwitchAd(bool state) {
    state ? BannerAD::Show(ADPosition::TOP_CENTER) : BannerAD::Hide();
}

void GameManager::OnNativePause(bool pause) {
    // Uses a shorter fade than the change of music does, 1 against 3.
    pause ? BGMPlayer::Ins()->Stop(kPauseFade) : BGMPlayer::Ins()->Play(kPauseFade);
}

} // namespace Vodevez3::MainScene
