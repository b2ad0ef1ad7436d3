/// Audio keys, "am://[code name/]bundle/file", and the manifest that says where their clips lie.
/// It is built from the bundles named "audio_master/[code name/]bundle" and, for those that exist
/// once per language, "audio_master/[code name/]$bundle/language".
#pragma once

#include "framework/objects/singletons.h"

#include <unordered_map>

namespace Zandrel::Orvo {

/// The product whose sounds are meant. Having none is not the same as having an empty one.
using AudioCodeName = std::optional<std::string>;

class AMProtocolUtil {
public:
    static constexpr std::string_view kScheme = "am://";

    /// The file is all that is left, so it may hold slashes.
    static bool TryResolveProtocol(const std::string& key, AudioCodeName& codeName,
                                   std::string& bundleName, std::string& fileName);
};

class AudioAssetBundleUtil {
public:
    static constexpr auto AUDIO_MANIFEST_FILE_NAME = "audiomanifest.bin";
    static constexpr auto AM2_PROTOCOL_MATCHING_PATTERN = "am://(.+?)/(.+?)/(.+)";
    static constexpr auto AM_PROTOCOL_MATCHING_PATTERN = "am://(.+?)/(.+)";

    /// The folder of the old manifest, below the package folder.
    static std::string DEFAULT_ROOT();
    static std::string ABPathForAssetBundle();
    /// Where a bundle of the old manifest lies. A `baseUrl` that starts with '~' is in the package.
    static std::string GetABPath(const std::string& baseUrl, const std::string& relativePath);
};

struct AudioAssetBundleData {
    /// File name without extension, to asset path.
    using FileMap = std::unordered_map<std::string, std::string>;

    std::string Name;
    bool IsLocalized = false;
    FileMap Files;
    /// By language.
    std::unordered_map<std::string, FileMap> LocalizedFiles;
};

struct AudioManifestData {
    AudioCodeName CodeName;
    std::vector<AudioAssetBundleData> AssetBundles;

    AudioAssetBundleData* GetAssetBundleByName(const std::string& name);
};

struct AudioManifestV2 {
    std::vector<AudioManifestData> ManifestDataList;

    AudioManifestData* GetManifestByCodeName(const AudioCodeName& codeName);
};

class AudioManifestManagerV2 : public LazyEasyAccess<AudioManifestManagerV2> {
public:
    /// Built by the first lookup after the bundle manager is ready, and then fixed.
    std::optional<AudioManifestV2> Mainfest;

    /// The clip's asset path; letter case does not count. A miss is logged.
    std::optional<std::string> GetFilePath(const AudioCodeName& codeName,
                                           const std::string& bundleName,
                                           const std::string& fileName, const std::string& lang);
    /// False while the manifest is not built.
    bool IsLocalized(const AudioCodeName& codeName, const std::string& bundleName);

private:
    void LoadAudioManifest();
};

} // namespace Zandrel::Orvo
