#include "engine/core/files.h"

#include "engine/core/log.h"

#include <cstdio>
#include <filesystem>
#include <mutex>
#include <set>
#include <unistd.h>

namespace Engine {

namespace fs = std::filesystem;

namespace {

/// A damaged file is read again on every use; saying so once is enough.
bool IsFirstReport(const std::string& path) {
    static std::mutex lock;
    static std::set<std::string> reported;
    const std::lock_guard guard(lock);
    return reported.insert(path).second;
}

} // namespace

std::optional<std::string> ReadFile(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    std::FILE* file = error ? nullptr : std::fopen(path.c_str(), "rb");
    if (!file) return std::nullopt;
    std::string bytes(size, '\0');
    const bool isWhole = std::fread(bytes.data(), 1, size, file) == size;
    std::fclose(file);
    return isWhole ? std::optional(std::move(bytes)) : std::nullopt;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    const std::string draft = path + ".new";
    std::FILE* file = std::fopen(draft.c_str(), "wb");
    if (!file) return false;
    const bool isWritten =
        (bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size()) &&
        std::fflush(file) == 0 && fdatasync(fileno(file)) == 0;
    if (std::fclose(file) == 0 && isWritten && std::rename(draft.c_str(), path.c_str()) == 0) {
        return true;
    }
    fs::remove(draft, error);
    return false;
}

bool WriteKeptFile(const std::string& path, std::string_view bytes, bool backUpFirst) {
    // Each write replaces its file whole or not at all, so a kill at any moment leaves the file
    // and the copy each as it was or as it was to become.
    if (const auto previous = backUpFirst ? ReadFile(path) : std::nullopt) {
        WriteFileAtomically(path + kKeptCopySuffix, *previous);
    }
    return WriteFileAtomically(path, bytes);
}

KeptContent ReadKeptFile(const std::string& path,
                         const std::function<bool(const std::string&)>& isGood) {
    std::error_code error;
    if (!fs::exists(fs::symlink_status(path, error))) return {.isFileGood = true};
    if (auto bytes = ReadFile(path); bytes && isGood(*bytes)) {
        return {.bytes = std::move(bytes), .isFileGood = true};
    }

    auto copy = ReadFile(path + kKeptCopySuffix);
    if (copy && !isGood(*copy)) copy.reset();
    if (IsFirstReport(path)) {
        Log::Error(path + (copy ? " is damaged or unreadable; reading its last good copy"
                                : " is damaged or unreadable, and has no good copy"));
    }
    return {.bytes = std::move(copy), .isFileGood = false};
}

} // namespace Engine
