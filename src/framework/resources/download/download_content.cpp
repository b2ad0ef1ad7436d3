#include "framework/resources/download/download_content.h"

#include <fmt/format.h>

#include <cstdio>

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
        if (resumeOffset == 0) file->SetLength(0);
        return true;
    } catch (const std::exception& error) {
        Engine::Log::Info(error.what());
        return false;
    }
}

void DownloadContent::ReadTrailer() {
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
    lastModified = DateTime::FromTicks(*ticks);
    resumeOffset = offset;
}

void DownloadContent::OpenAsNew() {
    try {
        file.emplace(PartialName(), FileStream::Mode::Create);
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
    }
}

FileStream& DownloadContent::File() {
    if (!file) throw Engine::IoError(PartialName() + " is not open");
    return *file;
}

void DownloadContent::Accept(std::int64_t offset, DateTime modified) {
    File().SetLength(offset);
    file->position = resumeOffset = offset;
    lastModified = modified;
    accepted = true;
}

void DownloadContent::Write(std::span<const std::uint8_t> block) { File().Write(block); }

bool DownloadContent::Complete() {
    File().Flush();
    if (!ZanFileUtil::Move(PartialName(), fileFullName)) return false;
    file.reset();
    state = emState::Completed;
    return true;
}

void DownloadContent::Fail() {
    state = emState::Failed;
    try {
        if (file && accepted) {
            Write(Text::AsBytes(
                fmt::format("{:0{}}", lastModified.Ticks(), FILE_LAST_MODIFIED_SIZE)));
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
}

} // namespace Zandrel::Orvo
