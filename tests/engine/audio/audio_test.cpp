/*
 * Plays generated tones and short sound files through the mixer and measures what comes out,
 * instead of looking at the state of the sources. Most tests set up a source, let some time pass
 * by listening or running frames, and compare the loudness of one frequency with the expected
 * value. Listening moves the mixer on, so the order and length of the listening steps decide where
 * in a clip the next check falls. The later tests cover the reading, writing and storing of
 * samples, and a microphone that is fed by hand.
 */
#include "engine/audio/audio_source.h"
#include "engine/audio/microphone.h"
#include "engine/audio/mixer.h"
#include "engine/audio/waveform.h"
#include "engine/core/files.h"
#include "support/sound.h"
#include "support/world.h"

namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

// The leeway for a measured loudness, where an unchanged tone counts as 1.
constexpr float kClose = 0.03f;

// The source is given its clip but not started, so a test can change its settings before the first
// sample.
Ref<AudioSource> SourceOf(std::shared_ptr<AudioClip> clip) {
    const auto source = Spawn<AudioSource>();
    source->SetClip(std::move(clip));
    return source;
}

// Root mean square, the strength of a signal whatever its frequency: 1, -1, 0, 0 gives the root of
// 2 / 4, about 0.707. The samples must not be empty, or this divides zero by zero.
float Rms(std::span<const float> samples) {
    float sum = 0;
    for (const float sample : samples) sum += sample * sample;
    return std::sqrt(sum / static_cast<float>(samples.size()));
}

TEST(AudioSource, IsHeardWithItsVolumePitchAndMuteWhateverTheTimeScale) {
    Time::SetScale(0);
    const auto source = SourceOf(Tone(300, 2, 24000));
    source->Play();
    EXPECT_NEAR(Hear(300), 1, kClose);
    source->SetVolume(0.5f);
    RunFrames(1); // A change of volume glides over one frame, or it would click.
    EXPECT_NEAR(Hear(300), 0.5f, kClose);
    source->SetPitch(2);
    // Twice the pitch turns the 300 Hz tone into one of 600 Hz.
    EXPECT_NEAR(Hear(600), 0.5f, kClose);
    source->SetMuted(true);
    RunFrames(1);
    EXPECT_NEAR(Hear(600), 0, kClose);
    // Counts the place in the clip and not the time listened: at pitch 2 the clip is used up twice
    // as fast as it is heard.
    EXPECT_NEAR(source->PlayTime(), 0.35f, 0.001f);
    EXPECT_THAT(Traced(TraceKind::Sound), ElementsAre("tone"));
}

TEST(AudioSource, PlaysDuringItsDelayAndRewindsAtTheEnd) {
    const auto source = SourceOf(Tone(300, 0.5f));
    source->PlayScheduled(Mixer::Now() + 0.5);
    EXPECT_EQ(Rms(Listen(0.5f)), 0);
    // A source that waits for its start already counts as playing, though it stays at sample 0 and
    // no sound has been traced.
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->PlaySample(), 0);
    EXPECT_THAT(Traced(TraceKind::Sound), testing::IsEmpty());
    EXPECT_NEAR(Hear(300, 0.5f), 1, kClose);
    RunFrames(1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->PlaySample(), 0);
    EXPECT_THAT(Traced(TraceKind::Sound), ElementsAre("tone"));
}

TEST(AudioSource, PausesResumesAndRestarts) {
    const auto source = SourceOf(Tone(300, 1));
    source->Play();
    Listen(0.25f);
    source->Pause();
    EXPECT_NEAR(Hear(300, 0.25f), 0, kClose);
    source->UnPause();
    EXPECT_NEAR(Hear(300, 0.25f), 1, kClose);
    // A quarter of a second before the pause and one after it. The paused quarter does not count.
    EXPECT_NEAR(source->PlayTime(), 0.5f, 0.001f);
    source->Play();
    EXPECT_EQ(source->PlayTime(), 0);
}

TEST(AudioSource, LoopsWithoutASeamUntilToldNotTo) {
    const auto source = SourceOf(Tone(300, 0.1f));
    source->SetLooping(true);
    source->Play();
    // The clip holds 30 whole cycles, so its end meets its start in phase. Over 30 rounds a gap at
    // the seam would lower the loudness, hence the narrower leeway.
    EXPECT_NEAR(Hear(300, 3), 1, 0.01f);
    source->SetLooping(false);
    // Longer than the clip, so whatever was left of the current round has run out.
    Listen(0.15f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Rms(Listen(0.1f)), 0);
}

TEST(AudioSource, InASceneFilePlaysWhileEnabled) {
    const auto source = Build(R"({"components": [
        {"type": "AudioSource", "clip": "engine/short_tone.ogg", "loop": true, "volume": 0.5}]})")
                            ->GetComponent<AudioSource>();
    EXPECT_NEAR(Hear(480, 0.25f), 0.5f, kClose);
    source->Owner()->SetActive(false);
    // Play on an inactive source is not heard, but the source is still listed, and it sounds once
    // its owner is active again.
    source->Play();
    EXPECT_NEAR(Hear(480), 0, kClose);
    EXPECT_THAT(AudioSource::All(), ElementsAre(source));
    source->Owner()->SetActive(true);
    EXPECT_NEAR(Hear(480, 0.25f), 0.5f, kClose);
    Destroy(source->Owner());
    RunFrames(1);
    EXPECT_NEAR(Hear(480), 0, kClose);
}

TEST(AudioSource, SpatialSoundComesFromItsSideAndFadesWithDistance) {
    // The listener is turned half round, so a source at positive x is on its left.
    Spawn<AudioListener>()->Owner()->SetEuler({0, 180, 0});
    const auto source = SourceOf(Tone(300, 2));
    source->SetSpatial({.spatialBlend = 1, .dopplerLevel = 0});
    source->Owner()->SetPosition({1, 0, 0});
    source->Play();
    const float near = Hear(300, 0.25f);
    float leftOverRight = 0;
    // The output is interleaved, left before right, so the loop goes in steps of two.
    for (std::size_t i = 0; i < Mixer::Output().size(); i += 2) {
        leftOverRight += std::abs(Mixer::Output()[i]) - std::abs(Mixer::Output()[i + 1]);
    }
    EXPECT_GT(leftOverRight, 100);
    source->Owner()->SetPosition({4, 0, 0});
    // At the default settings loudness falls with the inverse of the distance: 4 away gives a
    // quarter of what 1 away gave.
    EXPECT_NEAR(Hear(300, 0.25f) / near, 0.25f, kClose);
}

/// The loudness of one frequency on each side of what was last heard.
std::array<float, 2> Sides(float hertz) {
    std::array<std::vector<float>, 2> sides;
    for (std::size_t i = 0; i < Mixer::Output().size(); ++i) {
        // Even places are left and odd ones right. Dividing by the master gain makes a full tone
        // count as 1 again.
        sides[i % 2].push_back(Mixer::Output()[i] / Mixer::kMasterGain);
    }
    return {Loudness(sides[0], hertz), Loudness(sides[1], hertz)};
}

TEST(AudioSource, PlacedSoundIsPannedAndFadedAsItsSettingsSay) {
    // Custom without a curve leaves loudness alone at any distance, so these cases show the
    // panning by itself.
    constexpr SpatialSettings kEverywhere{
        .spatialBlend = 1, .dopplerLevel = 0, .rollOff = RollOff::Custom};
    constexpr SpatialSettings kFading{.spatialBlend = 1, .dopplerLevel = 0};
    constexpr SpatialSettings kLinear{.spatialBlend = 1,
                                      .dopplerLevel = 0,
                                      .rollOff = RollOff::Linear,
                                      .minDistance = 1,
                                      .maxDistance = 5};
    struct Case {
        SpatialSettings settings;
        glm::vec3 place;
        float left, right;
    };
    // Straight ahead gives 0.596 a side, and fading scales that. At distance 3 it is a third,
    // 0.199. With distances 2 to 10, a source at 20 is held at 10: 2 / 10 of it is 0.119. The
    // linear case at 3 is halfway from 1 to 5 and gives 0.298, and beyond 5 it is silent.
    const Case cases[] = {
        {kEverywhere, {0, 0, 2}, 0.596f, 0.596f},
        // Ahead, the pair of speakers is widened: a third of the way round is all on one side.
        {kEverywhere, {1, 0, 1.732f}, 0.214f, 0.921f},
        {kEverywhere, {1.732f, 0, 1}, 0, 1},
        {kEverywhere, {-2, 0, 0}, 1, 0},
        {kEverywhere, {0, 0, -2}, 0.404f, 0.404f},
        {kEverywhere, {1, 0, -1}, 0.079f, 0.786f},
        {kEverywhere, {0, 2, 0}, 0.5f, 0.5f},
        {{.spatialBlend = 1, .dopplerLevel = 0, .spread = 180, .rollOff = RollOff::Custom},
         {2, 0, 0},
         0.306f,
         0.919f},
        {{.spatialBlend = 1, .dopplerLevel = 0, .spread = 90, .rollOff = RollOff::Custom},
         {0, 0, 2},
         0.650f,
         0.650f},
        {kFading, {0, 0, 0.5f}, 0.596f, 0.596f},
        {kFading, {0, 0, 3}, 0.199f, 0.199f},
        {{.spatialBlend = 0.5f, .dopplerLevel = 0}, {0, 0, 3}, 0.298f, 0.298f},
        {{.spatialBlend = 1, .dopplerLevel = 0, .minDistance = 2, .maxDistance = 10},
         {0, 0, 20},
         0.119f,
         0.119f},
        {kLinear, {0, 0, 3}, 0.298f, 0.298f},
        {kLinear, {0, 0, 9}, 0, 0},
        {{.spatialBlend = 1, .dopplerLevel = 0, .minDistance = 3, .maxDistance = 1},
         {0, 0, 2},
         0.596f,
         0.596f},
    };
    const auto source = SourceOf(Tone(300, 1));
    // The cases take longer together than the one-second clip lasts.
    source->SetLooping(true);
    for (const Case& each : cases) {
        source->SetSpatial(each.settings);
        source->Owner()->SetPosition(each.place);
        if (!source->IsPlaying()) source->Play();
        // Lets the change from the case before glide out. The sides are then measured on the
        // second stretch.
        Listen(0.1f);
        Listen(0.2f);
        const auto [left, right] = Sides(300);
        EXPECT_NEAR(left, each.left, 0.01f)
            << each.place.x << " " << each.place.y << " " << each.place.z;
        EXPECT_NEAR(right, each.right, 0.01f)
            << each.place.x << " " << each.place.y << " " << each.place.z;
    }
}

TEST(AudioSource, StereoKeepsItsSidesUnlessPlaced) {
    const std::vector<float> left = ToneSamples(300, 1), right = ToneSamples(420, 1);
    std::vector<float> stereo;
    for (std::size_t i = 0; i < left.size(); ++i) stereo.insert(stereo.end(), {left[i], right[i]});
    const auto source = SourceOf(AudioClip::FromSamples("pair", stereo, 2, 44100));
    source->Play();
    Listen(0.2f);
    EXPECT_THAT(Sides(300), testing::Pointwise(testing::FloatNear(kClose), {1.0f, 0.0f}));
    EXPECT_THAT(Sides(420), testing::Pointwise(testing::FloatNear(kClose), {0.0f, 1.0f}));

    source->SetSpatial({.spatialBlend = 1, .dopplerLevel = 0, .rollOff = RollOff::Custom});
    source->Owner()->SetPosition({2, 0, 0});
    Listen(0.2f);
    // The source is on the right, so the left falls silent. The two channels are mixed to one at
    // half strength each, which is why both tones give 0.5.
    EXPECT_THAT(Sides(300), testing::Pointwise(testing::FloatNear(kClose), {0.0f, 0.5f}));
    EXPECT_THAT(Sides(420), testing::Pointwise(testing::FloatNear(kClose), {0.0f, 0.5f}));
}

TEST(AudioSource, SoundComingNearerIsHigherAsFarAsItsDopplerLevelSays) {
    const auto pitchHeard = [](float level, float speed) {
        const auto source = SourceOf(Tone(1000, 1));
        source->SetSpatial({.spatialBlend = 1, .dopplerLevel = level, .rollOff = RollOff::Custom});
        source->Owner()->SetPosition({0, 0, 50});
        source->Play();
        Listen(kFrame);
        std::vector<float> heard;
        for (int frame = 0; frame < 24; ++frame) {
            source->Owner()->SetPosition(source->Owner()->Position() - glm::vec3(0, 0, speed / 60));
            const auto step = Listen(kFrame);
            // The first moving frame is left out, so the pitch is measured once the movement is
            // under way.
            if (frame > 0) heard.insert(heard.end(), step.begin(), step.end());
        }
        int crossings = 0;
        // Counts changes of sign. A cycle has two, so half the count over the time heard is the
        // frequency.
        for (std::size_t i = 1; i < heard.size(); ++i)
            crossings += (heard[i - 1] < 0) != (heard[i] < 0);
        Destroy(source->Owner());
        return static_cast<float>(crossings) / 2 * Mixer::kOutputRate /
               static_cast<float>(heard.size());
    };
    // The values fit a speed of sound of 343: at level 0.5 a speed of 40 counts as 20, and 1000 *
    // 343 / (343 - 20) is 1061.9. Going away at level 1 gives 1000 * 343 / 383, or 895.6.
    EXPECT_NEAR(pitchHeard(1, 40), 1131.9f, 3);
    EXPECT_NEAR(pitchHeard(1, -40), 895.6f, 3);
    EXPECT_NEAR(pitchHeard(0.5f, 40), 1061.9f, 3);
    EXPECT_NEAR(pitchHeard(0, 40), 1000, 3);
}

TEST(Mixer, SilentModeKeepsTheSameTimeAsLoopback) {
    const auto positions = [](Mixer::Mode mode) {
        Mixer::SetMode(mode);
        const auto source = SourceOf(Tone(300, 0.4f, 22050));
        source->SetPitch(1.3f);
        source->PlayDelayed(0.11f);
        std::vector<int> seen;
        // Notes the position once a frame until the source ends, so the two modes must agree on
        // the length of the delay and of the sound as well.
        for (; source->IsPlaying(); RunFrames(1)) seen.push_back(source->PlaySample());
        return seen;
    };
    const auto silent = positions(Mixer::Mode::Silent);
    EXPECT_THAT(Mixer::Output(), testing::IsEmpty());
    EXPECT_EQ(positions(Mixer::Mode::Loopback), silent);

    const std::string path = TempFolder() + "/out.wav";
    ASSERT_TRUE(Mixer::SaveOutput(path));
    const auto saved = Waveform::FromFile(*ReadFile(path));
    // One entry was noted for each frame, and a frame of 1/60 s at 44100 Hz is 735 samples.
    EXPECT_EQ(saved->Frames(), std::ssize(silent) * 735);
    EXPECT_NEAR(Rms(saved->Samples()), Rms(Mixer::Output()), 0.001f);
}

TEST(Mixer, APileOfSoundsIsTurnedDownRatherThanClipped) {
    for (int i = 0; i < 24; ++i) SourceOf(Tone(300, 1))->Play();
    const std::vector<float> heard = Listen(0.5f);
    EXPECT_LE(std::ranges::max(Mixer::Output()), 1);
    EXPECT_GT(Loudness(heard, 300), 4);
    // Clipping flattens both halves of a wave alike, which adds odd overtones. The first of them
    // is three times 300 Hz.
    EXPECT_LT(Loudness(heard, 900), 0.02f * Loudness(heard, 300)) << "the overtone of clipping";
}

TEST(AudioClip, MusicIsStreamedAndCanBeEnteredAnywhere) {
    const auto music = Assets::Load<AudioClip>("engine/long_tone.ogg");
    EXPECT_EQ(music->Length(), 12);
    const auto source = SourceOf(music);
    source->SetLooping(true);
    source->SetPlayTime(11.5f);
    source->Play();
    EXPECT_NEAR(Hear(600, 0.45f), 1, 0.1f);
    // Listening has reached 11.95 of 12 seconds. This step crosses the end to 0.05 into the next
    // round, where the music has its 300 Hz opening.
    Listen(0.1f);
    EXPECT_NEAR(Hear(300, 0.45f), 1, 0.1f);
    EXPECT_TRUE(music->GetWaveform()->IsStreamed());
}

TEST(AudioClip, DecodedFileHeardInPartIsReadWholeAndCanBeRewritten) {
    const auto clip = AudioClip::Load(AssetFile{"engine/short_tone.ogg"});
    const auto source = SourceOf(clip);
    source->Play();
    EXPECT_NEAR(Hear(480, 0.1f), 1, kClose);
    std::vector<float> samples(clip->SampleCount());
    // Just the first tenth of a second was played so far, so the tone in the last half shows that
    // the whole file is decoded here.
    clip->GetData(samples);
    const auto lastHalf = std::span(samples).last(samples.size() / 2);
    EXPECT_NEAR(Loudness(lastHalf, 480, clip->Frequency()), 1, kClose);

    std::ranges::fill(lastHalf, 0.0f);
    clip->SetData(samples);
    source->Play();
    EXPECT_NEAR(Hear(480, 0.2f), 1, kClose);
    // Steps over the middle of the clip, where the tone now gives way to silence.
    Listen(0.05f);
    EXPECT_NEAR(Hear(480, 0.2f), 0, kClose);
}

TEST(Mixer, ClipsThatForgetTheirSamplesPlayAsBefore) {
    const auto quiet = SourceOf(AudioClip::Load(AssetFile{"engine/short_tone.ogg"}));
    const auto playing = SourceOf(Tone(300, 1));
    quiet->Play();
    EXPECT_NEAR(Hear(480, 0.25f), 1, kClose);
    quiet->Stop();
    playing->Play();
    EXPECT_NEAR(Hear(300, 0.2f), 1, kClose);
    // One clip comes from a file and is stopped, the other was made from samples and is playing.
    // The second must go on without a break and the first must play again.
    Mixer::ForgetDecoded();
    EXPECT_NEAR(Hear(300, 0.2f), 1, kClose);
    quiet->Play();
    EXPECT_NEAR(Hear(480, 0.25f), 1, kClose);
}

TEST(Waveform, SixteenBitSamplesAreRoundedAndBounded) {
    // One step of a 16-bit sample. Anything under half a step rounds to 0, and 1 would be 32768,
    // one too many, so it is held at 32767.
    constexpr float kStep = 1.0f / 32768;
    const std::pair<float, int16_t> cases[] = {
        {0, 0},       {0.4f * kStep, 0}, {0.6f * kStep, 1}, {-0.6f * kStep, -1}, {0.5f, 16384},
        {-1, -32768}, {1, 32767},        {3, 32767},        {-3, -32768},        {NAN, 0},
    };
    std::vector<float> samples;
    for (const auto& [sample, pcm] : cases) {
        EXPECT_EQ(ToPcm16(sample), pcm) << sample;
        samples.push_back(sample);
    }
    const auto saved = Waveform::FromFile(EncodeWav(samples, 1, 8000));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(saved->Samples()[i], FromPcm16(cases[i].second)) << cases[i].first;
    }
}

TEST(AudioClip, SampleAccessWrapsRound) {
    const auto clip = AudioClip::Create("ring", 3, 2, 8000);
    // Offsets count frames of two samples. Starting at frame 2 of 3, the pair 1, 2 goes last and
    // 3, 4 wraps to the front. Reading from frame 1 then gives the untouched zeros, 1, 2 and 3, 4.
    clip->SetData(std::array{1.f, 2.f, 3.f, 4.f}, 2);
    std::array<float, 6> samples;
    clip->GetData(samples, 1);
    EXPECT_THAT(samples, ElementsAre(0, 0, 1, 2, 3, 4));
}

TEST(AudioClip, DamagedFileIsRefusedOrPlaysWhatIsLeft) {
    for (const std::string& whole :
         {AssetFile{"engine/short_tone.ogg"}.Read(), ToneFile(300, 0.05f)}) {
        EXPECT_ANY_THROW(Waveform::FromFile(whole.substr(0, 30)));
        // Tries every place in the first 64 bytes, where the headers are, and then each 97th to
        // keep the test short.
        for (std::size_t at = 0; at < whole.size(); at += at < 64 ? 1 : 97) {
            // Ogg pages give no length, so a file cut between two would otherwise play, shorter.
            if (whole.starts_with("OggS"))
                EXPECT_ANY_THROW(Waveform::FromFile(whole.substr(0, at))) << at;
            std::string damaged = whole;
            damaged[at] = static_cast<char>(~damaged[at]);
            for (const std::string& bytes : {damaged, whole.substr(0, at)}) {
                // Both outcomes are right: a waveform whose sample count fits its frames and
                // channels, or a runtime_error. An exception of another type would fail the test.
                try {
                    const auto waveform = Waveform::FromFile(bytes);
                    EXPECT_EQ(std::ssize(waveform->Samples()),
                              waveform->Frames() * waveform->Channels());
                } catch (const std::runtime_error&) {
                }
            }
        }
    }
}

TEST(Microphone, HearsAQuietRoomAndWhatIsSaidInIt) {
    EXPECT_EQ(Microphone::Start(true, 1, 44100), nullptr);
    Microphone::SetInput(Microphone::Input::Fed);
    Microphone::Feed(*Tone(600, 0.2f));
    RunSeconds(0.25f); // Said before anyone listened.
    const auto clip = Microphone::Start(true, 1, 44100);
    RunSeconds(0.75f);
    std::vector<float> half(22050);
    clip->GetData(half);
    // Half a second of the faint noise of the room. The tone fed before the start would be far
    // louder, so it was not recorded.
    EXPECT_NEAR(Rms(half), 0.003f, 0.0003f);

    const int start = Microphone::Position();
    Microphone::Feed(*Tone(300, 0.5f, 16000));
    RunSeconds(0.5f);
    // Recording began 0.75 s earlier, so this stretch runs from 33075 to 55125. The clip holds
    // 44100 samples and loops, which leaves 11025.
    EXPECT_NEAR(Microphone::Position(), 11025, 1);
    // Reads across the end of the clip, from 33075 round to 11025.
    clip->GetData(half, start);
    EXPECT_NEAR(Loudness(half, 300), 1, kClose);
}

TEST(Microphone, WithoutLoopStopsWhenTheClipIsFull) {
    Microphone::SetInput(Microphone::Input::Fed);
    Microphone::Start(false, 1, 8000);
    RunSeconds(0.9f);
    EXPECT_TRUE(Microphone::IsRecording());
    // Makes 1.1 s in all, past the end of the one-second clip.
    RunSeconds(0.2f);
    EXPECT_FALSE(Microphone::IsRecording());
}

} // namespace
