/*
 * Turns the description in bundles.json into bundle files, a resources manifest and a packages
 * manifest. WriteBundles drives one BundleWriter through a fixed order: bundles first, then
 * packages, then Finish. Bundles fill the manifest entries that packages look up, and Finish needs
 * the complete manifest to check dependencies. The manifest of the previous run supplies the old
 * hashes, which decide whether a bundle file is written again. Along the way the writer records
 * the path of each bundle file that belongs to this run, and Finish removes bundle files outside
 * that record before it saves both manifests.
 */
#include "bundles.h"

#include "engine/core/files.h"
#include "engine/reflect/data.h"
#include "framework/resources/common.h"
#include "framework/resources/file_helper.h"
#include "framework/resources/google_bundle_extension.h"
#include "framework/resources/resources_packages.h"
#include "framework/text/unicode.h"

#include <filesystem>
#include <set>

namespace Pack {
namespace {

namespace fs = std::filesystem;
using namespace Zandrel::Orvo::AssetBundleManager;
using Engine::AssetFile;
using Engine::Bundle;
using Engine::Data;
using Entries = std::vector<Bundle::Entry>;

// A null list, as for a bundle that names no dependencies, gives an empty result.
Names NamesOf(const Data* list) {
    Names names;
    if (list) std::ranges::transform(list->Items(), std::back_inserter(names), &Data::String);
    return names;
}

// An absent flag counts as false, so a description lists just the flags it turns on.
bool IsSet(const Data& description, std::string_view flag) {
    return description.Find(flag) && description[flag].Bool();
}

// The path goes into the hash beside the checksum of the bytes, so renaming a file changes the
// result even when its content stays the same. The order of the entries matters too: the same
// files listed in another order give another hash.
std::string HashOf(const Entries& entries) {
    std::string listing;
    for (const Bundle::Entry& entry : entries)
        listing += entry.path + FileHelper::ToMd5(entry.bytes);
    return FileHelper::ToMd5(listing);
}

// Holds the state of one run. `previous` is what the last run saved and is not changed after
// loading, while `manifest` and `packages` start empty and are filled from the description, so a
// bundle that was dropped from the description does not linger in them.
class BundleWriter {
public:
    explicit BundleWriter(const fs::path& package)
        : package(package), folder(package / Common::kPackagedFolder) {
        // On the first run into a folder there is no manifest. `previous` then stays empty and
        // each bundle counts as changed.
        if (fs::exists(ManifestPath())) previous.Load(ManifestPath());
    }

    // Fills the manifest entry in steps that depend on each other: the name and version come
    // before the file name is asked for, the hash before the comparison with the last run, and the
    // size and checksum after the file is in place, since they are read back from disk.
    void AddBundle(const Data& description) {
        description.AllowOnly(
            {"folder", "version", "permanent", "dependencies", "split", "defaultSplit"});
        ResourcesManifest::BundleEntry& entry = manifest.Data.AssetBundles[description.Key()];
        entry.AssetBundleName = description.Key();
        entry.Dependencies = NamesOf(description.Find("dependencies"));
        entry.VersionCode = static_cast<int>(description["version"].Number());
        entry.IsNative = true;
        entry.IsPermanent = IsSet(description, "permanent");

        const Entries entries = Collect(description["folder"], entry);
        entry.HashCode = HashOf(entries);
        const auto* before = previous.Find(entry.AssetBundleName);
        // A bundle that the last run did not know counts as changed, as does one whose hash
        // differs.
        const bool hasChanged = !before || before->HashCode != entry.HashCode;
        const fs::path file = folder / entry.AssetBundleNameWithVersion();
        Write(file, entries, hasChanged);
        entry.Size = FileHelper::GetFileSize(file);
        entry.Md5 = FileHelper::GetMd5(file);
        if (IsSet(description, "split")) WriteSplits(description, entries, hasChanged);
    }

    // Looks up bundles in the manifest, so AddBundle must have run for each one named here. The
    // size is copied from the manifest entry, which has it by then.
    void AddPackage(const Data& description) {
        auto& added = packages.Data.Packages[description.Key()];
        added.Name = description.Key();
        for (const Data& item : description.Items()) {
            const auto* entry = manifest.Find(item.String());
            if (!entry) item.Fail("no such bundle");
            added.AssetsAndBundles[item.String()] = {item.String(), true, false,
                                                     emPackAssetType::AssetBundle, entry->Size};
        }
    }

    void Finish(const Data& description) {
        // Dependencies are checked here rather than in AddBundle, so a bundle may depend on one
        // that is described after it. The check comes before the removal of stale files, so an
        // unknown dependency stops the run with those files still there.
        for (const auto& [name, entry] : manifest.Data.AssetBundles) {
            for (const std::string& dependency : entry.Dependencies) {
                if (!manifest.Find(dependency))
                    description["bundles"][name].Fail("no " + dependency);
            }
        }
        RemoveStaleFiles();
        manifest.Data.Version = static_cast<int>(description["version"].Number());
        if (!manifest.Save(ManifestPath()) ||
            !packages.Save(folder / Common::RESOURCES_PACKAGE_FILE_NAME)) {
            throw Engine::IoError("the manifests cannot be written");
        }
    }

private:
    fs::path ManifestPath() const { return folder / Common::RESOURCES_MANIFEST_FILE_NAME; }

    /// Reads every file below the content folder, and lists it in the manifest.
    Entries Collect(const Data& source, ResourcesManifest::BundleEntry& entry) {
        Entries entries;
        for (const std::string& path : Engine::Assets::List()) {
            // The added slash keeps a folder from matching a longer name: "ui" takes "ui/a.png"
            // but not "ui2/a.png".
            if (!path.starts_with(source.String() + "/")) continue;
            const AssetFile file{path};
            if (path.ends_with(".scene.json")) {
                manifest.Data.Scenes[file.Stem()] = {file.Stem(), path};
                // `emplace_back` returns the string just added, so the manifest and the bundle
                // entry get the same path. Scenes keep their case, while other assets are listed
                // in lower case.
                entries.push_back({entry.Scenes.emplace_back(path), file.Read()});
            } else {
                entries.push_back(
                    {entry.Assets.emplace_back(Zandrel::Text::ToLower(path)), file.Read()});
            }
        }
        if (entries.empty()) source.Fail("holds no files");
        return entries;
    }

    // Takes the entries by value because their paths are rewritten for the split, while the hash
    // in the manifest comes from the unconverted ones.
    void WriteSplits(const Data& description, Entries entries, bool hasChanged) {
        GoogleBundleExtension::Sections sections;
        if (!GoogleBundleExtension::IsPathValid(description.Key(), sections)) {
            description.Fail("only a localized audio bundle can be split");
        }
        for (Bundle::Entry& entry : entries) {
            entry.path = GoogleBundleExtension::ConvertLangByPath(entry.path);
        }
        const fs::path split = package / GoogleBundleExtension::GetEditorPath(sections);
        Write(split, entries, hasChanged);
        if (!IsSet(description, "defaultSplit")) return;
        const fs::path fallback = package / GoogleBundleExtension::StitchPath(sections, true, true);
        // Compares the two files instead of using `hasChanged`. When "defaultSplit" moves to
        // another bundle whose own files are unchanged, the fallback still holds the earlier
        // bundle's content and has to be replaced. A missing fallback also differs from the split,
        // which was written just above.
        Write(fallback, entries, Engine::ReadFile(fallback) != Engine::ReadFile(split));
    }

    void Write(const fs::path& file, const Entries& entries, bool hasChanged) {
        // An unchanged bundle is still written when its file is absent, for example after the file
        // was deleted. The path is recorded in both cases, otherwise RemoveStaleFiles would delete
        // a bundle that was merely left alone.
        if (hasChanged || !fs::exists(file)) Bundle::Write(file, entries);
        written.insert(file);
    }

    void RemoveStaleFiles() const {
        std::vector<fs::path> stale;
        // Paths are collected first and removed afterwards, because the standard leaves open what
        // an iterator sees when the directory changes under it. Both the found and the recorded
        // paths start with `package` as it was given, so they can be compared directly.
        for (const fs::path& file : fs::recursive_directory_iterator(package)) {
            const std::string path = file.lexically_relative(package);
            const bool isOurs = path.starts_with(Common::kPackagedFolder) ||
                                path.starts_with(GoogleBundleExtension::BUNDLE_NAME);
            // Bundles are told from other files by having no extension, so a file with one stays
            // even in these folders.
            const bool isBundle = fs::is_regular_file(file) && !file.has_extension();
            if (isOurs && isBundle && !written.contains(file)) stale.push_back(file);
        }
        for (const fs::path& file : stale) fs::remove(file);
    }

    fs::path package;
    fs::path folder;
    ResourcesManifest previous;
    ResourcesManifest manifest;
    ResourcesPackages packages;
    std::set<fs::path> written;
};

} // namespace

void WriteBundles(const std::string& packageFolder) {
    const Data description = AssetFile{"bundles.json"}.ReadData();
    description.AllowOnly({"version", "bundles", "packages"});
    BundleWriter writer(packageFolder);
    for (const Data& bundle : description["bundles"].Members()) writer.AddBundle(bundle);
    for (const Data& package : description["packages"].Members()) writer.AddPackage(package);
    writer.Finish(description);
}

} // namespace Pack
