/*
 * Finds a base address for a package and then hands the package to its downloader.
 * `DownloadFromUrlCombine` either takes the remembered domain or has one chosen from the domain
 * list, which comes from memory, from the saved file or from the server, in that order. As the
 * server answers later, the rest of the work travels along as an `Action` that runs once the
 * choice is made. The state is static and shared by all downloads: addresses and download types
 * are kept by package name, while the list and the remembered domain sit in `ZandrelSigner`.
 */
#include "framework/resources/download/domain_manager.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "framework/config/orvo_cfg.h"
#include "framework/resources/download/package_downloader.h"
#include "framework/resources/download/zandrel_signer.h"
#include "framework/text/string_extension.h"

namespace Zandrel::Orvo::AssetBundleManager {
namespace {

using Engine::Action;
namespace Log = Engine::Log;

constexpr int kConnectionsPerServer = 10;

std::string DomainFile() { return Platform::PERSISTENT_DATA_PATH() + "/domain.json"; }
std::string SavedDomainList() { return Engine::ReadFile(DomainFile()).value_or(""); }

/// Such a domain is not to be used from mainland China.
bool IsOrg(const std::string& domain) { return StringExtension::Contains(domain, ".org"); }

int DownloadType(const std::string& filename) {
    const auto found = DomainManager::downLoadTypeDic.find(filename);
    return found == DomainManager::downLoadTypeDic.end() ? DomainManager::kFirstTry : found->second;
}

std::string AsAddress(const ZanJsonObject& json) { return json.IsString() ? json.ToString() : ""; }

// An entry that is no string becomes a blank address instead of being dropped, so the others keep
// their positions, which `ChooseBackupDomain` counts by.
Names AsAddresses(const ZanJsonObject& json) {
    Names addresses;
    if (json.IsList()) std::ranges::transform(*json.AsList(), back_inserter(addresses), AsAddress);
    return addresses;
}

Names Domains() {
    const std::optional<DomainJsonData>& list = ZandrelSigner::jsonData;
    return list && list->datas ? list->datas->domains : Names();
}

void CountStandbyDomains() {
    // The first domain is not counted as a standby: three domains give 2, and an empty list gives
    // -1.
    DomainManager::standbyDomainCount = static_cast<int>(Domains().size()) - 1;
}

/// False, with nothing changed, when the text is no JSON object.
bool TakeDomainList(const std::string& text) {
    const ZanJsonObject answer = ZandrelSigner::AnswerOf(text);
    if (!answer) return false;
    // Set even if the answer is null, so that a list which was loaded but is empty differs from
    // one never loaded; `UseDomainUrlJsonUrl` asks for a list only in the second case.
    ZandrelSigner::jsonData.emplace();
    if (!answer.IsNull()) ZandrelSigner::jsonData->datas = {AsAddresses(answer["domian"])};
    CountStandbyDomains();
    return true;
}

Engine::Routine DownloadDomainList(Action action) {
    Engine::WebRequest request({.url = ZandrelSigner::getDomainJsonUrl()});
    co_await request;
    // The text is written to disk only after it has been accepted, so an answer that is no JSON
    // object cannot replace a good saved copy. It leads to that copy instead, just as a failed
    // request does.
    if (const std::string text = request.Text(); !request.Error() && TakeDomainList(text)) {
        Log::Info("------获取域名json成功-----" + text);
        // The download can do without the saved copy.
        if (!Engine::WriteFileAtomically(DomainFile(), text)) {
            Log::Error(DomainFile() + ": cannot be written");
        }
    } else if (const std::string saved = SavedDomainList(); TakeDomainList(saved)) {
        Log::Info("------下载失败加载本地域名json成功-----" + saved);
    }
    // Reached on every path, since the waiting download goes on from here even without a list.
    action();
}

void ChooseFromDomainList(const std::string& filename) {
    const Names domains = Domains();
    // Copied before the remembered domain may be set below, because the choice depends on what was
    // remembered on entry.
    const std::string remembered = ZandrelSigner::NowStandbyDomainUrl();
    std::string& chosen = DomainManager::realUrlList[filename];
    if (domains.empty()) {
        Log::Info("域名获取失败，取用本地域名" + remembered);
        chosen = remembered;
        return;
    }
    if (remembered.empty()) ZandrelSigner::SetNowStandbyDomainUrl(domains.front());
    // With the list {a, b}, nothing remembered gives a, and a remembered b stays b. A remembered
    // ".org" domain gives way to a for this package, but is not replaced in the memory here.
    chosen = remembered.empty() || IsOrg(remembered) ? domains.front() : remembered;
    if (chosen.empty()) Log::Error("域名地址获取的域名有问题。。。");
}

/// Logs a request's error and answers whether there was one.
bool Failed(const Engine::WebRequest& request) {
    const std::optional<std::string> error = request.Error();
    if (error) Log::Error(*error);
    return error.has_value();
}

void ChooseBackupDomain(const std::string& filename, const Names& backups) {
    DomainManager::standbyDomainCount = static_cast<int>(backups.size());
    const int type = DownloadType(filename);
    for (int i = 0; i < std::ssize(backups); ++i) {
        // A type k from 1 up accepts only the k-th backup, while a first try takes the first that
        // is not blank. With {"", b, c}, a first try gets b, type 3 gets c and type 1 gets
        // nothing; type 0 matches none.
        if (backups[i].empty() || (type != i + 1 && type != DomainManager::kFirstTry)) continue;
        DomainManager::realUrlList[filename] = backups[i];
        break;
    }
    // The address may also stem from an earlier step, as the loop leaves it alone when no backup
    // fits. A domain that is already remembered is not overwritten.
    if (!DomainManager::GetUrlIsFaile(filename) && ZandrelSigner::NowStandbyDomainUrl().empty()) {
        ZandrelSigner::SetNowStandbyDomainUrl(DomainManager::realUrlList[filename]);
    }
}

} // namespace

void DomainManager::OnAwake() {
    Engine::HttpTransfer::SetConnectionsPerServer(kConnectionsPerServer);
    if (const auto name = OrvoCfg::App().GetString("root_download_name")) {
        Common::CalCommonURL(*name);
    } else {
        Log::Info("尚未配置下载目录，后续下载均不能进行");
    }
}

void DomainManager::DownloadFromUrlCombine(Engine::Ref<PackageDownloader> packageDownloader,
                                           const std::string& filename) {
    realUrlList[filename] = "";
    // Unlike the address, which is blanked for each attempt, a type already noted for this package
    // is kept, so a later attempt can go on with another server.
    downLoadTypeDic.emplace(filename, kFirstTry);
    if (!Ins()) return;

    const Action start = Engine::Unowned([packageDownloader, filename] {
        // The address is read before its entry is erased. The type stays behind for a further
        // attempt.
        Common::CommonBaseUrlName = realUrlList[filename];
        ClearRealUrlList(filename);
        // The downloader may be gone by the time a server has answered.
        if (!packageDownloader) return;
        packageDownloader->StartDownload({Common::CommonBaseUrlName}, Names{filename});
    });

    if (IsOrg(ZandrelSigner::NowStandbyDomainUrl())) {
        ZandrelSigner::SetNowStandbyDomainUrl("");
        // Any type other than `kFirstTry` sends the package through the domain list below.
        downLoadTypeDic[filename] = kMainDomain;
        Log::Error("---------国内, 本地存储的域名包括.org，重置--------- " + filename);
    }
    const std::string remembered = ZandrelSigner::NowStandbyDomainUrl();
    if (remembered.empty() || DownloadType(filename) != kFirstTry) {
        UseDomainUrlJsonUrl(filename, start);
    } else {
        // Must be set before the call, which may run `start` at once when the saved list is
        // usable. The list is only brought up to date here: even if that changes the remembered
        // domain, this download keeps the address it has.
        realUrlList[filename] = remembered;
        GetDomainUrlJson(start);
    }
}

void DomainManager::GetDomainUrlJson(Action action) {
    // The server is asked only if the saved list is unreadable or names no domain.
    if (!TakeDomainList(SavedDomainList()) || Domains().empty()) {
        DownLoadDomainUrlJson(std::move(action));
        return;
    }
    // A saved list makes its first domain the remembered one. After a download from the server
    // this step is left out, and the remembered domain stays as it was.
    if (const std::string first = Domains().front();
        first != ZandrelSigner::NowStandbyDomainUrl()) {
        ZandrelSigner::SetNowStandbyDomainUrl(first);
    }
    action();
}

void DomainManager::DownLoadDomainUrlJson(Action action) {
    if (Ins()) Ins()->StartRoutine(DownloadDomainList(std::move(action)));
}

void DomainManager::UseDomainUrlJsonUrl(const std::string& filename, Action action) {
    // Captures by value, because it may run long after this call has returned.
    const Action choose = Engine::Unowned([filename, action] {
        ChooseFromDomainList(filename);
        action();
    });
    if (ZandrelSigner::jsonData) {
        CountStandbyDomains();
        choose();
    } else {
        // By this path a usable saved list has already replaced the remembered domain when
        // `choose` runs. With b remembered and {a, b} on disk the choice is a, whereas the same
        // list in memory would have kept b.
        GetDomainUrlJson(choose);
    }
}

// Asks for the main domain, which types from 1 up skip, as they stand for backups. The arguments
// are taken by value because the routine outlives the call that creates it.
Engine::Routine DomainManager::GetDomainUrl(std::string filename, Action action) {
    if (const int type = DownloadType(filename); type > kMainDomain) {
        Log::Info(fmt::format("{}--------##########------不使用主域名------#############--------{}",
                              type, filename));
        action();
        co_return;
    }
    const WebRequestPtr request = ZandrelSigner::GetDomainUrl();
    co_await request;
    if (Failed(*request)) {
        action();
        co_await Engine::NextFrame();
        co_return;
    }
    const std::string domain = AsAddress(ZandrelSigner::AnswerOf(request->Text())["domian"]);
    // A blank or missing domain leaves an address chosen earlier in place.
    if (!domain.empty()) realUrlList[filename] = domain;
    action();
}

Engine::Routine DomainManager::GetStandbyDomainUrl(std::string filename, Action action) {
    const WebRequestPtr request = ZandrelSigner::GetStandbyDomainUrl();
    co_await request;
    if (Failed(*request)) {
        action();
        co_await Engine::NextFrame();
        co_return;
    }
    ChooseBackupDomain(filename, AsAddresses(ZandrelSigner::AnswerOf(request->Text())["bk"]));
    action();
}

bool DomainManager::GetUrlIsFaile(const std::string& filename) {
    // Looked up without the index operator, which would add an entry for each package asked about.
    // The blank entry that `DownloadFromUrlCombine` makes counts as no address.
    const auto found = realUrlList.find(filename);
    return found == realUrlList.end() || found->second.empty();
}

// Forgetting the type as well makes the next attempt a first try again.
void DomainManager::ClearAllDownLoadData(const std::string& filename) {
    ClearRealUrlList(filename);
    ClearDownLoadTypeDic(filename);
}

} // namespace Zandrel::Orvo::AssetBundleManager
