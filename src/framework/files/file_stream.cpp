#include "framework/files/file_stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

#include "engine/core/error.h"

namespace Zandrel::Orvo {

template <class T>
T FileStream::Checked(T result) const {
    if (result >= 0) return result;
    const std::string reason = std::generic_category().message(errno);
    throw Engine::IoError(path + ": " + reason);
}

FileStream::FileStream(std::string filePath, Mode mode) : path(std::move(filePath)) {
    const int access = mode == Mode::Read     ? O_RDONLY
                       : mode == Mode::Create ? O_RDWR | O_CREAT | O_TRUNC
                                              : O_RDWR | O_CREAT;
    descriptor = Checked(open(path.c_str(), access | O_CLOEXEC, 0666));
}

FileStream::~FileStream() { close(descriptor); }

std::int64_t FileStream::Length() const {
    struct stat status {};
    Checked(fstat(descriptor, &status));
    return status.st_size;
}

void FileStream::SetLength(std::int64_t length) { Checked(ftruncate(descriptor, length)); }

std::size_t FileStream::Read(std::span<std::uint8_t> buffer) {
    std::size_t total = 0;
    while (total < buffer.size()) {
        const auto rest = buffer.subspan(total);
        const ssize_t count = Checked(pread(descriptor, rest.data(), rest.size(), position));
        if (count == 0) break;
        total += static_cast<std::size_t>(count);
        position += count;
    }
    return total;
}

void FileStream::Write(std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t count = Checked(pwrite(descriptor, bytes.data(), bytes.size(), position));
        bytes = bytes.subspan(static_cast<std::size_t>(count));
        position += count;
    }
}

void FileStream::Flush() { Checked(fdatasync(descriptor)); }

} // namespace Zandrel::Orvo
