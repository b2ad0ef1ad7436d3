/*
 * Checks the asset bundle manager from launch to asset, scene and package loading. The TestPackage
 * fixture holds a manifest and a package folder. AddBundle writes a bundle file and its manifest
 * entry, and Launch or Start brings up the manager that reads them. Entries changed through
 * AddBundle's result must therefore be set before the launch. Several tests rewrite or delete
 * bundle files afterwards, so the text that comes back shows whether it was read from disk or from
 * memory.
 */
#include "engine/assets/package.h"
#include "engine/core/files.h"
#include "framework/resources/asset_bundle_manager_uni_api.h"
#include "framework/resources/google_bundle_extension.h"
#include "framework/resources/resources_manager.h"
#include "framework/resources/test_package.h"
#include "support/sound.h"

#include <filesystem>

namespace Zandrel::Orvo::AssetBundleManager {
namespace {

using namespace Testing;
using Engine::AudioClip;
using Engine::LoadMode;
using Engine::TextAsset;
using Engine::TraceKind;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using Api = AssetBundleManagerUniApi;

using BundleManager = TestPackage;

/// The asset's text, or "nothing".
std::string TextOf(const std::string& asset, bool unloadAssetBundle = true) {
    // Passing false for unloadAssetBundle keeps the bundle loaded for later calls.
    const auto text =
        AssetBundleManager::Ins()->LoadAsset<TextAsset>(asset, unloadAssetBundle, false);
    return text ? text->text : "nothing";
}

class Launching : public TestPackage, public testing::WithParamInterface<Engine::Platform> {
protected:
    // The platform is set in the constructor, so it is in place before a test body starts the
    // manager.
    Launching() { Engine::Application::Facts().platform = GetParam(); }
};
INSTANTIATE_TEST_SUITE_P(On, Launching,
                         testing::Values(Engine::Platform::Android, Engine::Platform::IOS));

TEST_P(Launching, EndsReadyWithOrWithoutThePackageManifest) {
    // Nothing has been launched yet, so the facade has to answer false, and unloading must do no
    // harm.
    EXPECT_FALSE(Api::IsReady());
    EXPECT_FALSE(Api::CheckBundleExists("pond"));
    Api::UnloadAllAssetBundle(true);
    AddBundle("pond", {{"frog.txt", "croak"}});
    manifest.Data.Version = 4;
    manifest.Save(ManifestPath());
    const auto manager = Start();
    EXPECT_TRUE(Api::CheckBundleExists("pond"));
    EXPECT_EQ(manager->Version(), 4);
    EXPECT_THAT(Traced(TraceKind::Log), Contains("数据量：1"));
    EXPECT_THAT(Traced(TraceKind::Error), testing::IsEmpty());
}

TEST_P(Launching, EndsFailedOnAMissingOrDamagedManifestAndCanBeRepeated) {
    const auto manager = Start();
    // Each round first checks the failure left by the round before, then writes the next manifest.
    // The missing file, the empty one and the one cut short all fail; {} is written last and is
    // enough to become ready.
    for (const char* next : {"", R"({"AssetBundles": {"po)", "{}"}) {
        EXPECT_EQ(manager->ErrorCode(), emErrorCode::LoadResourcesManiFestFailed);
        EXPECT_FALSE(manager->IsReady());
        EXPECT_THAT(
            Traced(TraceKind::Error).back(),
            StartsWith("[AssetBundleError] - LoadResourcesManiFestFailed\n加载主配置文件失败"));
        Engine::WriteFileAtomically(ManifestPath(), next);
        EXPECT_TRUE(manager->Relaunch());
        // A second call while the launch is still running is turned down.
        EXPECT_FALSE(manager->Relaunch());
        ASSERT_TRUE(RunUntil([&] { return manager->WaitForLaunch(); }));
    }
    EXPECT_TRUE(manager->IsReady());
}

TEST_F(BundleManager, CopiesShippedBundlesWhenConfiguredTo) {
    UseConfiguration("[app]\nis_copy_streamingassets_ab = true");
    AddBundle("a/pond", {{"frog.txt", "croak"}});
    Launch();
    const std::string copy = Common::GetFileFullName("a/pond_0");
    // The copy is made over several frames, so the test has to wait for the file to appear.
    ASSERT_TRUE(RunUntil([&] { return std::filesystem::exists(copy); }));
    EXPECT_EQ(Engine::ReadFile(copy), Engine::ReadFile(FileOf("a/pond")));
}

TEST_F(BundleManager, AsksOnlyTheFirstBundleThatLoadsWithItsDependencies) {
    AddBundle("damaged", {{"frog.txt", "first"}});
    // The asset is in four bundles. The first is damaged and the second depends on it, so the
    // third is the first to load.
    AddBundle("needy", {{"frog.txt", "second"}}).Dependencies = {"damaged"};
    // The manifest promises an asset that the file does not contain. Once this bundle has loaded,
    // the search ends there with nothing, although the next bundle has it.
    AddBundle("sound", {{"frog.txt", "third"}}).Assets.push_back("promised.txt");
    AddBundle("last", {{"frog.txt", "fourth"}, {"promised.txt", "never asked"}});
    Engine::WriteFileAtomically(FileOf("damaged"), "not a bundle");
    // Opened as the game opens its install, with a listing that checks none of these.
    const std::string& package = Engine::Application::Facts().packageFolder;
    Engine::WriteFileAtomically(package + "/" + std::string(Engine::Package::kListing),
                                Engine::Package::Listing({}));
    Engine::Package::Open(package);
    Launch();
    EXPECT_EQ(TextOf("Frog.TXT"), "third");
    EXPECT_EQ(TextOf("promised.txt"), "nothing");
    // The player is told of the damaged one, which the game plays on without.
    EXPECT_THAT(Traced(TraceKind::Warning),
                ElementsAre(AllOf(HasSubstr("damaged_0 (damaged)"), HasSubstr("plays on")),
                            "needy's Dependencie AssetBundle can't find. Name is damaged!"));
}

TEST_F(BundleManager, TablesDecideWhenAFileIsReadAgain) {
    AddBundle("lasting", {{"lasting.txt", "old"}}).IsPermanent = true;
    AddBundle("cached", {{"cached.txt", "old"}});
    AddBundle("passing", {{"passing.txt", "old"}});
    AddBundle("late", {{"late.txt", "old"}});
    // The manifest still names this bundle, so its first load fails for want of the file.
    std::filesystem::remove(FileOf("late"));
    const auto manager = Launch();
    const auto loadAll = [] {
        return std::vector{TextOf("lasting.txt"), TextOf("cached.txt", false),
                           TextOf("passing.txt"), TextOf("late.txt", false)};
    };
    EXPECT_THAT(loadAll(), ElementsAre("old", "old", "old", "nothing"));
    for (const auto& [name, entry] : manifest.Data.AssetBundles) {
        Engine::Bundle::Write(FileOf(name), {{name + ".txt", "new"}});
    }
    // Three answers come from memory. The permanent and the cached bundle are still loaded, and
    // the failure of late is remembered although its file now exists. The passing bundle was
    // unloaded after use and is read again.
    EXPECT_THAT(loadAll(), ElementsAre("old", "old", "new", "nothing"));
    manager->UnloadAssetBundleCache(false);
    // Clearing the cache forgets the cached bundle and the remembered failure but spares the
    // permanent one, which goes when it is unloaded by name.
    EXPECT_THAT(loadAll(), ElementsAre("old", "new", "new", "new"));
    manager->UnloadAssetBundle("lasting", false);
    EXPECT_EQ(TextOf("lasting.txt"), "new");
}

TEST_F(BundleManager, TheFacadesAssetOutlivesItsBundle) {
    AddBundle("pond", {{"croak.wav", ToneFile(300, 0.5f)}});
    Launch();
    // The call goes through reflection, which finds the overload by name and number of arguments.
    // The asset type is itself passed as a value, and no instance is needed.
    const std::array<Engine::Value, 2> arguments = {&Engine::TypeOf<AudioClip>(), "croak.wav"};
    const Engine::Value clip =
        Engine::TypeOf<Api>().FindMethod("LoadAsset", 2)->Invoke({}, arguments);
    EXPECT_EQ(clip.Get<std::shared_ptr<AudioClip>>()->Length(), 0.5f);
}

TEST_F(BundleManager, LoadsInTheBackgroundOverLoadedDependencies) {
    AddBundle("mud", {{"mud.txt", "mud"}});
    AddBundle("reeds", {{"reeds.txt", "reeds"}});
    AddBundle("pond", {{"frog.txt", "croak"}}).Dependencies = {"mud", "reeds"};
    const auto manager = Launch();
    // One dependency is loaded beforehand and the other is not, so the request for pond has to
    // cope with both.
    manager->LoadAssetBundle("mud");
    const BundleRequest pond = manager->GetAssetBundleAsyncByName("pond");
    ASSERT_NE(pond, nullptr);
    ASSERT_TRUE(
        RunUntil([&] { return pond->IsDone() && !manager->LoadAssetBundleAsync("reeds"); }));
    // The finished bundle is handed to the manager, so the asset request below can find it there.
    manager->AddAssetBundle("pond", pond->result);
    const AssetRequest frog = Api::LoadAssetAsync(&Engine::TypeOf<TextAsset>(), "FROG.txt");
    ASSERT_TRUE(RunUntil([&] { return frog->IsDone(); }));
    EXPECT_EQ(static_cast<TextAsset&>(*frog->result).text, "croak");
}

TEST_F(BundleManager, PackageIsPresentOnceItsFilesAre) {
    // With IsNative false the file in the package folder does not count. The bundle is present
    // once a copy lies under its full name, pond_0.
    AddBundle("pond", {{"frog.txt", "croak"}}).IsNative = false;
    packages.Data.Packages["frogs"].AssetsAndBundles["pond"].IsAssetBundle = true;
    Launch();
    // The unknown name does not decide the answer: the same list gives true as soon as the files
    // of frogs are there.
    EXPECT_FALSE(Api::CheckPackageExists(Names{"unknown", "frogs"}));
    EXPECT_FALSE(Api::IsAssetExists("frog.txt"));
    std::filesystem::copy(FileOf("pond"), Common::GetFileFullName("pond_0"));
    EXPECT_TRUE(Api::CheckPackageExists(Names{"unknown", "frogs"}));
    EXPECT_TRUE(Api::IsAssetExists("frog.txt"));
    EXPECT_EQ(TextOf("frog.txt"), "croak");
}

TEST_F(BundleManager, LoadsOnlyScenesThatABundleHolds) {
    AddBundle("pond", {{"Pond.scene.json", R"({"objects": [{"name": "Frog"}]})"}}).Scenes = {
        "Pond.scene.json"};
    manifest.Data.Scenes["Pond"] = {"Pond", "Pond.scene.json"};
    const auto manager = Launch();
    // Desert is in no table, so the load is refused. Further down the asynchronous load refuses it
    // too, without calling note.
    EXPECT_FALSE(manager->LoadScene("Desert", LoadMode::Single, true, true));
    EXPECT_TRUE(manager->LoadScene("Pond", LoadMode::Single, true, true));
    RunFrames(1);
    const auto frog = Engine::SceneObject::Find("Frog");
    EXPECT_TRUE(frog);

    Names loaded;
    const auto note = Engine::Unowned([&](const std::string& name) { loaded.push_back(name); });
    EXPECT_FALSE(SceneResourcesManager::LoadSceneAsync("Desert", note, LoadMode::Single));
    EXPECT_TRUE(SceneResourcesManager::LoadSceneAsync("Pond", note, LoadMode::Single));
    RunFrames(5);
    // Loading in Single mode replaces the scene, so the old frog is destroyed with it.
    EXPECT_FALSE(frog);
    EXPECT_THAT(loaded, ElementsAre("Pond"));
    // The helper object that ran the coroutine must not be left behind in the new scene.
    EXPECT_FALSE(Engine::SceneObject::FindOfType<CoroutineExecutor>());
}

TEST_F(BundleManager, LoadPatternSaysWhereToLook) {
    const std::string tap = "Assets/Resources/Audio/tap.wav";
    // The tone lasts 3 seconds, so the clip's length tells the bundle's file from the built-in
    // one.
    AddBundle("pond", {{"assets/resources/audio/tap.wav", ToneFile(300, 3)}});
    const auto lengthWith = [&](std::shared_ptr<ILoadPattern> pattern) {
        ResourcesManager::LoadPattern = std::move(pattern);
        const auto clip = ResourcesManager::Load<AudioClip>(tap);
        return clip ? clip->Length() : 0;
    };
    // Engine resources are named relative to the Resources folder and without the suffix, unlike
    // the full path in tap.
    const float builtIn = Engine::Resources::Load<AudioClip>("Audio/tap")->Length();
    const auto both = std::make_shared<UniformLoadPattern<emLoadPattern::All>>();
    // Before the launch the default pattern finds nothing, while All falls back to the built-in
    // clip. After it, All takes the bundle's clip first.
    EXPECT_EQ(lengthWith(std::make_shared<DefaultLoadPattern>()), 0);
    EXPECT_EQ(lengthWith(both), builtIn);
    Launch();
    EXPECT_EQ(lengthWith(both), 3);
    EXPECT_EQ(lengthWith(std::make_shared<OriginalResourcesLoadPattern>()), builtIn);
}

TEST_F(BundleManager, SplitsFallBackToTheFirstLanguageTheDefaultAndTheNormalFile) {
    struct Helper : IGoogleBundleExtensionHelper {
        std::optional<std::string> GetFirstLangPath(const std::string&) override {
            // The first language is given as id, but its split folder ends in lang_in, so
            // ConvertPath has to translate the code.
            return GoogleBundleExtension::ConvertPath("audio_master/pack/$voice/id");
        }
        std::optional<std::string> GetTraditionalChineseFolderName() override { return {}; }
    };
    GoogleBundleExtension::Helper = std::make_shared<Helper>();
    AssetBundleManager::EnableGoogleBundle = true;
    AddBundle("audio_master/pack/$voice/zh", {{"voice/zh/hello.txt", "normal"}});
    const std::string package = Engine::Application::Facts().packageFolder + "/";
    const auto splits = {"gbundle#lang_zh", "gbundle#lang_in", "gbundle"};
    for (const char* split : splits) {
        // The text lies under voice/zht in the splits although it is asked for as voice/zh, so the
        // folder name must be changed during the lookup.
        Engine::Bundle::Write(package + split + "/audio_master/pack/$voice/am_bundle",
                              {{"voice/zht/hello.txt", split}});
    }
    Launch();
    for (const char* split : splits) {
        EXPECT_EQ(TextOf("voice/zh/hello.txt"), split);
        // Removing the split that just answered makes the next round fall through to the following
        // one, until the normal bundle is left.
        std::filesystem::remove_all(package + split);
    }
    EXPECT_EQ(TextOf("voice/zh/hello.txt"), "normal");

    // Compared with audio_master/pack/$voice/zh, the first name lacks the dollar sign, the second
    // has it on the wrong folder and the third has one folder too few.
    for (const char* name :
         {"audio_master/pack/voice/zh", "audio_master/$pack/voice/zh", "ui/$a/zh"}) {
        EXPECT_FALSE(GoogleBundleExtension::IsPathValid(name)) << name;
    }
}

} // namespace
} // namespace Zandrel::Orvo::AssetBundleManager
