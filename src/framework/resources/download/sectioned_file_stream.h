/// A stream over a file of known length whose bytes arrive out of order. They are kept in section
/// files beside the final file ("a.bin+5000" holds a run from offset 5000 on) until they are
/// merged. Any thread may call it, but `Position` belongs to one caller at a time.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "framework/files/file_stream.h"
#include "framework/time/date_time.h"
#include "framework/util/tuple.h"

namespace Zandrel::Orvo::Downloading {

class SectionedFileStream;

enum class SectionDebugFlag { Read, Write };
enum class SeekOrigin { Begin, Current, End };

struct DebugBaseInfo {
    std::int64_t startPos = 0;
    std::int64_t length = 0;
};

struct DebugSectionInfo : DebugBaseInfo {
    std::int64_t curPos = 0; ///< Inside the section's own file.
    bool overflowed = false; ///< The next section starts before this one ends.
};

struct DebugActionInfo : DebugBaseInfo {
    DateTime time;
    SectionDebugFlag action = SectionDebugFlag::Read;
};

class ISectionedFileStreamDebugger {
public:
    virtual ~ISectionedFileStreamDebugger() = default;
    /// Null when the stream lets go of the debugger, at the latest when it is destroyed.
    virtual void SetTarget(SectionedFileStream* target) = 0;
    /// On the thread that read or wrote, under the stream's lock.
    virtual void OnAction(const DebugActionInfo& info) = 0;
};

class SectionedFileStream {
public:
    static constexpr char POS_SEP_CHAR = '+';

    /// Picks up the section files that are already on disk.
    SectionedFileStream(std::string fileName, std::int64_t fileLength);
    ~SectionedFileStream();

    /// A position closer than this to a section continues it instead of opening a new one.
    std::atomic<std::int64_t> SmallestSectionGap = 1000000;
    std::int64_t Position = 0;

    std::int64_t Length() const { return length; }
    bool CanRead() const { return true; }
    bool CanSeek() const { return true; }
    bool CanWrite() const { return true; }
    bool Disposed() const { return disposed; }

    ISectionedFileStreamDebugger* Debugger() const;
    /// A debugger that goes first must take itself off.
    void SetDebugger(ISectionedFileStreamDebugger* debugger);

    /// A negative `count` stands for the buffer's length and a negative `offset` for 0; a range
    /// that leaves the buffer throws `ArgumentError`. A read stops where the data does.
    int Read(std::span<std::uint8_t> buffer, int offset, int count);
    int Read(std::int64_t position, std::span<std::uint8_t> buffer, int offset, int count);
    void Write(std::span<const std::uint8_t> buffer, int offset, int count);
    void Write(std::int64_t position, std::span<const std::uint8_t> buffer, int offset, int count);

    std::int64_t Seek(std::int64_t offset, SeekOrigin origin);
    [[noreturn]] void SetLength(std::int64_t value);
    void Flush();

    bool HasData(std::int64_t position) const;
    /// The first and last byte to ask for next on behalf of a reader that needs `position`, with a
    /// section ready to take them. The first lies past the last when nothing is missing there.
    Tuple<std::int64_t, std::int64_t> GenerateRequestRange(std::int64_t position);
    std::vector<DebugSectionInfo> GetDebugInfo() const;

    /// Empties every section and keeps it.
    void StartOver();
    /// Bytes that no section holds become zeros.
    void MergeToDisk(bool deleteSectionFiles, bool overwrite, int bufferSize = 0);
    void Close();

    /// Deletes the section files of `fileName`, but not that file.
    static void Delete(const std::string& fileName);

private:
    struct FileSection {
        std::int64_t StartPosition;
        std::unique_ptr<FileStream> Stream;

        std::int64_t End() const { return StartPosition + Stream->Length(); }
    };
    /// Moves `size` bytes, `done` into the request, at the file's position; answers how many.
    using Mover = std::function<std::size_t(FileStream& file, std::size_t done, std::size_t size)>;

    void OpenSection(std::int64_t start, const std::string& path);
    void CreateSection(std::int64_t start);
    std::size_t Transfer(std::int64_t position, std::size_t wanted, const Mover& move);
    void Report(std::int64_t position, std::size_t count, SectionDebugFlag action);
    void CheckPosition() const;

    const std::string localFileName;
    const std::int64_t length;
    std::atomic<bool> disposed = false;

    mutable std::recursive_mutex mutex;
    std::vector<FileSection> sections; ///< By ascending start.
    ISectionedFileStreamDebugger* debugger = nullptr;
};

} // namespace Zandrel::Orvo::Downloading
