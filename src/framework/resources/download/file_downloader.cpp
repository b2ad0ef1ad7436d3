/*
 * Wraps one asynchronous download and copies its progress into atomics, which the owner can read
 * without a lock. Callbacks from the download fill them in, and `UpdateState` fetches the final
 * result for an owner that polls.
 */
#include "framework/resources/download/file_downloader.h"

namespace Zandrel::Orvo {

FileDownloader::FileDownloader(std::string url, std::string root, std::string file_name) {
    Reset(std::move(url), std::move(root), std::move(file_name));
}

FileDownloader::~FileDownloader() { Clear(); }

void FileDownloader::Reset(std::string newUrl, std::string root, std::string file_name) {
    Clear();
    url = std::move(newUrl);
    rootPath = std::move(root);
    fileName = std::move(file_name);
}

void FileDownloader::Clear() {
    if (const auto previous = download) {
        // The callbacks hold a raw `this`, and `Abort` would run the error callback. Clearing them
        // first keeps the old download from touching this object after a reset or during its
        // destruction.
        previous->ClearCallback();
        previous->Abort();
    }
    download.reset();
    isDone = false;
    errorCode = emErrorCode::None;
    completedSize = completedSizeTotal = totalSize = 0;
}

void FileDownloader::Start(NotifyCallback notifyCallback) {
    Clear();
    const auto onNotify = [this, notifyCallback = std::move(notifyCallback)](
                              HttpAsyDownload& source, std::int64_t count) {
        completedSize = source.CompletedLength();
        completedSizeTotal = source.LengthOnDisk();
        totalSize = source.Length();
        if (notifyCallback) notifyCallback(*this, count);
        isDone = source.IsDone();
    };
    const auto onError = [this](HttpAsyDownload& source) {
        errorCode = source.ErrorCode();
        isDone = true;
    };
    download = std::make_shared<HttpAsyDownload>(url);
    download->Start(rootPath, fileName, onNotify, onError,
                    [this](std::int64_t onDisk) { completedSizeTotal = onDisk; });
}

void FileDownloader::Abort() {
    if (download) download->Abort();
}

void FileDownloader::UpdateState() {
    if (!download || !download->IsDone()) return;
    // The code goes first: a reader that sees `isDone` must not find the error code of an
    // unfinished download.
    errorCode = download->ErrorCode();
    isDone = true;
}

} // namespace Zandrel::Orvo
