/*
 * Runs all tracks at once and decides by volume which is heard. OnLoaded starts each track silent,
 * SwitchTrack picks currentTrack, and CrossFade, driven by OnFrame, raises that track and lowers
 * the others. Pausing and stopping use the same fade with playState at Stopping, where no track
 * rises, and endAction is carried out when it ends. A new fade resets fadeTime but not the tracks'
 * volumes, so it goes on from what is heard.
 */
#include "framework/audio/players/multi_track_audio.h"

namespace Zandrel::Orvo {

MultiTrackAudio& MultiTrackAudio::SetData(ChannelHandle newChannel,
                                          AudioChannel::OptionsList playOptionsList,
                                          MultiTrackAudioOptions newOptions) {
    if (Disposed()) return *this;
    channel = std::move(newChannel);
    playOptions = std::move(playOptionsList);
    // CrossFade sets the volumes on every frame of a fade, and a track's own fade would compete
    // with it.
    for (AudioPlayOptions& track : playOptions) track.FadeOptions.reset();
    options = std::move(newOptions);
    return *this;
}

void MultiTrackAudio::OnLoaded() {
    for (int i = 0; i < std::ssize(playOptions); ++i) {
        tracks.push_back(PlayElement(i));
        tracks.back()->SetVolume(0);
        tracks.back()->SetAutoDispose(false);
    }
    // Must come before SwitchTrack: with a fadeDuration of 0 the fade is over inside that call,
    // and a track rises only while Playing.
    playState = PlayState::Playing;
    SwitchTrack(options.initTrackIndex);
}

MultiTrackAudio& MultiTrackAudio::SwitchTrack(int trackIndex) {
    if (trackIndex < 0 || trackIndex >= std::ssize(tracks)) return *this;
    currentTrack = trackIndex;
    BeginFade();
    return *this;
}

MultiTrackAudio& MultiTrackAudio::SyncTracks() {
    if (tracks.empty() || !tracks[currentTrack]->IsLoaded()) return *this;
    SeekTracks(tracks[currentTrack]->Source()->PlayTime());
    for (const AudioHandle& track : tracks) track->Play();
    return *this;
}

MultiTrackAudio& MultiTrackAudio::Pause(bool immediate) {
    if (playState == PlayState::Playing) {
        End(EndAction::Pause, immediate);
    } else if (!tracks.empty()) {
        // If a stop is still fading out, its end becomes a pause instead, and the fade runs on.
        endAction = EndAction::Pause;
    }
    return *this;
}

MultiTrackAudio& MultiTrackAudio::UnPause() {
    if (tracks.empty() || playState == PlayState::Playing) return *this;
    for (const AudioHandle& track : tracks) track->UnPause();
    Resume();
    return *this;
}

MultiTrackAudio& MultiTrackAudio::Play(float delay) {
    if (tracks.empty() || playState == PlayState::Playing) return *this;
    for (const AudioHandle& track : tracks) track->Play(delay);
    Resume();
    return *this;
}

MultiTrackAudio& MultiTrackAudio::Restart(float delay) {
    endAction = EndAction::None;
    if (playState != PlayState::Playing) {
        SeekTracks(0);
        return Play(delay);
    }
    for (const AudioHandle& track : tracks) track->ReStart(delay);
    return *this;
}

MultiTrackAudio& MultiTrackAudio::Stop(bool force) {
    End(EndAction::Stop, force);
    return *this;
}

void MultiTrackAudio::Dispose() {
    for (const AudioHandle& track : std::exchange(tracks, {})) track->DisposeAudio();
    DisposePlayer();
}

void MultiTrackAudio::SetVolume(float volume) {
    options.targetVolume = volume;
    // A running fade reads targetVolume each frame, so the volume is set directly only when none
    // runs.
    if (!tracks.empty() && !fadeTime) tracks[currentTrack]->SetVolume(volume);
}

void MultiTrackAudio::SetMute(bool mute) {
    for (const AudioHandle& track : tracks) track->SetMute(mute);
}

void MultiTrackAudio::BeginFade() {
    fadeTime = 0;
    CrossFade(0); // One that takes no time is over at once.
}

void MultiTrackAudio::CrossFade(float seconds) {
    if (!fadeTime) return;
    *fadeTime += seconds;
    const bool isOver = *fadeTime >= options.fadeDuration;
    // With a target of 0.8, a duration of 2 s and 0.5 s gone, a linear fade gives 0.2 for up and
    // 0.6 for down. A finished fade uses 1, which also avoids 0 / 0 when the duration is 0.
    const float up = FadedVolume(options.fadeOption, 0, options.targetVolume,
                                 isOver ? 1 : *fadeTime / options.fadeDuration);
    const float down = options.targetVolume - up;
    for (int i = 0; i < std::ssize(tracks); ++i) {
        const float volume = tracks[i]->Volume();
        const bool rises = playState == PlayState::Playing && i == currentTrack;
        // Max and min let a volume move only one way: a silent third track stays at 0, and
        // selecting the track already at full volume causes no dip.
        tracks[i]->SetVolume(rises ? std::max(volume, up) : std::min(volume, down));
    }
    if (!isOver) return;
    fadeTime.reset();
    RunEndAction();
}

void MultiTrackAudio::Resume() {
    playState = PlayState::Playing;
    endAction = EndAction::None;
    BeginFade();
}

void MultiTrackAudio::End(EndAction action, bool atOnce) {
    if (tracks.empty()) return;
    playState = PlayState::Stopping;
    endAction = action;
    if (atOnce) {
        RunEndAction();
    } else {
        BeginFade();
    }
}

void MultiTrackAudio::RunEndAction() {
    // Taken out before use, so it is carried out once; after an immediate end, a fade that still
    // runs finds None.
    const EndAction action = std::exchange(endAction, EndAction::None);
    for (const AudioHandle& track : tracks) {
        if (action == EndAction::Pause) track->Pause(true);
        if (action == EndAction::Stop) track->Stop(true, true);
    }
}

void MultiTrackAudio::SeekTracks(float seconds) {
    for (const AudioHandle& track : tracks) {
        if (track->IsLoaded()) track->Source()->SetPlayTime(seconds);
    }
}

} // namespace Zandrel::Orvo
