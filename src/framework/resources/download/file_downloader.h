/// Downloads one file for an owner that polls. Destroying it aborts the download.
#pragma once

#include "framework/resources/download/http_asy_download.h"

namespace Zandrel::Orvo {

class FileDownloader {
public:
    using emErrorCode = HttpAsyDownload::emErrorCode;
    /// Runs on the transfer's thread.
    using NotifyCallback = std::function<void(FileDownloader&, std::int64_t count)>;

    FileDownloader(std::string url, std::string root, std::string file_name);
    ~FileDownloader();

    void Reset(std::string url, std::string root, std::string file_name);
    void Start(NotifyCallback notifyCallback = {});
    void Abort();
    void UpdateState();

    const std::string& URL() const { return url; }
    const std::string& RootPath() const { return rootPath; }
    const std::string& FileName() const { return fileName; }
    bool IsDone() const { return isDone; }
    bool IsFailed() const { return errorCode != emErrorCode::None; }
    emErrorCode ErrorCode() const { return errorCode; }
    /// Received by this start.
    std::int64_t CompletedSize() const { return completedSize; }
    /// On disk, with what an earlier start left.
    std::int64_t CompletedSizeTotal() const { return completedSizeTotal; }
    std::int64_t TotalSize() const { return totalSize; }

private:
    void Clear();

    std::string url, rootPath, fileName;
    std::atomic<bool> isDone = false;
    std::atomic<emErrorCode> errorCode = emErrorCode::None;
    std::atomic<std::int64_t> completedSize = 0, completedSizeTotal = 0, totalSize = 0;
    std::shared_ptr<HttpAsyDownload> download;
};

} // namespace Zandrel::Orvo
