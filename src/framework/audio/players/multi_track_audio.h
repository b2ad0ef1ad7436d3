/// Plays several clips in step, one audible at a time, and cross-fades between them. Until its
/// keys are loaded, and once it is disposed, it has no tracks and its controls do nothing.
#pragma once

#include "framework/audio/players/pre_warmed_player.h"

namespace Zandrel::Orvo {

class MultiTrackAudio : public PreWarmedPlayer {
public:
    enum class PlayState { NotPlaying, Playing, Stopping };

    /// The tracks' own fades are dropped.
    MultiTrackAudio& SetData(ChannelHandle newChannel, AudioChannel::OptionsList playOptionsList,
                             MultiTrackAudioOptions newOptions = {});

    /// An index that is no track is ignored.
    MultiTrackAudio& SwitchTrack(int trackIndex);
    /// Puts every track at the audible one's position.
    MultiTrackAudio& SyncTracks();
    MultiTrackAudio& Pause(bool immediate = false);
    MultiTrackAudio& UnPause();
    MultiTrackAudio& Play(float delay = 0);
    MultiTrackAudio& Restart(float delay = 0);
    MultiTrackAudio& Stop(bool force = false);
    void Dispose();

    /// The audible track's.
    float Volume() const { return tracks.empty() ? 0 : tracks[currentTrack]->Volume(); }
    void SetVolume(float volume);
    bool Mute() const { return !tracks.empty() && tracks.front()->Mute(); }
    void SetMute(bool mute);

private:
    /// What is done to every track when the running cross-fade ends.
    enum class EndAction { None, Pause, Stop };

    void OnLoaded() override;
    void OnFrame() override { CrossFade(Engine::Time::Delta()); }
    void BeginFade();
    void CrossFade(float seconds);
    void Resume();
    void End(EndAction action, bool atOnce);
    void RunEndAction();
    void SeekTracks(float seconds);

    std::vector<AudioHandle> tracks;
    MultiTrackAudioOptions options;
    EndAction endAction = EndAction::None;
    /// How long the cross-fade has run; nothing when none is running.
    std::optional<float> fadeTime;
    int currentTrack = 0;
    PlayState playState = PlayState::NotPlaying;
};

} // namespace Zandrel::Orvo
