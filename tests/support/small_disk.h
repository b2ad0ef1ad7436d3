/// A small disk of its own at a folder, which a test fills to see what a full disk does.
#pragma once

#include <cstddef>
#include <string>

namespace Testing {

class SmallDisk {
public:
    /// Makes the folder, and mounts a disk of `bytes` there where this process may: in a mount
    /// namespace of the calling thread's own, which the threads that it starts from then on share,
    /// and which goes with the process.
    SmallDisk(std::string folder, std::size_t bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool IsMounted() const { return isMounted; }

private:
    std::string folder;
    bool isMounted = false;
};

} // namespace Testing
