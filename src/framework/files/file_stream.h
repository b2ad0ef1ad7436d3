/// An open file, read and written at explicit positions with no buffer in between: what `Write`
/// has taken survives the end of the program. Every failure throws `IoError`.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace Zandrel::Orvo {

class FileStream {
public:
    enum class Mode {
        Read,
        Create,       ///< Replaces what is there.
        OpenOrCreate, ///< Keeps what is there.
    };

    FileStream(std::string path, Mode mode);
    ~FileStream();
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;

    const std::string& Name() const { return path; }
    std::int64_t Length() const;
    void SetLength(std::int64_t length);

    /// Where the next `Read` or `Write` happens; both advance it.
    std::int64_t position = 0;

    /// Fills `buffer` unless the file ends first; answers the number of bytes read.
    std::size_t Read(std::span<std::uint8_t> buffer);
    void Write(std::span<const std::uint8_t> bytes);
    /// Waits until the disk has the content.
    void Flush();

private:
    template <class T>
    T Checked(T result) const;

    std::string path;
    int descriptor = -1;
};

} // namespace Zandrel::Orvo
