#include "engine/core/files.h"

#include "engine/core/log.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <set>
#include <unistd.h>

namespace Engine {

namespace fs = std::filesystem;

namespace {

/// A damaged file is read again on every use; saying so once is enough.
bool IsFirstReport(const std::string& report) {
    static std::mutex lock;
    static std::set<std::string> reported;
    const std::lock_guard guard(lock);
    return reported.insert(report).second;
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
    const bool isThere = fs::exists(fs::symlink_status(path, error));
    if (auto bytes = isThere ? ReadFile(path) : std::nullopt; bytes && isGood(*bytes)) {
        return {.bytes = std::move(bytes), .isFileGood = true};
    }

    const std::string copyPath = path + kKeptCopySuffix;
    if (!isThere && !fs::exists(fs::symlink_status(copyPath, error))) {
        return {.isFileGood = true}; // A fresh start.
    }
    auto copy = ReadFile(copyPath);
    if (copy && !isGood(*copy)) copy.reset();
    ReportKeptFile(path, isThere ? KeptFileFault::Damaged : KeptFileFault::Missing,
                   copy.has_value());
    // Written again, the file may become the copy once more; until then the copy stays.
    const bool isRestored = !isThere && copy && WriteFileAtomically(path, *copy);
    return {.bytes = std::move(copy), .isFileGood = isRestored};
}

void ReportKeptFile(const std::string& path, KeptFileFault fault, bool isCopyRead) {
    const bool isMissing = fault == KeptFileFault::Missing;
    const std::string report =
        path + (isMissing ? " is missing" : " is damaged or unreadable") +
        (isCopyRead ? "; reading its last good copy"
                    : (isMissing ? ", and its copy is damaged" : ", and has no good copy"));
    if (IsFirstReport(report)) Log::Error(report);
}

bool CanWriteIn(const std::string& folder) {
    std::string probe = (fs::path(folder) / ".write-test-XXXXXX").string();
    const int file = mkstemp(probe.data());
    if (file < 0) return false;
    // An empty file may be made on a disk that takes no byte more.
    const bool isWritten = write(file, "", 1) == 1 && fdatasync(file) == 0;
    close(file);
    std::error_code error;
    fs::remove(probe, error);
    return isWritten;
}

} // namespace Engine
