/// What nearly every part of the planting scene does: make a sound, show an effect, ask about
/// touch.
#pragma once

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/particles/particles.h"
#include "framework/audio/game/sound_master.h"

namespace Vodevez3::FlowerScene {

inline constexpr std::string_view kClickSound = "V300001通用点击音效";
inline constexpr std::string_view kSeedFlightSound = "CJ05_02种子飞入";
inline constexpr std::string_view kPlantItVoice = "快来种花";
inline constexpr std::string_view kWhatSeedVoice = "这是什么种子呢";
inline constexpr std::string_view kSeedHintVoice = "点一点别的种子";

inline void Sound(std::string_view key, float delay = 0) {
    SoundMaster::Ins()->PlaySound(key, delay);
}

/// Answers the line's length.
inline float Say(std::string_view key, float delay = 0) {
    return SoundMaster::Ins()->PlayObjectSound(key, delay);
}

inline void ShowAndPlay(const Engine::Ref<Engine::Particles>& effect) {
    effect->Owner()->SetActive(true);
    effect->Play();
}

inline void StopAndHide(const Engine::Ref<Engine::Particles>& effect) {
    effect->Stop();
    effect->Owner()->SetActive(false);
}

/// Every one of the renderer's materials.
inline void TintAll(const Engine::Ref<Engine::Renderer>& renderer, Engine::Color color) {
    for (const auto& material : renderer->OwnMaterials()) material->SetMainColor(color);
}

inline constexpr Engine::Color kInvisible{1, 1, 1, 0};

/// Runs a timer that is off at 0 and below, and answers whether it has just run out.
inline bool RunsOut(float& timer) {
    if (timer <= 0) return false;
    timer -= Engine::Time::Delta();
    return timer <= 0;
}

inline bool IsMultiTouch() { return Engine::Input::TouchCount() > 1; }

} // namespace Vodevez3::FlowerScene
