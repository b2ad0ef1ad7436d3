/*
 * Plays generated tones through a channel and judges the players by what can be heard: most
 * expectations compare the measured loudness of 300, 600 and 900 Hz with the mix that should sound
 * at that moment. Listening and running frames both move time on, so the order of those calls is
 * the timeline of a test. A player's handle turns false once the player is gone; together with the
 * list of audio sources this shows that nothing is left behind.
 */
#include "framework/audio/players/audio_sequence.h"
#include "framework/audio/players/audio_tempo.h"
#include "framework/audio/players/multi_track_audio.h"
#include "framework/audio/tone_channel.h"

namespace Zandrel::Orvo {
namespace {

using namespace Testing;
using Engine::AudioSource;
using Engine::TraceKind;
using testing::ElementsAre;
using testing::IsEmpty;
using Keys = AudioChannel::Keys;
using enum TempoTriggerMode;

using Sequence = ToneChannel;
using MultiTrack = ToneChannel;

TEST_F(Sequence, PlaysOnPastMissingAndVeryShortClips) {
    const auto sequence = channel->PlaySequence(Keys{"300:0.5", "no clip", "900:0.01", "600:0.5"});
    sequence->RestartSequence(); // Too early.
    // The first tone still sounds 0.2 s in, and 0.4 s later the 600 Hz one does: the key without a
    // clip and the clip of 0.01 s do not hold up the sequence.
    EXPECT_THAT(HeardAfter(0.2f), Are(1, 0));
    EXPECT_THAT(HeardAfter(0.4f), Are(0, 1));
    sequence->RestartSequence();
    EXPECT_THAT(Heard(), Are(1, 0));
    RunSeconds(1);
    EXPECT_FALSE(sequence);
    EXPECT_THAT(AudioSource::All(), IsEmpty());
    EXPECT_THAT(Traced(TraceKind::Error), testing::Contains("无法加载及播放: no clip"));
}

TEST_F(Sequence, WaitsForItsClipsAndCanSkipToTheLast) {
    loader->isAsync = true;
    const auto sequence = channel->PlaySequence(Keys{"300", "600", "900"});
    // 600 is also the second key of the sequence. This player is disposed before its clip arrives,
    // so the late delivery must not make it sound.
    const auto dropped = channel->PlaySequence(Keys{"600"});
    EXPECT_THAT(Heard(), Are(0, 0));
    dropped->Dispose();
    loader->Deliver();
    EXPECT_THAT(Heard(), Are(1, 0));
    sequence->StopSequence(AudioSequence::StopStrategy::PlayLastSound);
    EXPECT_THAT(Heard(), Are(0, 0, 1));
    // With the last clip already playing there is nothing to skip to, so the same call now ends
    // the sequence and releases its source.
    sequence->StopSequence(AudioSequence::StopStrategy::PlayLastSound);
    EXPECT_THAT(Heard(), Are(0, 0, 0));
    EXPECT_FALSE(sequence);
    EXPECT_THAT(AudioSource::All(), IsEmpty());
}

class Tempo : public ToneChannel {
protected:
    Engine::Ref<AudioTempo> Follow(const std::string& key, float bpm, int meter,
                                   TempoTriggerMode mode) {
        // Every player started here appends to the same list, so beats of several players cannot
        // be told apart.
        return channel->PlayWithTempo(AudioPlayOptions{key, true, Mode::Multiple}, bpm,
                                      Engine::Unowned([this](int beat) { fired.push_back(beat); }),
                                      meter, mode);
    }

    std::vector<int> FiredWithin(float seconds) {
        RunSeconds(seconds);
        return std::exchange(fired, {});
    }

    std::vector<int> fired;
};

TEST_F(Tempo, FiresJustAfterEachBeatAlsoAfterTheLoop) {
    // A tempo of 0 or a meter of 0 must yield no beats: these two share the list with the third
    // player, whose beats alone are expected.
    Follow("300", 0, 4, EveryBeat);
    Follow("300", 120, 0, EveryBar);
    const auto tempo = Follow("300", 120, 4, EveryBeat);
    // At 120 bpm a beat lasts 0.5 s, yet beat 1 is still missing at 0.55 s and is there by 0.6 s.
    // The clip of 2 s holds four beats, so after 3 the count returns to 0.
    EXPECT_THAT(FiredWithin(0.55f), ElementsAre(0));
    EXPECT_THAT(FiredWithin(0.05f), ElementsAre(1));
    EXPECT_THAT(FiredWithin(2), ElementsAre(2, 3, 0, 1));
    tempo->Stop();
    RunFrames(2);
    EXPECT_FALSE(tempo);
}

TEST_F(Tempo, GoesToABeatOrABarWithinTheClip) {
    const auto tempo = Follow("300:10", 120, 4, EveryBar);
    const auto source = tempo->CurrentData()->Source();
    // Beat 8 lies at 8 * 0.5 = 4 s, and the jump lands 0.01 s before it so that it still fires.
    // This player triggers on bars, hence 8 / 4 = 2 is reported.
    tempo->GoTo(8, EveryBeat);
    EXPECT_NEAR(source->PlayTime(), 3.99f, 0.001f);
    EXPECT_THAT(FiredWithin(0.2f), ElementsAre(2));
    tempo->GoTo(1, EveryBar);
    EXPECT_NEAR(source->PlayTime(), 1.99f, 0.001f);
    EXPECT_THAT(FiredWithin(0.2f), ElementsAre(1));
    // Bar 99 would lie at 198 s; the jump is held 0.01 s before the end of the 10 s clip.
    tempo->GoTo(99, EveryBar);
    EXPECT_NEAR(source->PlayTime(), 9.99f, 0.001f);
}

TEST_F(MultiTrack, CrossFadesBetweenTracksThatStayInStep) {
    const auto set = channel->StartMultiTrack(Keys{"300", "600", "no clip"});
    EXPECT_THAT(HeardAfter(0.5f), Are(0.5f, 0));
    RunSeconds(0.6f);
    // There is no track 7, so that call leaves the fade to track 1 running and still returns the
    // set for chaining.
    set->SwitchTrack(1).SwitchTrack(7).SyncTracks();
    EXPECT_THAT(HeardAfter(0.5f), Are(0.5f, 0.5f));
    RunSeconds(0.6f);
    set->Pause();
    EXPECT_THAT(HeardAfter(0.5f), Are(0, 0.5f));
    RunSeconds(0.6f);
    const auto source = channel->GetAudio("600")->Source();
    EXPECT_TRUE(source->IsPaused());
    EXPECT_EQ(source->PlaySample(), channel->GetAudio("300")->Source()->PlaySample());
    set->Restart();
    EXPECT_THAT(HeardAfter(0.5f), Are(0, 0.5f));
    // HeardAfter listens until two frames past 0.5 s, hence 0.53: a restart plays from the
    // beginning and does not resume where the pause stopped.
    EXPECT_NEAR(source->PlayTime(), 0.53f, 0.01f);
    set->Dispose();
    EXPECT_THAT(AudioSource::All(), IsEmpty());
}

TEST_F(MultiTrack, WithoutAFadeSwitchesAndStopsAtOnce) {
    const auto set = channel->StartMultiTrack(Keys{"300", "600"}, {0.7f, 1, 0});
    EXPECT_THAT(Heard(), Are(0, 0.7f));
    set->SwitchTrack(0);
    EXPECT_THAT(Heard(), Are(0.7f, 0));
    set->Stop();
    EXPECT_FALSE(channel->GetAudio("300")->IsPlaying());
    RunFrames(5);
    // A stopped set keeps its tracks, its volume and the chosen track, so Play brings back track 0
    // at 0.7.
    set->Play();
    EXPECT_THAT(Heard(), Are(0.7f, 0));
}

} // namespace
} // namespace Zandrel::Orvo
