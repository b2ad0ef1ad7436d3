/*
 * Mounts a tmpfs over a folder and detaches it at the end; a refused mount shows only in
 * `isMounted`.
 */
#include "support/small_disk.h"

#include <filesystem>
#include <fmt/format.h>
#include <sched.h>
#include <sys/mount.h>

namespace Testing {

SmallDisk::SmallDisk(std::string where, std::size_t bytes) : folder(std::move(where)) {
    std::filesystem::create_directories(folder);
    const std::string options = fmt::format("size={}", bytes);
    // The order keeps the disk out of the machine's other namespaces, and the first refusal skips
    // the rest.
    isMounted =
        unshare(CLONE_NEWNS) == 0 &&
        mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
        mount("pello-disk", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
}

SmallDisk::~SmallDisk() {
    if (isMounted) umount2(folder.c_str(), MNT_DETACH);
}

} // namespace Testing
