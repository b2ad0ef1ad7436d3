/*
 * Drives the sound pool through reuse, refusal, pausing and reset, and checks a delayed start by
 * listening to the output. Refusals come back as null references plus trace errors, so the tests
 * read both.
 */
#include "game/common/helpers/sound_manager.h"

#include "support/sound.h"
#include "support/world.h"

namespace Vodevez3::Common {
namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

TEST(SoundManager, SoundsThatAreNotConcurrentShareTheFirstSource) {
    const auto manager = Spawn<SoundManager>();
    EXPECT_EQ(SoundManager::instance(), manager);
    const auto clip = Tone(600, 0.2f);
    clip->name = "beep";
    const auto first = manager->PlaySound(clip, 0, false, false);
    EXPECT_GT(Hear(600), 0.5f);
    // The beep still plays, so a call that is not concurrent gets null and an error instead of a
    // second source. Once the 0.2 s clip has run out, the first source is handed out again.
    EXPECT_FALSE(manager->PlaySound(clip, 0, false, false));
    RunSeconds(0.3f);
    EXPECT_NE(manager->PlaySound(clip, 0, true, false), first);
    EXPECT_EQ(manager->PlaySound(clip, 0, false, false), first);

    EXPECT_FALSE(manager->PlaySound(nullptr, 0, true, false));
    EXPECT_FALSE(manager->LoadAudioClip("None"));
    EXPECT_THAT(Traced(TraceKind::Error),
                ElementsAre("No available target audio source: beep", "targetAudioClip is null",
                            "Audio source is null: None"));
}

TEST(SoundManager, StoppedAndResetSourcesLeaveThePool) {
    const auto manager = SoundManager::instance();
    const auto clip = Tone(600, 0.2f);
    manager->StopAudioClip(manager->PlaySound(clip, 0, false, true));
    const auto second = manager->PlaySound(clip, 0, false, true);
    // The wait outlasts the 0.2 s clip, so the source can be playing after the resume only because
    // its sound loops.
    RunSeconds(0.5f);
    manager->PauseAllSounds();
    EXPECT_FALSE(second->IsPlaying());
    manager->ResumeAllSounds();
    EXPECT_TRUE(second->IsPlaying());

    manager->Reset();
    const auto third = manager->PlaySound(clip, 0, false, true);
    // The reference to a source dropped by Reset turns null after this frame.
    RunFrames(1);
    EXPECT_FALSE(second);
    manager->StopAllSounds();
    EXPECT_FALSE(third->IsPlaying());
}

TEST(AudioSourceExtension, DelaysInOutputSamples) {
    AudioSourceExtension::Play(Spawn<AudioSource>(), Tone(600, 1), 22050);
    // Silence for 0.45 s and a tone 0.1 s later bracket a start at 0.5 s, which is 22050 samples
    // at 44100 a second.
    EXPECT_LT(Hear(600, 0.45f), 0.01f);
    Listen(0.1f);
    EXPECT_GT(Hear(600), 0.5f);
}

} // namespace
} // namespace Vodevez3::Common
