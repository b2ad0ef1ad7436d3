/*
 * Opens zip files and hands out the assets inside them, built on demand and kept until released.
 * The read functions of the entries share one archive, guarded by its own mutex, so a background
 * read can go on after the bundle is unloaded. The constructor sends scenes to the scene manager
 * and puts the other entries in a lower-case index, where a load finds its entry before it builds
 * the asset or answers the kept one. Index and kept assets have no lock, so workers only open
 * archives and read bytes, and post the rest to the main thread.
 */
#include "engine/assets/bundle.h"

#include "engine/assets/package.h"
#include "engine/assets/releasable.h"
#include "engine/core/log.h"
#include "engine/core/thread_pool.h"
#include "engine/scene/scene_manager.h"

#include <filesystem>
#include <mutex>
#include <set>
#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <zip.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;

using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;

constexpr zip_uint64_t kLargestEntry = 256 << 20;
constexpr std::string_view kSceneEnding = ".scene.json";

/// The bundles that are open, for `ReleaseUnused`.
struct OpenBundles {
    std::mutex mutex;
    // Not owning. A destructor needs the mutex to take its bundle out, so under the lock these
    // pointers can still be followed, even when the last owner has just gone.
    std::set<Bundle*> all;
};

OpenBundles& TheOpenBundles() {
    static auto* bundles = new OpenBundles; // Bundles may outlive static objects.
    return *bundles;
}

// The root locale gives the same result whatever the system's language; by Turkish rules "HIT"
// would get a dotless i and no longer match "hit".
std::string Lower(const std::string& text) {
    std::string lower;
    return icu::UnicodeString::fromUTF8(text).toLower(icu::Locale::getRoot()).toUTF8String(lower);
}

} // namespace

/// The open zip file, shared with everything that may still read from it, on any thread.
class Bundle::Archive {
public:
    static std::shared_ptr<Archive> Open(const std::string& path) {
        // Opening converts each entry's date, which reloads the process's time zone.
        // A damaged bundle is named, and opened all the same: each of its entries has a checksum
        // of its own, so that what is sound in it can still be heard.
        Package::Check(path);
        static std::mutex opening;
        const std::lock_guard lock(opening);
        int error = ZIP_ER_OK;
        Zip zip(zip_open(path.c_str(), ZIP_RDONLY, &error), zip_discard);
        if (zip) return std::make_shared<Archive>(path, std::move(zip));
        if (error != ZIP_ER_NOENT) {
            Log::Error(path + ": not a readable bundle");
            Package::SayPlayingOnWithout(path);
        }
        return nullptr;
    }

    Archive(std::string path, Zip zip) : path(std::move(path)), zip(std::move(zip)) {}

    std::vector<std::string> Names() {
        const std::lock_guard lock(mutex);
        std::vector<std::string> names;
        for (zip_int64_t i = 0; i < zip_get_num_entries(zip.get(), 0); ++i) {
            // Raw names are the bytes stored in the zip. `Read` looks them up with the same flag,
            // so each name finds its entry whatever its encoding.
            const char* name = zip_get_name(zip.get(), i, ZIP_FL_ENC_RAW);
            if (name && !std::string_view(name).ends_with('/')) names.emplace_back(name);
        }
        return names;
    }

    std::string Read(const std::string& name) {
        const std::lock_guard lock(mutex);
        zip_stat_t stat;
        // The size is compared before the buffer is allocated, so an entry that claims to be
        // enormous costs no memory. Absent, oversized, short and corrupt entries all end in the
        // same `ContentError`.
        if (zip_stat(zip.get(), name.c_str(), ZIP_FL_ENC_RAW, &stat) == 0 &&
            stat.size <= kLargestEntry) {
            const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
                zip_fopen_index(zip.get(), stat.index, 0), zip_fclose);
            std::string bytes(stat.size, '\0');
            // The checksum is compared by the read that finds the end.
            char beyond = 0;
            if (file && zip_fread(file.get(), bytes.data(), bytes.size()) == std::ssize(bytes) &&
                zip_fread(file.get(), &beyond, 1) == 0) {
                return bytes;
            }
        }
        throw ContentError(fmt::format("{}: {} is damaged", path, name));
    }

private:
    std::string path;
    Zip zip;
    std::mutex mutex;
};

std::shared_ptr<Bundle> Bundle::Open(const std::string& path) {
    auto archive = Archive::Open(path);
    return archive ? std::make_shared<Bundle>(std::move(archive)) : nullptr;
}

std::shared_ptr<Loading<Bundle>> Bundle::OpenAsync(const std::string& path) {
    auto loading = std::make_shared<Loading<Bundle>>();
    ThreadPool::Run([path, loading] {
        // The capture opens the archive on the worker, before the task is posted. The bundle is
        // built in the task, as its constructor adds scenes to the scene manager.
        ThreadPool::PostToMainThread([loading, archive = Archive::Open(path)] {
            *loading = {true, archive ? std::make_shared<Bundle>(archive) : nullptr};
        });
    });
    return loading;
}

void Bundle::Write(const std::string& path, const std::vector<Entry>& entries) {
    fs::create_directories(fs::path(path).parent_path());
    Zip zip(zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr), zip_discard);
    const auto check = [&](bool isFine) {
        if (!isFine) throw Error(path + ": cannot be written");
    };
    check(zip != nullptr);
    for (const Entry& entry : entries) {
        // The final 0 leaves the bytes with `entries`; libzip reads them in `zip_close`, so they
        // must stay in place until then.
        zip_source_t* source =
            zip_source_buffer(zip.get(), entry.bytes.data(), entry.bytes.size(), 0);
        const zip_int64_t index =
            zip_file_add(zip.get(), entry.path.c_str(), source, ZIP_FL_ENC_UTF_8);
        // The archive takes over the source only when adding succeeds, so after a failure it is
        // freed here, before `check` throws.
        if (index < 0) zip_source_free(source);
        check(index >= 0);
        // A zip date has the day in its low five bits, the month in the next four and the years
        // since 1980 above: 1 << 5 | 1 = 33 is 1 January 1980.
        constexpr zip_uint16_t kFirstDayOf1980 = 1 << 5 | 1;
        zip_file_set_dostime(zip.get(), index, 0, kFirstDayOf1980, 0);
        // Sounds and pictures are compressed already.
        if (!entry.path.ends_with(".json")) {
            zip_set_file_compression(zip.get(), index, ZIP_CM_STORE, 0);
        }
    }
    check(zip_close(zip.get()) == 0);
    // A successful close has already freed the archive. Had anything thrown before this, `zip`
    // would have discarded it.
    static_cast<void>(zip.release());
}

Bundle::Bundle(std::shared_ptr<Archive> archive) {
    {
        OpenBundles& open = TheOpenBundles();
        const std::lock_guard lock(open.mutex);
        open.all.insert(this);
    }
    for (const std::string& name : archive->Names()) {
        // The name keeps its letter case here, because the archive is asked for it byte for byte;
        // only the key in `files` is lowered.
        const AssetFile file{name, "", [archive, name] { return archive->Read(name); }};
        if (name.ends_with(kSceneEnding)) {
            SceneManager::Add(file.Stem(), file);
        } else {
            files.emplace(Lower(name), file);
        }
    }
}

Bundle::~Bundle() {
    OpenBundles& open = TheOpenBundles();
    const std::lock_guard lock(open.mutex);
    open.all.erase(this);
}

bool Bundle::ReleaseUnused() {
    std::vector<std::shared_ptr<Bundle>> bundles;
    {
        OpenBundles& open = TheOpenBundles();
        const std::lock_guard lock(open.mutex);
        for (Bundle* bundle : open.all) {
            // Null for a bundle still under construction or already being destroyed. The pointers
            // outlive the lock on purpose: a destructor that ran under it would wait for the same
            // mutex forever.
            if (auto shared = bundle->weak_from_this().lock()) bundles.push_back(std::move(shared));
        }
    }
    bool released = false;
    // `ForgetUnheld` stands left of the `||`, so it runs for each bundle even once `released` is
    // true.
    for (const auto& bundle : bundles)
        released = Assets::Detail::ForgetUnheld(bundle->loaded) || released;
    return released;
}

std::vector<std::string> Bundle::AssetNames() const {
    std::vector<std::string> names;
    for (const auto& [name, file] : files) names.push_back(name);
    return names;
}

std::shared_ptr<Asset> Bundle::Load(const AssetKind& kind, const std::string& name) {
    const AssetFile* file = FindFile(kind, name);
    return file ? MakeAsset(kind, *file) : nullptr;
}

std::shared_ptr<Loading<Asset>> Bundle::LoadAsync(const AssetKind& kind, const std::string& name) {
    const AssetFile* found = FindFile(kind, name);
    if (!found) return nullptr;
    auto loading = std::make_shared<Loading<Asset>>();
    // `file` is a copy, since `Unload` may clear the index while the worker reads.
    ThreadPool::Run([self = shared_from_this(), kind, file = *found, loading]() mutable {
        try {
            file.source = [bytes = file.Read()] { return bytes; };
        } catch (const ContentError&) {
            // The loader reads it again, and reports it.
        }
        // Moved, so that the worker is never the last to hold an asset.
        ThreadPool::PostToMainThread(
            [self = std::move(self), kind, file = std::move(file), loading = std::move(loading)] {
                *loading = {true, self->MakeAsset(kind, file)};
            });
    });
    return loading;
}

void Bundle::Disown(const std::shared_ptr<Asset>& asset) {
    std::erase_if(loaded, [&](const auto& entry) { return entry.second == asset; });
}

void Bundle::Unload(bool withLoadedObjects) {
    files.clear();
    // The cache is emptied before the first `Release`, so a call from there back into this bundle
    // does not change the map being walked.
    for (const auto& [key, asset] : std::exchange(loaded, {})) {
        auto* releasable = dynamic_cast<Releasable*>(asset.get());
        if (withLoadedObjects && releasable) releasable->Release();
    }
}

const AssetFile* Bundle::FindFile(const AssetKind& kind, const std::string& name) const {
    const auto isOfKind = [&](const std::string& path) {
        return std::ranges::any_of(kind.extensions, [&](auto end) { return path.ends_with(end); });
    };
    const std::string wanted = Lower(name);
    if (const auto found = files.find(wanted); found != files.end() && isOfKind(wanted)) {
        return &found->second;
    }
    // Without an exact path, the first fit in path order wins. Given "a/hit.ogg" and "b/hit.png",
    // asking for "Hit" among ".png" files skips the first and finds the second by its stem.
    for (const auto& [path, file] : files) {
        if (!isOfKind(path)) continue;
        if (fs::path(path).filename() == wanted || AssetFile{path}.Stem() == wanted) return &file;
    }
    return nullptr;
}

std::shared_ptr<Asset> Bundle::MakeAsset(const AssetKind& kind, const AssetFile& file) {
    const auto key = std::pair(kind.type, file.path);
    if (const auto found = loaded.find(key); found != loaded.end()) return found->second;
    try {
        const std::shared_ptr<Asset> asset = kind.loader(file);
        if (asset && asset->name.empty()) asset->name = file.Stem();
        // A null from the loader is kept too and answered again, while an exception keeps nothing,
        // so the next request tries afresh.
        return loaded[key] = asset;
    } catch (const std::exception& error) {
        Log::Error(fmt::format("{} cannot be loaded: {}", file.path, error.what()));
        return nullptr;
    }
}

} // namespace Engine
