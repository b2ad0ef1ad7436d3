/// Downloads a list of bundle files from one server folder, a few at a time, and unpacks those
/// that are packed. The owner polls it; destroying it aborts the run.
#pragma once

#include "framework/resources/common.h"
#include "framework/resources/download/http_asy_download.h"
#include "framework/resources/resources_packages.h"

namespace Zandrel::Orvo::AssetBundleManager {

class AssetBundleDownloader {
public:
    static constexpr int CONCURRENCE_DOWNLOAD_NUMBER = 3;

    /// Runs on a transfer's thread, under the downloader's lock.
    using NotifyCallback = std::function<void(AssetBundleDownloader&, std::int64_t count)>;

    explicit AssetBundleDownloader(std::string url,
                                   int concurrence_download_number = CONCURRENCE_DOWNLOAD_NUMBER);
    ~AssetBundleDownloader();

    /// Each ends an earlier run first. These two answer false only without a manifest; in the
    /// caller's list, the names that the manifest knows become their file names.
    bool Start(const std::string& root, const std::string& assetbundlename,
               const ResourcesManifest* resources_manifest, NotifyCallback onNotify = {});
    bool Start(const std::string& root, Names& assetbundles,
               const ResourcesManifest* resources_manifest, NotifyCallback onNotify = {});
    bool Start(const std::string& root, const std::vector<AssetDownloadItem>& downloadItems,
               NotifyCallback onNotify = {});
    /// The running files count as failed; those that were waiting are dropped.
    void Abort();

    const std::string& URL() const { return url; }
    std::string Root() const { return Locked(root); }
    bool IsDone() const { return isDone; }
    bool IsFailed() const { return errorCode != emErrorCode::None; }
    emErrorCode ErrorCode() const { return errorCode; }
    /// Bytes on disk, those of resumed files included.
    std::int64_t CompletedSize() const { return completedSize; }
    std::int64_t TotalSize() const { return totalSize; }
    /// Not finite while `TotalSize` is 0.
    float Process() const;

    Names ImcompleteDownloads() const { return Locked(pending); }
    Names CompleteDownloads() const { return Locked(complete); }
    Names FailedDownloads() const { return Locked(failed); }

private:
    struct Running {
        std::string name;
        std::shared_ptr<HttpAsyDownload> download;
        std::int64_t counted = 0; ///< Its share of `completedSize`.
    };

    template <class T>
    T Locked(const T& field) const {
        const std::lock_guard guard(*lock);
        return field;
    }

    void Reset(const std::string& newRoot, NotifyCallback onNotify);
    void StartDownloads();
    void StartDownload(const std::string& name);
    void Count(HttpAsyDownload& download);
    void OnNotify(HttpAsyDownload& download, std::int64_t count);
    bool Unpack(const std::string& name) const;
    void End(const std::string& name, bool succeeded);
    void UpdateState();

    const std::string url;
    const int connect_count;
    /// Shared with the downloads, whose callbacks run under it.
    const HttpAsyDownload::Lock lock = std::make_shared<std::recursive_mutex>();
    std::string root;
    Names pending, complete, failed;
    std::vector<Running> running;
    NotifyCallback notifyCallback;
    bool isStarting = false; ///< Inside `StartDownloads`.

    std::atomic<bool> isDone = false;
    std::atomic<emErrorCode> errorCode = emErrorCode::None;
    std::atomic<std::int64_t> completedSize = 0, totalSize = 0;
};

} // namespace Zandrel::Orvo::AssetBundleManager
