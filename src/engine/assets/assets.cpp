#include "engine/assets/assets.h"

#include "engine/assets/bundle.h"
#include "engine/assets/package.h"
#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/reflect/data.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <typeindex>

namespace Engine {
namespace {

namespace fs = std::filesystem;

struct Index {
    std::vector<std::string> paths;
    std::multimap<std::string, std::string> resources;
};

std::vector<std::string> roots;
std::optional<Index> builtIndex;

Assets::Detail::LoadedAssets& Cache() {
    // Never freed: at exit the graphics and sound devices that assets lean on may be gone.
    static auto* cache = new Assets::Detail::LoadedAssets;
    return *cache;
}

std::string Lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

/// "a/b.template.json" is "a/b": the kind of a JSON file is part of its extension.
std::string WithoutExtension(const std::string& path) {
    fs::path shorter(path);
    const bool isJson = shorter.extension() == ".json";
    shorter.replace_extension();
    return (isJson ? shorter.replace_extension() : shorter).string();
}

const Index& TheIndex() {
    if (builtIndex) return *builtIndex;
    std::set<std::string> paths;
    for (const std::string& root : roots) {
        // A package's listing knows its files, also those that damage has turned into something
        // else, so that reading them can say so.
        if (const auto listed = Package::ListedBelow(root)) {
            paths.insert(listed->begin(), listed->end());
            continue;
        }
        std::error_code error;
        for (const auto& entry : fs::recursive_directory_iterator(root, error)) {
            if (entry.is_regular_file(error)) paths.insert(entry.path().lexically_relative(root));
        }
    }
    builtIndex.emplace().paths.assign(paths.begin(), paths.end());
    constexpr std::string_view kFolder = "/resources/";
    for (const std::string& path : paths) {
        const std::size_t at = path.find(kFolder);
        if (at == std::string::npos) continue;
        builtIndex->resources.emplace(Lower(WithoutExtension(path.substr(at + kFolder.size()))),
                                      path);
    }
    return *builtIndex;
}

} // namespace

std::string AssetFile::Read() const {
    if (source) return source();
    const auto location = Assets::Locate(path);
    auto bytes = location ? Package::Read(*location) : std::nullopt;
    if (!bytes) {
        throw ContentError(path + ": cannot be read", Unreadable(location ? "damaged" : "missing"));
    }
    return std::move(*bytes);
}

Data AssetFile::ReadData() const {
    const std::string bytes = Read();
    try {
        return Data::Parse(bytes, path);
    } catch (ContentError& error) {
        if (!source) error.unreadable = Unreadable("damaged");
        throw;
    }
}

void AssetFile::Fail(const std::string& problem) const {
    throw ContentError(path + ": " + problem);
}

std::optional<UnreadableFile> AssetFile::Unreadable(const std::string& problem) const {
    if (source) return std::nullopt;
    if (const auto location = Assets::Locate(path)) return UnreadableFile{*location, problem};
    if (roots.empty()) return std::nullopt;
    return UnreadableFile{(fs::path(roots.front()) / fs::path(path).lexically_normal()).string(),
                          problem};
}

std::string AssetFile::Stem() const { return WithoutExtension(fs::path(path).filename()); }

std::shared_ptr<TextAsset> TextAsset::Load(const AssetFile& file) {
    auto asset = std::make_shared<TextAsset>();
    asset->text = file.Read();
    return asset;
}

void Assets::AddRoot(const std::string& folder) {
    roots.insert(roots.begin(), folder);
    builtIndex.reset();
}

std::optional<std::string> Assets::Locate(const std::string& path) {
    const fs::path relative = fs::path(path).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return {};
    for (const std::string& root : roots) {
        std::error_code error;
        const fs::path location = root / relative;
        if (fs::is_regular_file(location, error) || Package::Lists(location)) return location;
    }
    return {};
}

const std::vector<std::string>& Assets::List() { return TheIndex().paths; }

bool Assets::Detail::ForgetUnheld(LoadedAssets& cache) {
    std::map<std::weak_ptr<Asset>, long, std::owner_less<>> unused;
    for (const auto& entry : cache) {
        if (entry.second) ++unused[entry.second];
    }
    std::erase_if(unused, [](const auto& owner) { return owner.first.use_count() > owner.second; });
    return std::erase_if(cache, [&](const auto& entry) {
               return entry.second && unused.contains(entry.second);
           }) > 0;
}

void Assets::ReleaseUnused() {
    // Letting go of one asset may free the ones that it held, here or in a bundle.
    for (bool released = true; released;) {
        released = Detail::ForgetUnheld(Cache());
        released = Bundle::ReleaseUnused() || released;
    }
}

std::shared_ptr<Asset> Assets::Detail::Load(const std::type_info& kind, const std::string& path,
                                            Loader loader, StandIn standIn) {
    const auto key = std::pair(std::type_index(kind), path);
    if (const auto found = Cache().find(key); found != Cache().end()) return found->second;

    const std::size_t hash = path.rfind('#');
    const AssetFile file{path.substr(0, hash),
                         hash == std::string::npos ? "" : path.substr(hash + 1), nullptr};
    std::shared_ptr<Asset> asset;
    // What can be shown or heard without a file lost from the package goes on with its stand-in,
    // whether the listing or the file's own reader found it lost. Elsewhere, as for the packer, a
    // file that is not there is a mistake of whoever asks for it.
    const auto standInFor = [&](const std::optional<UnreadableFile>& lost) {
        if (!standIn || !lost || !Package::Holds(lost->path)) return false;
        asset = standIn();
        Package::SayPlayingOnWithout(*lost);
        return true;
    };
    try {
        if (!Locate(file.path)) {
            throw ContentError(file.path + ": no such file", file.Unreadable("missing"));
        }
        asset = loader(file);
    } catch (const Package::DamagedFileError& error) {
        // Already logged, once, by the listing's check.
        if (!standInFor(error.unreadable)) throw;
    } catch (const ContentError& error) {
        if (!standInFor(error.unreadable)) throw;
        Log::Error(error.what());
    } catch (const std::exception& error) {
        // Its loader could make nothing of its bytes.
        ContentError damaged(file.path + ": " + error.what(), file.Unreadable("damaged"));
        if (!standInFor(damaged.unreadable)) throw damaged;
        Log::Error(damaged.what());
    }
    if (!asset) file.Fail("cannot be loaded");
    if (asset->name.empty()) asset->name = file.part.empty() ? file.Stem() : file.part;
    return Cache()[key] = asset;
}

std::vector<std::string> Resources::Locate(const std::string& resource) {
    std::vector<std::string> paths;
    auto [entry, end] = TheIndex().resources.equal_range(Lower(resource));
    for (; entry != end; ++entry) paths.push_back(entry->second);
    return paths;
}

void Resources::Detail::ReportMissing(const std::string& resource) {
    if (!resource.empty()) Log::Missing("resource " + resource);
}

void Resources::Detail::ReportDamaged() {
    try {
        throw;
    } catch (const Package::DamagedFileError&) {
        // The package has logged it already, once.
    } catch (...) {
        ReportCurrentException();
    }
    if (const auto file = UnreadableCause()) Package::SayPlayingOnWithout(*file);
}

} // namespace Engine
