#include "engine/audio/audio_source.h"
#include "engine/audio/microphone.h"
#include "engine/audio/mixer.h"
#include "engine/core/files.h"
#include "support/file_sound_card.h"
#include "support/sound.h"
#include "support/world.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

using namespace Engine;
using namespace Testing;

TEST_F(FileSoundCard, PlaysOnItsOwnClockThroughAHeldUpFrameAndHoldsStillWhileSuspended) {
    Mixer::SetMode(Mixer::Mode::Device);
    ASSERT_EQ(Mixer::GetMode(), Mixer::Mode::Device);
    const auto source = Spawn<AudioSource>();
    source->SetClip(Tone(300, 0.4f));
    source->Play();
    // The game is held up just after the sound starts, as by a scene that its tap loads.
    RunFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_TRUE(RunUntil([&] { return !source->IsPlaying(); }, 5));

    source->SetClip(Tone(600, 5));
    source->Play();
    ASSERT_TRUE(RunUntil([&] { return source->PlaySample() > 4410; }, 5));
    Mixer::SetSuspended(true);
    RunFrames(1);
    const int held = source->PlaySample();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    RunSeconds(0.1f); // The game's clock runs on; the card's does not.
    EXPECT_EQ(source->PlaySample(), held);
    Mixer::SetSuspended(false);
    EXPECT_TRUE(RunUntil([&] { return source->PlaySample() > held; }, 5));
    Mixer::SetMode(Mixer::Mode::Silent);

    // What was played, from its first sound: the whole first tone, at the master gain.
    std::vector<float> left;
    const std::vector<float> stereo = Floats(*ReadFile(played));
    for (std::size_t i = 0; i < stereo.size(); i += 2) {
        if (!left.empty() || stereo[i] != 0) left.push_back(stereo[i] / Mixer::kMasterGain);
    }
    ASSERT_GE(left.size(), 17640);
    EXPECT_NEAR(Loudness(std::span(left).first(17640), 300), 1, 0.03f);
}

TEST_F(FileSoundCard, MicrophoneRecordsWhatTheCardHears) {
    const std::vector<float> tone = ToneSamples(300, 2);
    ASSERT_TRUE(WriteFileAtomically(heard, std::string(reinterpret_cast<const char*>(tone.data()),
                                                       tone.size() * sizeof(float))));
    Microphone::SetInput(Microphone::Input::Device);
    ASSERT_THAT(Microphone::Devices(), testing::SizeIs(1));
    const auto clip = Microphone::Start(false, 1, 44100);
    ASSERT_NE(clip, nullptr);
    ASSERT_TRUE(RunUntil([] { return Microphone::Position() > 22050; }, 5));
    std::vector<float> recorded(22050);
    clip->GetData(recorded);
    EXPECT_NEAR(Loudness(recorded, 300), 1, 0.03f);
}

TEST_F(FileSoundCard, AMicrophoneIsLookedForAgainWhenOneIsWantedAndNoneIsKnown) {
    // The card's microphone hears its file: without one, nothing is behind it.
    const auto plugIn = [&] {
        const std::vector<float> tone = ToneSamples(300, 2);
        return WriteFileAtomically(heard, std::string(reinterpret_cast<const char*>(tone.data()),
                                                      tone.size() * sizeof(float)));
    };
    std::remove(heard.c_str());
    Microphone::SetInput(Microphone::Input::Device);
    EXPECT_THAT(Microphone::Devices(), testing::IsEmpty());
    EXPECT_EQ(Microphone::Start(true, 1, 44100), nullptr);

    ASSERT_TRUE(plugIn());
    ASSERT_NE(Microphone::Start(true, 1, 44100), nullptr);
    EXPECT_TRUE(RunUntil([] { return Microphone::Position() > 4410; }, 5));

    // Gone before the next recording: the list that still names it is found out, and emptied.
    std::remove(heard.c_str());
    EXPECT_EQ(Microphone::Start(true, 1, 44100), nullptr);
    EXPECT_FALSE(Microphone::IsRecording());
    EXPECT_THAT(Microphone::Devices(), testing::IsEmpty());
    Microphone::FindDevices();
    EXPECT_THAT(Microphone::Devices(), testing::IsEmpty());
    ASSERT_TRUE(plugIn());
    Microphone::FindDevices();
    EXPECT_THAT(Microphone::Devices(), testing::SizeIs(1));
}

TEST(SoundCard, WithoutOneTheGamePlaysSilently) {
    setenv("SDL_AUDIODRIVER", "none", 1);
    Mixer::SetMode(Mixer::Mode::Device);
    EXPECT_EQ(Mixer::GetMode(), Mixer::Mode::Silent);
    Microphone::SetInput(Microphone::Input::Device);
    EXPECT_THAT(Microphone::Devices(), testing::IsEmpty());
    const auto source = Spawn<AudioSource>();
    source->SetClip(Tone(300, 0.1f));
    source->Play();
    RunSeconds(0.2f);
    EXPECT_FALSE(source->IsPlaying());
}

} // namespace
