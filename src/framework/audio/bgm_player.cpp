/*
 * Cross-fades music between two slots: slot 0 holds the current piece and slot 1 the one before
 * it. Play brings a key to slot 0 and starts a fade, while Stop starts one that lowers both.
 * OnFrame counts the remaining time down, and UpdateVolume derives both volumes from it.
 */
#include "framework/audio/bgm_player.h"

#include "framework/audio/audio_master.h"

namespace Zandrel::Orvo {

void BGMPlayer::Describe(Engine::TypeBuilder<BGMPlayer>& type) { type.ExecutionOrder(-100); }

void BGMPlayer::OnAwake() {
    Owner()->MakePersistent();
    ch = AudioMaster::Create("orvo.bgmplayer", nullptr, AudioPlayMode::Multiple);
}

void BGMPlayer::OnDestroying() { AudioMaster::Destroy(ch); }

void BGMPlayer::OnFrame() {
    if (currentFadeTime <= 0) return;
    currentFadeTime = std::max(0.0f, currentFadeTime - Engine::Time::Delta());
    UpdateVolume();
}

void BGMPlayer::Play(const std::string& key, float fadeInTime) {
    // The exchange comes first, so the first call clears the flag whatever its fade time.
    if (std::exchange(firstTimePlayBGM, false) && fadeInTime == 1) fadeInTime = 0;
    CheckAudioChannel();
    if (CurrentBGMKey() != key) {
        BringToFront(key);
    } else if (!IsPlaying()) {
        bgms[0]->Play();
        fadeInTime = 0;
    }
    FadeIn(fadeInTime);
}

void BGMPlayer::Play(float fadeInTime) {
    if (bgms[0] && !IsPlaying()) bgms[0]->Play();
    FadeIn(fadeInTime);
}

void BGMPlayer::Stop(float fadeOutTime) {
    if (bgms[0]) stoppingVolume = bgms[0]->Volume();
    isStopping = true;
    SetFadeTime(fadeOutTime);
}

void BGMPlayer::SetFadeTime(float time) {
    const bool isInstant = time <= ALMOST_ZERO;
    // This is the divisor in UpdateVolume, so it stays above 0 even for an instant fade.
    fadeTime = isInstant ? ALMOST_ZERO : time;
    currentFadeTime = isInstant ? 0 : time;
    UpdateVolume(); // Before the mixer runs, or new music would start with a click.
}

std::optional<std::string> BGMPlayer::CurrentBGMKey() const {
    if (!bgms[0] || bgms[0]->IsEmpty()) return std::nullopt;
    return bgms[0]->Key();
}

void BGMPlayer::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    UpdateVolume();
}

void BGMPlayer::CheckAudioChannel() {
    // Comparing with the registry catches both a destroyed channel and an id that now belongs to
    // another one.
    if (!ch || AudioMaster::Get(ch->ID()) != ch) {
        ch = AudioMaster::Create("general.bgmplayer", AudioLoader, AudioPlayMode::Multiple);
    }
    for (AudioHandle& music : bgms) {
        // A dropped piece no longer counts as current or previous, so its key is played afresh.
        if (music && !music->IsLoaded()) std::exchange(music, nullptr)->DisposeAudio();
    }
}

void BGMPlayer::BringToFront(const std::string& key) {
    if (!bgms[1] || bgms[1]->Key() != key) {
        const AudioHandle music = ch->Play(key, true);
        // A stopped piece must stay usable for a later return, so the slots dispose of it
        // themselves. With A current and B before it, playing C disposes B, and the swap leaves C
        // current and A behind it.
        music->MarkAsCrossSceneAudio().SetAutoDispose(false);
        if (bgms[1]) bgms[1]->DisposeAudio();
        bgms[1] = music;
    } else if (!bgms[1]->IsPlaying()) {
        bgms[1]->ReStart();
    }
    std::swap(bgms[0], bgms[1]);
}

void BGMPlayer::FadeIn(float time) {
    isStopping = false;
    SetFadeTime(time);
}

void BGMPlayer::UpdateVolume() {
    // With 0.25 s left of 1 s and a volume of 0.8, the new piece is at 0.6 and the old one at 0.2.
    const float left = currentFadeTime / fadeTime;
    if (isStopping) {
        Lower(bgms[0], stoppingVolume * left);
    } else if (IsPlaying()) {
        bgms[0]->SetVolume(_volume * (1 - left));
    }
    Lower(bgms[1], (isStopping ? stoppingVolume : _volume) * left);
}

void BGMPlayer::Lower(const AudioHandle& music, float volume) const {
    if (!music || !music->IsPlaying()) return;
    music->SetVolume(volume);
    if (volume < ALMOST_ZERO && _volume > 0) music->Stop(false, true);
}

} // namespace Zandrel::Orvo
