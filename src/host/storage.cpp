/*
 * Reads and writes the host's files below fixed folders, and small texts by key in JSON files. A
 * Folder first resolves each name against its root, and a refused name reaches neither the package
 * reader nor the atomic writer. A TextStore holds no contents of its own: each call loads the
 * whole object, and a change writes the whole object back. The functions that return a Folder or a
 * TextStore bind it to a path from the application's facts.
 */
#include "host/storage.h"

#include "engine/assets/package.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Host {

namespace fs = std::filesystem;
using Engine::Application::Facts;
using Json = nlohmann::json;

namespace {

// The false argument makes a parse failure give a discarded value instead of an exception, and
// that is no object. So {} passes, while {"a":1} and broken text count as damaged.
bool IsStore(const std::string& text) {
    const Json stored = Json::parse(text, nullptr, false);
    return stored.is_object() && std::ranges::all_of(stored, &Json::is_string);
}

Json ReadStore(const std::string& path, bool* isFileGood = nullptr) {
    const Engine::KeptContent content = Engine::ReadKeptFile(path, IsStore);
    if (isFileGood) *isFileGood = content.isFileGood;
    // Until a change that could not be written is, the file is behind the store.
    const auto unwritten = Engine::UnwrittenKeptFile(path);
    const auto& bytes = unwritten ? unwritten : content.bytes;
    return bytes ? Json::parse(*bytes) : Json::object();
}

} // namespace

// Normalizing works on the text alone: "a/../b" becomes "b" and is allowed, "a/../../b" becomes
// "../b" and is refused, and "a/.." becomes ".", the root itself. A NUL is refused because system
// calls would end the path there.
std::optional<fs::path> Folder::Confine(const std::string& name) const {
    const fs::path relative = fs::path(name).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == ".." ||
        relative == "." || name.find('\0') != name.npos) {
        return std::nullopt;
    }
    return root / relative;
}

bool Folder::Has(const std::string& name) const {
    std::error_code error;
    const auto path = Confine(name);
    return path && fs::is_regular_file(*path, error);
}

std::optional<std::string> Folder::Read(const std::string& name) const {
    const auto path = Confine(name);
    try {
        return path ? Engine::Package::Read(*path) : std::nullopt;
    } catch (const Engine::Package::DamagedFileError& error) {
        // The package has logged it.
        if (error.unreadable) Engine::Package::SayPlayingOnWithout(*error.unreadable);
        return std::nullopt;
    }
}

bool Folder::Write(const std::string& name, std::string_view bytes) const {
    const auto path = Confine(name);
    return path && Engine::WriteFileAtomically(*path, bytes);
}

std::vector<std::string> Folder::List() const {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(root, error)) {
        if (entry.is_regular_file(error)) names.push_back(entry.path().lexically_relative(root));
    }
    // Directory iteration has no specified order.
    std::ranges::sort(names);
    return names;
}

Folder PackageFolder() { return Folder(Facts().packageFolder); }

Folder FilesFolder() { return Folder(fs::path(Facts().dataFolder) / "files"); }

fs::space_info DiskSpace() {
    std::error_code error;
    const fs::space_info space = fs::space(Facts().dataFolder, error);
    // On failure fs::space fills its members with the largest value, which would read as boundless
    // room, so zeros are answered instead.
    return error ? fs::space_info{} : space;
}

std::optional<std::string> TextStore::Get(const std::string& key) const {
    const Json stored = ReadStore(path);
    return stored.contains(key) ? std::optional(stored[key].get<std::string>()) : std::nullopt;
}

bool TextStore::Set(const std::string& key, const std::optional<std::string>& value) const {
    bool isFileGood = false;
    // Starting from the unwritten text, if there is one, carries earlier failed changes into this
    // write.
    Json stored = ReadStore(path, &isFileGood);
    if (value) {
        stored[key] = *value;
    } else {
        stored.erase(key);
    }
    // By default dump throws on invalid UTF-8; with replace, the bad bytes become U+FFFD and the
    // rest is still saved.
    const std::string text = stored.dump(2, ' ', false, Json::error_handler_t::replace);
    if (Engine::WriteKeptFile(path, text, isFileGood)) return true;
    Engine::Log::Error(fmt::format(
        "cannot write {}, so \"{}\" is kept only in memory until it can be", path, key));
    return false;
}

TextStore KeyChain() { return TextStore(Facts().configFolder + "/keychain.json"); }

TextStore SharedPreferences() { return TextStore(Facts().dataFolder + "/shared_preferences.json"); }

} // namespace Host
