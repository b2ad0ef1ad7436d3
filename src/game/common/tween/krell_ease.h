/// The eases of the tweener components.
#pragma once

#include "engine/tween/ease.h"

namespace Krell::Tween {

/// `Default` and `OutInCubic` have no formula: a tweener follows its curves for them.
enum class EaseType {
    Default,
    Linear,
    InBack,
    OutBack,
    InOutBack,
    OutInBack,
    InQuad,
    OutQuad,
    InoutQuad,
    InCubic,
    OutCubic,
    InoutCubic,
    OutInCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    OutInQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    OutInQuint,
    InSine,
    OutSine,
    InOutSine,
    OutInSine,
    InExpo,
    OutExpo,
    InOutExpo,
    OutInExpo,
    OutBounce,
    InBounce,
    InOutBounce,
    OutInBounce,
};
void Describe(Engine::TypeBuilder<EaseType>& type);

bool HasFormula(EaseType ease);
/// The eased fraction at progress `p`; `p` itself for an ease without a formula.
float EaseFraction(EaseType ease, float p, float overshoot = Engine::kBackOvershoot);

/// The value after `t` of `d` seconds; `s` is the overshoot of the Back eases.
struct Equation {
    float operator()(float from, float to, float t, float d,
                     float s = Engine::kBackOvershoot) const {
        return from + (to - from) * EaseFraction(ease, t / d, s);
    }

    EaseType ease;
};

/// The formulas one by one: `KrellTweenBase::OutQuad(from, to, t, d)`.
struct Equations {
    static constexpr Equation Linear{EaseType::Linear};
    static constexpr Equation InBack{EaseType::InBack};
    static constexpr Equation OutBack{EaseType::OutBack};
    static constexpr Equation InOutBack{EaseType::InOutBack};
    static constexpr Equation OutInBack{EaseType::OutInBack};
    static constexpr Equation InQuad{EaseType::InQuad};
    static constexpr Equation OutQuad{EaseType::OutQuad};
    static constexpr Equation InoutQuad{EaseType::InoutQuad};
    static constexpr Equation InCubic{EaseType::InCubic};
    static constexpr Equation OutCubic{EaseType::OutCubic};
    static constexpr Equation InoutCubic{EaseType::InoutCubic};
    static constexpr Equation InQuart{EaseType::InQuart};
    static constexpr Equation OutQuart{EaseType::OutQuart};
    static constexpr Equation InOutQuart{EaseType::InOutQuart};
    static constexpr Equation OutInQuart{EaseType::OutInQuart};
    static constexpr Equation InQuint{EaseType::InQuint};
    static constexpr Equation OutQuint{EaseType::OutQuint};
    static constexpr Equation InOutQuint{EaseType::InOutQuint};
    static constexpr Equation OutInQuint{EaseType::OutInQuint};
    static constexpr Equation InSine{EaseType::InSine};
    static constexpr Equation OutSine{EaseType::OutSine};
    static constexpr Equation InOutSine{EaseType::InOutSine};
    static constexpr Equation OutInSine{EaseType::OutInSine};
    static constexpr Equation InExpo{EaseType::InExpo};
    static constexpr Equation OutExpo{EaseType::OutExpo};
    static constexpr Equation InOutExpo{EaseType::InOutExpo};
    static constexpr Equation OutInExpo{EaseType::OutInExpo};
    static constexpr Equation OutBounce{EaseType::OutBounce};
    static constexpr Equation InBounce{EaseType::InBounce};
    static constexpr Equation InOutBounce{EaseType::InOutBounce};
    static constexpr Equation OutInBounce{EaseType::OutInBounce};
};

} // namespace Krell::Tween
