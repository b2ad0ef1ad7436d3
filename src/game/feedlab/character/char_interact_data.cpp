/*
 * Evaluates the conditions and value changes that a scene writes for the character. Values are
 * kept as text and become numbers just for the length of a comparison or a sum.
 * CharInteractData::ConditionsHold pairs a rule's conditions with the current values by name and
 * leaves each test to HoldsFor; AppliedTo works out a changed value and returns it without storing
 * it.
 */
#include "game/feedlab/character/char_interact_data.h"

#include "engine/core/error.h"
#include "engine/reflect/type_builder.h"
#include "framework/text/parse.h"

#include <fmt/format.h>

namespace Vodevez3::FeedScene {

using namespace Engine;

namespace {

// Turns the parser's Error into an empty result, so callers can treat text that is no number as an
// ordinary case.
std::optional<float> AsNumber(const std::string& text) {
    try {
        return Zandrel::Text::ParseFloat(text);
    } catch (const Error&) {
        return std::nullopt;
    }
}

} // namespace

void Describe(TypeBuilder<CharInteractMode>& type) {
    using enum CharInteractMode;
    type.Enumerator("Touch", Touch).Enumerator("Swipe", Swipe);
}

void Describe(TypeBuilder<CharInteractParamCompareMode>& type) {
    using enum CharInteractParamCompareMode;
    type.Enumerator("Equal", Equal).Enumerator("Greater", Greater).Enumerator("Less", Less);
}

void Describe(TypeBuilder<CharInteractSetterMode>& type) {
    using enum CharInteractSetterMode;
    type.Enumerator("Replace", Replace).Enumerator("Add", Add).Enumerator("Sub", Sub);
}

void CharInteractParam::Describe(TypeBuilder<CharInteractParam>& type) {
    type.Field("name", &CharInteractParam::name)
        .Field("value", &CharInteractParam::value)
        .Field("mode", &CharInteractParam::mode);
}

bool CharInteractParam::HoldsFor(const std::string& current) const {
    // Equality compares the text itself, so "1" and "1.0" differ.
    if (mode == CharInteractParamCompareMode::Equal) return current == value;
    const auto number = AsNumber(current), limit = AsNumber(value);
    if (!number || !limit) return false;
    // Both comparisons are strict: against a limit of "3", a current "5" is greater, and a current
    // "3" is neither greater nor less.
    return mode == CharInteractParamCompareMode::Greater ? *number > *limit : *number < *limit;
}

void CharInteractSetter::Describe(TypeBuilder<CharInteractSetter>& type) {
    type.Field("name", &CharInteractSetter::name)
        .Field("value", &CharInteractSetter::value)
        .Field("mode", &CharInteractSetter::mode);
}

std::string CharInteractSetter::AppliedTo(const std::string& current) const {
    if (mode == CharInteractSetterMode::Replace) return value;
    const auto number = AsNumber(current), step = AsNumber(value);
    if (!number || !step) return current;
    // The sum goes back to text: "2" with Add and "0.5" becomes "2.5". A later Equal condition has
    // to match that spelling.
    return fmt::to_string(mode == CharInteractSetterMode::Add ? *number + *step : *number - *step);
}

void CharInteractData::Describe(TypeBuilder<CharInteractData>& type) {
    type.Field("mode", &CharInteractData::mode)
        .Field("bodyPart", &CharInteractData::bodyPart)
        .Field("triggerName", &CharInteractData::triggerName)
        .Field("parameters", &CharInteractData::parameters);
}

bool CharInteractData::ConditionsHold(const std::vector<CharInteractParam>& current) const {
    // The sizes are compared before any names, so two conditions against a single current value
    // fail even if both would have been met or skipped.
    if (parameters.size() > current.size()) return false;
    for (const CharInteractParam& condition : parameters) {
        for (const CharInteractParam& each : current) {
            // If several current values share the name, the condition must hold for each of them.
            // A rule without conditions reaches the end and holds.
            if (each.name == condition.name && !condition.HoldsFor(each.value)) return false;
        }
    }
    return true;
}

std::string CharInteractData::ToString() const {
    // Reads the name through bodyPart, so the rule must have one.
    return fmt::format("[CID] {} mode: {}, trigger: {}", bodyPart->name, EnumName(mode),
                       triggerName);
}

} // namespace Vodevez3::FeedScene
