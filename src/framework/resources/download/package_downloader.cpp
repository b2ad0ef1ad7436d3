#include "framework/resources/download/package_downloader.h"

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "framework/resources/asset_bundle_manager.h"
#include "framework/resources/download/asset_bundle_downloader.h"
#include "framework/resources/download/file_downloader.h"
#include "framework/resources/download/zandrel_signer.h"

namespace Zandrel::Orvo::AssetBundleManager {
namespace {

namespace Log = Engine::Log;

constexpr float kAddressWaitTime = 3;
constexpr int kAddressAttempts = 2;

std::string FirstOf(const Names& names) { return names.empty() ? "" : names.front(); }

std::shared_ptr<ResourcesManifest> InstalledManifest() {
    const auto manager = AssetBundleManager::Ins();
    return manager ? manager->GetResourcesManifest() : nullptr;
}

} // namespace

void PackageDownloader::Describe(Engine::TypeBuilder<PackageDownloader>& type) {
    type.Field("IsNeedDownIcon", &PackageDownloader::IsNeedDownIcon);
}

bool PackageDownloader::StartDownload(Names addresses, std::optional<Names> packageNames,
                                      Event::Listener onUpdate, Event::Listener onDone) {
    const auto manager = AssetBundleManager::Ins();
    if (!manager || !manager->IsReady() || (!isDone && state != emState::None)) return false;

    Reset();
    urlGroup = std::move(addresses);
    packages = std::move(packageNames);
    OnUpdate.Add(std::move(onUpdate));
    OnDone.Add(std::move(onDone));
    OnSuccessDone.Add([](PackageDownloader& self) {
        Log::Warning("Package:" + self.FirstPackage() + " 下载完成");
    });
    OnFailDone.Add([](PackageDownloader& self) {
        Log::Error("Package:" + self.FirstPackage() + " 下载失败" +
                   Engine::EnumName(self.errorCode));
    });
    StartRoutine(Download());
    return true;
}

void PackageDownloader::Reset() {
    errorCode = emErrorCode::None;
    state = emState::None;
    isDone = false;
    completeValue = totalValue = 0;
    currentUrl.clear();
}

// An update handler may end the download, and a stopped routine still runs on to its next wait:
// hence the tests of `isDone` after updates.
Engine::Routine PackageDownloader::Download() {
    UpdateState(emState::VerifyURL);
    if (!IsFailed()) co_await FindAddress();
    if (!isDone) UpdateState(emState::DownloadAssetBundle);
    if (!IsFailed()) co_await DownloadBundles();
    if (!isDone) UpdateState(IsFailed() ? emState::Failed : emState::Completed);
    if (!isDone) Done();
}

Engine::Routine PackageDownloader::FindAddress() {
    UpdateCompleteValue(0, 1);
    if (isDone) co_return;
    currentUrl = FirstOf(urlGroup);
    StartRoutine(FailIfAddressIsLate());

    for (int attempt = 0; attempt < kAddressAttempts && !currentUrl.empty(); ++attempt) {
        const WebRequestPtr request = ZandrelSigner::CreateWWW(Common::CommonUrlName);
        co_await request;
        if (const std::optional<std::string> error = request->Error()) {
            Log::Error(*error);
            continue;
        }
        const ZanJsonObject address = ZandrelSigner::AnswerOf(request->Text())["url"];
        if (!address.IsString() || address.ToString().empty()) continue;

        Common::CommonTrueUrlName = address.ToString();
        currentUrl += Common::CommonTrueUrlName;
        UpdateCompleteValue(1, 1);
        co_return;
    }
    Error(emErrorCode::InvalidCommonURL);
}

Engine::Routine PackageDownloader::FailIfAddressIsLate() {
    co_await Engine::Seconds(kAddressWaitTime);
    if (state == emState::VerifyURL) FailedDownload(emErrorCode::InvalidCommonURL);
}

Engine::Routine PackageDownloader::DownloadBundles() {
    UpdateCompleteValue(0, 0);
    if (isDone) co_return;
    if (!packages) co_return Error(emErrorCode::InvalidPackageName);
    const Names bundles = GetAssetbundlesFromPackageName(*packages);
    if (bundles.empty()) co_return Error(emErrorCode::NotFindAssetBundle);
    Names missing = GetNeedDownAssetbundles(bundles);
    if (missing.empty()) co_return;

    bundleDownloader = std::make_shared<AssetBundleDownloader>(currentUrl);
    bundleDownloader->Start(Common::PATH(), missing, InstalledManifest().get());
    while (!bundleDownloader->IsDone()) {
        UpdateCompleteValue(static_cast<float>(bundleDownloader->CompletedSize()),
                            static_cast<float>(bundleDownloader->TotalSize()));
        if (!isDone && Engine::Application::Facts().reachability == Engine::Reachability::None) {
            FailedDownload(emErrorCode::NotReachable);
        }
        co_await Engine::NextFrame();
    }
    Log::Info("ab_download_.IsDoneend");
    if (bundleDownloader->IsFailed()) Error(emErrorCode::DownloadAssetBundleFailed);
    bundleDownloader.reset();
}

void PackageDownloader::End(emState finalState, emErrorCode code) {
    StopAllRoutines();
    bundleDownloader.reset();
    UpdateState(finalState);
    Error(code);
    Done();
}

void PackageDownloader::Done() {
    StopAllRoutines(); // Before the events, so that a handler may start the next download.
    isDone = true;
    const Event& outcome = IsFailed() ? OnFailDone : OnSuccessDone;
    OnDone(*this);
    outcome(*this);
}

void PackageDownloader::UpdateState(emState newState) {
    state = newState;
    OnUpdate(*this);
}

void PackageDownloader::UpdateCompleteValue(float current, float total) {
    completeValue = current;
    totalValue = total;
    OnUpdate(*this);
}

void PackageDownloader::RemoveAction() {
    OnUpdate.Clear();
    OnDone.Clear();
}

void PackageDownloader::RemoveDownAction() {
    OnSuccessDone.Clear();
    OnFailDone.Clear();
}

std::string PackageDownloader::FirstPackage() const { return packages ? FirstOf(*packages) : ""; }

void PackageDownloader::Error(emErrorCode code, const std::string& message) {
    errorCode = code;
    Log::Error(FirstPackage() + Engine::EnumName(code) + (message.empty() ? "" : " - " + message));
}

bool PackageDownloader::DownloadSuccessfullyBefore(const Names& packageNames) const {
    if (IsNeedDownIcon && !IsDownedIcoon(FirstOf(packageNames))) return false;
    const Names bundles = GetAssetbundlesFromPackageName(packageNames);
    if (bundles.empty()) {
        Log::Error("Packgage包:" + FirstOf(packageNames) + "没有包含Assetbundle文件，请检查");
        return false;
    }
    return GetNeedDownAssetbundles(bundles).empty();
}

bool PackageDownloader::IsDownedIcoon(const std::string& packageName) {
    if (packageName.empty()) {
        Log::Error("PackageName没有，icon是否下载成功没法判断");
        return true;
    }
    return ZanFileUtil::IsFileExists(Common::GetFileFullName(packageName + "/Icon.png"));
}

Names PackageDownloader::GetAssetbundlesFromPackageName(const Names& packageNames) {
    Names bundles;
    const auto manager = AssetBundleManager::Ins();
    for (const std::string& package : packageNames) {
        const auto own =
            manager ? manager->FindAllAssetBundleFilesNameByPackage(package) : std::nullopt;
        if (own) bundles.insert(bundles.end(), own->begin(), own->end());
    }
    return bundles;
}

Names PackageDownloader::GetNeedDownAssetbundles(Names bundleNames) {
    const auto manifest = InstalledManifest();
    std::erase_if(bundleNames, [&](const std::string& name) {
        const ResourcesManifest::BundleEntry* entry = manifest ? manifest->Find(name) : nullptr;
        return ZanFileUtil::IsFileExists(
            Common::GetFileFullName(entry ? entry->AssetBundleNameWithVersion() : name));
    });
    return bundleNames;
}

void PackageDownloader::DownLoadIcon(const std::string&) {
    const std::string package = FirstPackage();
    if (!Common::IsSafeName(package)) return;
    iconDownloader = std::make_shared<FileDownloader>(
        ZandrelSigner::NowStandbyDomainUrl() + ZandrelSigner::CommonMidUrl() +
            Engine::EscapeUrl(package, "/"),
        Common::GetFileFullName(package), Common::PACKAGEICON_NAME);
    iconDownloader->Start();
}

} // namespace Zandrel::Orvo::AssetBundleManager
