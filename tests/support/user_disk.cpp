/*
 * Puts the user's folders on a small disk, makes writes there fail in one chosen way at a time,
 * and collects standard error through a pipe. Break leaves in `fault` and `broken` what Mend has
 * to undo; an empty `broken` means nothing. The destructor mends, drains the pipe and only then
 * gives standard error back.
 */
#include "support/user_disk.h"

#include "engine/platform/application.h"
#include "support/world.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace Testing {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kDiskBytes = 1 << 20;
constexpr std::size_t kHeardBytes = 1 << 20;

/// Root writes in any folder; without this, in this thread only, it writes as its owner would.
void SetOverridesPermissions(bool isOverriding) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (syscall(SYS_capget, &header, data) != 0) return;
    const auto bit = 1u << CAP_DAC_OVERRIDE;
    // Only the effective set changes: with the capability as bit 1, 0b11 becomes 0b01. The
    // permitted set keeps the bit, so it can be raised again, and a process not permitted it gains
    // nothing.
    data[0].effective =
        isOverriding ? data[0].effective | (data[0].permitted & bit) : data[0].effective & ~bit;
    syscall(SYS_capset, &header, data);
}

} // namespace

std::vector<std::string> Drafts(const std::string& folder) {
    std::vector<std::string> drafts;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".new") drafts.push_back(entry.path());
    }
    return drafts;
}

// The disk is seen from this thread, which the stores write from.
UserDisk::UserDisk() : root(TempFolder() + "/disk"), disk(root, kDiskBytes) {
    Engine::Application::UseUserFolder(root);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return;
    // Only Told empties the pipe, so a write beyond its room would block until then.
    fcntl(ends[0], F_SETPIPE_SZ, kHeardBytes);
    // Lets the read in Told return when the pipe is empty, rather than wait for more.
    fcntl(ends[0], F_SETFL, O_NONBLOCK);
    std::fflush(stderr);
    savedError = dup(STDERR_FILENO);
    dup2(ends[1], STDERR_FILENO);
    close(ends[1]);
    heard = ends[0];
}

UserDisk::~UserDisk() {
    Mend();
    Told();
    if (heard >= 0) {
        dup2(savedError, STDERR_FILENO);
        close(savedError);
        close(heard);
        std::fputs(told.c_str(), stderr);
    }
}

std::string UserDisk::Break(WriteFault kind, const std::string& file) {
    Mend();
    fault = kind;
    int cause = EISDIR;
    switch (fault) {
    case WriteFault::DiskFull:
        if (disk.IsMounted()) {
            broken = root + "/filler";
            const int filler = open(broken.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
            const std::string page(4096, '\0');
            while (write(filler, page.data(), page.size()) > 0) {
            }
            // Taken before `close`, which may change errno.
            cause = errno;
            close(filler);
        } else {
            broken = "limit";
            // By default this signal ends a process that writes past the limit; ignored, it lets
            // the write fail with EFBIG. Pipes have no such limit, so standard error is still
            // heard.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            // The soft limit only: an ordinary process could not raise a lowered hard one again.
            limit.rlim_cur = 0;
            setrlimit(RLIMIT_FSIZE, &limit);
            cause = EFBIG;
        }
        break;
    case WriteFault::FolderAtFile:
    case WriteFault::FolderAtCopy:
        broken = fault == WriteFault::FolderAtFile ? file : file + ".bak";
        // A file that stood here is lost; Mend removes the folder but does not bring the file
        // back.
        fs::remove(broken);
        fs::create_directory(broken);
        break;
    case WriteFault::ReadOnlyFolder:
        broken = fs::path(file).parent_path();
        chmod(broken.c_str(), 0555);
        SetOverridesPermissions(false);
        cause = EACCES;
        break;
    }
    return std::strerror(cause);
}

void UserDisk::Mend() {
    if (broken.empty()) return;
    switch (fault) {
    case WriteFault::DiskFull:
        if (disk.IsMounted()) {
            fs::remove(broken);
        } else {
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = limit.rlim_max;
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        break;
    case WriteFault::FolderAtFile:
    case WriteFault::FolderAtCopy: fs::remove(broken); break;
    case WriteFault::ReadOnlyFolder:
        SetOverridesPermissions(true);
        chmod(broken.c_str(), 0755);
        break;
    }
    broken.clear();
}

std::vector<std::string> UserDisk::Told() {
    char bytes[4096];
    for (ssize_t count = 0; heard >= 0 && (count = read(heard, bytes, sizeof bytes)) > 0;) {
        told.append(bytes, static_cast<std::size_t>(count));
    }
    std::vector<std::string> lines;
    // Of "pello: a\nother\npello: b" this takes "pello: a"; the last part stays in `told` until
    // its newline comes. Earlier lines are answered again on each call.
    for (std::size_t at = 0, end = 0; (end = told.find('\n', at)) != told.npos; at = end + 1) {
        if (told.compare(at, 7, "pello: ") == 0) lines.push_back(told.substr(at, end - at));
    }
    return lines;
}

} // namespace Testing
