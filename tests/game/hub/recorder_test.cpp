/*
 * Drives a voice recorder and its echo parts with made-up tones and room noise, and checks states,
 * samples, logs and on-screen levels after a set stretch of simulated time. The fixture picks the
 * fed microphone input first; Listen then builds the scene, runs Init and lets half a second pass,
 * and only after that do most tests speak through Say. The tones go in through Microphone::Feed
 * and come out in the recorder's sample buffer, from which the echo plays. Levels are in decibels
 * with zero at a loudness of 0.1, and a voice must stand 20 above the learnt baseline.
 */
#include "engine/animation/animator.h"
#include "engine/audio/microphone.h"
#include "engine/audio/sound_card.h"
#include "engine/core/error.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "game/common/input/gnotify.h"
#include "game/hub/guides/mic_guide.h"
#include "game/hub/voice/char_echo_activity.h"
#include "support/file_sound_card.h"
#include "support/sound.h"
#include "support/world.h"

namespace {

using namespace Engine;
using namespace Testing;
using namespace Vodevez3::MainScene;
using testing::Contains;
using testing::StartsWith;

class Recorder : public testing::Test {
protected:
    Recorder() { Microphone::SetInput(Microphone::Input::Fed); }

    /// A recorder with these components beside it, which has learnt the quiet room.
    void Listen(const std::string& others = "") {
        // The text of others is spliced in straight after the recorder, still inside the component
        // list, so it must be empty or begin with a comma. Label and Other carry a Text and a
        // Slider for the test of the tuning aids.
        ears =
            Build(R"({"name": "Ears", "components": [{"type": "AudioSource", "playOnEnable": false},
            {"type": "SoundActivityRecorder", "recorder": "Monitor", "dbDropSpeed": 90, "maxDbGate": 5,
             "lingerDuration": 0.3, "recordingSpacing": 0.1})" +
                  others + R"(],
            "children": [{"name": "Monitor", "components": ["AudioSource"]},
                         {"name": "Label", "components": ["Text", "Slider"]},
                         {"name": "Other", "components": ["Text", "Slider"]}]})");
        sar = ears->GetComponent<SoundActivityRecorder>();
        sar->Init();
        RunSeconds(0.5f);
    }

    // The echo plays through the AudioSource on the same object and wants takes of at least one
    // second; shorter ones are dropped. Further components go in behind it, by the same comma
    // rule.
    void ListenWithEcho(const std::string& others = "") {
        Listen(R"(, {"type": "CharEchoActivity", "audSrc": ".", "minAudioLength": 1})" + others);
        echo = ears->GetComponent<CharEchoActivity>();
    }

    // The whole tone is queued at once and time then runs for its length. Without thenWait the
    // take is still open on return; a wait longer than the lingerDuration of 0.3 s lets silence
    // close it.
    static void Say(float seconds, float thenWait = 0) {
        Microphone::Feed(*Tone(300, seconds));
        RunSeconds(seconds + thenWait);
    }

    std::string TextOf(const char* child) {
        return ears->FindChild(child)->GetComponent<Text>()->text;
    }

    Ref<SceneObject> ears;
    Ref<SoundActivityRecorder> sar;
    Ref<CharEchoActivity> echo;
};

TEST_F(Recorder, HearsNothingWithoutInitOrWithoutAMicrophone) {
    sar = Spawn<SoundActivityRecorder>();
    Say(0.5f);
    // Nothing has been measured without Init, so the level stays at its floor of -60 although a
    // tone was fed.
    EXPECT_EQ(sar->GetMaxDB(), -60);

    Microphone::SetInput(Microphone::Input::Absent);
    sar->Init();
    EXPECT_EQ(sar->State, RecordState::Unavailable);
    EXPECT_THAT(Traced(TraceKind::Error), Contains("No Microphone!"));

    // The input is still Absent here, so the length is refused even when there is no device to
    // record from.
    sar->maxRecordingTime = 0.5f;
    EXPECT_THROW(sar->Init(), ArgumentError);
}

// The threshold is the baseline plus 20, capped by maxDbGate. Here the room would ask for -6 + 20
// = 14, the gate cuts that to 5, and BaselineDb reports 5 - 20 = -15.
TEST_F(Recorder, ANoisyRoomRaisesTheThresholdButOnlyUpToTheGate) {
    Microphone::SetRoomNoise(0.05f); // -6 dB: a voice at 5 dB is not 20 above it.
    Listen();
    RunSeconds(3);
    EXPECT_FALSE(sar->IsRecording());
    EXPECT_FLOAT_EQ(sar->BaselineDb(), -15);

    // With the gate at 20 the threshold can reach 14, above a voice of about 5 dB. With the gate
    // at 0 the same voice is 5 over it and starts a take.
    sar->maxDbGate = 20;
    Say(0.5f);
    EXPECT_FALSE(sar->IsRecording());
    sar->maxDbGate = 0;
    Say(0.5f);
    EXPECT_TRUE(sar->IsRecording());
}

TEST_F(Recorder, ADeadMicrophoneDoesNotSinkASettledBaseline) {
    Microphone::SetRoomNoise(0.01f); // -20 dB, with a threshold at 0 dB.
    Listen();
    RunSeconds(3);
    const float settled = sar->BaselineDb();
    EXPECT_NEAR(settled, -20, 1);

    Microphone::SetRoomNoise(0);
    RunSeconds(4);
    // If silence pulled the baseline below -40, the threshold would fall below -20 and the
    // returning room noise would itself start a take.
    EXPECT_GT(sar->BaselineDb(), settled - 5) << "only the fade into silence counts";
    Microphone::SetRoomNoise(0.01f);
    // Each frame is checked for a second, because a false take could begin and end between two
    // distant checks.
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        ASSERT_FALSE(sar->IsRecording()) << "the room itself is not a voice";
    }
}

TEST_F(Recorder, AVoiceAcrossTheLoopsEndIsRecordedWholeAndHigher) {
    Listen();
    Say(2, 1);
    ASSERT_FALSE(sar->IsRecording());
    // This takes the stretch from 0.5 s to 2.0 s in windows of 0.1 s, so a piece lost or doubled
    // where the loop wraps shows up as one weak window. The 300 Hz tone is looked for at 465 Hz,
    // 1.55 times higher. It still fills the stretch up to 2.0 s, whereas plain speeding up would
    // shrink two seconds to about 1.29.
    const auto middle = std::span(sar->RecordedSamples()).subspan(44100 / 2, 44100 * 3 / 2);
    for (size_t at = 0; at < middle.size(); at += 4410) {
        EXPECT_NEAR(Loudness(middle.subspan(at, 4410), 465), 1, 0.15) << at;
    }
}

TEST_F(Recorder, AFullBufferEndsTheRecordingAndIsEchoedToItsEnd) {
    ListenWithEcho();
    sar->maxRecordingTime = 2;
    // Listen has already run Init with the old limit, so the state goes back to Unavailable and
    // Init runs again with the limit of 2 s.
    sar->SetState(RecordState::Unavailable);
    sar->Init();
    // The voice is as long as the buffer and no silence follows, so only the full buffer can have
    // ended this take.
    Say(2);
    EXPECT_THAT(Traced(TraceKind::Log), Contains("force end sound recording."));
    EXPECT_TRUE(echo->IsEchoing);
    RunSeconds(2.1f);
    EXPECT_FALSE(echo->IsEchoing);
    EXPECT_NE(sar->State, RecordState::Echoing);
}

TEST_F(Recorder, AShortSoundIsNotEchoedAndAStoppedEchoFreesTheRecorder) {
    ListenWithEcho();
    // The tone is long enough to open a take, but 0.02 s plus 0.3 s of lingering stays under the
    // one second that the echo asks for. The log is checked before the longer voice below, which
    // does get echoed.
    Say(0.02f, 1.5f);
    EXPECT_THAT(Traced(TraceKind::Log), Contains("sound recording started."));
    EXPECT_THAT(Traced(TraceKind::Log), testing::Not(Contains("play echo")));

    // The take closes about 0.3 s into the wait, so the echo of more than a second is still
    // playing when it is stopped.
    Say(1, 1);
    ASSERT_EQ(sar->State, RecordState::Echoing);
    echo->StopEchoing();
    RunFrames(1);
    EXPECT_EQ(sar->State, RecordState::Standby);
}

TEST_F(Recorder, AnEchoHoldsTheTakeAloneAndNotTheRoomForAWholeMinute) {
    ListenWithEcho();
    Say(1.5f, 0.5f);
    ASSERT_TRUE(echo->IsEchoing);
    const auto clip = ears->GetComponent<AudioSource>()->Clip();
    ASSERT_TRUE(clip);
    // The clip must be cut to the samples in use; the whole buffer would be 60 * 44100 = 2646000
    // samples, nearly all of them silence.
    EXPECT_EQ(clip->SampleCount(), sar->CurrentRecordedSampleIndex());
}

TEST_F(Recorder, AMicrophoneThatGoesAwayMidSentenceEndsItAndTheNextInitLooksAgain) {
    ListenWithEcho();
    Microphone::Feed(*Tone(300, 3));
    RunSeconds(1.5f);
    ASSERT_TRUE(sar->IsRecording());
    Microphone::SetInput(Microphone::Input::Absent); // Unplugged: nothing more is heard.
    // Two frames are far shorter than the 0.3 s of lingering, so it is the loss of the microphone
    // that ends the take and not a pause. The tone was fed for 3 s and is only half played.
    RunFrames(2);
    EXPECT_FALSE(sar->IsRecording());
    EXPECT_TRUE(echo->IsEchoing); // What it heard so far, as after any pause.
    RunSeconds(2);
    EXPECT_EQ(sar->State, RecordState::Standby);

    Microphone::SetInput(Microphone::Input::Fed); // Plugged in again.
    sar->SetState(RecordState::Unavailable);
    sar->Init();
    EXPECT_EQ(sar->State, RecordState::Standby);
    Say(0.5f);
    EXPECT_TRUE(sar->IsRecording());
}

TEST_F(Recorder, HoldsAWholeMinuteFromInitThroughEveryTakeAndLetsItGoWithTheMicrophone) {
    Listen();
    // Held by reference, so the later checks see the recorder's own vector, and a changed data
    // pointer would mean that it was allocated anew.
    const std::vector<float>& recording = sar->RecordedSamples();
    ASSERT_EQ(recording.size(), 60 * 44100);
    const float* const block = recording.data();
    Say(1, 1);
    ASSERT_THAT(Traced(TraceKind::Log), Contains("sound recording started."));
    EXPECT_EQ(recording.data(), block) << "it grew, and was copied, during the take";
    sar->SetState(RecordState::Unavailable); // As the microphone guide does between its lines.
    sar->Init();
    EXPECT_EQ(recording.data(), block);

    sar->Release();
    // Capacity rather than size is checked, since clearing a vector empties it but keeps its
    // memory. After this the old block pointer is no longer compared.
    EXPECT_EQ(recording.capacity(), 0);
    EXPECT_FALSE(Microphone::IsRecording());
    EXPECT_EQ(sar->State, RecordState::Unavailable);
    sar->Init();
    EXPECT_EQ(sar->State, RecordState::Standby);
    EXPECT_EQ(recording.size(), 60 * 44100);
    Say(0.5f);
    EXPECT_TRUE(sar->IsRecording());
}

TEST_F(FileSoundCard, ATakeEndsWhenTheMicrophonesConnectionDrops) {
    std::vector<float> shout = ToneSamples(300, 20);
    for (float& sample : shout) sample /= kToneLevel; // Loud enough before the room is known.
    ASSERT_TRUE(PlugIn(shout));
    Microphone::SetInput(Microphone::Input::Device);
    // The recorder listens through its own object here, and the input was switched to Device, with
    // the sound file plugged in beforehand, so that Init opens the file sound card.
    const auto sar = Build(R"({"components": [{"type": "AudioSource", "playOnEnable": false},
        {"type": "SoundActivityRecorder", "recorder": ".", "dbDropSpeed": 90, "lingerDuration": 0.3}]})")
                         ->GetComponent<SoundActivityRecorder>();
    sar->Init();
    ASSERT_TRUE(RunUntil([&] { return sar->IsRecording(); }, 5));
    // Again two frames are too few for the lingering to run out. The open count shows that the
    // capture itself is closed as well, not just the take.
    StopTheSoundServer();
    RunFrames(2);
    EXPECT_FALSE(sar->IsRecording());
    EXPECT_EQ(SoundCapture::OpenCount(), 0);
}

TEST_F(Recorder, RunsOnlyInListedStatesAndNeverWhileSwitchedOff) {
    // Only Base.idle is on the list of states in which recorder and echo may run, and a fade of 0
    // makes each change of state immediate.
    ListenWithEcho(
        R"(, {"type": "Animator", "graph": {"fade": 0, "states": {"idle": {}, "busy": {}}}},
        {"type": "CharRecordInterupt", "recorder": ".", "echoer": ".", "ignoreStateFullPaths": ["Base.idle"]})");
    const auto isOnIn = [this](const char* state) {
        ears->GetComponent<Animator>()->Play(state);
        RunFrames(2);
        return sar->IsEnabled() && echo->IsEnabled();
    };
    const auto set = [](const char* value) {
        Vodevez3::Common::GNotify::Player().Send("recording_setting", {}, value);
    };
    // No wait follows, so a take is open when the state changes, and switching off has to end it.
    Say(0.5f);
    EXPECT_FALSE(isOnIn("busy"));
    EXPECT_FALSE(sar->IsRecording());
    EXPECT_TRUE(isOnIn("idle"));

    set("off");
    // The player's setting outranks the list: while it is off, even the listed idle state leaves
    // both components disabled.
    EXPECT_FALSE(isOnIn("busy"));
    EXPECT_FALSE(isOnIn("idle"));
    set("on");
    EXPECT_TRUE(isOnIn("idle"));
}

TEST_F(Recorder, TheOlderEchoSwitchesTheRecorderOffUntilAfterItsDelay) {
    Listen(R"(, {"type": "VoiceEcho", "sar": ".", "minAudioLength": 0.5, "reactivateDelay": 1})");
    Say(1, 1);
    // The two stretches of 0.2 s are added up, so one that catches little of the echo can be made
    // good by the other.
    EXPECT_GT(Hear(465, 0.2f) + Hear(465, 0.2f), 0.5f);
    RunSeconds(1.7f);
    // The source has already fallen silent while the recorder is still off, which is the
    // reactivateDelay at work; 0.8 s later it is on again.
    EXPECT_FALSE(ears->GetComponent<AudioSource>()->IsPlaying());
    EXPECT_FALSE(sar->IsEnabled());
    RunSeconds(0.8f);
    EXPECT_TRUE(sar->IsEnabled());
}

TEST_F(Recorder, TuningAidsShowTheLevelsAndSetThePromptVolume) {
    Listen(
        R"(, {"type": "SoundRecordingIndicatorSlider", "sar": ".", "textInd": "Label", "baselineInd": "Other", "slider": "Label"},
        {"type": "RecordSettingPanel", "thresholdSlider": "Label", "volumeSlider": "Other", "volumeText": "Other"})");
    // The texts are read before the slider moves, because Other is also the volumeText of the
    // settings panel. The tolerances allow for levels that shift between frames.
    EXPECT_NEAR(std::stof(TextOf("Other")), sar->BaselineDb(), 0.5);
    EXPECT_NEAR(std::stof(TextOf("Label")), sar->CurrentDB(), 2);
    ears->FindChild("Other")->GetComponent<Slider>()->SetValue(0.25f);
    EXPECT_EQ(UserGuideMicController::volume, 0.25f);
}

TEST_F(Recorder, TheStandAloneMeterReadsATonesLevel) {
    const auto meter =
        Build(R"({"components": ["AudioSource", "Text", {"type": "DbDetect", "text": "."}]})");
    Microphone::Feed(*Tone(300, 1));
    RunSeconds(0.5f);
    // The meter needs neither a recorder nor Init. Only the start of the text is compared, which
    // leaves its last digits free.
    EXPECT_THAT(meter->GetComponent<Text>()->text, StartsWith("cur: 4.9"));
}

} // namespace
