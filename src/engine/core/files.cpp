#include "engine/core/files.h"

#include <cstdio>
#include <filesystem>
#include <unistd.h>

namespace Engine {

namespace fs = std::filesystem;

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

} // namespace Engine
