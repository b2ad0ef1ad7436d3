/*
 * Works through a queue of file names with a limited number of transfers at once. A name stays in
 * `pending` until `End` files it under `complete` or `failed`; while its transfer runs it is in
 * `running` as well. `StartDownloads` fills the free slots, and the callbacks of a transfer that
 * ends call `End` and then `StartDownloads` again, so the queue drives itself on the transfers'
 * threads. The lists are guarded by a recursive lock, which the transfers share, while the
 * progress figures are atomics that can be polled without it.
 */
#include "framework/resources/download/asset_bundle_downloader.h"

#include "engine/core/log.h"
#include "framework/resources/download/compress.h"

#include <algorithm>

namespace Zandrel::Orvo::AssetBundleManager {
namespace {

std::string FileName(const std::string& name, bool isCompress) {
    return isCompress ? Compress::GetCompressFileName(name) : name;
}

} // namespace

// At least one slot is kept: with 0 the loop in `StartDownloads` would start nothing, and a queue
// with names in it would never be done.
AssetBundleDownloader::AssetBundleDownloader(std::string url, int concurrence_download_number)
    : url(std::move(url)), connect_count(std::max(1, concurrence_download_number)) {}

AssetBundleDownloader::~AssetBundleDownloader() { Abort(); }

float AssetBundleDownloader::Process() const {
    return static_cast<float>(completedSize) / static_cast<float>(totalSize);
}

bool AssetBundleDownloader::Start(const std::string& newRoot, const std::string& assetbundlename,
                                  const ResourcesManifest* resources_manifest,
                                  NotifyCallback onNotify) {
    // The list form rewrites names in place, so it gets a local list and the caller's string stays
    // as it was.
    Names one = {assetbundlename};
    return Start(newRoot, one, resources_manifest, std::move(onNotify));
}

bool AssetBundleDownloader::Start(const std::string& newRoot, Names& assetbundles,
                                  const ResourcesManifest* resources_manifest,
                                  NotifyCallback onNotify) {
    const std::lock_guard guard(*lock);
    Reset(newRoot, std::move(onNotify));
    if (!resources_manifest) {
        Engine::Log::Info("Error!!!");
        errorCode = emErrorCode::ParameterError;
        isDone = true;
        return false;
    }

    // A packed entry is queued under its packed name and counts its packed size, since that is
    // what arrives. A name that the manifest does not know is still queued as it stands, but adds
    // nothing to `totalSize`.
    for (std::string& name : assetbundles) {
        const ResourcesManifest::BundleEntry* entry = resources_manifest->Find(name);
        if (!entry) continue;
        name = FileName(entry->AssetBundleNameWithVersion(), entry->IsCompress);
        totalSize += entry->IsCompress ? entry->CompressSize : entry->Size;
    }
    pending = assetbundles;
    Engine::Log::Info("AbundleDownloader" + Engine::EnumName(ErrorCode()));
    UpdateState();
    Engine::Log::Info("AbundleDownloader 开始" + Engine::EnumName(ErrorCode()));
    StartDownloads();
    return true;
}

bool AssetBundleDownloader::Start(const std::string& newRoot,
                                  const std::vector<AssetDownloadItem>& downloadItems,
                                  NotifyCallback onNotify) {
    const std::lock_guard guard(*lock);
    Reset(newRoot, std::move(onNotify));
    for (const AssetDownloadItem& item : downloadItems) {
        const std::string name = FileName(item.Name, item.IsCompress);
        // Compared after the extension is added, so a repeated item is neither fetched twice nor
        // counted twice in the total.
        if (std::ranges::count(pending, name) > 0) continue;
        pending.push_back(name);
        totalSize += item.Size;
    }
    StartDownloads();
    return true;
}

void AssetBundleDownloader::Reset(const std::string& newRoot, NotifyCallback onNotify) {
    // Has to come before the lists are cleared, or files that fail through the abort would show up
    // in the new run.
    Abort();
    notifyCallback = std::move(onNotify);
    root = newRoot;
    isDone = false;
    errorCode = emErrorCode::None;
    complete.clear();
    failed.clear();
    completedSize = totalSize = 0;
}

void AssetBundleDownloader::Abort() {
    const std::lock_guard guard(*lock);
    // The queue is emptied first, so that a callback fired by an abort finds nothing more to
    // start. `running` is swapped out because `End` erases from it, which must not happen to the
    // list being walked.
    pending.clear();
    for (const Running& entry : std::exchange(running, {})) entry.download->Abort();
}

void AssetBundleDownloader::StartDownloads() {
    const auto isWaiting = [this](const std::string& name) {
        return std::ranges::count(running, name, &Running::name) == 0;
    };
    // A download that fails inside its start frees its slot for this loop, not for another one.
    if (std::exchange(isStarting, true)) return;
    // With five names and three slots, the first three start and stay in `pending`; `isWaiting`
    // skips them, so the next free slot takes the fourth.
    while (std::ssize(running) < connect_count) {
        const auto next = std::ranges::find_if(pending, isWaiting);
        if (next == pending.end()) break;
        // A copy, because `End` erases the element that `next` points to.
        const std::string name = *next;
        // A start that fails must still be ended, or its name would stay in `pending` and the run
        // could not finish.
        if (!Engine::Guard([&] { StartDownload(name); })) End(name, false);
    }
    isStarting = false;
    UpdateState();
}

void AssetBundleDownloader::StartDownload(const std::string& name) {
    const auto download = std::make_shared<HttpAsyDownload>(url, false, lock);
    // Entered before the start, because `Count` and `End` look the transfer up here and may be
    // called while it is starting.
    running.push_back({name, download});
    // The last callback borrows the local `download`, so it is valid only while `Start` runs; the
    // other two capture just `this`.
    download->Start(
        root, name,
        [this](HttpAsyDownload& source, std::int64_t count) { OnNotify(source, count); },
        [this](HttpAsyDownload& source) {
            source.ClearCallback();
            End(source.LocalName(), false);
            StartDownloads();
        },
        [&](std::int64_t) { Count(*download); });
}

/// By difference, so that a resume offset is withdrawn when the server starts the file afresh.
void AssetBundleDownloader::Count(HttpAsyDownload& download) {
    const auto entry = std::ranges::find(running, download.LocalName(), &Running::name);
    if (entry == running.end()) return;
    const std::int64_t onDisk = download.LengthOnDisk();
    // With 300 bytes on disk and then 500, this adds 300 and then 200; if the file starts again
    // from 0, it takes 500 off.
    completedSize += onDisk - std::exchange(entry->counted, onDisk);
}

void AssetBundleDownloader::OnNotify(HttpAsyDownload& download, std::int64_t count) {
    // Must precede `End`, which drops the entry that `Count` needs, and with it the last bytes.
    Count(download);
    if (download.IsDone()) {
        download.ClearCallback();
        const std::string name = download.LocalName();
        End(name, !Compress::IsCompressFile(name) || Unpack(name));
        StartDownloads();
    }
    // Called on a copy, since the callback may itself start a new run, which replaces
    // `notifyCallback`.
    if (const NotifyCallback callback = notifyCallback) callback(*this, count);
}

bool AssetBundleDownloader::Unpack(const std::string& name) const {
    // Taking the extension out can leave ".." where there was none.
    const std::string unpacked = Compress::GetDefaultFileName(name);
    // For example, "..7z." without ".7z" is "..", which would lead out of `root`.
    const bool isUnpacked = Common::IsSafeName(unpacked) &&
                            Compress::DecompressFile(root + "/" + name, root + "/" + unpacked);
    // The packed file goes whether or not it could be unpacked, and trouble in deleting it does
    // not change the result.
    Engine::Guard([&] { ZanFileUtil::DeleteFile(root + "/" + name); });
    return isUnpacked;
}

void AssetBundleDownloader::End(const std::string& name, bool succeeded) {
    if (!succeeded) Engine::Log::Info("Assetbundle失败:" + name);
    (succeeded ? complete : failed).push_back(name);
    if (const auto found = std::ranges::find(pending, name); found != pending.end()) {
        pending.erase(found);
    }
    std::erase_if(running, [&](const Running& entry) { return entry.name == name; });
}

void AssetBundleDownloader::UpdateState() {
    // Set before `isDone`, so that a poller that sees the run done also sees its failure. One
    // failed file marks the whole run, though the others still go on.
    if (!failed.empty()) errorCode = emErrorCode::DownloadFailed;
    isDone = pending.empty();
}

} // namespace Zandrel::Orvo::AssetBundleManager
