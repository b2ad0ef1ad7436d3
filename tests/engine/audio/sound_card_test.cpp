#include "engine/audio/audio_source.h"
#include "engine/audio/microphone.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound_card.h"
#include "engine/core/files.h"
#include "support/file_sound_card.h"
#include "support/sound.h"
#include "support/sound_server.h"
#include "support/world.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <optional>
#include <thread>

namespace {

using namespace Engine;
using namespace Testing;
using namespace std::chrono_literals;

/// Whether it hears anything within that long, taking what it has now and then as the game does
/// each frame.
bool Hears(SoundCapture& capture, std::chrono::milliseconds time) {
    for (const auto end = std::chrono::steady_clock::now() + time;
         std::chrono::steady_clock::now() < end;) {
        if (!capture.Take().empty()) return true;
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

/// Closes the capture on a thread of its own; false when that has not ended in time. The server
/// is then stopped, which ends whatever waits on it, so that the test fails rather than hangs.
bool ClosesInTime(std::unique_ptr<SoundCapture> capture, SoundServer& server) {
    // Closing takes a few milliseconds; this is for a machine that is very busy.
    constexpr auto kDeadline = 3s;
    std::promise<void> closed;
    std::future<void> isClosed = closed.get_future();
    std::thread closing([&] {
        capture.reset();
        closed.set_value();
    });
    const bool isInTime = isClosed.wait_for(kDeadline) == std::future_status::ready;
    if (!isInTime) server.Stop();
    closing.join();
    return isInTime;
}

/// Tests against a PulseAudio daemon of their own, with a speaker and a microphone unless a test
/// starts it afresh with others. They are skipped where PulseAudio is not installed, and ctest
/// gives them less time by this suite's name (tests/CMakeLists.txt).
class PulseAudio : public testing::Test {
protected:
    void SetUp() override { Start({}, "pulseaudio"); }

    /// Starts the server with these devices, and leaves the choice of SDL's driver to SDL where
    /// `driver` is null.
    void Start(SoundServer::Devices devices, const char* driver) {
        server.reset();
        server.emplace(devices);
        if (!server->IsInstalled()) GTEST_SKIP() << server->Trouble();
        ASSERT_EQ(server->Trouble(), "");
        if (driver) setenv("SDL_AUDIODRIVER", driver, 1);
        if (!driver) unsetenv("SDL_AUDIODRIVER");
    }

    std::optional<SoundServer> server;
};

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

// A sound server with no speaker, as on a machine without a sound card whose server makes no
// stand-in for one, is no sound card to the game: it plays on without sound and says so, and a
// press of the microphone finds none. SDL's driver for the server cannot start without a speaker.
TEST_F(PulseAudio, AServerWithoutASpeakerIsNoSoundCardAndTheGamePlaysOnSilently) {
    struct Case {
        const char* name;
        SoundServer::Devices devices;
        const char* driver; ///< Null where SDL chooses, as for the game.
    };
    for (const auto& [name, devices, driver] : {
             Case{"a microphone but no speaker", {.hasSpeaker = false}, "pulseaudio"},
             Case{"no speaker, the driver left to SDL", {.hasSpeaker = false}, nullptr},
             Case{"neither", {.hasSpeaker = false, .hasMicrophone = false}, "pulseaudio"},
             Case{"a speaker but no microphone", {.hasMicrophone = false}, "pulseaudio"},
         }) {
        SCOPED_TRACE(name);
        ASSERT_NO_FATAL_FAILURE(Start(devices, driver));
        const std::size_t warned = Traced(TraceKind::Warning).size();

        Mixer::SetMode(Mixer::Mode::Device);
        EXPECT_EQ(Mixer::GetMode(), devices.hasSpeaker ? Mixer::Mode::Device : Mixer::Mode::Silent)
            << server->Log();
        EXPECT_EQ(Traced(TraceKind::Warning).size() - warned, devices.hasSpeaker ? 0 : 1);
        Microphone::SetInput(Microphone::Input::Device);
        EXPECT_THAT(Microphone::Devices(), testing::IsEmpty());
        EXPECT_EQ(Microphone::Start(false, 1, 44100), nullptr);
        EXPECT_EQ(SoundCapture::Open(SoundServer::kMicrophoneTitle, 44100), nullptr);
        const auto source = Spawn<AudioSource>();
        source->SetClip(Tone(300, 0.1f));
        source->Play();
        EXPECT_TRUE(RunUntil([&] { return !source->IsPlaying(); }, 5));
        Microphone::SetInput(Microphone::Input::Absent);
        Mixer::SetMode(Mixer::Mode::Silent);
    }
}

// A server held up while the game asks it for its defaults, past the time that the game waits for
// its answer, is left to SDL, whose driver waits on: once the server answers, the game plays.
// Taken as a server without a speaker, it would leave the game silent for the whole run.
TEST_F(PulseAudio, AServerSlowToAnswerIsWaitedForAndTheGamePlays) {
    // Longer than the 2 s that the game waits for the answer.
    constexpr auto kHeld = 3s;
    // Should the game wait on all the same, the server is stopped, which ends whatever waits on
    // it, so that the test fails rather than hangs.
    constexpr auto kDeadline = 10s;
    ASSERT_TRUE(server->Hold());
    std::promise<void> opened;
    std::future<void> isOpened = opened.get_future();
    std::thread holding([&] {
        std::this_thread::sleep_for(kHeld);
        server->LetGoOn();
        if (isOpened.wait_for(kDeadline) != std::future_status::ready) server->Stop();
    });
    Mixer::SetMode(Mixer::Mode::Device);
    opened.set_value();
    holding.join();
    ASSERT_EQ(Mixer::GetMode(), Mixer::Mode::Device) << server->Log();
    const auto source = Spawn<AudioSource>();
    source->SetClip(Tone(300, 1));
    source->Play();
    EXPECT_TRUE(RunUntil([&] { return source->PlaySample() > 4410; }, 5));
    Mixer::SetMode(Mixer::Mode::Silent);
}

// With its only speaker unplugged, the sound card that the game plays to is gone, and the server
// has no other: the game looks for one again, finds none, and plays on without sound.
TEST_F(PulseAudio, WhenTheOnlySpeakerIsUnpluggedTheGamePlaysOnSilently) {
    Mixer::SetMode(Mixer::Mode::Device);
    ASSERT_EQ(Mixer::GetMode(), Mixer::Mode::Device) << server->Log();
    const auto source = Spawn<AudioSource>();
    source->SetClip(Tone(300, 10));
    source->Play();
    RunFrames(1);

    ASSERT_TRUE(server->UnplugSpeaker()) << server->Trouble();
    EXPECT_TRUE(RunUntil([] { return Mixer::GetMode() == Mixer::Mode::Silent; }, 5));
    EXPECT_TRUE(RunUntil([&] { return !source->IsPlaying(); }, 15));
    Microphone::SetInput(Microphone::Input::Device);
    EXPECT_THAT(Microphone::Devices(), testing::IsEmpty());
    EXPECT_EQ(Microphone::Start(false, 1, 44100), nullptr);
    Microphone::SetInput(Microphone::Input::Absent);
}

// A microphone that sends nothing, as a suspended or muted one, holds its capture's thread in a
// wait on the server without end; closing waits for that thread, and the game with it.
TEST_F(PulseAudio, ACaptureOfAMicrophoneThatSendsNothingClosesAtOnce) {
    ASSERT_THAT(SoundCapture::Devices(), testing::ElementsAre(SoundServer::kMicrophoneTitle))
        << server->Log();

    auto capture = SoundCapture::Open(SoundServer::kMicrophoneTitle, 44100);
    ASSERT_NE(capture, nullptr);
    EXPECT_TRUE(Hears(*capture, 5s)) << "the server's microphone should hear silence";
    EXPECT_TRUE(ClosesInTime(std::move(capture), *server)) << "closing a microphone froze";

    ASSERT_TRUE(server->Tell({"suspend-source", SoundServer::kMicrophone, "1"}))
        << server->Trouble();
    capture = SoundCapture::Open(SoundServer::kMicrophoneTitle, 44100);
    ASSERT_NE(capture, nullptr);
    EXPECT_FALSE(Hears(*capture, 300ms)) << "a suspended microphone should send nothing";
    EXPECT_TRUE(ClosesInTime(std::move(capture), *server))
        << "closing a microphone that sends nothing froze";
}

} // namespace
