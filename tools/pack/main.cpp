/// pello-pack CONTENT PACKAGE: checks the content, then lays out the package that the game reads.
#include "app/modules.h"
#include "bundles.h"
#include "engine/animation/animator_graph.h"
#include "engine/assets/package.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/reflect/data.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/template.h"

#include <filesystem>
#include <set>

namespace {

using namespace Engine;
namespace fs = std::filesystem;

/// Files below this content folder go to the root of the package.
constexpr std::string_view kRootFiles = "package/";

/// Builds a scene or template without waking it, which loads everything that it names.
void Check(const std::string& path) {
    // The suffix picks the loader. Other files, apart from "scenes.json", pass without being
    // opened here.
    if (path.ends_with(".scene.json")) {
        BuildScene(AssetFile{path}.ReadData());
    } else if (path.ends_with(".template.json")) {
        Assets::Load<Template>(path)->Build(Lifecycle::Create("", nullptr, true));
    } else if (path.ends_with(".animator.json")) {
        Assets::Load<AnimatorGraph>(path);
    } else if (path.ends_with(".ogg")) {
        Assets::Load<AudioClip>(path);
    } else if (path == "scenes.json") {
        const Data scenes = AssetFile{path}.ReadData();
        for (const Data& scene : scenes.Members()) {
            // Reports the failure at the member that names the missing scene, so the message can
            // point to its place in the data.
            if (!Assets::Locate(scene.String())) scene.Fail("no such file");
        }
    }
    // Takes down what this file built, so that the next file is checked without it. The roots go
    // first, and the garbage collection follows once they are destroyed.
    for (const auto& root : SceneObject::Roots()) DestroyNow(root);
    Lifecycle::CollectGarbage();
}

// Equal times mean unchanged. The test is for equality, not for newer, so a source that was put
// back to an older version is copied too. When the target is missing, the call with an error code
// returns the earliest possible time instead of throwing, which leads to a copy.
void CopyIfChanged(const fs::path& from, const fs::path& to) {
    std::error_code absent;
    if (fs::last_write_time(to, absent) == fs::last_write_time(from)) return;
    fs::create_directories(to.parent_path());
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    // A copy gets the time of copying, so without this line the times would differ and the next
    // run would copy the file again.
    fs::last_write_time(to, fs::last_write_time(from));
}

// With this layout "package/icon.png" lands at "icon.png" in the package, and "audio/a.ogg" at
// "content/audio/a.ogg". The sweep for stale files covers just the "content" folder, and files
// elsewhere in the package are left alone.
void CopyContent(const fs::path& content, const fs::path& package) {
    std::set<fs::path> wanted;
    for (const std::string& path : Assets::List()) {
        const fs::path to = path.starts_with(kRootFiles) ? package / path.substr(kRootFiles.size())
                                                         : package / "content" / path;
        CopyIfChanged(content / path, to);
        wanted.insert(to);
    }
    std::vector<fs::path> stale;
    for (const auto& entry : fs::recursive_directory_iterator(package / "content")) {
        if (entry.is_regular_file() && !wanted.contains(entry)) stale.push_back(entry);
    }
    for (const fs::path& path : stale) fs::remove(path);
}

/// Lists every file of the package with its size and checksum, by which the game knows damage.
void WriteListing(const fs::path& package) {
    std::vector<Package::ListedFile> files;
    for (const auto& entry : fs::recursive_directory_iterator(package)) {
        const std::string path = entry.path().lexically_relative(package);
        // The listing leaves itself out, since it cannot contain a checksum of its own final text.
        if (!entry.is_regular_file() || path == Package::kListing) continue;
        const auto bytes = ReadFile(entry.path());
        if (!bytes) throw IoError(path + ": cannot be read");
        files.push_back({path, bytes->size(), Package::ChecksumOf(*bytes)});
    }
    // Directory iteration has no guaranteed order. Sorting gives the same text for the same files,
    // which the comparison below needs to skip a needless write.
    std::ranges::sort(files, {}, &Package::ListedFile::path);
    const std::string listing = Package::Listing(files);
    const fs::path file = package / Package::kListing;
    if (ReadFile(file) != listing && !WriteFileAtomically(file, listing)) {
        throw IoError(file.string() + ": cannot be written");
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: pello-pack CONTENT PACKAGE\n");
        return 2;
    }
    // A set prints a repeated message once, and in sorted order.
    std::set<std::string> problems;
    // The exit code rests on what this listener hears, so it is set up before the modules are
    // registered and the content is loaded.
    const Trace::Listener listener([&](TraceKind kind, std::string_view text) {
        if (kind >= TraceKind::Error) problems.emplace(text);
    });
    App::RegisterModules();
    Assets::AddRoot(argv[1]);
    // Nothing tests `problems` between the steps, so copying and bundling are attempted even after
    // a check has reported an error, and one run can show several problems. The exit code is 1 in
    // that case.
    for (const std::string& path : Assets::List()) Guard([&] { Check(path); });
    Guard([&] { CopyContent(argv[1], argv[2]); });
    Guard([&] { Pack::WriteBundles(argv[2]); });
    // Comes last because it lists the files that the two steps before it have put in place.
    Guard([&] { WriteListing(argv[2]); });
    for (const std::string& problem : problems) fmt::print(stderr, "error: {}\n", problem);
    return problems.empty() ? 0 : 1;
}
