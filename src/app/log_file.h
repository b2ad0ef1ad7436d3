/// The game's log on disk. It never grows past two small files: when one is full it becomes
/// "<path>.old" and a new one begins.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace App {

class LogFile {
public:
    static constexpr std::size_t kMaxBytes = 256 * 1024;

    /// Where the file cannot be written, the lines are dropped.
    explicit LogFile(std::string path);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    void Write(std::string_view line);

private:
    void BeginNewFile();

    std::string path;
    std::FILE* file = nullptr;
    std::size_t size = 0;
};

} // namespace App
