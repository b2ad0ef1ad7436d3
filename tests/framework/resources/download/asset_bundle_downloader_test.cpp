/*
 * Runs AssetBundleDownloader against a loopback server and checks which files end up complete,
 * failed or on disk when single files are bad, the folder cannot be made, or the run is aborted or
 * restarted midway. A test registers answers by path, hands the downloader a list of items, waits
 * until it reports being done, then compares its counters and name lists with the folder. Smaller
 * tests cover a missing manifest, the JSON file of the bundle cache, and the rule that a tip
 * already playing is not started again.
 */
#include "download_fixture.h"
#include "framework/resources/download/asset_bundle_downloader.h"
#include "framework/resources/download/download_cache.h"
#include "framework/resources/download/download_sound_manager.h"

#include <thread>

namespace Zandrel::Orvo::AssetBundleManager {
namespace {

using namespace testing;
using namespace Testing;

class BundleDownload : public DownloadFixture {
protected:
    // A timeout ends only this helper, since a fatal assertion returns from the function it stands
    // in; the calling test still goes on to its own checks.
    void Run(const std::vector<AssetDownloadItem>& items) {
        downloader.Start(root, items);
        ASSERT_TRUE(Eventually([&] { return downloader.IsDone(); }));
    }

    // The server belongs to the base class, so it exists before this initializer asks for its
    // address, and it outlives the downloader.
    AssetBundleDownloader downloader{server.Url()};
};

TEST_F(BundleDownload, OneBadFileFailsTheRunButNotTheOthers) {
    const std::string content = Noise(5000), packed = Packed(content);
    server.On("/plain", {content});
    server.On("/packed.7z", {packed});
    server.On("/broken.7z", {packed.substr(0, 200)});
    server.On("/..7z./sly.7z", {packed});

    Run({{"plain", 5000},
         {"absent", 1},
         {"../outside", 1},
         {"packed", 10, true},
         {"plain", 5000},
         {"broken", 1, true},
         {"..7z./sly", 1, true}});
    EXPECT_EQ(downloader.ErrorCode(), emErrorCode::DownloadFailed);
    // The second "plain" is not counted again: 5000 + 1 + 1 + 10 + 1 + 1 = 5014.
    EXPECT_EQ(downloader.TotalSize(), 5014);
    EXPECT_THAT(downloader.CompleteDownloads(), UnorderedElementsAre("plain", "packed.7z"));
    EXPECT_THAT(downloader.FailedDownloads(),
                UnorderedElementsAre("absent", "../outside", "broken.7z", "..7z./sly.7z"));
    EXPECT_THAT(LocalNames(), UnorderedElementsAre("plain", "packed", "absent.download"));
    EXPECT_EQ(Local("packed"), content);
    // Cutting every ".7z" out of "..7z./sly.7z" would leave "../sly", a path outside root, so
    // nothing may appear there.
    EXPECT_EQ(Local("../sly"), "");
    EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("../outside")));
}

// Each file fails in its start and says why in the log; the run goes on to the next, however
// many there are.
TEST_F(BundleDownload, AFolderThatCannotBeMadeFailsEveryFile) {
    // Large enough that starting the next file from inside the failure of the last would nest
    // 25000 calls deep.
    constexpr int kFiles = 25000;
    std::vector<AssetDownloadItem> items;
    for (int i = 0; i < kFiles; ++i) items.push_back({std::to_string(i), 1});
    // An empty file takes the folder's place, so no directory can be made at that path.
    ZanFileUtil::WriteAllText(root, "");
    Run(items);
    EXPECT_EQ(downloader.ErrorCode(), emErrorCode::DownloadFailed);
    const Names failed = downloader.FailedDownloads();
    ASSERT_THAT(failed, SizeIs(kFiles));
    EXPECT_EQ(failed.front() + " " + failed.back(), fmt::format("0 {}", kFiles - 1));
    EXPECT_THAT(Traced(Engine::TraceKind::Warning),
                AllOf(SizeIs(kFiles), Each(HasSubstr("cannot create directories"))));
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(BundleDownload, RunsThreeAtOnceAndAbortDropsTheRest) {
    for (const char* path : {"/a", "/b", "/c", "/d"})
        server.On(path, CutAfter(10, Noise(20), true));
    downloader.Start(root, {{"a"}, {"b"}, {"c"}, {"d"}});
    // Each answer stalls after 10 of its 20 bytes, so 30 means three files are under way. "d" has
    // not started by then, which keeps it out of both the failed list and the requests.
    ASSERT_TRUE(Eventually([&] { return downloader.CompletedSize() == 30; }));
    downloader.Abort();

    EXPECT_TRUE(downloader.IsDone() && downloader.IsFailed());
    EXPECT_THAT(downloader.FailedDownloads(), ElementsAre("a", "b", "c"));
    EXPECT_THAT(server.Requests(), SizeIs(3));
}

TEST_F(BundleDownload, ProgressNeverPassesTheTotalWhenAResumeIsRefused) {
    server.On("/a", CutAfter(900, Noise(1000)));
    Run({{"a", 1000}});
    // The 900 bytes kept from Monday's file are void and all 1000 are sent again; counting both
    // would give 1900 of 1000.
    server.On("/a", File(Noise(1000, 2), kTuesday));
    Run({{"a", 1000}});
    EXPECT_FALSE(downloader.IsFailed());
    EXPECT_EQ(downloader.Process(), 1);
}

TEST_F(BundleDownload, SurvivesBeingRestartedAtAnyMoment) {
    std::vector<AssetDownloadItem> items;
    for (unsigned i = 0; i < 5; ++i) {
        items.push_back({std::to_string(i), 200000});
        server.On("/" + items.back().Name, File(Noise(200000, i + 1)));
    }
    // Forty restarts with pauses from 0 to 5850 microseconds, and neither Abort nor a wait in
    // between. Each file has its own seed, so bytes that land in the wrong file show up in the
    // last check.
    for (int pause = 0; pause < 6000; pause += 150) {
        downloader.Start(root, items);
        std::this_thread::sleep_for(std::chrono::microseconds(pause));
    }
    Run(items);
    // A file that was whole but not yet renamed has no range left to ask for, and starts again.
    if (downloader.IsFailed()) Run(items);
    for (unsigned i = 0; i < 5; ++i) EXPECT_TRUE(Local(items[i].Name) == Noise(200000, i + 1));
}

TEST_F(BundleDownload, NeedsAManifestForBundleNames) {
    EXPECT_FALSE(downloader.Start(root, "toys", nullptr));
    // A refused start must still count as done, or a caller that waits for the end would never
    // return.
    EXPECT_TRUE(downloader.IsDone());
    EXPECT_EQ(downloader.ErrorCode(), emErrorCode::ParameterError);
}

TEST(DownloadCache, SurvivesItsFile) {
    const std::string path = Common::DOWNLOADCACHE_FILE_PATH();
    DownloadCache saved, loaded;
    saved.Data.AssetBundles["toys"] = {"toys", "abc"};
    EXPECT_FALSE(loaded.Load(path));
    ASSERT_TRUE(saved.Save(path));
    EXPECT_EQ(ZanFileUtil::ReadAllText(path),
              R"({"AssetBundles":{"toys":{"AssetBundleName":"toys","Hash":"abc"}}})");
    EXPECT_TRUE(loaded.Load(path));
    EXPECT_EQ(loaded.GetHash("toys"), "abc");
    EXPECT_EQ(loaded.GetHash("games"), std::nullopt);
}

TEST(DownloadSoundManager, DoesNotRestartTheTipThatIsPlaying) {
    struct English : IDownloadLanguageHelper {
        std::string GetLanguage() override { return "en"; }
    };
    DownloadSoundManager::LanguageHelper = std::make_shared<English>();
    // Three requests give two sounds, because the second one asks for the tip that is still
    // playing.
    for (const DownSoundType tip :
         {DownSoundType::无网络, DownSoundType::无网络, DownSoundType::空间不足}) {
        DownloadSoundManager::Ins()->PlaySound(tip);
        RunFrames(5);
    }
    EXPECT_THAT(Traced(Engine::TraceKind::Sound), ElementsAre("nowifi", "unenough"));
}

} // namespace
} // namespace Zandrel::Orvo::AssetBundleManager
