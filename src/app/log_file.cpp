/*
 * Appends lines to a log file, flushing each one, and swaps in a new file before the limit is
 * passed.
 */
#include "app/log_file.h"

namespace App {

LogFile::LogFile(std::string path) : path(std::move(path)) { BeginNewFile(); }

LogFile::~LogFile() {
    if (file) std::fclose(file);
}

void LogFile::BeginNewFile() {
    if (file) std::fclose(file);
    std::rename(path.c_str(), (path + ".old").c_str());
    file = std::fopen(path.c_str(), "w");
    size = 0;
}

void LogFile::Write(std::string_view line) {
    line = line.substr(0, kMaxBytes);
    if (size + line.size() > kMaxBytes) BeginNewFile();
    // Counted even without a file, so opening one is tried again after enough dropped lines.
    size += line.size();
    if (!file) return;
    std::fwrite(line.data(), 1, line.size(), file);
    std::fflush(file);
}

} // namespace App
