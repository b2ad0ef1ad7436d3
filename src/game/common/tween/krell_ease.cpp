/*
 * Turns a progress value into an eased fraction, driven by one table with a row for each EaseType.
 * EaseFraction finds the row through RecipeOf and passes its engine ease to Apply, once for a
 * whole ease and for one of two halves in an out-in ease. HasFormula reads the same row to tell
 * callers whether they should use their curves instead.
 */
#include "game/common/tween/krell_ease.h"

#include "engine/reflect/type.h"

namespace Krell::Tween {
namespace {

using Engine::Ease;

// Curve has no formula, Whole uses one ease over the full range, and OutIn joins two eases at the
// middle.
enum class Form { Curve, Whole, OutIn };

struct Recipe {
    const char* name;
    Form form;
    Ease ease = Ease::Linear;
    // Read only for OutIn rows.
    Ease secondHalf = Ease::Linear;
};

/// In the order of `EaseType`.
constexpr Recipe kRecipes[] = {
    {"Default", Form::Curve},
    {"Linear", Form::Whole, Ease::Linear},
    {"InBack", Form::Whole, Ease::InBack},
    {"OutBack", Form::Whole, Ease::OutBack},
    {"InOutBack", Form::Whole, Ease::InOutBack},
    {"OutInBack", Form::OutIn, Ease::OutBack, Ease::InBack},
    {"InQuad", Form::Whole, Ease::InQuad},
    {"OutQuad", Form::Whole, Ease::OutQuad},
    {"InoutQuad", Form::Whole, Ease::InOutQuad},
    {"InCubic", Form::Whole, Ease::InCubic},
    {"OutCubic", Form::Whole, Ease::OutCubic},
    {"InoutCubic", Form::Whole, Ease::InOutCubic},
    {"OutInCubic", Form::Curve},
    {"InQuart", Form::Whole, Ease::InQuart},
    {"OutQuart", Form::Whole, Ease::OutQuart},
    {"InOutQuart", Form::Whole, Ease::InOutQuart},
    {"OutInQuart", Form::OutIn, Ease::OutQuart, Ease::InQuart},
    {"InQuint", Form::Whole, Ease::InQuint},
    {"OutQuint", Form::Whole, Ease::OutQuint},
    {"InOutQuint", Form::Whole, Ease::InOutQuint},
    {"OutInQuint", Form::OutIn, Ease::OutQuint, Ease::InQuint},
    {"InSine", Form::Whole, Ease::InSine},
    {"OutSine", Form::Whole, Ease::OutSine},
    {"InOutSine", Form::Whole, Ease::InOutSine},
    {"OutInSine", Form::OutIn, Ease::OutSine, Ease::InSine},
    {"InExpo", Form::Whole, Ease::InExpo},
    {"OutExpo", Form::Whole, Ease::OutExpo},
    {"InOutExpo", Form::Whole, Ease::InOutExpo},
    {"OutInExpo", Form::OutIn, Ease::OutExpo, Ease::InExpo},
    {"OutBounce", Form::Whole, Ease::OutBounce},
    {"InBounce", Form::Whole, Ease::InBounce},
    {"InOutBounce", Form::Whole, Ease::InOutBounce},
    {"OutInBounce", Form::OutIn, Ease::OutBounce, Ease::InBounce},
};

// A value outside the table, including a negative one that wraps to a huge index, falls back to
// the first row.
const Recipe& RecipeOf(EaseType ease) {
    const auto index = static_cast<std::size_t>(ease);
    return kRecipes[index < std::size(kRecipes) ? index : 0];
}

/// The exponential eases are nudged to meet their flat ends, which leaves InExpo at 0.999.
float Apply(Ease ease, float p, float overshoot) {
    const float plain = Engine::ApplyEase(ease, p, overshoot);
    // Returns before the nudges, so that InExpo does not start below zero.
    if (p <= 0) return plain;
    if (ease == Ease::InExpo) return plain - 0.001f;
    // Keeps the factors below off the end point, where they would push a finished value past its
    // target.
    if (p >= 1) return plain;
    if (ease == Ease::OutExpo) return plain * 1.001f;
    if (ease == Ease::InOutExpo) return p < 0.5f ? plain - 0.0005f : plain * 1.0005f;
    return plain;
}

} // namespace

void Describe(Engine::TypeBuilder<EaseType>& type) {
    // The counter gives each row its enum value, so a row out of order would attach a name to the
    // wrong ease.
    for (int value = 0; const Recipe& recipe : kRecipes)
        type.Enumerator(recipe.name, static_cast<EaseType>(value++));
}

bool HasFormula(EaseType ease) { return RecipeOf(ease).form != Form::Curve; }

float EaseFraction(EaseType ease, float p, float overshoot) {
    const Recipe& recipe = RecipeOf(ease);
    // A Curve row keeps the default Linear, which is how p comes back unchanged.
    if (recipe.form != Form::OutIn) return Apply(recipe.ease, p, overshoot);
    // Each half is stretched to 0..1 and its result halved. For OutInQuart, p = 0.25 gives
    // OutQuart(0.5) / 2 = 0.46875, and p = 0.75 gives 0.5 + InQuart(0.5) / 2 = 0.53125.
    if (p < 0.5f) return Apply(recipe.ease, 2 * p, overshoot) / 2;
    return 0.5f + Apply(recipe.secondHalf, 2 * p - 1, overshoot) / 2;
}

} // namespace Krell::Tween
