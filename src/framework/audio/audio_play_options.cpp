/*
 * Registers the play modes by name and computes the volume at a given point of a fade.
 */
#include "framework/audio/audio_play_options.h"

namespace Zandrel::Orvo {

void Describe(Engine::TypeBuilder<AudioPlayMode>& type) {
    using enum AudioPlayMode;
    type.Enumerator("IgnoreFromAny", IgnoreFromAny)
        .Enumerator("IgnoreFromSameKey", IgnoreFromSameKey)
        .Enumerator("Interrupt", Interrupt)
        .Enumerator("Priority", Priority)
        .Enumerator("Multiple", Multiple)
        .Enumerator("MultipleIgnoreSameKey", MultipleIgnoreSameKey);
}

float FadedVolume(const FadeShape& shape, float from, float to, float progress) {
    if (const auto* ease = std::get_if<Engine::Ease>(&shape)) progress = ApplyEase(*ease, progress);
    if (const auto* curve = std::get_if<Engine::Curve>(&shape))
        progress = curve->Evaluate(progress);
    return std::lerp(from, to, progress);
}

} // namespace Zandrel::Orvo
