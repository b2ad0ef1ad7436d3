/*
 * Keeps the bytes of a download in a partial file, so that a later download can go on where this
 * one stopped. The constructor reopens what an earlier run left or makes an empty file. `Accept`
 * must come before the first `Write`: it cuts the file to the agreed offset and sets the version
 * that `Fail` writes down. `Complete`, `Fail` or `Discard` then ends the work.
 */
#include "framework/resources/download/download_content.h"

#include <fmt/format.h>

#include <cstdio>
#include <sstream>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "framework/files/zan_file_util.h"
#include "framework/text/parse.h"
#include "framework/text/unicode.h"

namespace Zandrel::Orvo {

DownloadContent::DownloadContent(std::string name, bool resume) : fileFullName(std::move(name)) {
    ZanFileUtil::CreateParentDirectory(fileFullName);
    if (ZanFileUtil::IsFileExists(PartialName())) {
        if (resume && OpenAsOld()) return;
        Engine::Log::Info("ready old file is error,delete file and restart download.");
        Discard();
    }
    OpenAsNew();
}

bool DownloadContent::OpenAsOld() {
    try {
        file.emplace(PartialName(), FileStream::Mode::OpenOrCreate);
        ReadTrailer();
        // Bytes without a readable trailer cannot be dated, so they are dropped and the download
        // begins at 0.
        if (resumeOffset == 0) file->SetLength(0);
        ReadVersion();
        return true;
    } catch (const std::exception& error) {
        Engine::Log::Info(error.what());
        return false;
    }
}

void DownloadContent::ReadTrailer() {
    // With 1032 bytes on disk the trailer begins at 1000, which is also the resume offset. A file
    // of 32 bytes or fewer holds nothing to resume.
    const std::int64_t offset = file->Length() - FILE_LAST_MODIFIED_SIZE;
    if (offset <= 0) return;
    Bytes trailer(FILE_LAST_MODIFIED_SIZE);
    file->position = offset;
    file->Read(trailer);

    const auto ticks = Text::TryParseInt64(std::string(trailer.begin(), trailer.end()));
    if (!ticks || *ticks < 0 || *ticks > DateTime::MaxValue().Ticks()) {
        Engine::Log::Warning(PartialName() + " does not end in a time");
        return;
    }
    version.lastModified = DateTime::FromTicks(*ticks);
    resumeOffset = offset;
}

// Three lines: the trailer's ticks, which tie the record to its partial file, the whole length
// and the entity tag. A header value holds no line break.
void DownloadContent::ReadVersion() {
    std::istringstream record(resumeOffset > 0 ? ZanFileUtil::LoadTextFile(VersionName()) : "");
    std::string ticks, length, entityTag;
    // The ticks are compared with the time that `ReadTrailer` found, so it has to run first.
    // Losing the record does not stop a resume, which can still go by the date.
    if (!std::getline(record, ticks) || !std::getline(record, length) ||
        !std::getline(record, entityTag) ||
        Text::TryParseInt64(ticks) != version.lastModified.Ticks() ||
        !Text::TryParseInt64(length)) {
        return DeleteVersion();
    }
    version.length = *Text::TryParseInt64(length);
    version.entityTag = entityTag;
    hasVersionRecord = true;
}

void DownloadContent::WriteVersion() const {
    const std::string record = fmt::format("{}\n{}\n{}\n", version.lastModified.Ticks(),
                                           version.length, version.entityTag);
    if (!ZanFileUtil::WriteAllText(VersionName(), record)) {
        Engine::Log::Warning(VersionName() + " could not be written");
    }
}

void DownloadContent::DeleteVersion() const { std::remove(VersionName().c_str()); }

void DownloadContent::OpenAsNew() {
    DeleteVersion();
    try {
        file.emplace(PartialName(), FileStream::Mode::Create);
    } catch (const std::exception& error) {
        // The stream stays empty, so the failure shows in `File`, which throws at the first
        // `Accept`.
        Engine::Log::Error(error.what());
    }
}

FileStream& DownloadContent::File() {
    if (!file) throw Engine::IoError(PartialName() + " is not open");
    return *file;
}

void DownloadContent::Accept(std::int64_t offset, RemoteVersion newVersion) {
    if (std::exchange(isStartedOver, false)) OpenAsNew();
    // Cuts off the old trailer too: 1032 bytes become 1000, and the next block lands at 1000.
    File().SetLength(offset);
    file->position = resumeOffset = offset;
    // Until the next failure writes it anew, the record on disk describes bytes that are going.
    DeleteVersion();
    version = std::move(newVersion);
    hasVersionRecord = true;
    accepted = true;
}

void DownloadContent::StartOver() {
    Discard();
    resumeOffset = 0;
    version = {};
    hasVersionRecord = accepted = false;
    isStartedOver = true;
}

void DownloadContent::Write(std::span<const std::uint8_t> block) { File().Write(block); }

bool DownloadContent::Complete() {
    File().Flush();
    if (!ZanFileUtil::Move(PartialName(), fileFullName)) return false;
    file.reset();
    DeleteVersion();
    state = emState::Completed;
    return true;
}

void DownloadContent::Fail() {
    state = emState::Failed;
    try {
        // Before `Accept` the old bytes, trailer and record are untouched, so closing the stream
        // is enough. After `Complete` there is no stream, and nothing is written either.
        if (file && accepted) {
            // First: a trailer without its record only loses the record's checks. A partial file
            // deleted under the open stream leaves nothing to describe.
            if (ZanFileUtil::IsFileExists(PartialName())) WriteVersion();
            // The stream stands just after the last block. Zeros pad the ticks to the fixed width
            // that `ReadTrailer` steps back by: 5 becomes 31 zeros and a 5.
            Write(Text::AsBytes(
                fmt::format("{:0{}}", version.lastModified.Ticks(), FILE_LAST_MODIFIED_SIZE)));
        }
    } catch (const std::exception& error) {
        Engine::Log::Warning(error.what());
        Discard();
    }
    file.reset();
}

void DownloadContent::Discard() {
    file.reset();
    std::remove(PartialName().c_str());
    DeleteVersion();
}

} // namespace Zandrel::Orvo
