/// The partial file of one download: the target's name plus ".download". After a failure it ends
/// in a trailer, the server's Last-Modified time as 32 decimal digits, which lets a later download
/// ask whether the bytes before it are still good. Beside it, the partial file's name plus
/// ".version" holds the rest of what tells that version of the file from another: its whole
/// length and its entity tag.
#pragma once

#include <optional>

#include "framework/files/file_stream.h"
#include "framework/time/date_time.h"

namespace Zandrel::Orvo {

/// One version of a remote file, as its server described it.
struct RemoteVersion {
    DateTime lastModified = DateTime::MinValue(); ///< The earliest time when the server gave none.
    std::string entityTag;                        ///< As it was sent, quotes and all.
    std::int64_t length = -1;                     ///< Of the whole file; below 0 when unknown.
};

class DownloadContent {
public:
    static constexpr int FILE_LAST_MODIFIED_SIZE = 32;
    static constexpr std::size_t BUFFER_SIZE = 1024;
    static constexpr const char* TEMP_EXTENSION_NAME = ".download";
    static constexpr const char* VERSION_EXTENSION_NAME = ".version";

    enum class emState { Downloading, Canceling, Completed, Failed };

    /// Without `resume` an existing partial file is thrown away.
    DownloadContent(std::string fileFullName, bool resume);

    emState State() const { return state; }
    const std::string& FileFullName() const { return fileFullName; }
    /// The resume offset: how many bytes an earlier download left.
    std::int64_t LastTimeCompletedLength() const { return resumeOffset; }
    DateTime LastModified() const { return version.lastModified; }
    /// Of the bytes on disk. Only the date is known of a partial file left by an older game.
    const RemoteVersion& Version() const { return version; }
    bool HasVersionRecord() const { return hasVersionRecord; }

    /// The server is about to send `newVersion` from `offset` on; what lies beyond is dropped.
    void Accept(std::int64_t offset, RemoteVersion newVersion);
    void Write(std::span<const std::uint8_t> block);
    /// Throws away what is on disk, which belongs to another version, to take the file from 0.
    void StartOver();

    /// Gives the partial file the target's name; false when the partial file has gone meanwhile,
    /// and then the content stays open, to be failed.
    bool Complete();
    /// Keeps the partial file for a later download.
    void Fail();
    /// Deletes the partial file.
    void Discard();

private:
    std::string PartialName() const { return fileFullName + TEMP_EXTENSION_NAME; }
    std::string VersionName() const { return PartialName() + VERSION_EXTENSION_NAME; }
    bool OpenAsOld();
    void OpenAsNew();
    void ReadTrailer();
    void ReadVersion();
    void WriteVersion() const;
    void DeleteVersion() const;
    FileStream& File();

    std::string fileFullName;
    emState state = emState::Downloading;
    std::int64_t resumeOffset = 0;
    RemoteVersion version;
    bool hasVersionRecord = false;
    bool accepted = false;
    bool isStartedOver = false; ///< The partial file is made again by the next `Accept`.
    std::optional<FileStream> file;
};

} // namespace Zandrel::Orvo
