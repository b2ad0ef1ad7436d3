/*
 * Runs a chest that invites a tap with glitter and rattling, and throws out a prop for the
 * character to play with. The light that leads to it plays for the first chest of a run only:
 * isPlayLight is static, so later chests can be tapped at once. A tap triggers the opening, during
 * which events in the clips call PlayOpenupAnim and PlayPropAnim. The character's
 * DisableInteraction flag is the shared lock: a tap sets it, and while it is set the chest neither
 * invites nor takes taps.
 */
#include "game/feedlab/legacy/pool/chest_in_water_pool.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/particles/particles.h"
#include "engine/tween/object_tweens.h"
#include "framework/audio/game/sound_master.h"
#include "game/common/input/gnotify.h"
#include "game/common/language/localization.h"
#include "game/feedlab/character/char_interact_manager.h"
#include "game/feedlab/feed_helpers.h"
#include "product/bridge/native_entry.h"

namespace Vodevez3::FeedScene {

using namespace Engine;
using namespace Common;

namespace {

constexpr int kOpeningsPerAdvert = 5;
constexpr float kLightAboveChest = 0.4f;
constexpr const char* kChestLine = "箱子";

// Seconds.
constexpr float kWaitBeforeLight = 1;
constexpr float kLightCircleTime = 4.5f;
constexpr float kLightFlightTime = 1.5f;
constexpr float kWaitBeforeLine = 0.5f;
constexpr float kLineBeforeGlitter = 1;

} // namespace

void ChestInWaterPool::Describe(TypeBuilder<ChestInWaterPool>& type) {
    using Self = ChestInWaterPool;
    type.Field("randomIndex", &Self::randomIndex)
        .Field("propInteractionNames", &Self::propInteractionNames)
        .Field("props", &Self::props)
        .Field("actionDelay", &Self::actionDelay)
        .Field("openupParticle", &Self::openupParticle)
        .Field("dropEffect", &Self::dropEffect)
        .Field("disableTimer", &Self::disableTimer)
        .Field("tryOpenDuration", &Self::tryOpenDuration)
        .Field("tryOpenInterval", &Self::tryOpenInterval)
        .Field("idleStateFullName", &Self::idleStateFullName)
        .Field("startEffect", &Self::startEffect)
        .Field("openupEffect", &Self::openupEffect)
        .Field("pelloAnima", &Self::pelloAnima)
        .Field("lightAnima", &Self::lightAnima)
        .Method("PlayOpenupAnim", &Self::PlayOpenupAnim)
        .Method("PlayPropAnim", &Self::PlayPropAnim)
        .Method("PlayDropAnim", &Self::PlayDropAnim);
}

void ChestInWaterPool::OnCreate() {
    GNotify::Env().Watch(EnvMessage::kEnableInteraction,
                         {this, &ChestInWaterPool::EnableInteraction}, true);
    GNotify::Player().Watch(PlayerMessage::kPropAnimSync,
                            {this, &ChestInWaterPool::OnAnimationSync});
}

void ChestInWaterPool::OnDestroy() {
    GNotify::Env().Unwatch(EnvMessage::kEnableInteraction,
                           {this, &ChestInWaterPool::EnableInteraction});
    GNotify::Player().Unwatch(PlayerMessage::kPropAnimSync,
                              {this, &ChestInWaterPool::OnAnimationSync});
}

void ChestInWaterPool::OnFirstRun() {
    dropEffect->SetActive(false);
    idleStateFullHash = Animator::Hash(idleStateFullName);
    // ChooseProp steps on before it picks, so the first prop is the one after this start. With
    // four names and a start of 2 the order is 3, 0, 1, 2.
    if (!randomIndex)
        currentIndex = Random::Range(0, static_cast<int>(propInteractionNames.size()));
    anim = GetComponent<Animator>();
    for (const auto& prop : props) prop->SetActive(false);
    DrawTryOpenTime();

    anim->SetBool("skip", isPlayLight);
    if (isPlayLight) {
        EnableInteraction();
    } else {
        StartRoutine(LeadWithLight());
    }
}

Routine ChestInWaterPool::LeadWithLight() {
    const auto sound = SoundMaster::Ins();
    const auto character = pelloAnima->GetComponent<CharInteractManager>();
    const Ref<SceneObject> light = lightAnima->Owner();
    const bool isArabic = Localization::LangFolder() == "ar";
    pelloAnima->SetBool("isARLanguage", isArabic);
    // isMoveLight makes PlayPropAnim ignore clip events until the light has arrived, so no prop is
    // thrown out early.
    isPlayLight = isMoveLight = true;
    interactionEnabled = false;
    // His first states would switch it on again.
    for (float waited = 0; waited < kWaitBeforeLight; waited += Time::Delta()) {
        character->DisableInteraction = true;
        co_await NextFrame();
    }

    openupEffect->Owner()->SetActive(true);
    openupEffect->Play();
    light->SetActive(true);
    pelloAnima->SetTrigger("LookLight");
    lightAnima->SetTrigger("LookLight");
    sound->PlaySound("佩洛看光");
    sound->PlaySound("光束转圈");
    co_await Seconds(kLightCircleTime);

    // With its animator off, only the tween moves the light. The flight of 1.5 s equals the two
    // waits below, 0.5 s and 1 s, so the glitter starts as the light lands.
    lightAnima->SetEnabled(false);
    Tweens::Move(light, Owner()->Position() + kUp * kLightAboveChest, kLightFlightTime)
        .OnComplete({light, [light] { light->SetActive(false); }});
    co_await Seconds(kWaitBeforeLine);
    if (!isArabic) sound->PlayObjectSound(kChestLine);
    co_await Seconds(kLineBeforeGlitter);

    startEffect->Play();
    EnableInteraction();
    isMoveLight = false;
    anim->SetTrigger("dropOver");
    openupEffect->Owner()->SetActive(false);
    // The line started 1 s ago, so only its rest is waited for: a line of 3 s leaves 2 s. In
    // Arabic no line is played, and he is released at once.
    if (!isArabic) co_await Seconds(sound->GetObjectSoundLength(kChestLine) - kLineBeforeGlitter);

    pelloAnima->SetTrigger("LookLightEnd");
    character->DisableInteraction = false;
}

void ChestInWaterPool::DrawTryOpenTime() {
    nextTryOpenTime = Random::Range(tryOpenInterval.x, tryOpenInterval.y);
}

void ChestInWaterPool::OnFrame() {
    if (!interactionEnabled) return;
    disableTimeLeft = std::max(0.0f, disableTimeLeft - Time::Delta());
    const bool wasTrying = tryOpenTimeLeft > 0;
    tryOpenTimeLeft -= Time::Delta();
    if (wasTrying && tryOpenTimeLeft <= 0) {
        anim->SetBool("try_open", false);
        DrawTryOpenTime();
    }
    // Away from idle, or with the character locked, the wait starts over, and the glitter may play
    // again in the next one.
    if (anim->CurrentState().fullPathHash != idleStateFullHash ||
        CharInteractManager::Ins()->DisableInteraction) {
        timeAfterTryOpen = 0;
        isPlayStar = false;
        return;
    }
    timeAfterTryOpen += Time::Delta();
    // While the chest is still idle this refills tryOpenTimeLeft each frame, so the rattle's time
    // counts from when the animator leaves idle.
    if (timeAfterTryOpen > nextTryOpenTime) {
        anim->SetBool("try_open", true);
        tryOpenTimeLeft = tryOpenDuration;
    }
    // The glitter comes once per wait, at half time: with nextTryOpenTime at 8 s it plays after 4
    // s, and the rattle follows after 8 s.
    if (timeAfterTryOpen > nextTryOpenTime / 2 && !std::exchange(isPlayStar, true))
        startEffect->Play();
}

void ChestInWaterPool::OnPointerDown(const PointerEvent&) {
    const auto character = CharInteractManager::Ins();
    if (Time::Scale() == 0 || !interactionEnabled || character->DisableInteraction ||
        disableTimeLeft > 0)
        return;

    for (const char* line : {"talk_to_me1", "talk_to_me2", "talk_to_me3"})
        SoundMaster::Ins()->StopObjectSound(line);
    pelloAnima->SetBool("is_playing_talk_to_me", false);
    disableTimeLeft = disableTimer;
    anim->SetTrigger("open");
    // The lock and the stopped recording both outlast this call: PlayPropAnim, or the PlayWithProp
    // that it starts, turns the recording on again.
    character->DisableInteraction = true;
    SetRecording("off");
}

void ChestInWaterPool::SetRecording(const std::string& setting) {
    GNotify::Player().Send(PlayerMessage::kRecordingSetting, this, setting);
}

void ChestInWaterPool::PlayOpenupAnim() {
    openupParticle->SetActive(true);
    Log::Info("_____open_______");
    // The very first opening is not counted, so the advert comes with the 6th opening, then the
    // 11th and the 16th. The exchange must come first, as it stops num from rising that time.
    if (std::exchange(first, false) || ++num < kOpeningsPerAdvert) return;
    Zandrel::Product::NativeEntry::ShowAdPlane();
    Log::Info("diaoyongShowPicADPlane");
    num = 0;
}

void ChestInWaterPool::PlayPropAnim() {
    if (isMoveLight) return;
    // With nothing to throw out, no reaction of the character will follow, so the lock and the
    // recording pause from the tap are undone here.
    if (props.empty() || propInteractionNames.empty()) {
        CharInteractManager::Ins()->DisableInteraction = false;
        SetRecording("on");
        return;
    }
    // The index is drawn from the number of names, so props needs at least as many entries; at()
    // throws if it falls short.
    const int index = ChooseProp();
    props.at(index)->SetActive(true);
    StartRoutine(PlayWithProp(propInteractionNames.at(index)));
}

int ChestInWaterPool::ChooseProp() {
    const int count = static_cast<int>(propInteractionNames.size());
    if (testIndex >= 0) return testIndex;
    if (randomIndex) return Random::Range(0, count);
    currentIndex = (currentIndex + 1) % count;
    return currentIndex;
}

Routine ChestInWaterPool::PlayWithProp(std::string trigger) {
    co_await Seconds(actionDelay);
    const auto character = CharInteractManager::Ins();
    character->DisableInteraction = false; // Or he would refuse.
    character->PlayPropAnim(trigger);
    character->DisableInteraction = true;
    SetRecording("on");
}

void ChestInWaterPool::PlayDropAnim() { dropEffect->SetActive(true); }

void ChestInWaterPool::OnAnimationSync(const Zandrel::Orvo::Notifier::Args& message) {
    // The chest jumps only from idle, so a look at it cannot break into an opening or a rattle.
    if (!Says(message, "look_at_chest") || !anim->CurrentState().IsName("idle")) return;
    anim->Play("jump");
    timeAfterTryOpen = 0;
    Log::Info("chest jump!");
}

void ChestPropShootup::Describe(TypeBuilder<ChestPropShootup>& type) {
    type.Field("shootSpd", &ChestPropShootup::shootSpd)
        .Field("lifeTime", &ChestPropShootup::lifeTime);
}

void ChestPropShootup::OnFrame() {
    // Switching the object off leads to OnDisable, which puts it back at its parent's origin for
    // the next shot. By default it rises about 7.5 units, 15 a second for 0.5 s.
    if (lifeTimeLeft <= 0) return Owner()->SetActive(false);
    Owner()->SetPosition(Owner()->Position() + Owner()->Up() * shootSpd * Time::Delta());
    lifeTimeLeft -= Time::Delta();
}

void ChestPropShootup::OnDisable() { Owner()->SetLocalPosition(Vec3(0)); }

} // namespace Vodevez3::FeedScene
