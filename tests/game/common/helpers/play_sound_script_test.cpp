/*
 * Follows one source through start, stop and delayed start, then reads from the trace which keys a
 * random pick asked for.
 */
#include "game/common/helpers/play_sound_script.h"

#include "support/sound.h"
#include "support/world.h"

#include <set>

namespace Vodevez3::Common {
namespace {

using namespace Engine;
using namespace Testing;
using Zandrel::Orvo::AudioPlayMode;

TEST(PlaySoundScript, PlaySelfStopsASoundThatIsPlayingUnlessToldToIgnoreIt) {
    const auto script = Spawn<PlaySoundScript>();
    script->PlaySelf(AudioPlayMode::Interrupt);
    const auto source = script->Owner()->AddComponent<AudioSource>();
    source->SetClip(Tone(600, 2));
    script->PlaySelf(AudioPlayMode::Interrupt);
    script->PlaySelf(AudioPlayMode::IgnoreFromSameKey);
    EXPECT_TRUE(source->IsPlaying());

    // Interrupt acts as a toggle: on a playing source it stops the sound and starts nothing. The
    // next call finds the source idle and starts it, so 0.5 s less the 0.2 s delay leaves 0.3 s
    // played.
    script->PlaySelf(AudioPlayMode::Interrupt, 0.2f);
    EXPECT_FALSE(source->IsPlaying());
    script->PlaySelf(AudioPlayMode::Interrupt, 0.2f);
    RunSeconds(0.5f);
    EXPECT_NEAR(source->PlayTime(), 0.3, 0.03);
}

// An unknown key is reported by name, which shows the choice without any clip being loaded.
TEST(PlaySoundScript, PicksAmongTheKeysThatAreNotEmpty) {
    const auto script = Spawn<PlaySoundScript>();
    script->PlaySoundRandom("without a source");
    script->PlaySoundInstanceRandom(",");
    for (int i = 0; i < 20; ++i) script->PlaySoundInstanceRandom("plink,,plonk");
    const auto asked = Traced(TraceKind::Missing);
    // Twenty entries for the twenty calls in the loop mean that the two calls before it looked
    // nothing up.
    EXPECT_EQ(asked.size(), 20u);
    EXPECT_THAT(std::set(asked.begin(), asked.end()),
                testing::ElementsAre(testing::HasSubstr("plink"), testing::HasSubstr("plonk")));
}

} // namespace
} // namespace Vodevez3::Common
