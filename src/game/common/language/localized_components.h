/// Components that give a label, a sound or a texture its form in the child's language, and timed
/// lyrics.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {
class Renderer;
class Texture;
} // namespace Engine

namespace Vodevez3::Common {

/// Beside a `Text`.
class LocalizedTextLoader : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<LocalizedTextLoader>& type);

private:
    void OnFirstRun() override;

    std::string key;
};

/// Beside an `AudioSource`.
class LocalizedAudioLoader : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<LocalizedAudioLoader>& type);

    std::string audioPath; ///< A resource path, with "$" for the language folder.
    float loadDelay = 0;   ///< In frames.
    bool isLoaded = false;

private:
    void OnFirstRun() override { isLoaded = false; }
    void OnFrame() override;
    void LoadClip();
};

/// Changes the renderer's shared material. A language that is not listed gets the first texture.
class LocalizedTextureSwap : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<LocalizedTextureSwap>& type);

private:
    void OnFirstRun() override;

    Engine::Ref<Engine::Renderer> rend;
    std::vector<std::string> langNames;
    std::vector<std::shared_ptr<Engine::Texture>> texures;
};

struct Lyric {
    static void Describe(Engine::TypeBuilder<Lyric>& type);

    float startTime = 0;
    float endTime = 0;
    std::string text;
};

struct LyricBundle {
    static void Describe(Engine::TypeBuilder<LyricBundle>& type);

    std::vector<Lyric> simlified;
    std::vector<Lyric> traditional;
};

class ReadXML : public Engine::Component {
public:
    /// Keeps and logs the simplified lyrics of a `LyricBundle`; damaged XML changes nothing.
    void Play(std::span<const std::uint8_t> bytes);

    std::vector<Lyric> Lyc;
};

} // namespace Vodevez3::Common
