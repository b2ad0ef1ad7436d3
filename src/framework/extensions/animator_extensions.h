/// Gives the same order to several animators, first to last. A null one among them throws.
#pragma once

#include "engine/animation/animator.h"

namespace Zandrel {

// Passes each order on, with its arguments unchanged, to the animators of a span in turn. The
// class has no state and only borrows the span, so the list behind it must stay alive and must not
// be resized during a call. When one animator throws, those before it have already taken the order
// and those after it do not get it. An empty span does nothing.
class AnimatorExtensions {
public:
    using Animators = std::span<const Engine::Ref<Engine::Animator>>;
    using Key = Engine::AnimatorKey;
    using Start = std::optional<float>;

    // Taken from the animator itself, so the defaults here cannot drift from its value.
    static constexpr int kAnyLayer = Engine::Animator::kAnyLayer;

    // An empty normalizedTime is handed on as it is; no start time is made up here.
    static void CrossFade(Animators all, Key state, float transitionDuraiton, int layer = kAnyLayer,
                          Start normalizedTime = {}) {
        for (const auto& one : all)
            one->CrossFade(state, transitionDuraiton, layer, normalizedTime);
    }
    static void CrossFadeInFixedTime(Animators all, Key state, float transitionDuration,
                                     int layer = kAnyLayer, Start normalizedTime = {}) {
        // Bound by reference, so walking the list copies no Ref.
        for (const auto& one : all) {
            one->CrossFadeInFixedTime(state, transitionDuration, layer, normalizedTime);
        }
    }
    static void Play(Animators all, Key state, int layer = kAnyLayer, Start normalizedTime = {}) {
        for (const auto& one : all) one->Play(state, layer, normalizedTime);
    }
    static void PlayInFixedTime(Animators all, Key state, int layer = kAnyLayer,
                                Start fixedTime = {}) {
        for (const auto& one : all) one->PlayInFixedTime(state, layer, fixedTime);
    }

    static void SetTrigger(Animators all, Key parameter) {
        for (const auto& one : all) one->SetTrigger(parameter);
    }
    static void ResetTrigger(Animators all, Key parameter) {
        for (const auto& one : all) one->ResetTrigger(parameter);
    }
    static void SetBool(Animators all, Key parameter, bool value) {
        for (const auto& one : all) one->SetBool(parameter, value);
    }
    static void SetFloat(Animators all, Key parameter, float value) {
        for (const auto& one : all) one->SetFloat(parameter, value);
    }
    static void SetInteger(Animators all, Key parameter, int value) {
        for (const auto& one : all) one->SetInteger(parameter, value);
    }
};

} // namespace Zandrel
