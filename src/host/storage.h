/// What the host keeps on disk.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Host {

/// A name that would lead outside the folder names nothing.
class Folder {
public:
    explicit Folder(std::filesystem::path root) : root(std::move(root)) {}

    bool Has(const std::string& name) const;
    std::optional<std::string> Read(const std::string& name) const;
    /// Replaces the file atomically; answers whether it could.
    bool Write(const std::string& name, std::string_view bytes) const;
    /// Every file's name, sorted.
    std::vector<std::string> List() const;

private:
    std::optional<std::filesystem::path> Confine(const std::string& name) const;

    std::filesystem::path root;
};

Folder PackageFolder();
Folder FilesFolder();
std::filesystem::space_info DiskSpace();

/// Texts by key, in one kept file (`engine/core/files.h`): a damaged one is read from its last
/// good copy, and counts as empty when that is damaged too. The file is read afresh at each use,
/// but a change that could not be written is read from memory until it is.
class TextStore {
public:
    explicit TextStore(std::string path) : path(std::move(path)) {}

    std::optional<std::string> Get(const std::string& key) const;
    /// Nothing deletes the key. Answers whether the change reached the disk; a failure is logged,
    /// and the change is written with the next one, or at the end of the game.
    bool Set(const std::string& key, const std::optional<std::string>& value) const;

private:
    std::string path;
};

/// Lies outside the game's data folder, and so outlives it.
TextStore KeyChain();
TextStore SharedPreferences();

} // namespace Host
