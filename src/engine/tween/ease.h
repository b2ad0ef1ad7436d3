/// The classic easing equations, shared by tweens, fades and keyframes.
#pragma once

namespace Engine {

template <class T>
class TypeBuilder;

/// After Linear, each family comes as In, Out and InOut, in that order.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

void Describe(TypeBuilder<Ease>& type);

/// How far the Back eases swing past their ends: about a tenth of the way.
inline constexpr float kBackOvershoot = 1.70158f;

/// Maps progress in [0, 1] to the eased fraction: exactly 0 at 0 and 1 at 1.
float ApplyEase(Ease ease, float progress, float overshoot = kBackOvershoot);

} // namespace Engine
