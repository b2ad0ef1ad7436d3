/// Background music that outlasts scenes. A new piece fades in while the last one fades out, and
/// the last one is kept, so that it can come back. Fades run on game time.
#pragma once

#include "framework/audio/audio_channel.h"
#include "framework/objects/singletons.h"

namespace Zandrel::Orvo {

class BGMPlayer : public LazyMonoSingleton<BGMPlayer> {
public:
    static void Describe(Engine::TypeBuilder<BGMPlayer>& type);

    static constexpr float ALMOST_ZERO = 0.0001f;

    /// For a channel made late, should the player have lost its own.
    std::shared_ptr<IAudioLoader> AudioLoader;

    /// The first music of the run skips a fade of exactly one second, and a stopped current piece
    /// any fade. The piece that is playing fades in anew.
    void Play(const std::string& key, float fadeInTime = 1);
    /// Resumes the current piece.
    void Play(float fadeInTime = 1);
    void Stop(float fadeOutTime = 1);
    /// Restarts the running fade with that length.
    void SetFadeTime(float time);

    bool IsPlaying() const { return bgms[0] && bgms[0]->IsPlaying(); }
    std::optional<std::string> CurrentBGMKey() const;
    const ChannelHandle& Channel() const { return ch; }
    float Volume() const { return _volume; }
    void SetVolume(float volume);

private:
    void OnAwake() override;
    void OnFrame() override;
    void OnDestroying() override;

    void CheckAudioChannel();
    void BringToFront(const std::string& key);
    void FadeIn(float time);
    void UpdateVolume();
    void Lower(const AudioHandle& music, float volume) const;

    static inline bool firstTimePlayBGM = true;

    float fadeTime = ALMOST_ZERO;
    /// What is left of the fade.
    float currentFadeTime = 0;
    bool isStopping = false;
    float stoppingVolume = 0;
    /// The current piece and the one before it; either may be null.
    std::array<AudioHandle, 2> bgms;
    ChannelHandle ch;
    float _volume = 1;
};

} // namespace Zandrel::Orvo
