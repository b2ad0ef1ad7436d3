/*
 * Runs the package downloader, its domain manager, signer and address verifier against a loopback
 * server, and checks error codes, requests, traces and files on disk. The fixture fixes the wall
 * clock, freezes scaled time and points the configuration at the server. Launch then writes the
 * manifests, serves five bundles and starts the bundle manager, which has to happen before a
 * download can start. Run and Combine begin a download and end in Finish, which advances the world
 * until the downloader is done. The signer's domain data is static, so what one Combine leaves
 * behind shapes the next one in the same test.
 */
#include "download_fixture.h"
#include "engine/platform/application.h"
#include "framework/resources/asset_bundle_manager.h"
#include "framework/resources/download/domain_manager.h"
#include "framework/resources/download/package_downloader.h"
#include "framework/resources/download/url_verifier.h"
#include "framework/resources/download/zandrel_signer.h"
#include "support/configuration.h"

namespace Zandrel::Orvo::AssetBundleManager {
namespace {

using Engine::TraceKind;
using State = PackageDownloader::emState;
using namespace testing;
using namespace Testing;

constexpr const char* kSignPath = "/api.php/v3/get_file_url";
constexpr const char* kListPath = "/apijson/3d/resourse_2_0.json";

/// What the real server does with a signature.
std::string Unscramble(const std::string& signature) {
    // The text is followed by six digits for each swap and then by the number of swaps in three
    // digits. For "ba000001001" the count is 1, so 11 - 3 - 6 leaves two characters of text.
    const std::size_t count = std::stoul(signature.substr(signature.size() - 3));
    std::string text = signature.substr(0, signature.size() - 3 - 6 * count);
    // Swaps are undone from the last to the first, since a later one may have moved a character
    // that an earlier one placed. In the example positions 000 and 001 change places, and "ba"
    // becomes "ab".
    for (std::size_t i = count; i-- > 0;) {
        const std::string pair = signature.substr(text.size() + 6 * i, 6);
        std::swap(text.at(std::stoul(pair.substr(0, 3))), text.at(std::stoul(pair.substr(3))));
    }
    return text;
}

// One downloader serves the whole test, so fetched files and recorded states carry over from one
// run to the next.
class PackageDownload : public DownloadFixture {
protected:
    PackageDownload() {
        // A fixed time makes the expiry inside the signature predictable.
        Engine::WallClock::Set([] { return 1721037600; });
        Engine::Time::SetScale(0); // The 3 s timer must not race a busy machine.
        Engine::Application::Facts().reachability = Engine::Reachability::LocalNetwork;
        Engine::Application::Facts().packageFolder = TempFolder() + "/package";
        Configure(server.Url());
        root = Common::PATH();
        // The signer answers with a relative address, which is appended to the base address: toy0
        // is fetched from /default/signed/toy0_7.
        server.On(kSignPath, {R"({"data":[{"url":"signed/"}]})"});
        // Repeated updates in the same state are dropped, so the list holds transitions and does
        // not depend on the number of frames.
        downloader->OnUpdate.Add(Engine::Unowned([this](PackageDownloader& sender) {
            if (states.empty() || states.back() != sender.CurrentState()) {
                states.push_back(sender.CurrentState());
            }
        }));
    }

    // The update handler holds a plain pointer to this fixture and writes to states, so it must
    // not run once the members are being destroyed.
    ~PackageDownload() override { downloader->RemoveAction(); }

    // Only the signing host varies; the cache, data centre and default domains stay on the
    // loopback server.
    void Configure(const std::string& apiHost) {
        UseConfiguration(fmt::format(
            "[app]\nroot_download_name = 乐园\ndownload_api_host = {1}\ndownload_cache_host = {0}\n"
            "download_data_center_host = {0}\ndownload_default_domain = {0}/default/\n"
            "download_product_folder = 乐\ndownload_access_key = open\n"
            "download_secret_key = sesame\ndownload_signature_marker = 12345678",
            server.Url(), apiHost));
    }

    /// The package "toys" holds the bundles toy0 to toy4; the odd ones are packed.
    void Launch() {
        ResourcesManifest manifest;
        ResourcesPackages packages;
        packages.Data.Packages["toys"].Name = "toys";
        for (unsigned i = 0; i < 5; ++i) {
            // The seed is the index plus one, so toy3 holds Noise(3000, 4).
            const std::string name = fmt::format("toy{}", i), content = Noise(3000, i + 1);
            const bool isPacked = i % 2 == 1;
            manifest.Data.AssetBundles[name] = {
                .AssetBundleName = name, .VersionCode = 7, .IsCompress = isPacked};
            packages.Data.Packages["toys"].AssetsAndBundles[name] = {
                name, true, false, emPackAssetType::AssetBundle, 0};
            // A packed bundle is served under its versioned name plus ".7z", such as toy1_7.7z,
            // and a plain one without an ending, such as toy0_7.
            server.On(fmt::format("/default/signed/{}_7{}", name, isPacked ? ".7z" : ""),
                      {isPacked ? Packed(content) : content});
        }
        // Both files must be in the initial folder before LaunchSync, which starts the manager on
        // them.
        manifest.Save(Common::GetInitialFileFullName("ResourcesManifest.cfg"));
        packages.Save(Common::GetInitialFileFullName("ResourcesPackage.cfg"));
        Spawn<AssetBundleManager>()->LaunchSync();
        // A failed assertion leaves only this function; the test that called it goes on.
        ASSERT_TRUE(AssetBundleManager::Ins()->IsReady());
        Spawn<DomainManager>();
    }

    emErrorCode Finish() {
        // Scaled time stands still here unless a test sets the scale to 1, so a run has to end
        // through an answer or an error and not through the signer's timeout.
        EXPECT_TRUE(RunUntil([&] { return downloader->IsDone(); }));
        return downloader->ErrorCode();
    }

    // An absent list and a list with unknown names are different cases with different error codes.
    emErrorCode Run(std::optional<Names> packages) {
        EXPECT_TRUE(downloader->StartDownload({server.Url("/default/")}, std::move(packages)));
        return Finish();
    }

    /// The base address that a combined download starts with.
    std::string Combine() {
        // The downloader may still hold the outcome of an earlier run, and Finish would take that
        // for the end of this one.
        downloader->Reset();
        DomainManager::DownloadFromUrlCombine(downloader, "toys");
        // The error code is dropped on purpose: callers compare the chosen address, and Finish
        // itself checks only that the run ends.
        Finish();
        return Common::CommonBaseUrlName;
    }

    const Engine::Ref<PackageDownloader> downloader = Spawn<PackageDownloader>();
    std::vector<State> states;
};

TEST_F(PackageDownload, FindsADomainSignsAndFetchesEveryMissingBundle) {
    EXPECT_FALSE(downloader->StartDownload({server.Url()}, Names{"toys"})) << "before the launch";
    Launch();
    const std::string list = R"({"data":[{"domian":["http://first/","http://second/"]}]})";
    server.On(kListPath, {list});
    EXPECT_FALSE(downloader->DownloadSuccessfullyBefore({"toys"}));

    // The listed domains are not used yet: the first download still starts from the default
    // domain.
    EXPECT_EQ(Combine(), server.Url("/default/"));
    EXPECT_THAT(states,
                ElementsAre(State::VerifyURL, State::DownloadAssetBundle, State::Completed));
    // Packed bundles are stored unpacked and without ".7z", which is why toy3_7 equals the plain
    // noise below.
    EXPECT_THAT(LocalNames(),
                UnorderedElementsAre("toy0_7", "toy1_7", "toy2_7", "toy3_7", "toy4_7"));
    EXPECT_EQ(Local("toy3_7"), Noise(3000, 4));
    EXPECT_EQ(ZanFileUtil::ReadAllText(Platform::PERSISTENT_DATA_PATH() + "/domain.json"), list);
    EXPECT_TRUE(downloader->DownloadSuccessfullyBefore({"toys"}));
    EXPECT_THAT(Traced(TraceKind::Warning), ElementsAre("Package:toys 下载完成"));

    // The signing request is the second one that the server receives.
    const auto signing = server.Requests().at(1).fields;
    EXPECT_EQ(signing.at("AccessKey"), "open");
    // This is 1800 seconds after the fixed time of 1721037600.
    EXPECT_EQ(signing.at("Expires"), "1721039400");
    // The signed path takes root_download_name, percent-encoded, while the icon further down is
    // served under download_product_folder.
    EXPECT_EQ(
        Unscramble(signing.at("Signature")),
        "12345678|1721039400|/Public/Qelfile/%E4%B9%90%E5%9B%AD/AssetBundle/Android/|c2VzYW1l");
    EXPECT_THAT(Traced(TraceKind::Log), Each(Not(HasSubstr("sesame"))));

    server.On("/default/Public/Qelfile/%E4%B9%90/AssetBundle/Android/toys/Icon.png", {"icon"});
    // The argument does not select the package: the icon that arrives belongs to "toys", the
    // package downloaded last.
    downloader->DownLoadIcon("ignored");
    EXPECT_TRUE(Eventually([] { return PackageDownloader::IsDownedIcoon("toys"); }));

    // The bundles are on disk and the domain list is known by now, so a second run has nothing
    // else to ask for.
    const std::size_t requests = server.Requests().size();
    EXPECT_EQ(Combine(), server.Url("/default/"));
    EXPECT_EQ(ZandrelSigner::NowStandbyDomainUrl(), "http://first/") << "for the next download";
    EXPECT_THAT(server.Requests(), SizeIs(requests + 1)) << "only the signer is asked again";
}

TEST_F(PackageDownload, EachFailureHasItsCode) {
    Launch();
    EXPECT_EQ(Run(std::nullopt), emErrorCode::InvalidPackageName);
    EXPECT_EQ(Run(Names{"unknown"}), emErrorCode::NotFindAssetBundle);

    // Only toy2 fails, and one failed bundle is enough to fail the whole package.
    server.On("/default/signed/toy2_7", {.status = 500});
    EXPECT_EQ(Run(Names{"toys"}), emErrorCode::DownloadAssetBundleFailed);
    EXPECT_THAT(Traced(TraceKind::Error),
                Contains("Package:toys 下载失败DownloadAssetBundleFailed"));

    // Toy2 is still missing, so this run has something to fetch. Its answer never comes, and the
    // lost network is what ends the run.
    server.Hang("/default/signed/toy2_7");
    Engine::Application::Facts().reachability = Engine::Reachability::None;
    EXPECT_EQ(Run(Names{"toys"}), emErrorCode::NotReachable);

    server.On(kSignPath, {R"({"data":[]})"});
    EXPECT_EQ(Run(Names{"toys"}), emErrorCode::InvalidCommonURL);
    // Called directly because Run would supply a base address. With neither addresses nor names,
    // the missing address decides the code.
    downloader->StartDownload({}, Names{});
    EXPECT_EQ(Finish(), emErrorCode::InvalidCommonURL);
    EXPECT_EQ(downloader->CurrentState(), State::Failed);
}

TEST_F(PackageDownload, ABundleFolderThatCannotBeMadeFailsTheBundlesAndTheIcon) {
    Launch();
    // A plain file in place of the root folder makes the creation of any directory below it fail.
    ZanFileUtil::DeleteDirectory(root, true);
    ZanFileUtil::WriteAllText(root, "");
    EXPECT_EQ(Run(Names{"toys"}), emErrorCode::DownloadAssetBundleFailed);
    EXPECT_NO_THROW(downloader->DownLoadIcon("toys"));
    EXPECT_THAT(Traced(TraceKind::Log),
                AllOf(Contains("toy3_7.7z 下载失败,失败Code:DownloadError"),
                      Contains("Icon.png 下载失败,失败Code:DownloadError")));
    // Six warnings are five bundles plus the icon.
    EXPECT_THAT(Traced(TraceKind::Warning),
                AllOf(SizeIs(6), Each(HasSubstr("cannot create directories"))));
}

TEST_F(PackageDownload, ASilentSignerFailsItAfterThreeSecondsAndAHandlerMayRetry) {
    Launch();
    server.Hang(kSignPath);
    // The fixture froze scaled time, and the three-second timeout needs it to move.
    Engine::Time::SetScale(1);
    std::vector<emErrorCode> ends;
    downloader->StartDownload({server.Url()}, Names{"toys"}, {},
                              Engine::Unowned([&](PackageDownloader& sender) {
                                  ends.push_back(sender.ErrorCode());
                                  // The retry starts inside the end handler and passes no handler
                                  // of its own, yet a second code arrives, so the first handler
                                  // stays in place. The size check keeps it to one retry.
                                  if (ends.size() == 1) sender.StartDownload({server.Url()}, {});
                              }));
    // A start is refused while a run is in progress.
    EXPECT_FALSE(downloader->StartDownload({server.Url()}, Names{"toys"}));
    RunSeconds(2.9f);
    EXPECT_THAT(ends, IsEmpty());
    // The total is now 6.2 seconds, which covers the first timeout at about 3 and the retry's at
    // about 6.
    RunSeconds(3.3f);
    EXPECT_THAT(ends, ElementsAre(emErrorCode::InvalidCommonURL, emErrorCode::InvalidCommonURL));

    // Nothing is running any more, but an abort still reaches the handler.
    downloader->AbortDownload();
    EXPECT_EQ(ends.back(), emErrorCode::Abort);
}

TEST_F(PackageDownload, AlwaysStartsWhateverBecomesOfTheDomainList) {
    Launch();
    // Text that is not JSON must not stop the download; the default domain takes over.
    server.On(kListPath, {"<html>Please log in</html>"});
    EXPECT_EQ(Combine(), server.Url("/default/"));

    // A list that is present but holds no data, together with the main domain type, also leads to
    // the default domain.
    ZandrelSigner::jsonData.emplace();
    DomainManager::downLoadTypeDic["toys"] = DomainManager::kMainDomain;
    EXPECT_EQ(Combine(), server.Url("/default/"));

    // Forgetting the list makes the next run ask the server for it again.
    ZandrelSigner::jsonData.reset();
    ZandrelSigner::SetNowStandbyDomainUrl("https://cdn.example.org/");
    // Doubled braces are literal ones for fmt; the single pair inside the quotes takes the
    // address.
    server.On(kListPath, {fmt::format(R"({{"data":[{{"domian":["{}"]}}]}})", server.Url("/new/"))});
    // Writing a file below domain.json turns that name into a directory, so the list cannot be
    // saved there.
    ZanFileUtil::WriteAllText(Platform::PERSISTENT_DATA_PATH() + "/domain.json/in the way", "");
    EXPECT_EQ(Combine(), server.Url("/new/")) << "although the list cannot be saved";
    EXPECT_EQ(ZandrelSigner::NowStandbyDomainUrl(), server.Url("/new/"));
    EXPECT_EQ(Combine(), server.Url("/new/")) << "when the list holds only the remembered domain";
}

TEST_F(PackageDownload, AsksForTheMainAndTheBackupDomains) {
    server.On("/api.php/v3/rs", {R"({"data":[{"domian":"main"}]})"});
    server.On("/api.php/UserNet/bakDomain/flag/1", {R"({"data":[{"bk":["","second","third"]}]})"});
    const auto choose = [&](auto routine, int type) {
        // Cleared before each question, so that an earlier answer cannot pass for the new one. If
        // no address is stored, the lookup at the end yields an empty string.
        DomainManager::ClearAllDownLoadData("toys");
        DomainManager::downLoadTypeDic["toys"] = type;
        bool isDone = false;
        downloader->StartRoutine(routine("toys", Engine::Unowned([&] { isDone = true; })));
        EXPECT_TRUE(RunUntil([&] { return isDone; }));
        return DomainManager::realUrlList["toys"];
    };
    EXPECT_EQ(choose(DomainManager::GetDomainUrl, 0), "main");
    EXPECT_EQ(choose(DomainManager::GetDomainUrl, 1), "");
    // The list is "", "second", "third". Type -1 yields the first entry that is not empty, and
    // type 3 yields the third entry.
    EXPECT_EQ(choose(DomainManager::GetStandbyDomainUrl, -1), "second");
    EXPECT_EQ(choose(DomainManager::GetStandbyDomainUrl, 1), "");
    EXPECT_EQ(choose(DomainManager::GetStandbyDomainUrl, 3), "third");
    EXPECT_THAT(server.Requests().back().fields, ElementsAre(Pair("platform", "2")));
}

TEST_F(PackageDownload, SignaturesUnscrambleAndNeverTravelInTheClear) {
    std::string accessKey, signature;
    std::uint64_t expires = 0;
    const std::string address = ZandrelSigner::Encrypt("/a b", accessKey, expires, signature);
    EXPECT_TRUE(ZandrelSigner::Decrypt(address));
    // This signature is well formed, with a swap count of 000, but begins with another marker than
    // the configured one. It is refused without an exception, so only the three damaged ones are
    // counted below.
    EXPECT_FALSE(ZandrelSigner::Decrypt("Signature=87654321|x000"));
    // The first has no signature field, the second claims 999 swaps behind two characters, and the
    // third swaps position 0 with 777 in a text of two.
    for (const char* damaged : {"unsigned", "Signature=ab999", "Signature=ab000777001"}) {
        EXPECT_FALSE(ZandrelSigner::Decrypt(damaged));
    }
    EXPECT_THAT(TakeExceptions(), SizeIs(3));
    // Swap positions have three digits, so a text of more than 1000 characters has positions that
    // cannot be written.
    EXPECT_THROW(ZandrelSigner::Encrypt(std::string(1000, 'a'), accessKey, expires, signature),
                 Engine::ArgumentError);

    EXPECT_EQ(ZandrelSigner::GetTrueUrl("/a"), "signed/");
    // The port stays and only the host name changes. The call throws before anything is sent, so
    // the server has still seen just the one request made above.
    Configure("http://localhost" + server.Url().substr(server.Url().rfind(':')));
    EXPECT_THROW(ZandrelSigner::GetTrueUrl("/a"), Engine::IoError);
    EXPECT_THAT(server.Requests(), SizeIs(1));
}

TEST(URLVerifier, KeepsTheFirstAddressThatAnswersWithoutRedirect) {
    LoopbackServer server;
    server.On("/moved", {.status = 302, .headers = {{"Location", "/good"}}});
    server.On("/good", {"body"});
    server.Hang("/mute");

    // Nothing is expected to listen on port 1, so that candidate stands for a refused connection.
    URLVerifier verifier(
        {"http://127.0.0.1:1/", server.Url("/moved"), server.Url("/good"), server.Url("/mute")});
    verifier.Start();
    ASSERT_TRUE(Eventually([&] { return verifier.IsDone(); }));
    EXPECT_EQ(verifier.URL(), server.Url("/good"));
    // The two requests are /moved and /good. Following the redirect would have added another, and
    // /mute is not asked once /good has answered.
    EXPECT_THAT(server.Requests(), AllOf(SizeIs(2), Each(Field(&ServerRequest::method, "HEAD"))));

    // The silent address comes first and holds up the good one, so the abort ends the search
    // without a result.
    URLVerifier waiting({server.Url("/mute"), server.Url("/good")});
    waiting.Start();
    EXPECT_FALSE(waiting.IsDone());
    waiting.Abort();
    EXPECT_TRUE(waiting.IsDone());
    EXPECT_EQ(waiting.URL(), std::nullopt);
}

} // namespace
} // namespace Zandrel::Orvo::AssetBundleManager
