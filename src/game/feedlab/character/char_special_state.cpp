/*
 * Runs temporary changes of the character that eating sets off. A food-eaten message is matched
 * against a table of triggers, and the matching row's state name and duration go to
 * `CharSpecialState::Begin`, which stops the running state before it starts the new one. A
 * countdown per frame then ends the state through the same `Stop` that outside callers can use.
 * The states start tweens or a routine and return at once, so one may still be easing back while
 * the next eases in.
 */
#include "game/feedlab/character/char_special_state.h"

#include "engine/animation/animator.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/material.h"
#include "engine/tween/object_tweens.h"
#include "framework/audio/game/sound_master.h"
#include "game/common/input/gnotify.h"
#include "game/feedlab/feed_helpers.h"

namespace Vodevez3::FeedScene {

using namespace Engine;
using namespace Common;

namespace {

constexpr float kPauseBeforeBoast = 2;

} // namespace

void CharSpecialStateBase::Describe(TypeBuilder<CharSpecialStateBase>& type) {
    type.Field("stateName", &CharSpecialStateBase::stateName);
}

void CharSpecialState::OnCreate() {
    states = Owner()->GetComponentsInChildren<CharSpecialStateBase>();
}

void CharSpecialState::Begin(std::string_view name, float stopTime) {
    const auto state =
        std::ranges::find_if(states, [&](const auto& each) { return each->Name() == name; });
    // An unknown name leaves the running state and its countdown untouched, as does the name of
    // the state already running.
    if (state == states.end() || *state == currentState) return;
    Stop();
    currentState = *state;
    stopTimeLeft = stopTime;
    currentState->Begin();
}

void CharSpecialState::Stop() {
    // `currentState` is emptied before the state's own `Stop` runs, so a second call finds nothing
    // to end.
    if (const auto state = std::exchange(currentState, nullptr)) state->Stop();
}

void CharSpecialState::OnFrame() {
    // A time of zero or less given to `Begin` never enters the countdown. With 10, the state ends
    // in the first frame that brings the elapsed time to 10 seconds.
    if (!currentState || stopTimeLeft <= 0) return;
    stopTimeLeft -= Time::Delta();
    if (stopTimeLeft <= 0) Stop();
}

void SpecialStateScale::Describe(TypeBuilder<SpecialStateScale>& type) {
    type.Base<CharSpecialStateBase>()
        .Field("target", &SpecialStateScale::target)
        .Field("targetScale", &SpecialStateScale::targetScale)
        .Field("duration", &SpecialStateScale::duration)
        .Field("originScale", &SpecialStateScale::originScale)
        .Field("curve", &SpecialStateScale::curve);
}

void SpecialStateScale::Begin() {
    SoundMaster::Ins()->PlaySound("grow_big");
    // The goal is reckoned from `originScale`, not from the present scale, so growth doesn't add
    // up over several runs: an origin of 1 and a factor of 1.5 give 1.5 each time.
    Tweens::Scale(target, originScale * targetScale, duration).SetEase(curve);
    StartRoutine(Boast());
}

void SpecialStateScale::Stop() { Tweens::Scale(target, originScale, duration).SetEase(curve); }

Routine SpecialStateScale::Boast() {
    // With the default `duration` of 1 this resumes about 3 seconds after `Begin`, when he has
    // been at full size for 2.
    co_await Seconds(duration + kPauseBeforeBoast);
    const auto animator = target->GetComponent<Animator>();
    animator->SetTrigger("changeBig");
    SoundMaster::Ins()->PlayObjectSound("变大");
    animator->SetBool("paint_me_End", false);
    // The flag stays false for the length of the voice line.
    co_await Seconds(SoundMaster::Ins()->GetObjectSoundLength("变大"));
    animator->SetBool("paint_me_End", true);
}

void SpecialStateTransparentAlpha::Describe(TypeBuilder<SpecialStateTransparentAlpha>& type) {
    using Self = SpecialStateTransparentAlpha;
    type.Base<CharSpecialStateBase>()
        .Field("materials", &Self::materials)
        .Field("propName", &Self::propName)
        .Field("targetAlpha", &Self::targetAlpha)
        .Field("duration", &Self::duration)
        .Field("curve", &Self::curve);
}

void SpecialStateTransparentAlpha::Begin() {
    // Must be read before the fade starts, because the fade overwrites the values that `Stop` has
    // to bring back.
    alphas = CurrentAlphas();
    FadeTo(std::vector(materials.size(), targetAlpha));
}

void SpecialStateTransparentAlpha::Stop() { FadeTo(alphas); }

void SpecialStateTransparentAlpha::OnDestroy() {
    // Set at once instead of faded, since a tween needs further frames. The values date from
    // `OnCreate`, so they hold even if a fade was under way.
    for (size_t i = 0; i < materials.size(); ++i)
        materials[i]->SetFloat(propName, originAlphas.at(i));
}

std::vector<float> SpecialStateTransparentAlpha::CurrentAlphas() const {
    std::vector<float> values;
    for (const auto& material : materials) values.push_back(material->GetFloat(propName));
    return values;
}

void SpecialStateTransparentAlpha::FadeTo(const std::vector<float>& values) {
    // Values pair with materials by index. Before the first `Begin`, `alphas` is empty and a
    // `Stop` starts no tween.
    for (size_t i = 0; i < values.size(); ++i) {
        // `i` is captured by value because the tween calls these after the loop has moved on.
        const auto get = [this, i] { return materials.at(i)->GetFloat(propName); };
        const auto set = [this, i](float alpha) { materials.at(i)->SetFloat(propName, alpha); };
        Tweens::To(this, get, set, values[i], duration).SetEase(curve);
    }
}

void SpecialStateTrigger::Describe(TypeBuilder<SpecialStateTrigger>& type) {
    type.Field("triggerName", &SpecialStateTrigger::triggerName)
        .Field("duration", &SpecialStateTrigger::duration)
        .Field("specialStateName", &SpecialStateTrigger::specialStateName);
}

void CharEatingSpecialStateTrigger::Describe(TypeBuilder<CharEatingSpecialStateTrigger>& type) {
    type.Field("specialState", &CharEatingSpecialStateTrigger::specialState)
        .Field("triggers", &CharEatingSpecialStateTrigger::triggers);
}

void CharEatingSpecialStateTrigger::OnCreate() {
    GNotify::Env().Watch(EnvMessage::kFoodEaten,
                         {this, &CharEatingSpecialStateTrigger::OnFoodEaten});
}

void CharEatingSpecialStateTrigger::OnDestroy() {
    GNotify::Env().Unwatch(EnvMessage::kFoodEaten,
                           {this, &CharEatingSpecialStateTrigger::OnFoodEaten});
}

void CharEatingSpecialStateTrigger::OnFoodEaten(const Zandrel::Orvo::Notifier::Args& message) {
    const auto row = std::ranges::find_if(
        triggers, [&](const auto& each) { return Says(message, each.triggerName); });
    // The first matching row wins; a food without a row changes nothing.
    if (row != triggers.end()) specialState->Begin(row->specialStateName, row->duration);
}

} // namespace Vodevez3::FeedScene
