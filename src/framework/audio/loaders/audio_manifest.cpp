/*
 * Splits audio keys into their parts and looks up the asset path of a clip in an index made from
 * the names of the asset bundles. The first `GetFilePath` after the bundle manager is ready builds
 * the index: `LoadAudioManifest` walks the bundles, and `ReadBundle` sorts each by code name,
 * bundle name and, where it has one, language. Later lookups walk the same levels downwards and
 * stop at the first that is missing. `IsLocalized` reads the index but does not build it, so it is
 * of use only after a lookup.
 */
#include "framework/audio/loaders/audio_manifest.h"

#include "engine/core/log.h"
#include "framework/config/orvo_cfg.h"
#include "framework/files/path_util.h"
#include "framework/platform/basic_entry.h"
#include "framework/resources/asset_bundle_manager.h"
#include "framework/text/string_extension.h"
#include "framework/text/unicode.h"

#include <re2/re2.h>

namespace Zandrel::Orvo {
namespace {

namespace Log = Engine::Log;
using AssetBundleManager::Names;

constexpr auto kDuplicate = "已经存在，放弃重复的assetbundle";

AudioCodeName ToLower(const AudioCodeName& codeName) {
    return codeName ? AudioCodeName(Text::ToLower(*codeName)) : std::nullopt;
}

// The result is null or points into the list itself, so it holds only until the list grows. Two
// absent code names compare equal, which gathers all bundles without one in a single
// `AudioManifestData`.
template <class List, class Key, class Member>
auto* FindBy(List& list, const Key& key, Member member) {
    const auto found = std::ranges::find(list, key, member);
    return found == list.end() ? nullptr : &*found;
}

AudioAssetBundleData::FileMap FilesOf(const Names& assets) {
    AudioAssetBundleData::FileMap files;
    for (const std::string& path : assets) {
        // The extension and folder are not part of the key, so "a/click.ogg" and "b/click.wav"
        // clash. `emplace` keeps the one listed first.
        if (!files.emplace(PathUtil::GetFileNameWithoutExtension(path), path).second) {
            Log::Error(path + " is ignored: its bundle has another clip of that name");
        }
    }
    return files;
}

void ReadNormalBundle(AudioManifestData& data, const std::string& fullName,
                      const std::string& bundleName, const Names& assets) {
    // The name may be taken by a localized bundle as well: whichever kind is read first keeps it.
    if (data.GetAssetBundleByName(bundleName)) return Log::Error(fullName + kDuplicate);
    data.AssetBundles.push_back({bundleName, false, FilesOf(assets)});
}

void ReadLocalizedBundle(AudioManifestData& data, const std::string& fullName,
                         const std::string& bundleName, const std::string& lang,
                         const Names& assets) {
    // Each language arrives as a bundle of its own. The first one creates the shared entry, and
    // the others add their files to it.
    if (!data.GetAssetBundleByName(bundleName)) data.AssetBundles.push_back({bundleName, true});
    AudioAssetBundleData& bundle = *data.GetAssetBundleByName(bundleName);
    if (!bundle.IsLocalized) {
        Log::Error("找到相同Assetbundle Name却不是多语言AssetBundle: " + bundle.Name);
    } else if (!bundle.LocalizedFiles.emplace(lang, FilesOf(assets)).second) {
        Log::Error(fullName + kDuplicate);
    }
}

/// A name of any other form is passed over.
void ReadBundle(AudioManifestV2& manifest, const std::string& fullName, const Names& assets) {
    Names sections = StringExtension::Split(fullName, '/');
    // Refusing empty sections also protects the `substr(1)` below, which would throw on an empty
    // bundle name.
    if (sections.size() < 2 || sections.front() != "audio_master" ||
        std::ranges::count(sections, "") > 0 || fullName == "audio_master/__exclude__") {
        return;
    }
    const bool isLocalized = fullName.find('$') != std::string::npos;
    // Counted from the end, since a localized name has its language last. "audio_master/sfx" gives
    // 1: no code name, bundle "sfx". "audio_master/pello/$voice/en" has four sections and gives 2:
    // code name "pello", bundle "voice", language "en". "audio_master/$voice" gives 0 and is
    // passed over, as it names no language.
    const std::size_t bundleAt = sections.size() - (isLocalized ? 2 : 1);
    if (bundleAt != 1 && bundleAt != 2) return;

    const AudioCodeName codeName = bundleAt == 2 ? AudioCodeName(sections[1]) : std::nullopt;
    // Looked up again after `push_back`, because growing the vector may move its elements and
    // would leave an earlier pointer dangling.
    if (!manifest.GetManifestByCodeName(codeName)) manifest.ManifestDataList.push_back({codeName});
    AudioManifestData& data = *manifest.GetManifestByCodeName(codeName);
    if (isLocalized) {
        ReadLocalizedBundle(data, fullName, sections[bundleAt].substr(1), sections.back(), assets);
    } else {
        ReadNormalBundle(data, fullName, sections[bundleAt], assets);
    }
}

} // namespace

bool AMProtocolUtil::TryResolveProtocol(const std::string& key, AudioCodeName& codeName,
                                        std::string& bundleName, std::string& fileName) {
    static const RE2 withCodeName(AudioAssetBundleUtil::AM2_PROTOCOL_MATCHING_PATTERN);
    static const RE2 withoutCodeName(AudioAssetBundleUtil::AM_PROTOCOL_MATCHING_PATTERN);
    if (RE2::PartialMatch(key, withCodeName, &codeName.emplace(), &bundleName, &fileName)) {
        return true;
    }
    codeName.reset();
    bundleName = fileName = "";
    return RE2::PartialMatch(key, withoutCodeName, &bundleName, &fileName);
}

std::string AudioAssetBundleUtil::DEFAULT_ROOT() {
    const std::string root = OrvoCfg::App()["am_assetbundle_path"].value_or("");
    return root.empty() ? "app/audio" : root;
}

std::string AudioAssetBundleUtil::ABPathForAssetBundle() {
    // The package is a plain folder on every platform, so nothing needs the "!assets" of an
    // archive.
    return AssetBundleManager::Platform::STREAMING_ASSETS_PATH();
}

std::string AudioAssetBundleUtil::GetABPath(const std::string& baseUrl,
                                            const std::string& relativePath) {
    if (baseUrl.empty()) throw Engine::ArgumentError("baseUrl");
    // "~audio" becomes the package folder followed by "/audio"; any other base is taken as it is.
    // The platform's folder comes between the base and the relative path.
    return PathUtil::Build(
        baseUrl.starts_with('~') ? ABPathForAssetBundle() + "/" + baseUrl.substr(1) : baseUrl,
        BasicEntry::IsIOSPlatform() ? "ios" : "android", relativePath);
}

AudioAssetBundleData* AudioManifestData::GetAssetBundleByName(const std::string& name) {
    return FindBy(AssetBundles, name, &AudioAssetBundleData::Name);
}

AudioManifestData* AudioManifestV2::GetManifestByCodeName(const AudioCodeName& codeName) {
    return FindBy(ManifestDataList, codeName, &AudioManifestData::CodeName);
}

void AudioManifestManagerV2::LoadAudioManifest() {
    const auto manager = AssetBundleManager::AssetBundleManager::Ins();
    if (!manager || !manager->IsReady()) return;
    // Only now, after the check for readiness: a lookup that comes too early leaves the index
    // unset, and the next one tries again.
    Mainfest.emplace();
    for (const auto& [name, entry] : manager->GetResourcesManifest()->Data.AssetBundles) {
        // Just a coarse filter. A name such as "audio_master2/sfx" passes here and is turned away
        // by `ReadBundle`, which compares the whole first section.
        if (!name.starts_with("audio_master")) continue;
        if (entry.AssetBundleName.empty()) {
            Log::Error("名为：" + name + "的AssetBundle信息不存在");
        } else {
            ReadBundle(*Mainfest, name, entry.Assets);
        }
    }
}

std::optional<std::string> AudioManifestManagerV2::GetFilePath(const AudioCodeName& codeName,
                                                               const std::string& bundleName,
                                                               const std::string& fileName,
                                                               const std::string& lang) {
    if (!Mainfest) LoadAudioManifest();
    if (!Mainfest) {
        Log::Error("读取AudioManifest失败. 可能是:\n1. 过早执行加载行为.\n"
                   "2. AssetBundleManager有问题导致无法读取到有效数据.");
        return std::nullopt;
    }
    // Only the request is put in lower case. The names in the index stay as the bundle manifest
    // spells them, so the match relies on their being lower case already.
    const AudioCodeName code = ToLower(codeName);
    AudioManifestData* data = Mainfest->GetManifestByCodeName(code);
    if (!data) {
        Log::Error("没有找到相关的ManifestData, CodeName: " + code.value_or(""));
        return std::nullopt;
    }
    const std::string name = Text::ToLower(bundleName);
    const AudioAssetBundleData* bundle = data->GetAssetBundleByName(name);
    if (!bundle) {
        Log::Error("没有在名为" + code.value_or("") + "的manifest中找到相关bundle: " + name);
        return std::nullopt;
    }
    const std::string language = Text::ToLower(lang);
    // Without this test `at` below would throw for a language that the bundle lacks. It is logged
    // as information only, because a loader may go on to try another language.
    if (bundle->IsLocalized && !bundle->LocalizedFiles.contains(language)) {
        Log::Info(fmt::format(R"(在bundle"{}"没有找到相关语言"{}"配置.)", name, language));
        return std::nullopt;
    }
    const auto& files = bundle->IsLocalized ? bundle->LocalizedFiles.at(language) : bundle->Files;
    const std::string file = Text::ToLower(fileName);
    if (const auto found = files.find(file); found != files.end()) return found->second;
    Log::Info(fmt::format(R"(在bundle"{}"没有找到名为："{}"的文件.)", name, file));
    return std::nullopt;
}

bool AudioManifestManagerV2::IsLocalized(const AudioCodeName& codeName,
                                         const std::string& bundleName) {
    AudioManifestData* data =
        Mainfest ? Mainfest->GetManifestByCodeName(ToLower(codeName)) : nullptr;
    const auto* bundle = data ? data->GetAssetBundleByName(Text::ToLower(bundleName)) : nullptr;
    return bundle && bundle->IsLocalized;
}

} // namespace Zandrel::Orvo
