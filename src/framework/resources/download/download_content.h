/// The partial file of one download: the target's name plus ".download". After a failure it ends
/// in a trailer, the server's Last-Modified time as 32 decimal digits, which lets a later download
/// ask whether the bytes before it are still good.
#pragma once

#include <optional>

#include "framework/files/file_stream.h"
#include "framework/time/date_time.h"

namespace Zandrel::Orvo {

class DownloadContent {
public:
    static constexpr int FILE_LAST_MODIFIED_SIZE = 32;
    static constexpr std::size_t BUFFER_SIZE = 1024;
    static constexpr const char* TEMP_EXTENSION_NAME = ".download";

    enum class emState { Downloading, Canceling, Completed, Failed };

    /// Without `resume` an existing partial file is thrown away.
    DownloadContent(std::string fileFullName, bool resume);

    emState State() const { return state; }
    const std::string& FileFullName() const { return fileFullName; }
    /// The resume offset: how many bytes an earlier download left.
    std::int64_t LastTimeCompletedLength() const { return resumeOffset; }
    DateTime LastModified() const { return lastModified; }

    /// The server is about to send the file from `offset` on; what lies beyond is dropped.
    void Accept(std::int64_t offset, DateTime modified);
    void Write(std::span<const std::uint8_t> block);

    /// Gives the partial file the target's name; false when the partial file has gone meanwhile,
    /// and then the content stays open, to be failed.
    bool Complete();
    /// Keeps the partial file for a later download.
    void Fail();
    /// Deletes the partial file.
    void Discard();

private:
    std::string PartialName() const { return fileFullName + TEMP_EXTENSION_NAME; }
    bool OpenAsOld();
    void OpenAsNew();
    void ReadTrailer();
    FileStream& File();

    std::string fileFullName;
    emState state = emState::Downloading;
    std::int64_t resumeOffset = 0;
    DateTime lastModified;
    bool accepted = false;
    std::optional<FileStream> file;
};

} // namespace Zandrel::Orvo
