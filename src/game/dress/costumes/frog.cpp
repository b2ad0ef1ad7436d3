/*
 * Runs the pond scene as a chain of timed routines, moved on by taps. BringFrog lets the frog out
 * of the box; tapping it leads through WakeFrog to Chorus, which sings once and hands over to
 * BringCloud; tapping the cloud leads to Rain, whose end lets ArePropsOver become true. From then
 * on InteractiveFrog passes taps on Pello to PlayChorusV3 for a solo. The tap handlers steer the
 * waiting routines through flags in FrogControl, which the loops poll.
 */
#include "game/dress/costumes/frog.h"

#include "engine/animation/animator.h"
#include "engine/render/particles/particles.h"
#include "engine/tween/object_tweens.h"
#include "game/common/analytics/data_collection.h"
#include "game/common/effects/effect_play.h"
#include "game/common/input/event_trigger_listener.h"
#include "game/common/tween/typed_tweeners.h"
#include "game/dress/character/pello_controller.h"
#include "game/dress/flow/game_manager.h"

using namespace Engine;

void CloudAnimController::Describe(TypeBuilder<CloudAnimController>& type) {
    type.Field("rainEffect", &CloudAnimController::rainEffect)
        .Method("AnimEnter", &CloudAnimController::AnimEnter)
        .Method("AnimExit", &CloudAnimController::AnimExit);
}

void CloudAnimController::PlayEachAnim() {
    // AnimExit leaves the cloud 1.2 units further right, so each run has to begin by putting it
    // back.
    Owner()->SetLocalPosition(originPos);
    GetComponent<Animator>()->SetTrigger("begin");
    CallLater(4.2f, [this] { rainEffect->Play(); });
}

void CloudAnimController::AnimEnter(const std::string&) { Log::Info("Enter 云朵互动"); }

void CloudAnimController::AnimExit(const std::string&) {
    Tweens::MoveLocal(Owner(), Owner()->LocalPosition() + 1.2f * kRight, 1);
}

void FrogDressBirdPosition::OnLateFrame() {
    Owner()->SetLocalPosition(Owner()->LocalPosition() * Vec3(0.5f, 1, 1));
}

namespace Zandrel::Velmar {

using namespace Vodevez3::Common;
using namespace Vodevez3::DressScene;

namespace {

constexpr float kOpeningTime = 9.2f;
// Meant to outlast the frog's arrival, not to time it: BringFrog holds the scene busy with it and
// lets go with SetBusy(0).
constexpr float kUntilFurtherNotice = 100;
constexpr float kSongTime = 6.2f;
constexpr float kCloudDelay = 9;
constexpr float kMoodInterval = 5;
constexpr float kMoodFlipTime = 0.2f;
constexpr float kRainTime = 10;

constexpr const char* kNotes = "音符";
constexpr std::string_view kCroak = "01001青蛙";

/// Pello's part and the frog's.
constexpr std::array<std::array<const char*, 2>, 3> kChoruses = {{
    {"DZ04_18佩洛大合唱1", "DZ04_21青蛙大合唱1"},
    {"DZ04_19佩洛大合唱2", "DZ04_22青蛙大合唱2"},
    {"DZ04_20佩洛大合唱3", "DZ04_23青蛙大合唱3"},
}};

} // namespace

void FrogControl::Describe(TypeBuilder<FrogControl>& type) {
    type.Field("qiwa", &FrogControl::qiwa)
        .Field("giftFrog", &FrogControl::giftFrog)
        .Field("singFrog", &FrogControl::singFrog)
        .Field("singFrogObj", &FrogControl::singFrogObj)
        .Field("FrogShadow", &FrogControl::FrogShadow)
        .Field("MainShaow", &FrogControl::MainShaow)
        .Field("DisappearEffect", &FrogControl::DisappearEffect)
        .Field("frogHintEffect", &FrogControl::frogHintEffect)
        .Field("cloudColliderObj", &FrogControl::cloudColliderObj)
        .Field("cloudMoodObj", &FrogControl::cloudMoodObj)
        .Field("cloudMeshs", &FrogControl::cloudMeshs)
        .Field("cloudChangeEffect", &FrogControl::cloudChangeEffect)
        .Field("cloudStarEffect", &FrogControl::cloudStarEffect)
        .Field("cloudAnimController", &FrogControl::cloudAnimController);
}

void FrogControl::OnCreate() {
    for (const Ref<SceneObject>& part : {cloudStarEffect->Owner(), MainShaow, cloudColliderObj})
        part->SetActive(false);
    pello = ReplaceBgControl::Instance()->pello->GetComponent<Animator>();
    // One past the last index, a value that no draw can equal, so the first mood is taken as
    // drawn.
    oldMesh = static_cast<int>(cloudMeshs.size());
    PlayEnterAnimator();
    StartRoutine(BringFrog());
}

void FrogControl::PlayEnterAnimator() {
    qiwa->SetActive(true);
    PlaySound("DZ04_2829佩洛与青蛙开场");
    PlaySound("DZ04_29青蛙开场互动");
    pello->CrossFadeInFixedTime("青蛙帽", 0.15f);
}

// Names decide, not references, so the cloud and the gift frog need different names, and an object
// with neither name is ignored. The two flags turn down taps on the cloud while it is hidden and
// after its use.
void FrogControl::OnClickObj(Ref<SceneObject> obj) {
    if (obj->name == cloudColliderObj->name) {
        if (isShowCloud && !isCloudEached) Rain();
    } else if (obj->name == giftFrog->name) {
        WakeFrog();
    }
}

Routine FrogControl::BringFrog() {
    co_await Seconds(kOpeningTime);
    qiwa->SetActive(false);
    SetBusy(kUntilFurtherNotice);
    FrogShadow->SetActive(true);
    co_await DropBox();
    co_await Seconds(0.9f);
    co_await JumpFromBox(giftFrog, 0.3f);
    StartRoutine(Croak());
    co_await Seconds(1.8f);

    SetBusy(0);
    isInteranactive = true;
    EventTriggerListener::Get(giftFrog)->onClick = {this, &FrogControl::OnClickObj};
    co_await Seconds(5);
    if (!isHasClickFrog) ActivateAndPlay(frogHintEffect);
}

// One round lasts 0.4 + 2.24 = 2.64 seconds. The flag is read at the top of the loop, so a tap is
// noticed when the current round ends.
Routine FrogControl::Croak() {
    while (!isHasClickFrog) {
        co_await Seconds(0.4f);
        PlaySound(kCroak);
        co_await Seconds(2.24f);
    }
    StopSound(kCroak);
}

// Setting the flag first ends Croak and keeps BringFrog from showing the hint later. The gift frog
// is not the one that sings: it shrinks away while Chorus shows singFrogObj.
void FrogControl::WakeFrog() {
    isHasClickFrog = true;
    frogHintEffect->Owner()->SetActive(false);
    MainShaow->SetActive(true);
    FrogShadow->SetActive(false);
    DisappearEffect->SetActive(true);
    PlaySound(Sfx::kSmoke);
    OnClickProp();
    StartRoutine(Chorus());
    ShrinkAway(giftFrog);
}

Routine FrogControl::Chorus() {
    GameManager::SendEventOnce(EventKey::FirstInFrog,
                               DataCollectionType::Dress_FirstEnter_FrogDress);
    EventTriggerListener::Get(singFrogObj)->onClick = {this, &FrogControl::OnClickObj};
    SetBusy(0);
    singFrogObj->SetActive(true);
    co_await Seconds(1.3f);
    // A run that finds the frog already used must stop here, or it would sing again and start a
    // second BringCloud.
    if (isFrogEached) co_return;

    ReportUse(isFrogEached, 5);
    PlayChorus();
    GameManager::SendEventOnce(EventKey::FirstClickFrog,
                               DataCollectionType::Dress_FirstEnter_FrogDress_Frog);
    co_await BringCloud();
}

int FrogControl::BeginSong(float seconds) {
    SetBusy(seconds);
    pello->GetComponent<EffectPlay>()->Play(kNotes);
    return ++ReplaceBgControl::Instance()->id;
}

void FrogControl::PlayChorus() {
    // BeginSong answers the running count, and its remainder picks the pair: a count of 4 gives 4
    // % 3 = 1, the second chorus. Solos go through BeginSong too, so they move the rotation on.
    PlayMixSound(BeginSong(6.5f) % std::ssize(kChoruses));
    singFrog->SetTrigger("Sing");
    pello->SetTrigger("Sing");
    CallLater(kSongTime, [this] { singFrog->SetTrigger("Out"); });
}

void FrogControl::PlayMixSound(int index) {
    for (const char* part : kChoruses.at(index)) PlaySound(part);
}

void FrogControl::PlayChorusV3() {
    HidePropSomeTime(kSongTime);
    BeginSong(6);
    PlaySound("DZ04_19佩洛独唱");
    pello->SetTrigger("singNew");
}

Routine FrogControl::BringCloud() {
    co_await Seconds(kCloudDelay);
    isInteranactive = false;
    co_await OpenBox();

    ShowCloudProp(true);
    Raise(cloudColliderObj, 0.26f);
    co_await Seconds(1.2f);
    cloudColliderObj->GetComponent<Krell::Tween::KrellTweenPosition>()->PlayFromStart();
    EventTriggerListener::Get(cloudColliderObj)->onClick = {this, &FrogControl::OnClickObj};
    isInteranactive = true;

    // The mood flips every 5 seconds until the cloud is used, and a hidden cloud skips its turn.
    // ChangeMood runs when the shrinking tween has reached 0, so the exchange of meshes is not
    // seen.
    while (!isCloudEached) {
        co_await Seconds(kMoodInterval);
        if (!isShowCloud) continue;
        ActivateAndPlay(cloudChangeEffect);
        PlaySound(Sfx::kPropAppears);
        Tweens::Scale(cloudMoodObj, 0, kMoodFlipTime).OnComplete({this, &FrogControl::ChangeMood});
    }
}

void FrogControl::ChangeMood() {
    const auto moods = static_cast<int>(cloudMeshs.size());
    const int drawn = Random::Range(0, moods);
    // If the draw hits the mood that already shows, the next one is taken, wrapping at the end:
    // with four meshes, 3 drawn over 3 gives (3 + 1) % 4 = 0. The list must not be empty, since
    // at() throws.
    oldMesh = drawn == oldMesh ? (drawn + 1) % std::max(moods, 1) : drawn;
    cloudMoodObj->GetComponent<MeshRenderer>()->mesh = cloudMeshs.at(oldMesh);
    Tweens::Scale(cloudMoodObj, 1, kMoodFlipTime);
}

void FrogControl::ShowCloudProp(bool isShow) {
    // A delayed return from HidePropSomeTime must not bring back a cloud that has been used.
    if (isShow && isCloudEached) return;
    isShowCloud = isShow;
    cloudStarEffect->Owner()->SetActive(isShow);
    PlaySound(isShow ? Sfx::kPropAppears : Sfx::kPropVanishes);
    if (isShow) {
        cloudColliderObj->SetLocalScale(Vec3(0));
        cloudColliderObj->SetActive(true);
    }
    Tweens::Scale(cloudColliderObj, isShow ? 0.8f : 0, 0.3f);
    ActivateAndPlay(cloudChangeEffect);
}

void FrogControl::HidePropSomeTime(float time) {
    if (!isShowCloud) return;
    ShowCloudProp(false);
    CallLater(time, [this] { ShowCloudProp(true); });
}

void FrogControl::Rain() {
    OnClickProp();
    SetBusy(kRainTime);
    ShowCloudProp(false);
    cloudAnimController->PlayEachAnim();
    PelloController::Ins()->PlayCloud();
    ReportUse(isCloudEached, kRainTime);
    CallLater(kRainTime + 1, [this] {
        ShowPanel();
        CanBeginInteractive = true;
    });
}

void FrogControl::OnClickDragonfly(Ref<SceneObject>) {
    if (!IsSceneIdle()) return;
    PlayInteractive();
    SetBusy(11);
}

void FrogControl::PlayInteractive() {
    PlaySound("DZ04_17佩洛追蜻蜓");
    pello->SetTrigger("捉蜻蜓");
}

void InteractiveFrog::OnPointerClick(const PointerEvent& event) {
    const auto frogControl = ReplaceBgControl::Instance()->Background<FrogControl>();
    if (!IsSceneIdle() || !frogControl || !frogControl->ArePropsOver()) return;
    const AnimatorStateInfo state = Pello()->CurrentState();
    // The animator is asked besides the busy state, so that a tap cannot start a new solo while he
    // is still in either of these states, even if the scene already counts as idle.
    if (state.IsName("捉蜻蜓") || state.IsName("唱歌")) return;
    if (IsPello(event.pressHit)) frogControl->PlayChorusV3();
}

void InteractiveFrog::OnDestroy() { StopEffects({kNotes}); }

} // namespace Zandrel::Velmar
