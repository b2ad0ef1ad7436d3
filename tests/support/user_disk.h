/// The user's folders on a disk of their own, which a test breaks in the middle of a run as disks
/// and people do, and mends again; and what the game says on standard error meanwhile.
#pragma once

#include "support/small_disk.h"

#include <string>
#include <vector>

namespace Testing {

enum class WriteFault {
    /// A small disk that fills; where the test may not mount one, a limit on the size of the
    /// files that this process writes, which fails each write as a full disk does.
    DiskFull,
    FolderAtFile,
    FolderAtCopy,
    /// Made so after launch; for root too.
    ReadOnlyFolder,
};

/// The drafts that replacing writes left in `folder`: each writes its file as "FILE.new" first.
std::vector<std::string> Drafts(const std::string& folder);

class UserDisk {
public:
    /// Puts the user's folders on the disk, and listens to standard error.
    UserDisk();
    ~UserDisk();
    UserDisk(const UserDisk&) = delete;
    UserDisk& operator=(const UserDisk&) = delete;

    /// Makes the writes of a kept file fail as `fault` does, and answers the cause that they then
    /// fail with: the system's text for it.
    std::string Break(WriteFault fault, const std::string& file);
    void Mend();

    /// The lines that began with "pello: " on standard error so far.
    std::vector<std::string> Told();

private:
    std::string root;
    SmallDisk disk;
    WriteFault fault = WriteFault::DiskFull;
    std::string broken;
    int savedError = -1;
    int heard = -1;
    std::string told;
};

} // namespace Testing
