/*
 * Writes a small bundle of a text, a tone and a scene into the temporary folder, then checks how
 * its assets are found, how long they live and how damage is reported. The tests share one path,
 * so each writes the bundle anew before opening it, and the damage test changes the bytes only
 * after that. Loads go through the opened bundle, except that the scene is loaded through
 * SceneManager.
 */
#include "engine/assets/bundle.h"
#include "engine/assets/package.h"
#include "engine/core/files.h"
#include "engine/scene/scene_manager.h"
#include "support/sound.h"
#include "support/world.h"

namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

std::string WriteBundle() {
    const std::string path = TempFolder() + "/bundles/pond_1";
    // The stem has a space and a dot of its own, so a lookup by bare name may drop the last
    // extension but must not cut at the first dot.
    Bundle::Write(path, {{"pond/呱 1. 2.txt", "croak"},
                         {"pond/呱 1. 2.wav", ToneFile(300, 0.5f)},
                         {"pond/Pond.scene.json", R"({"objects": [{"name": "Frog"}]})"}});
    return path;
}

TEST(Bundle, FindsAssetsByPathOrBareNameAndByKind) {
    const auto bundle = Bundle::Open(WriteBundle());
    // The scene is packed too, yet it is not listed among the assets.
    EXPECT_THAT(bundle->AssetNames(), ElementsAre("pond/呱 1. 2.txt", "pond/呱 1. 2.wav"));
    const auto clip = bundle->Load<AudioClip>("Pond/呱 1. 2.WAV");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, "呱 1. 2");
    EXPECT_EQ(bundle->Load<AudioClip>("呱 1. 2"), clip);
    EXPECT_EQ(bundle->Load<AudioClip>("pond/呱 1. 2.txt"), nullptr);
    EXPECT_EQ(bundle->Load<TextAsset>("呱 1. 2.txt")->text, "croak");
}

TEST(Bundle, LoadedObjectsOutliveItOnlyWhenAskedTo) {
    for (const bool withLoadedObjects : {false, true}) {
        const auto bundle = Bundle::Open(WriteBundle());
        const auto clip = bundle->Load<AudioClip>("呱 1. 2");
        bundle->Unload(withLoadedObjects);
        // The test still holds the clip in both rounds. Unloading with the loaded objects empties
        // it in place, so its length falls from 0.5 to 0.
        EXPECT_EQ(clip->Length(), withLoadedObjects ? 0 : 0.5f);
        EXPECT_EQ(bundle->Load<AudioClip>("呱 1. 2"), nullptr);
    }
}

TEST(Bundle, ForgetsWhatNobodyElseHoldsWhenUnusedAssetsAreReleased) {
    Bundle::Open(WriteBundle())->Load<TextAsset>("呱 1. 2.txt"); // Gone at once.
    const auto bundle = Bundle::Open(WriteBundle());
    const auto clip = bundle->Load<AudioClip>("呱 1. 2");
    // The returned pointer dies with this statement, so whatever keeps the text alive afterwards
    // is not the test.
    const std::weak_ptr<TextAsset> text = bundle->Load<TextAsset>("呱 1. 2.txt");
    EXPECT_FALSE(text.expired()) << "kept for the next load";

    Assets::ReleaseUnused();
    EXPECT_TRUE(text.expired());
    EXPECT_EQ(bundle->Load<AudioClip>("呱 1. 2"), clip);
    EXPECT_EQ(bundle->Load<TextAsset>("呱 1. 2.txt")->text, "croak");
}

TEST(Bundle, PendingLoadsAndScenesOutliveIt) {
    auto opening = Bundle::OpenAsync(WriteBundle());
    ASSERT_TRUE(RunUntil([&] { return opening->IsDone(); }));
    // The load is left pending, and the scene merely asked for, when the bundle is unloaded and
    // its last handle here dropped.
    const auto loading = opening->result->LoadAsync(AssetKind::Of<AudioClip>(), "呱 1. 2");
    SceneManager::Load("Pond");
    opening->result->Unload(true);
    opening.reset();
    ASSERT_TRUE(RunUntil([&] { return loading->IsDone(); }));
    EXPECT_EQ(std::static_pointer_cast<AudioClip>(loading->result)->Length(), 0.5f);
    EXPECT_TRUE(SceneObject::Find("Frog"));
}

TEST(Bundle, DamageIsLoggedWithTheFileName) {
    const std::string path = WriteBundle();
    // Its folder is the package, and lists nothing that could be checked.
    WriteFileAtomically(TempFolder() + "/bundles/" + std::string(Package::kListing),
                        Package::Listing({}));
    Package::Open(TempFolder() + "/bundles");
    std::string bytes = *ReadFile(path);
    // One bit changes and the size stays, so the bundle still opens and the damage shows when the
    // clip is loaded.
    bytes[bytes.size() / 2] ^= 1;
    WriteFileAtomically(path, bytes);
    EXPECT_EQ(Bundle::Open(path)->Load<AudioClip>("呱 1. 2"), nullptr);
    WriteFileAtomically(path, bytes.substr(0, 1000));
    testing::internal::CaptureStderr();
    // With 1000 bytes left the bundle no longer opens. The capture starts after the flipped one
    // was tried, so it holds what these openings say.
    EXPECT_EQ(Bundle::Open(path), nullptr);
    EXPECT_EQ(Bundle::Open(path + "_absent"), nullptr);
    // Installing the game again would not mend a bundle of the player's own, a download.
    const std::string downloaded = TempFolder() + "/downloads/pond_1";
    WriteFileAtomically(downloaded, bytes.substr(0, 1000));
    EXPECT_EQ(Bundle::Open(downloaded), nullptr);
    EXPECT_THAT(Traced(TraceKind::Error),
                ElementsAre(HasSubstr(path), HasSubstr(path), HasSubstr(downloaded)));
    // One that cannot be opened at all is not heard, and the player is told so; one that is not
    // there was never made.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              fmt::format("pello: cannot read {} (damaged); the game plays on without it, but "
                          "install the game again\n",
                          path));
}

} // namespace
