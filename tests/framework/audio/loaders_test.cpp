#include "engine/core/files.h"
#include "framework/audio/audio_initializer.h"
#include "framework/audio/audio_master.h"
#include "framework/audio/loaders/old_audio_loaders.h"
#include "framework/audio/loaders/pre_config_audio_loader.h"
#include "framework/resources/test_package.h"
#include "support/sound.h"

namespace Zandrel::Orvo {
namespace {

using namespace Testing;
using Engine::TraceKind;
using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

using Loaders = TestPackage;

/// Clips are told apart by their lengths.
Engine::Bundle::Entry Clip(const std::string& path, float seconds) {
    return {path, ToneFile(300, seconds)};
}

// Answers 0 when no clip was found, so an expected 0 means that the key leads nowhere.
float LengthOf(IAudioLoader&& loader, const std::string& key, const std::string& lang = "en") {
    const ClipHandle clip = loader.Load(key, lang);
    return clip ? clip->Length() : 0;
}

TEST_F(Loaders, KeysFindTheirClipsOnceTheBundleManagerIsReady) {
    AddBundle("audio_master/sound", {Clip("a/tap.wav", 1)});
    // Two clips here are called tap, and the first one, of 2 seconds, wins. The damaged file has
    // nothing after its first four letters and must load as no clip.
    AddBundle("audio_master/zoo/sound", {Clip("b/tap.wav", 2),
                                         Clip("b/v3点. 1.wav", 3),
                                         Clip("c/tap.wav", 4),
                                         {"b/damaged.wav", "RIFF"}});
    // The dollar sign marks a bundle with languages. Its name collides with the plain one above,
    // which keeps the key while the clash is logged.
    AddBundle("audio_master/zoo/$sound/en", {Clip("d/tap.wav", 5)});
    AddBundle("audio_master/__exclude__", {Clip("e/tap.wav", 6)});
    AddBundle("audio_master/zoo/sound/deep", {Clip("f/deep.wav", 7)});
    // Asked before Launch: no clip, and an error that the manifest could not be read.
    EXPECT_EQ(LengthOf(QuibAssetBundleAudioLoader(), "am://Sound/tap"), 0);
    EXPECT_THAT(Traced(TraceKind::Error),
                ElementsAre(StartsWith("读取AudioManifest失败. 可能是:\n")));
    Launch();

    // Case does not matter in any part of a key. Excluded and more deeply nested bundles cannot be
    // reached, and incomplete keys give no clip rather than an error.
    const std::pair<const char*, float> cases[] = {{"am://Sound/tap", 1},
                                                   {"am://ZOO/Sound/Tap", 2},
                                                   {"am://zoo/sound/V3点. 1", 3},
                                                   {"am://zoo/sound/damaged", 0},
                                                   {"am://__exclude__/tap", 0},
                                                   {"am://zoo/sound/deep/deep", 0},
                                                   {"am://farm/sound/tap", 0},
                                                   {"am://x", 0},
                                                   {"", 0}};
    for (const auto& [key, length] : cases) {
        EXPECT_EQ(LengthOf(QuibAssetBundleAudioLoader(), key), length) << key;
    }
    // The loader's own product fills in for the one the key leaves out, so the clip of 2 seconds
    // answers instead of the shared one.
    EXPECT_EQ(LengthOf(QuibAssetBundleAudioLoader("zoo"), "am://Sound/tap"), 2);
    EXPECT_EQ(LengthOf(QuibAssetBundleAudioLoader(""), "am://Sound/tap"), 0);
    EXPECT_THROW(LengthOf(QuibAssetBundleAudioLoader(), "Audio/tap"), Engine::ArgumentError);
    EXPECT_THAT(Traced(TraceKind::Error),
                Contains("找到相同Assetbundle Name却不是多语言AssetBundle: sound"));
}

TEST_F(Loaders, VoicesFallBackToChineseAndOnInternationalChannelsToEnglish) {
    AddBundle("audio_master/$voice/en", {Clip("en/hello.wav", 1), Clip("en/bye.wav", 2)});
    AddBundle("audio_master/$voice/zh", {Clip("zh/hello.wav", 3)});
    Launch();
    // Traditional Chinese takes the zh clip first and the English one only where zh has none, as
    // for bye. French goes straight to English although a zh clip exists.
    EXPECT_EQ(LengthOf(QuibAssetBundleAudioLoader(), "am://voice/hello", "zht"), 3);
    EXPECT_EQ(LengthOf(QuibAssetBundleAudioLoader(), "am://voice/bye", "zht"), 2);
    EXPECT_EQ(LengthOf(QuibAssetBundleAudioLoader(), "am://voice/hello", "fr"), 1);
}

TEST_F(Loaders, OtherChannelsNeverFallBackToEnglish) {
    // Set before Launch, in place of the international channel the other tests run on.
    host.metaData["UMENG_CHANNEL"] = "A001";
    AddBundle("audio_master/$voice/en", {Clip("en/bye.wav", 2)});
    Launch();
    EXPECT_EQ(LengthOf(QuibAssetBundleAudioLoader(), "am://voice/bye", "zht"), 0);
}

TEST_F(Loaders, ResourceModeServesBuiltInClips) {
    EXPECT_EQ(ResourceAudioLoader().Load("Audio/tap"), nullptr); // No language yet.
    // This setting makes the initializer install the resource loader as the default one.
    UseConfiguration("[app]\nam_resources_mode = true");
    AudioMasterInitializer().Initialize();
    EXPECT_NE(AudioMaster::DefaultAudioLoader->Load("Audio/tap"), nullptr);
    // The dollar sign in a key stands for the language folder, and zht is served from zh.
    EXPECT_EQ(AudioMaster::DefaultAudioLoader->Load("DownloadTipSound/$/nowifi", "zht"),
              Engine::Resources::Load<Engine::AudioClip>("DownloadTipSound/zh/nowifi"));
}

TEST_F(Loaders, CustomLoaderBuildsPathsBelowItsRoot) {
    AddBundle("any", {Clip("a/b/y/z.ogg", 1), Clip("a/b/en/y/z.wav", 2)});
    Launch();
    EXPECT_EQ(LengthOf(CustomAudioLoader("a\\b", false), "am://x/y/z"), 1);
    EXPECT_EQ(LengthOf(CustomAudioLoader("a/b/", true, {".ogg", ".wav"}), "am://x/y/z"), 2);
    // With languages the path becomes a/b/en/y/z, which exists only as .wav, and that extension is
    // not tried unless listed.
    EXPECT_EQ(LengthOf(CustomAudioLoader("a/b", true), "am://x/y/z"), 0);
}

TEST_F(Loaders, PreConfiguredClipsComeFromTheScene) {
    EXPECT_EQ(LengthOf(PreConfigAudioLoader(), "hello"), 0);
    Build(R"({"components": [{"type": "AudioMasterConfigLoader", "datasets": [
        {"id": "set", "isLocalizedDataset": true, "dataset": [
            {"lang": "en", "clips": [["hello", "engine/short_tone.ogg"]]},
            {"lang": "zh", "clips": [["hello", "engine/long_tone.ogg"]]}]}]}]})");
    EXPECT_EQ(LengthOf(PreConfigAudioLoader(), "hello"), 0.5f);
    // A key may name its dataset or leave it out, as above. The zht request gets the zh clip of 12
    // seconds.
    EXPECT_EQ(LengthOf(PreConfigAudioLoader(), "set/hello", "zht"), 12);
    EXPECT_EQ(LengthOf(PreConfigAudioLoader(), "other/hello"), 0);
}

TEST_F(Loaders, OldManifestOpensEachBundleOnceUntilItIsUnloaded) {
    EXPECT_EQ(LengthOf(QuibAssetBundleAudioLoaderOld(), "am://voice/hello"), 0); // No manifest yet.
    const std::string root = Engine::Application::Facts().packageFolder + "/app/audio/";
    Engine::WriteFileAtomically(root + "audiomanifest.bin", R"({"prefix": "zoo", "dataList": [
        {"name": "Voice", "isLocalizedData": true, "subDataList": [{"key": "zh", "assetBundleUrl": "zh"}]},
        {"name": "Thief", "subDataList": [{"assetBundleUrl": "../android/zh"}]},
        {"name": "Hollow"}]})");
    // The manifest's "zh" leads to this file. Thief's URL would lead here too once its dots are
    // followed, yet it must give no clip, and Hollow lists no bundles at all.
    Engine::Bundle::Write(root + "android/zh", {Clip("any/hello.wav", 1)});
    UseConfiguration("[app]\ndisable_audio_master_v2 = true\ncode_name = zoo");
    AudioMasterInitializer().Initialize();
    AudioChannelHelper::CreateAssetBundleChannel("voice", AudioPlayMode::Multiple);
    // The channel was created as "voice"; the configured code name is put in front of it.
    IAudioLoader& loader = *AudioMaster::Get("zoo.voice")->AudioLoader();

    const ClipHandle clip = loader.Load("am://voice/Hello", "zht");
    ASSERT_NE(clip, nullptr);
    // The very same clip, not an equal one: the bundle stays open between loads, and naming the
    // product changes nothing.
    EXPECT_EQ(loader.Load("am://zoo/voice/hello", "zh"), clip);
    for (const char* key : {"am://farm/voice/hello", "am://thief/hello", "am://hollow/hello"}) {
        EXPECT_EQ(loader.Load(key, "zh"), nullptr) << key;
    }
    // Closes the bundle whatever the case of the name. The next load yields a new clip, while the
    // one still held remains usable.
    AudioMaster::UnloadResources("VOICE");
    EXPECT_NE(loader.Load("am://voice/hello", "zh"), clip);
    EXPECT_EQ(clip->Length(), 1);
    // Initializing a second time is refused.
    EXPECT_THROW(AudioMasterInitializer().Initialize(), Engine::InvalidOperationError);
}

} // namespace
} // namespace Zandrel::Orvo
