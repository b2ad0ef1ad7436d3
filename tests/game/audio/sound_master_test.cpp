/// The game's sounds, on their whole way from a short key through the packed bundles to the mixer.
#include "engine/audio/waveform.h"
#include "engine/platform/application.h"
#include "framework/audio/audio_initializer.h"
#include "framework/audio/audio_master.h"
#include "framework/audio/bgm_player.h"
#include "framework/audio/game/key_tables.h"
#include "framework/audio/game/sound_master.h"
#include "framework/resources/asset_bundle_manager.h"
#include "framework/text/string_extension.h"
#include "support/configuration.h"
#include "support/sound.h"
#include "support/world.h"

namespace {

using namespace Testing;
using namespace Zandrel::Orvo;
using Engine::AudioClip;
using Engine::AudioSource;
using Engine::TraceKind;
using testing::ElementsAre;
using testing::IsEmpty;

struct English : IAudioLocalizedKey {
    std::string GetKey() override { return "en"; }
};

/// How alike two sounds of different rates are, from 0 to 1, by their loudness over time.
float Likeness(std::span<const float> heard, const AudioClip& clip) {
    constexpr int kStepsPerSecond = 50;
    // Gives the loudness of one step of 1/50 second: at 44100 Hz, step 2 covers 882 samples from
    // sample 1764. Dividing by the rate and not by the sample count scales both sounds by the same
    // factor, which cancels out in the final ratio.
    const auto level = [](std::span<const float> samples, int rate, int step) {
        float sum = 0;
        for (const float each :
             samples.subspan(step * rate / kStepsPerSecond, rate / kStepsPerSecond)) {
            sum += each * each;
        }
        return std::sqrt(sum / static_cast<float>(rate));
    };
    float difference = 0, total = 0;
    // Stops 0.1 seconds before the clip's end, which leaves a margin for the last step. The clip
    // must be longer than that and not silent, because total is the divisor below; heard must
    // cover the same time.
    for (int step = 0; step < static_cast<int>((clip.Length() - 0.1f) * kStepsPerSecond); ++step) {
        const float wanted = level(clip.GetWaveform()->Samples(), clip.Frequency(), step);
        difference += std::abs(level(heard, 44100, step) - wanted);
        total += wanted;
    }
    // The same sound at half volume gives 0.5: with 0.2 wanted and 0.1 heard, 1 - 0.1 / 0.2.
    // Silence gives 0, and a sound more than twice as loud goes below 0.
    return 1 - difference / total;
}

// Loads the configuration, the audio setup and the real bundles before each test, with English as
// the voice language.
class GameSound : public testing::Test {
protected:
    GameSound() {
        UseConfiguration(Engine::AssetFile{"package/orvo.cfg"}.Read());
        AudioMasterInitializer().Initialize();
        AudioMaster::LocalizedKey = std::make_shared<English>();
        bundles.Initialize();
        // Clips are looked up right away in the tests, so the bundles have to be done before the
        // constructor returns.
        RunUntil([this] { return bundles.Done(); });
    }

    FakeJavaBridge host;
    AssetBundleManager::AssetBundleManagerInitializer bundles;
};

TEST_F(GameSound, LineIsHeardOnceAndCutOffByAnother) {
    const auto welcome = Engine::Assets::Load<AudioClip>("audio/voice/en/02001.ogg");
    EXPECT_EQ(SoundMaster::Ins()->PlayObjectSound("welcome", 0, 1), welcome->Length());
    // A line that is still playing is not started again; the 0 says that nothing was played.
    EXPECT_EQ(SoundMaster::Ins()->PlayObjectSound("welcome", 0, 1), 0);
    EXPECT_GT(Likeness(Listen(welcome->Length() + 0.1f), *welcome), 0.9f);

    SoundMaster::Ins()->PlayObjectSound("welcome");
    // Cuts off the line started just before, so the recording has to match this clip alone. Its
    // volume of 0.5 is why the likeness is expected near 0.5.
    SoundMaster::Ins()->PlayObjectSound("red", 0, 0.5f);
    const auto red = Engine::Assets::Load<AudioClip>("audio/voice/en/02008.ogg");
    EXPECT_NEAR(Likeness(Listen(red->Length() + 0.1f), *red), 0.5f, 0.05f);
    EXPECT_THAT(AudioSource::All(), IsEmpty());
    // Four calls but three entries: the refused repeat leaves no trace.
    EXPECT_THAT(Traced(TraceKind::Sound),
                ElementsAre("am://morrow/Voice/02001", "am://morrow/Voice/02001",
                            "am://morrow/Voice/02008"));
    EXPECT_THAT(Traced(TraceKind::Error), IsEmpty());
}

TEST_F(GameSound, EffectsOverlapAndStopApartFromLinesAndMusic) {
    const auto sounds = SoundMaster::Ins();
    // The comma runs a frame first, so that the count reflects the stops requested before it.
    const auto playing = [] { return RunFrames(1), AudioSource::All().size(); };
    sounds->PlayBGM("main_scene_bgm");
    sounds->PlayObjectSound("welcome");
    sounds->PlaySound("head_tapping0");
    sounds->PlaySoundTo("hit_head", nullptr, -1, true);
    sounds->PlaySound("pour");
    // The music, one line and three effects.
    EXPECT_EQ(playing(), 5u);
    // "hit_head" and "head_tapping0" share one clip, as a later test shows, yet one source goes:
    // stopping works by key and not by clip.
    sounds->StopSound("hit_head");
    EXPECT_EQ(playing(), 4u);
    // The spared line and the music remain, while the two effects left are gone.
    sounds->StopAllObjSoundExcept("welcome");
    sounds->StopSceneSound();
    EXPECT_EQ(playing(), 2u);
    // Despite its name the call leaves the music playing, which is the one source still counted.
    sounds->StopAllSound();
    EXPECT_EQ(playing(), 1u);
    EXPECT_TRUE(BGMPlayer::Ins()->IsPlaying());
}

TEST_F(GameSound, UnknownKeyIsReportedOnceAndPlaysNothing) {
    EXPECT_EQ(SoundMaster::Ins()->PlayObjectSound("nonsense"), 0);
    EXPECT_EQ(Traced(TraceKind::Missing).size(), 1u);
    // Asking for the length of an unknown key also gives 0 and does not throw.
    EXPECT_EQ(SoundMaster::Ins()->GetObjectSoundLength("nonsense"), 0);
    EXPECT_THAT(AudioSource::All(), IsEmpty());
}

TEST_F(GameSound, ShortClipsAreDecodedOnceAndMusicIsStreamed) {
    using namespace Zandrel::Morrow;
    // Dereferences the key unchecked, so pass keys that the tables contain.
    const auto clipOf = [](std::optional<std::string> key) {
        return AudioMaster::DefaultAudioLoader->Load(*key, "en");
    };
    const ClipHandle tap = clipOf(Sound::Val("hit_head"));
    SoundMaster::Ins()->PlaySound("hit_head");
    // Plays the effect to its end before the clip is compared, so playing must neither replace the
    // clip nor turn it into a stream.
    Listen(tap->Length() + 0.1f);
    EXPECT_EQ(clipOf(Sound::Val("head_tapping0")), tap) << "the same file is the same clip";
    EXPECT_FALSE(tap->GetWaveform()->IsStreamed());
    EXPECT_EQ(clipOf(Voice::Val("welcome")), clipOf(Voice::Val("welcome")));

    const ClipHandle music = clipOf(Sound::Val("main_scene_bgm"));
    SoundMaster::Ins()->PlayBGM("main_scene_bgm");
    const std::vector<float> heard = Listen(2);
    EXPECT_GT(std::ranges::max(heard), 0.05f) << "the music is heard";
    // Checked after two seconds of playback: being heard must not have swapped the stream for a
    // decoded waveform.
    EXPECT_TRUE(music->GetWaveform()->IsStreamed());
    EXPECT_THAT(Traced(TraceKind::Error), IsEmpty());
}

TEST(SoundPlay, PlaysOnlyTheClipsItHas) {
    const auto player = Build(R"({"components": [{"type": "AudioSource", "playOnEnable": false},
        {"type": "SoundPlay", "clips": ["engine/short_tone.ogg"]}]})");
    const auto source = player->GetComponent<AudioSource>();
    // The list holds one clip, so -1 and 1 lie just outside it on either side and must be ignored.
    for (const int id : {-1, 1}) player->GetComponent<SoundPlay>()->PlayClips(id);
    EXPECT_FALSE(source->IsPlaying());
    // Goes through the static instance, which has to be the component built above.
    SoundPlay::instance->PlayClips(0);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Clip(), Engine::Assets::Load<AudioClip>("engine/short_tone.ogg"));
}

class ShippedBundles : public GameSound, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(WithAndWithoutSplits, ShippedBundles, testing::Bool());

TEST_P(ShippedBundles, HoldEveryKeyForEverySupportedLanguage) {
    using namespace Zandrel::Morrow;
    // Set after the fixture has initialised the bundles, so it is the loads below that run under
    // the chosen value.
    AssetBundleManager::AssetBundleManager::EnableGoogleBundle = GetParam();
    const auto expectClip = [](const std::string& key, const std::string& lang, std::string file) {
        const ClipHandle clip = AudioMaster::DefaultAudioLoader->Load(key, lang);
        // The assertion returns from the lambda alone, so one missing clip does not keep the other
        // keys from being checked.
        ASSERT_NE(clip, nullptr) << key << " in " << lang;
        // Equal length stands in for equal content: the bundled clip is compared with the loose
        // file it should match.
        EXPECT_EQ(clip->Length(),
                  Engine::Assets::Load<AudioClip>("audio/" + file + ".ogg")->Length());
    };
    for (const auto& [key, file] : Sound::dict())
        expectClip(*Sound::Val(key), "en", "sound/" + file);
    for (const std::string& lang :
         Zandrel::StringExtension::Split(*OrvoCfg::App()["supported_languages"], ',')) {
        // Languages starting with "zh" expect the Chinese recordings, and any other language
        // expects the English ones.
        const std::string folder = lang.starts_with("zh") ? "voice/zh/" : "voice/en/";
        for (const auto& [key, file] : Voice::dict())
            expectClip(*Voice::Val(key), lang, folder + file);
    }
    EXPECT_THAT(Traced(TraceKind::Error), IsEmpty());
}

} // namespace
