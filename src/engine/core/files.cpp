#include "engine/core/files.h"

#include "engine/core/log.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <unistd.h>

namespace Engine {

namespace fs = std::filesystem;

namespace {

/// Records in `told` that `news` holds (`isSo`) or no longer holds, and answers whether that is a
/// change: what would be told at every read or write of a file is told only when it changes.
bool Changes(std::set<std::string>& told, const std::string& news, bool isSo) {
    static std::mutex lock;
    const std::lock_guard guard(lock);
    return isSo ? told.insert(news).second : told.erase(news) > 0;
}

std::error_code LastError() { return {errno != 0 ? errno : EIO, std::generic_category()}; }

/// What stopped the write; nothing when the file was replaced.
std::error_code WriteAtomically(const std::string& path, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    const std::string draft = path + ".new";
    std::FILE* file = std::fopen(draft.c_str(), "wb");
    if (!file) return LastError();
    errno = 0;
    const bool isWritten =
        (bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size()) &&
        std::fflush(file) == 0 && fdatasync(fileno(file)) == 0;
    std::error_code cause = isWritten ? std::error_code() : LastError();
    if (std::fclose(file) != 0 && !cause) cause = LastError();
    if (!cause && std::rename(draft.c_str(), path.c_str()) != 0) cause = LastError();
    if (cause) fs::remove(draft, error);
    return cause;
}

/// Tells the player once that a kept file or its copy cannot be written, and once that it is
/// written again, rather than at every change: the log may lie on the very disk that is full.
void NoteKeptWrite(const std::string& path, const std::error_code& cause, const std::string& loss) {
    static std::set<std::string> failing;
    if (!Changes(failing, path, static_cast<bool>(cause))) return;
    Log::Tell(cause ? fmt::format("cannot write {}: {}; the game plays on, but {}", path,
                                  cause.message(), loss)
                    : path + " is written again");
}

std::error_code WriteKept(const std::string& path, std::string_view bytes) {
    const std::error_code cause = WriteAtomically(path, bytes);
    NoteKeptWrite(path, cause, "keeps no change there until it can");
    return cause;
}

/// What the last write of a kept file was to write, while it failed and no later one succeeded.
struct Unwritten {
    std::string bytes;
    bool backUpFirst = false;
    std::error_code cause;
};

std::mutex unwrittenLock;
std::map<std::string, Unwritten> unwritten;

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
    return !WriteAtomically(path, bytes);
}

bool WriteKeptFile(const std::string& path, std::string_view bytes, bool backUpFirst) {
    // Each write replaces its file whole or not at all, so a kill or a failure at any moment
    // leaves the file and the copy each as it was or as it was to become.
    const std::string copy = path + kKeptCopySuffix;
    const auto previous = backUpFirst ? ReadFile(path) : std::nullopt;
    const std::error_code copyCause =
        previous ? WriteAtomically(copy, *previous) : std::error_code();
    const std::error_code cause = WriteKept(path, bytes);
    // Of a file that is not written, the copy is no news.
    if (previous && !cause) {
        NoteKeptWrite(copy, copyCause,
                      "keeps no fresh copy of " + fs::path(path).filename().string());
    }
    const std::lock_guard guard(unwrittenLock);
    if (cause) {
        unwritten.insert_or_assign(path, Unwritten{std::string(bytes), backUpFirst, cause});
    } else {
        unwritten.erase(path);
    }
    return !cause;
}

std::optional<std::string> UnwrittenKeptFile(const std::string& path) {
    const std::lock_guard guard(unwrittenLock);
    const auto found = unwritten.find(path);
    return found == unwritten.end() ? std::nullopt : std::optional(found->second.bytes);
}

void WriteUnwrittenKeptFiles() {
    std::map<std::string, Unwritten> files;
    {
        const std::lock_guard guard(unwrittenLock);
        files = unwritten;
    }
    for (const auto& [path, file] : files) WriteKeptFile(path, file.bytes, file.backUpFirst);
    const std::lock_guard guard(unwrittenLock);
    for (const auto& [path, file] : unwritten) {
        Log::Tell(fmt::format("cannot write {}: {}; {}", path, file.cause.message(),
                              "the game ends, and its last changes there are lost"));
    }
}

void ForgetUnwrittenKeptFiles() {
    const std::lock_guard guard(unwrittenLock);
    unwritten.clear();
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
    const bool isRestored = !isThere && copy && !WriteKept(path, *copy);
    return {.bytes = std::move(copy), .isFileGood = isRestored};
}

void ReportKeptFile(const std::string& path, KeptFileFault fault, bool isCopyRead) {
    const bool isMissing = fault == KeptFileFault::Missing;
    const std::string report =
        path + (isMissing ? " is missing" : " is damaged or unreadable") +
        (isCopyRead ? "; reading its last good copy"
                    : (isMissing ? ", and its copy is damaged" : ", and has no good copy"));
    // A damaged file is read again on every use; saying so once a run is enough.
    static std::set<std::string> reported;
    if (Changes(reported, report, true)) Log::Error(report);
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
