/*
 * Plays Pello's reactions as cross-fades of one animator and lets the ends of its states drive
 * what comes next. When the drink state ends, its behaviour passes the turn's reaction id to
 * StateMaching, which fades to the matching state and times soot, dye, cup or flowers beside it.
 * When a reaction state ends, the behaviours wash him if needed and offer the buttons again; the
 * end of the Change state also starts the parade of animals. The behaviours reach him through
 * StateMaching::Instance, so OnFirstRun must come before they use it.
 */
#include "game/feedlab/legacy/lab/state_maching.h"

#include "engine/audio/audio_source.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/material.h"
#include "engine/render/particles/particles.h"
#include "framework/audio/game/sound_master.h"
#include "game/common/helpers/behaviour_extension.h"
#include "game/feedlab/character/char_interact_manager.h"
#include "game/feedlab/legacy/lab/manage.h"
#include "game/feedlab/legacy/lab/props.h"

#include <algorithm>
#include <fmt/format.h>

namespace Vodevez3::PipeLab {
namespace {

using namespace Engine;

constexpr const char* kSoot = "_DecalColor";
constexpr const char* kPoofSound = "变身特效";
constexpr const char* kOfferButtons = "isPlay";
constexpr Vec3 kOffStage(0, -1000, 0);
constexpr Vec3 kAnimalPlace(0, -0.5f, 0);
constexpr float kFade = 0.2f; ///< A share of the state.
constexpr size_t kStormEntry = 2;
constexpr int kLoggedTags = 5;

// Seconds.
constexpr float kSootDelay = 1.8f;
constexpr float kStrikeDelay = 2.3f;
constexpr float kDyeDelay = 0.2f;
constexpr float kBloomTime = 6.5f;
constexpr float kWashTime = 1.2f;
constexpr float kSootWashTime = 0.6f;
constexpr float kPoofLead = 0.04f;
constexpr float kReturnDelay = 0.2f;

/// Answers whether the state was a reaction.
bool TidyUpAfter(const AnimatorStateInfo& state) {
    // Leaving Idle or the drink is no reaction: the false keeps ActionBehaviours from hiding the
    // cup and resetting the turn before a reaction has played.
    if (state.IsName(StringName::Idle) || state.IsName(StringName::DrinkAction)) return false;
    // Only these three colour him: Boom blackens the face, ShanDian the whole body, and BlackPello
    // dyes him at random. The others leave nothing to wash off.
    if (state.IsName(StringName::BlackPello) || state.IsName(StringName::Boom) ||
        state.IsName(StringName::ShanDian))
        StateMaching::Instance->ResetPello();
    ObjectList::Get<Animator>(GameName::MainUI)->SetTrigger(kOfferButtons);
    LabCup::Instance->SetDefaultColor();
    Manage::isRobotCanPlay = false;
    return true;
}

void Reactivate(const Ref<SceneObject>& object) {
    object->SetActive(false);
    object->SetActive(true);
}

} // namespace

void StateMaching::Describe(TypeBuilder<StateMaching>& type) {
    using T = StateMaching;
    type.Field("t", &T::t)
        .Field("t3", &T::t3)
        .Field("pello", &T::pello)
        .Field("cup", &T::cup)
        .Field("water", &T::water)
        .Field("flowers", &T::flowers)
        .Field("transitionEffect", &T::transitionEffect)
        .Field("animal", &T::animal)
        .Field("faceMesh", &T::faceMesh)
        .Field("bodyMesh", &T::bodyMesh)
        .Method("ChooseAnimalChangeBody", &T::ChooseAnimalChangeBody)
        .Method("PelloIdleAction", &T::PelloIdleAction);
}

// originPosition has to be read here, before Transform first moves him off stage, as it is where
// he is put back afterwards.
void StateMaching::OnFirstRun() {
    Instance = this;
    animator = pello->GetComponent<Animator>();
    originPosition = pello->Position();
}

void StateMaching::EffectsTransition(int id) {
    Leaguestatistics::Instance()->SetAlliesStatistics(id);
    switch (id) {
    case kBoom:
        FadeTo(StringName::Boom);
        // With the default t3 of 0.5 the cup and water vanish after 0.5 s and return at 1.5 s, so
        // the soot at 1.8 s comes when they are back.
        StartRoutine(BreakCup());
        return After(kSootDelay, &StateMaching::GrayFace);
    case kEscape: return FadeTo(StringName::Escape);
    case kEscapeIntoHappy: return FadeTo(StringName::EscapeIntoHappy);
    case kStorm: return FadeTo(StringName::Storm);
    case kLightning:
        FadeTo(StringName::ShanDian);
        return After(kStrikeDelay, &StateMaching::BlackBody);
    }
}

void StateMaching::StateTransition(int id) {
    Leaguestatistics::Instance()->SetAlliesStatistics(id);
    switch (id) {
    case kSingSongs: return FadeTo(StringName::SingSongs);
    case kGenerateFlower: FadeTo(StringName::GeneraterFlower); return GeneratorFlower();
    case kBlackPello:
        FadeTo(StringName::BlackPello);
        return After(kDyeDelay, &StateMaching::ChangePelloColor);
    case kChange: return FadeTo(StringName::Change);
    }
}

void StateMaching::FadeTo(const char* state) {
    Log::Info(state);
    animator->CrossFade(state, kFade);
}

// The step gets a time and no state to check, so a colouring step must fit inside the reaction
// that asked for it: the wash starts when that state ends and would miss a later colour.
void StateMaching::After(float seconds, void (StateMaching::*step)()) {
    ::BehaviourExtension::InvokeWaitForSeconds(
        this, [this, step] { (this->*step)(); }, seconds);
}

void StateMaching::PlayAnimator(const std::string& name) {
    if (animator) animator->Play(name);
}

Routine StateMaching::BreakCup() {
    co_await Seconds(t3);
    for (const auto& part : {cup, water}) part->SetActive(false);
    co_await Seconds(2 * t3);
    for (const auto& part : {cup, water}) part->SetActive(true);
}

void StateMaching::GrayFace() {
    Log::Info(StringName::GrayFace);
    faceMesh->OwnMaterial()->SetColor(kSoot, kBlack);
}

void StateMaching::ChangePelloColor() {
    if (const auto color = ColorConfiguration::Ins()->RandomColor()) Dye(*color);
}

void StateMaching::Dye(Color color) {
    for (const auto& mesh : {faceMesh, bodyMesh}) mesh->OwnMaterial()->SetMainColor(color);
}

void StateMaching::ResetPello() {
    for (const auto& mesh : {faceMesh, bodyMesh}) TweenColor(mesh, kWhite, kWashTime);
    TweenColor(faceMesh, kClear, kSootWashTime, kSoot);
}

void StateMaching::GeneratorFlower() {
    flowers->SetActive(true);
    flowers->GetComponent<Animator>()->CrossFade("开花", kFade);
    ::BehaviourExtension::InvokeWaitForSeconds(
        this, [this] { flowers->SetActive(false); }, kBloomTime);
}

// He is moved far below the scene instead of being switched off, so his object stays active while
// the animals are shown. His voice and interaction are off for that time, and the turn is reset at
// the very end.
Routine StateMaching::Transform() {
    const auto setPresent = [voice = pello->GetComponent<AudioSource>()](bool isPresent) {
        if (voice) voice->SetEnabled(isPresent);
        FeedScene::CharInteractManager::Ins()->DisableInteraction = !isPresent;
    };
    pello->SetPosition(kOffStage);
    setPresent(false);
    SoundMaster::Ins()->PlaySound(kPoofSound);
    transitionEffect->SetActive(true);

    // The index counts empty slots too, which keeps animal and t in step. With animals A, none, C
    // and times 2, 5, 3, A shows for 2 s and C for 3 s, and the 5 goes unused. An animal beyond
    // the end of t gets 0 s.
    for (size_t i = 0; i < animal.size(); ++i) {
        if (!animal[i]) continue;
        transitionEffect->SetActive(true);
        co_await Seconds(kPoofLead);
        animal[i]->SetActive(true);
        co_await Seconds(i < t.size() ? t[i] : 0);
        animal[i]->SetActive(false);
        transitionEffect->SetActive(false);
        SoundMaster::Ins()->PlaySound(kPoofSound);
    }

    setPresent(true);
    // If no animal was shown the effect is still on from the start, so it has to go off and on
    // again to play for his return. He is put back 0.2 s into it.
    Reactivate(transitionEffect);
    HideCup::Instance()->SetCupHide("true");
    co_await Seconds(kReturnDelay);

    pello->SetPosition(originPosition);
    transitionEffect->SetActive(false);
    const auto interface = ObjectList::Get<Animator>(GameName::MainUI);
    interface->SetEnabled(true);
    interface->SetTrigger(kOfferButtons);
    PlayAnimator("再玩一次");
    Manage::InitParameter();
}

// All the animals are active after this, and place alone decides which is seen. An empty first
// slot leaves none in sight.
void StateMaching::ChooseAnimalChangeBody() {
    for (size_t i = 0; i < animal.size(); ++i) {
        if (!animal[i]) continue;
        Reactivate(animal[i]);
        animal[i]->SetPosition(i == 0 ? kAnimalPlace : kOffStage);
    }
}

void InteractionEffect::Describe(TypeBuilder<InteractionEffect>& type) {
    using T = InteractionEffect;
    type.Field("effects", &T::effects)
        .Method("PlayEffects", &T::PlayEffects)
        .Method("StopEffects", &T::StopEffects)
        .Method("StrongStorm", &T::StrongStorm)
        .Method("EndStrongStorm", &T::EndStrongStorm);
}

// Gives null for an unknown name, an entry without an object or an object without particles, and
// the callers then do nothing. Of two entries with the same name the first is used.
Ref<Particles> InteractionEffect::Find(const std::string& name) const {
    const auto entry = std::ranges::find(effects, name, &Common::EffectsToPlay::name);
    if (entry == effects.end() || !entry->effectObject) return nullptr;
    return entry->effectObject->GetComponent<Particles>();
}

void InteractionEffect::PlayEffects(const std::string& name) {
    if (const auto effect = Find(name)) Restart(effect);
}

void InteractionEffect::StopEffects(const std::string& name) {
    if (const auto effect = Find(name)) effect->Stop();
}

// The storm is found by its place, not its name, so the order of the entries matters. A list of
// fewer than three, or an empty third, is ignored.
void InteractionEffect::ShowStorm(bool isShown) {
    if (effects.size() > kStormEntry && effects[kStormEntry].effectObject)
        effects[kStormEntry].effectObject->SetActive(isShown);
}

Ref<Leaguestatistics> Leaguestatistics::Instance() {
    if (!instance) Log::Error("wrong Instance");
    return instance;
}

void DrinkBehavious::OnStateEnter(Ref<Animator>, const AnimatorStateInfo& state) {
    if (state.IsName(StringName::DrinkAction))
        ObjectList::Get<Animator>(GameName::LabCup)->Play(AnimatorName::Drink);
}

// For a reaction the work ends with TidyUpAfter. For the drink TidyUpAfter does nothing, and the
// turn's reaction is started here; if there is none, only the cup's colour is reset.
void DrinkBehavious::OnStateExit(Ref<Animator>, const AnimatorStateInfo& state) {
    TidyUpAfter(state);
    if (!state.IsName(StringName::DrinkAction)) return;
    if (const auto id = IndexEvents::Instance().ReactionOfThisTurn())
        StateMaching::Instance->StateTransition(*id);
    LabCup::Instance->SetDefaultColor();
}

void ActionBehaviours::Describe(TypeBuilder<ActionBehaviours>& type) {
    type.Field("tag", &ActionBehaviours::tag);
}

void ActionBehaviours::OnStateExit(Ref<Animator>, const AnimatorStateInfo& state) {
    if (TidyUpAfter(state)) {
        HideCup::Instance()->SetCupHide("true");
        Manage::InitParameter();
    }
    // Writes five lines per exit, comparing tag with "0" to "4": a tag of "2" gives one true and
    // four false.
    for (int i = 0; i < kLoggedTags; ++i)
        Log::Info(fmt::format("{} has tag {}: {}", state.name, i, tag == std::to_string(i)));
}

void BodyChanges::OnStateExit(Ref<Animator>, const AnimatorStateInfo& state) {
    if (state.IsName(StringName::Change)) StateMaching::Instance->ChangeBodys();
}

} // namespace Vodevez3::PipeLab
