/*
 * Switches scene objects on and off by key and shakes a button as a hint. EffectPlay keeps a list
 * of keyed objects, and both Play and Stop act on whatever ObjectsOf finds in it. UIEffectContrl
 * holds its two hide flags in static members, so a flag set through one instance is read by the
 * next one on its first run.
 */
#include "game/common/effects/effect_play.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"

namespace Vodevez3::Common {

using namespace Engine;

void Dress::Describe(TypeBuilder<Dress>& type) {
    type.Field("key", &Dress::key).Field("obj", &Dress::obj);
}

void EffectToPlay::Describe(TypeBuilder<EffectToPlay>& type) {
    type.Field("name", &EffectToPlay::name).Field("effect", &EffectToPlay::effect);
}

void EffectsToPlay::Describe(TypeBuilder<EffectsToPlay>& type) {
    type.Field("name", &EffectsToPlay::name).Field("effectObject", &EffectsToPlay::effectObject);
}

void AnimationTriggers::Describe(TypeBuilder<AnimationTriggers>& type) {
    type.Field("triggerName", &AnimationTriggers::triggerName)
        .Field("stateFullName", &AnimationTriggers::stateFullName);
}

void EffectPlay::Describe(TypeBuilder<EffectPlay>& type) {
    type.Field("effects", &EffectPlay::effects)
        .Method("Play", &EffectPlay::Play)
        .Method("Stop", &EffectPlay::Stop);
}

void EffectPlay::Play(const std::string& key) {
    // ObjectsOf returns a list of its own, so the loop is unaffected if switching an object
    // changes `effects`. An unknown key gives an empty list and nothing happens.
    for (const auto& object : ObjectsOf(key)) {
        // Switching off first is what restarts an object that is already active.
        if (object) object->SetActive(false);
        if (object) object->SetActive(true);
    }
}

void EffectPlay::Stop(const std::string& key) {
    for (const auto& object : ObjectsOf(key)) {
        if (object) object->SetActive(false);
    }
}

void EffectPlay::Initialized(const Ref<EffectPlay>& other) {
    // Stops at the shorter list: with three entries here and two in the other, the third keeps its
    // object. Entries are paired by position and keep their own keys, so both lists must be in the
    // same order.
    for (std::size_t i = 0; i < std::min(effects.size(), other->effects.size()); ++i) {
        if (other->effects[i].key != "0") effects[i].obj = other->effects[i].obj;
    }
}

std::vector<Ref<SceneObject>> EffectPlay::ObjectsOf(const std::string& key) const {
    std::vector<Ref<SceneObject>> objects;
    for (const Dress& entry : effects) {
        if (entry.key == key) objects.push_back(entry.obj);
    }
    return objects;
}

void UIEffectContrl::Describe(TypeBuilder<UIEffectContrl>& type) {
    type.Field("effect", &UIEffectContrl::effect)
        .Field("effect1", &UIEffectContrl::effect1)
        .Field("button", &UIEffectContrl::button)
        .Method("HideFlowerEffect", &UIEffectContrl::HideFlowerEffect)
        .Method("HideClothEffect", &UIEffectContrl::HideClothEffect)
        .Method("Shake", &UIEffectContrl::Shake);
}

void UIEffectContrl::Shake() {
    // An empty list has no index to draw, and at() would throw for it.
    if (button.empty()) return;
    button.at(Random::Range(0, static_cast<int>(button.size())))->SetTrigger("shake");
}

void UIEffectContrl::OnFirstRun() {
    // The flower flag belongs to effect1 and the clothes flag to effect. Both objects are set
    // either way, so a hint saved as inactive is shown unless its flag is set.
    if (effect1) effect1->SetActive(!isHideFlowerEffect);
    if (effect) effect->SetActive(!isHideClothEffect);
}

} // namespace Vodevez3::Common
