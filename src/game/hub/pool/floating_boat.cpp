/*
 * Sails a boat along a path with a picture of an activity on board, and opens that activity when
 * the boat is pressed. Prepare builds the path and listens for the press; the voyages wait until
 * the path exists. An ordinary voyage repeats laps with two stops where the picture hops, and
 * changes the picture after each lap, while the first-enter voyage halts at one spot and keeps
 * pointing at the boat. Both run under one handle, so only one moves the boat at a time. The
 * current picture's index ties together the icon, its shadow and the destination.
 */
#include "game/hub/pool/floating_boat.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/particles/particles.h"
#include "engine/scene/template.h"
#include "game/common/flow/global_game_state.h"
#include "game/common/flow/scene_loader.h"
#include "game/common/input/base_input_detector.h"
#include "game/common/tween/typed_tweeners.h"
#include "game/hub/flow/cameras.h"
#include "game/hub/flow/departure.h"
#include "game/hub/flow/game_manager.h"
#include "game/hub/guides/user_guide_controller.h"

namespace Vodevez3::MainScene {

using namespace Engine;
using namespace Common;

namespace {

constexpr Vec3 kRocking{0, 4, 6};
constexpr float kRockingTime = 3;
constexpr int kRockingSteps = 3;

// Shares of the path.
constexpr float kFirstStop = 0.35f;
constexpr float kSecondStop = 0.65f;
constexpr float kGuideStop = 0.41f;
// The boat faces a point one percent further along: at 0.5 it looks at 0.505. From about 0.99 on,
// MoveBoat caps this at the end of the path.
constexpr float kLookAhead = 1.01f;

constexpr Vec3 kHop{0, 0.2f, 0};
constexpr float kHopTime = 0.5f;
constexpr float kHopInterval = 3;
constexpr int kHopsPerStop = 2;
constexpr float kGuideRest = 2;

constexpr Vec3 kMaskPosition{0.01f, 1.12f, 1.97f};
constexpr Vec3 kMaskTurn{19, 176, 0};
constexpr float kMaskScale = 2;
constexpr Vec3 kClickEffectLift{0, 0.2f, 0};
constexpr float kClickEffectShare = 0.3f; ///< Of the way to the camera.

struct Destination {
    SceneName scene;
    void (SceneLoader::*go)();
};

// Indexed by currentPushIndex, just like sceneObjectList, so both must keep the same order.
// Otherwise a press would open another activity than the one pictured.
constexpr std::array<Destination, GlobalGameState::kActivityCount> kDestinations = {
    {{SceneName::喂食场景, &SceneLoader::GotoFeedScene},
     {SceneName::种花场景, &SceneLoader::GotoPlantScene},
     {SceneName::换装场景, &SceneLoader::GotoDressScene},
     {SceneName::魔法实验室, &SceneLoader::GotoMagicLabScene}}};

} // namespace

void FloatingBoatController::Describe(TypeBuilder<FloatingBoatController>& type) {
    using T = FloatingBoatController;
    type.Field("boatParent", &T::boatParent)
        .Field("pathPoints", &T::pathPoints)
        .Field("clickEffect", &T::clickEffect)
        .Field("waterEffect", &T::waterEffect)
        .Field("waterEffect2", &T::waterEffect2)
        .Field("sceneObjectList", &T::sceneObjectList)
        .Field("duration", &T::duration)
        .Field("boatParentRotationTweener", &T::boatParentRotationTweener)
        .Field("boatCycleRotationTweener", &T::boatCycleRotationTweener)
        .Field("boatInputDetector", &T::boatInputDetector)
        .Field("objectScaleTweener", &T::objectScaleTweener)
        .Field("objectJumpTweener", &T::objectJumpTweener)
        .Field("fingerAnimator", &T::fingerAnimator)
        .Method("RestartFloatFirstEnterUserGuide", &T::RestartFloatFirstEnterUserGuide);
}

void FloatingBoatController::OnRegistered() {
    ShowByScale(boatParent, false);
    boatParent->SetActive(false);
    fingerAnimator->Owner()->SetActive(false);
    audioSource = GetComponent<AudioSource>();
    // Comes after the audio source is fetched, because ApplyVolume does nothing without one.
    SwitchBoatSound(0);
}

Routine FloatingBoatController::Prepare() {
    co_await NextFrame();
    boatParentRotationTweener->Init(-kRocking, kRocking, kRockingTime, 0, true)
        ->RandomizeAnimationCurve(kRockingSteps, {1, 1, 1}, true)
        ->SetTweenerStyle(Krell::Tween::TweenStyle::PingPong);
    ListenForPress(boatInputDetector, {this, &FloatingBoatController::OnPointerDown});

    co_await NextFrame();
    // The path exists from here on, yet a waiting voyage cannot see it half built, as nothing
    // yields until all keys are in.
    boatPath.emplace();
    const int count = pathPoints->ChildCount();
    // Spreads the points evenly from 0 to 1: five points get 0, 0.25, 0.5, 0.75 and 1. At least
    // two are needed, since one would divide zero by zero. Positions are read once, so moving a
    // point later does not change the path.
    for (int i = 0; i < count; ++i) {
        boatPath->AddKeyFrame(pathPoints->Child(i)->Position(),
                              static_cast<float>(i) / static_cast<float>(count - 1));
    }
    MoveToStart();

    co_await Until([] { return MainCameraController::instance != nullptr; });
    mainCameraTransform = MainCameraController::instance->Owner();
}

void FloatingBoatController::OnFrame() {
    if (!mainCameraTransform) return;
    // Keeps the click effect 0.3 of the way from just above the boat to the camera, ready for a
    // press wherever the boat is.
    clickEffect->SetPosition(Lerp(boatParent->Position() + kClickEffectLift,
                                  mainCameraTransform->Position(), kClickEffectShare));
}

// Does nothing while either voyage is under way, so a repeated call neither restarts the lap nor
// sets a second routine on the same boat.
void FloatingBoatController::StartVoyages() {
    if (boatPathIEnumerator.IsDone()) boatPathIEnumerator = StartRoutine(Voyages());
}

void FloatingBoatController::RestartFloatFirstEnterUserGuide() {
    Log::Error("Stage3");
    // The running voyage must end first, or two routines would move the boat at once.
    StopFloatingBoat();
    boatPathIEnumerator = StartRoutine(FirstEnterVoyage());
}

void FloatingBoatController::StopFloatingBoat() {
    Log::Error("Stage0");
    boatPathIEnumerator.Stop();
    isBoatMoving = false;
    // The routine may have been cut off in the middle of a hop, with the shadow still lying apart
    // from its icon. Tie it back before another picture is chosen, because ReturnShadow finds the
    // icon by the current index.
    ReturnShadow();
    ShowWake(false);
    MoveToStart();
    SwitchBoatSound(0);
}

Routine FloatingBoatController::Voyages() {
    Log::Error("Stage1");
    while (!boatPath) co_await NextFrame();
    Launch();
    // With a duration of 20 the legs end at 7, 13 and 20 seconds. Each stop adds 6 seconds of
    // hopping, so a lap takes about 32. The next lap puts the boat back at the start with the next
    // picture.
    for (;;) {
        co_await MoveBoat(0, kFirstStop * duration);
        co_await PlayJumpAction();
        co_await MoveBoat(kFirstStop * duration, kSecondStop * duration);
        co_await PlayJumpAction();
        co_await MoveBoat(kSecondStop * duration, duration);
        ShowWake(false);
        GenerateNextSceneIcon();
    }
}

Routine FloatingBoatController::FirstEnterVoyage() {
    while (!boatPath) co_await NextFrame();
    Launch();
    // Sails once to 0.41 of the path and stays there. The loop below has no end of its own, so the
    // routine must be stopped from outside.
    co_await MoveBoat(0, kGuideStop * duration);

    const ObjectRef mask = Instantiate(GameManager::instance->floatingBoatMaskPrefab);
    mask->SetPosition(kMaskPosition);
    mask->SetEuler(kMaskTurn);
    mask->SetLocalScale(Vec3(kMaskScale));
    fingerAnimator->Owner()->SetActive(true);
    for (;;) {
        fingerAnimator->SetTrigger("play");
        co_await PlayJumpAction();
        co_await Seconds(kGuideRest);
    }
}

void FloatingBoatController::Launch() {
    // The boat is put at the start before it is shown, so it does not appear where it last
    // stopped.
    MoveToStart();
    boatParent->SetActive(true);
    ShowByScale(boatParent, true);
    GenerateNextSceneIcon();
}

void FloatingBoatController::MoveToStart() {
    boatCurrentPathProgress = 0;
    if (boatPath) boatParent->SetPosition(boatPath->Evaluate(0));
}

// Times are seconds along the whole path, not along this leg: with a duration of 20, going from 7
// to 13 covers progress 0.35 to 0.65. A time scale of 2 halves the wait. The last position falls
// just short of the end, and the next leg starts exactly on it.
Routine FloatingBoatController::MoveBoat(float fromAccumulatedTime, float toAccumulatedTime,
                                         float timeScale) {
    Log::Error("Stage2");
    ShowWake(true);
    boatCycleRotationTweener->Play();
    // Must be set before the sound is switched on, since SwitchBoatSound stays silent for a boat
    // that is not moving.
    isBoatMoving = true;
    SwitchBoatSound(1);
    for (float time = fromAccumulatedTime; time < toAccumulatedTime;
         time += Time::Delta() * timeScale) {
        boatCurrentPathProgress = time / duration;
        boatParent->SetPosition(boatPath->Evaluate(boatCurrentPathProgress));
        // At the very start that is where it stands, and it keeps its heading.
        boatParent->LookAt(
            boatPath->Evaluate(std::min(1.0f, boatCurrentPathProgress * kLookAhead)));
        co_await NextFrame();
    }
    isBoatMoving = false;
}

Routine FloatingBoatController::PlayJumpAction() {
    Log::Error("Stage4");
    SwitchBoatSound(0);
    boatCycleRotationTweener->PauseTweener();
    const ObjectRef icon = sceneObjectList.at(currentPushIndex);
    objectJumpTweener->targetTransform = icon;
    // The shadow, which must be the icon's first child, is moved up beside it so that it stays on
    // the deck while the icon hops.
    shadowOnDeck = icon->Child(0);
    shadowOnDeck->SetParent(icon->Parent());
    ShowWake(false);
    // Two hops of half a second, each followed by the rest of its 3-second interval, make a stop
    // of about 6 seconds.
    for (int hop = 0; hop < kHopsPerStop; ++hop) {
        objectJumpTweener->Init(icon->LocalPosition(), icon->LocalPosition() + kHop, kHopTime, 0,
                                true);
        co_await Seconds(kHopInterval);
    }
    ReturnShadow();
    boatCycleRotationTweener->Play();
}

// Used both at the end of a stop and when a voyage is broken off; without a loose shadow it does
// nothing. The hop's starting value gives the icon's place on the deck.
void FloatingBoatController::ReturnShadow() {
    if (!shadowOnDeck) return;
    // The icon may be in the air, and must be down before its shadow is tied to it again.
    const ObjectRef icon = sceneObjectList.at(currentPushIndex);
    const std::vector<float>& deck = objectJumpTweener->PauseTweener()->fromValue;
    icon->SetLocalPosition({deck.at(0), deck.at(1), deck.at(2)});
    shadowOnDeck->SetParent(icon);
    // PlayJumpAction takes child 0 as the shadow, so it has to be first again for the next stop.
    shadowOnDeck->SetSiblingIndex(0);
    shadowOnDeck = nullptr;
}

void FloatingBoatController::ShowWake(bool isShown) {
    waterEffect->SetActive(isShown);
    waterEffect2->SetActive(isShown);
}

// A non-zero state is only a request: the sound is heard if the boat is also moving and the
// microphone guide is not on. ApplyVolume enables the source before it is played.
void FloatingBoatController::SwitchBoatSound(int state) {
    const bool isHeard =
        state != 0 && isBoatMoving && !UserGuideController::IsIn(UserGuideMode::USERGUIDE_MIC);
    currentVolume = isHeard ? 1 : 0;
    ApplyVolume();
    if (isHeard) audioSource->Play();
}

void FloatingBoatController::ApplyVolume() {
    if (!audioSource) return;
    audioSource->SetVolume(currentVolume);
    // The volume is only ever 0 or 1, so the exact comparison holds.
    audioSource->SetEnabled(currentVolume == 1);
}

void FloatingBoatController::GenerateNextSceneIcon() {
    using State = GlobalGameState;
    Log::Info("currentPushSceneIndex = " + std::to_string(State::currentPushSceneIndex));
    if (State::sceneOrderIndex.empty()) State::RecalculateSceneRankingBasedOnPlayTime();
    // The counter is a place in the ranking, and the value found there is the picture's index. A
    // ranking of 2, 0, 3, 1 with the counter at 1 shows picture 0.
    currentPushIndex = State::sceneOrderIndex.at(State::currentPushSceneIndex);
    for (int i = 0; i < std::ssize(sceneObjectList); ++i) {
        sceneObjectList[i]->SetActive(i == currentPushIndex);
    }
    // The last place has been used, so the ranking is made anew. The next call relies on this to
    // bring the counter back into range; the picture just chosen stays.
    if (++State::currentPushSceneIndex == State::kActivityCount) {
        State::RecalculateSceneRankingBasedOnPlayTime();
    }
}

// A press during a departure is ignored, and the detector is switched off so the boat takes no
// second one. The voyage is not stopped here, so the boat sails on while the scene is being left.
void FloatingBoatController::OnPointerDown() {
    if (SceneLoader::IsLeaving()) return;
    Departure::Begin();
    boatInputDetector->SetEnabled(false);
    const Destination& destination = kDestinations.at(currentPushIndex);
    objectScaleTweener->targetTransform = sceneObjectList.at(currentPushIndex);
    Departure::ReportDestination(destination.scene);
    (*SceneLoader::instance.*destination.go)();
    PlayClickSound();
    objectScaleTweener->Play();
    clickEffect->GetComponent<Particles>()->Play();
}

} // namespace Vodevez3::MainScene
