/// The records that describe one play.
#pragma once

#include "engine/animation/curve.h"
#include "engine/audio/audio_source.h"
#include "engine/tween/ease.h"

#include <variant>

namespace Zandrel::Orvo {

/// In the first four, an admitted sound replaces the channel's current one and becomes current.
enum class AudioPlayMode {
    IgnoreFromAny,     ///< Refused while there is a current sound.
    IgnoreFromSameKey, ///< Refused while the current sound has this key.
    Interrupt,
    Priority, ///< Refused unless its priority is lower than the current sound's.
    Multiple,
    MultipleIgnoreSameKey, ///< Refused while any sound of the channel has this key.
};
void Describe(Engine::TypeBuilder<AudioPlayMode>& type);

enum class AudioMaxNumPlayStrategy { StopOldest, PreventNewest };

struct AudioSpatialSettings {
    float SpatialBlend = 0;
    float DopplerLevel = 0;
    float Spread = 0;
    Engine::RollOff RollOffMode = Engine::RollOff::Logarithmic;
    float MinDistance = 0;
    float MaxDistance = 0;

    void ApplyTo(Engine::AudioSource& source) const {
        source.SetSpatial(
            {SpatialBlend, DopplerLevel, Spread, RollOffMode, MinDistance, MaxDistance});
    }
};

/// The shape of a fade; with neither an ease nor a curve it is a straight line.
using FadeShape = std::variant<std::monostate, Engine::Ease, Engine::Curve>;

/// The volume when a fade has come as far as `progress`, from 0 to 1.
float FadedVolume(const FadeShape& shape, float from, float to, float progress);

/// Times are seconds of game time; 0 or less is no fade.
struct AudioFadeOptions {
    AudioFadeOptions() : AudioFadeOptions(0, Engine::Ease::Linear, 1, 0, Engine::Ease::Linear) {}
    AudioFadeOptions(float inTime, float outTime, float fadeInVolume = 1)
        : AudioFadeOptions(inTime, {}, fadeInVolume, outTime) {}
    AudioFadeOptions(float inTime, FadeShape inShape, float fadeInVolume, float outTime,
                     FadeShape outShape = {})
        : FadeInTime(inTime), FadeInOption(std::move(inShape)), FadeInVolume(fadeInVolume),
          FadeOutTime(outTime), FadeOutOption(std::move(outShape)) {}

    float FadeInTime;
    FadeShape FadeInOption;
    float FadeInVolume;
    float FadeOutTime;
    FadeShape FadeOutOption;
};

struct AudioPlayOptions {
    std::string Key;
    bool Loop = false;
    AudioPlayMode PlayMode = AudioPlayMode::IgnoreFromAny;
    AudioSpatialSettings SpatialSettings;
    int Priority = 0;
    float Delay = 0; ///< Real seconds.
    /// In mode `Multiple`, how many sounds of this key may play at once; 0 is no limit.
    short MaxNumAllowed = 0;
    AudioMaxNumPlayStrategy MaxNumPlayStrategy = AudioMaxNumPlayStrategy::StopOldest;
    std::optional<AudioFadeOptions> FadeOptions;
};

} // namespace Zandrel::Orvo
