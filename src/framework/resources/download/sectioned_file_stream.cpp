#include "framework/resources/download/sectioned_file_stream.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/error.h"
#include "framework/files/path_util.h"
#include "framework/files/zan_file_util.h"
#include "framework/log/ulog.h"
#include "framework/text/parse.h"

namespace Zandrel::Orvo::Downloading {
namespace {

constexpr int kDefaultMergeBufferSize = 102400;

std::vector<std::string> SectionFilesOf(const std::string& fileName) {
    const std::string folder = PathUtil::GetDirectoryName(fileName);
    const std::string prefix = PathUtil::GetFileName(fileName) + SectionedFileStream::POS_SEP_CHAR;
    const auto isSection = [&](const std::string& path) {
        return PathUtil::GetFileName(path).starts_with(prefix);
    };
    return ZanFileUtil::GetFiles(folder.empty() ? "." : folder, isSection)
        .value_or(std::vector<std::string>());
}

template <class Byte>
std::span<Byte> Slice(std::span<Byte> buffer, int offset, int count) {
    const auto first = static_cast<std::size_t>(std::max(offset, 0));
    const std::size_t size = count < 0 ? buffer.size() : static_cast<std::size_t>(count);
    if (first + size > buffer.size()) throw Engine::ArgumentError("offset + count");
    return buffer.subspan(first, size);
}

} // namespace

SectionedFileStream::SectionedFileStream(std::string fileName, std::int64_t fileLength)
    : localFileName(std::move(fileName)), length(fileLength) {
    for (const std::string& path : SectionFilesOf(localFileName)) {
        const auto start = Text::TryParseInt64(path.substr(path.rfind(POS_SEP_CHAR) + 1));
        if (start && *start >= 0) {
            OpenSection(*start, path);
        } else {
            ULog::Error("SFS:无法读取当前section的起点，删除当前文件：" + path);
            ZanFileUtil::DeleteFile(path);
        }
    }
}

SectionedFileStream::~SectionedFileStream() { SetDebugger(nullptr); }

void SectionedFileStream::OpenSection(std::int64_t start, const std::string& path) {
    auto file = std::make_unique<FileStream>(path, FileStream::Mode::OpenOrCreate);
    file->position = file->Length();
    sections.insert(std::ranges::upper_bound(sections, start, {}, &FileSection::StartPosition),
                    {start, std::move(file)});
}

void SectionedFileStream::CreateSection(std::int64_t start) {
    OpenSection(start, fmt::format("{}{}{}", localFileName, POS_SEP_CHAR, start));
    ULog::Info(fmt::format("SFS:Section File Created Started at:{}", start));
}

ISectionedFileStreamDebugger* SectionedFileStream::Debugger() const {
    const std::lock_guard guard(mutex);
    return debugger;
}

void SectionedFileStream::SetDebugger(ISectionedFileStreamDebugger* next) {
    const std::lock_guard guard(mutex);
    if (auto* previous = std::exchange(debugger, nullptr)) previous->SetTarget(nullptr);
    if (next) next->SetTarget(this);
    debugger = next;
}

void SectionedFileStream::Report(std::int64_t position, std::size_t count,
                                 SectionDebugFlag action) {
    if (!debugger) return;
    debugger->OnAction({{position, static_cast<std::int64_t>(count)}, DateTime::Now(), action});
}

std::size_t SectionedFileStream::Transfer(std::int64_t position, std::size_t wanted,
                                          const Mover& move) {
    std::size_t done = 0;
    for (std::size_t i = 0; i < sections.size() && done < wanted; ++i) {
        const FileSection& section = sections[i];
        if (position < section.StartPosition || position > section.End()) continue;

        auto chunk = static_cast<std::int64_t>(wanted - done);
        if (i + 1 < sections.size()) {
            chunk = std::min(chunk, sections[i + 1].StartPosition - position);
        }
        if (chunk <= 0) continue; // From its start on, the next section speaks for the bytes.

        section.Stream->position = position - section.StartPosition;
        const std::size_t moved = move(*section.Stream, done, static_cast<std::size_t>(chunk));
        done += moved;
        position += static_cast<std::int64_t>(moved);
    }
    return done;
}

void SectionedFileStream::CheckPosition() const {
    if (Position < 0 || Position > length) throw Engine::RangeError("Position");
}

int SectionedFileStream::Read(std::span<std::uint8_t> buffer, int offset, int count) {
    CheckPosition();
    const int read = Read(Position, buffer, offset, count);
    Position += read;
    return read;
}

int SectionedFileStream::Read(std::int64_t position, std::span<std::uint8_t> buffer, int offset,
                              int count) {
    const auto target = Slice(buffer, offset, count);
    const std::lock_guard guard(mutex);
    const std::size_t read =
        Transfer(position, target.size(), [&](FileStream& file, auto done, auto size) {
            return file.Read(target.subspan(done, size));
        });
    Report(position, read, SectionDebugFlag::Read);
    return static_cast<int>(read);
}

void SectionedFileStream::Write(std::span<const std::uint8_t> buffer, int offset, int count) {
    CheckPosition();
    Write(Position, buffer, offset, count);
    Position += std::ssize(Slice(buffer, offset, count));
}

void SectionedFileStream::Write(std::int64_t position, std::span<const std::uint8_t> buffer,
                                int offset, int count) {
    const auto source = Slice(buffer, offset, count);
    const std::lock_guard guard(mutex);
    if (sections.empty()) throw Engine::IoError("没有section可写");
    const std::size_t written =
        Transfer(position, source.size(), [&](FileStream& file, auto done, auto size) {
            file.Write(source.subspan(done, size));
            return size;
        });
    if (written < source.size()) {
        throw Engine::IoError("部分数据因为section不存在而没有写入成功！"
                              "请确保在写入数据前在对应位置已创建了对应的section！");
    }
    Report(position, written, SectionDebugFlag::Write);
}

std::int64_t SectionedFileStream::Seek(std::int64_t offset, SeekOrigin origin) {
    switch (origin) {
    case SeekOrigin::Begin: Position = offset; break;
    case SeekOrigin::Current: Position += offset; break;
    case SeekOrigin::End: Position = length + offset; break;
    default: throw Engine::ArgumentError("origin");
    }
    CheckPosition();
    return Position;
}

void SectionedFileStream::SetLength(std::int64_t) {
    throw Engine::NotSupportedError("The length of a sectioned file is fixed");
}

void SectionedFileStream::Flush() {
    const std::lock_guard guard(mutex);
    for (const FileSection& section : sections) section.Stream->Flush();
}

bool SectionedFileStream::HasData(std::int64_t position) const {
    const std::lock_guard guard(mutex);
    return std::ranges::any_of(sections, [&](const FileSection& section) {
        return section.StartPosition <= position && position < section.End();
    });
}

Tuple<std::int64_t, std::int64_t> SectionedFileStream::GenerateRequestRange(std::int64_t position) {
    if (position < 0 || position >= length) throw Engine::ArgumentError("position");
    const std::lock_guard guard(mutex);
    const auto next = std::ranges::upper_bound(sections, position, {}, &FileSection::StartPosition);
    const bool isLast = next == sections.end();
    const std::int64_t last = (isLast ? length : next->StartPosition) - 1;

    if (next != sections.begin()) {
        const std::int64_t start = std::prev(next)->StartPosition;
        const std::int64_t end = std::prev(next)->End();
        if (position - start < SmallestSectionGap) return {end, last};
        if (position - end < SmallestSectionGap) {
            if (isLast && end != start) CreateSection(end);
            return {end, last};
        }
    }
    CreateSection(position);
    return {position, last};
}

std::vector<DebugSectionInfo> SectionedFileStream::GetDebugInfo() const {
    const std::lock_guard guard(mutex);
    std::vector<DebugSectionInfo> infos;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const FileSection& section = sections[i];
        infos.push_back({{section.StartPosition, section.Stream->Length()},
                         section.Stream->position,
                         i + 1 < sections.size() && sections[i + 1].StartPosition < section.End()});
    }
    return infos;
}

void SectionedFileStream::StartOver() {
    const std::lock_guard guard(mutex);
    for (const FileSection& section : sections) {
        section.Stream->SetLength(0);
        section.Stream->position = 0;
    }
}

void SectionedFileStream::MergeToDisk(bool deleteSectionFiles, bool overwrite, int bufferSize) {
    if (!overwrite && ZanFileUtil::IsFileExists(localFileName))
        throw Engine::IoError("file exists");
    const std::lock_guard guard(mutex);
    Bytes buffer(static_cast<std::size_t>(bufferSize < 1 ? kDefaultMergeBufferSize : bufferSize));
    FileStream merged(localFileName, FileStream::Mode::Create);
    for (const FileSection& section : sections) {
        merged.position = section.StartPosition;
        section.Stream->position = 0;
        while (const std::size_t count = section.Stream->Read(buffer)) {
            merged.Write(ByteSpan(buffer).first(count));
        }
    }
    if (!deleteSectionFiles) return;
    for (const FileSection& section : std::exchange(sections, {})) {
        ZanFileUtil::DeleteFile(section.Stream->Name());
    }
}

void SectionedFileStream::Close() {
    const std::lock_guard guard(mutex);
    sections.clear();
    disposed = true;
}

void SectionedFileStream::Delete(const std::string& fileName) {
    for (const std::string& path : SectionFilesOf(fileName)) ZanFileUtil::DeleteFile(path);
}

} // namespace Zandrel::Orvo::Downloading
