/// The old audio manifest, "audiomanifest.bin": JSON that maps groups of sounds straight to bundle
/// files. It is used only with "disable_audio_master_v2". The fields' names are the file's keys.
#pragma once

#include "engine/reflect/type.h"
#include "framework/files/zan_file_util.h"

#include <list>

namespace Zandrel::Orvo {

struct AudioABConfigSubData {
    static void Describe(Engine::TypeBuilder<AudioABConfigSubData>& type);

    std::string key; ///< The language, in a localized group.
    std::string audioBasePath;
    std::string assetBundleUrl;
};

struct AudioABConfigData {
    static void Describe(Engine::TypeBuilder<AudioABConfigData>& type);

    std::string baseUrl;
    std::string prefix; ///< The code name.
    std::string name;
    bool isLocalizedData = false;
    std::vector<AudioABConfigSubData> subDataList;

    const AudioABConfigSubData* GetSubDataByKey(const std::string& key) const;
};

struct AudioManifest {
    static void Describe(Engine::TypeBuilder<AudioManifest>& type);

    std::vector<AudioABConfigData> dataList;
    std::string prefix;
    std::string baseUrl; ///< Once loaded, the file's folder.
};

/// The first listed class that implements this, other than the default one, reads the files.
class IAudioManifestLoader {
public:
    static void Describe(Engine::TypeBuilder<IAudioManifestLoader>& type) { type.Interface(); }

    virtual ~IAudioManifestLoader() = default;
    virtual std::optional<Bytes> Load(const std::string& path) = 0;
};

class DefaultAudioManifestLoader : public IAudioManifestLoader {
public:
    static void Describe(Engine::TypeBuilder<DefaultAudioManifestLoader>& type);

    std::optional<Bytes> Load(const std::string& path) override;
};

/// Also reads a file inside the Android package.
class AudioManifestLoaderInternal : public DefaultAudioManifestLoader {
public:
    static void Describe(Engine::TypeBuilder<AudioManifestLoaderInternal>& type);

    std::optional<Bytes> Load(const std::string& path) override;
};

/// The groups that it answers stay valid for as long as it lives.
class AudioManifestManagerOld {
public:
    /// Reads the package's manifest.
    AudioManifestManagerOld();

    /// Adds one more file; one that cannot be read is logged.
    void LoadManifest(const std::string& path);

    /// An empty `prefix` matches any code name. `baseUrl` gets the folder of the group's file.
    const AudioABConfigData* GetConfigData(const std::string& name, const std::string& prefix,
                                           std::string& baseUrl, bool ignoreCase = false) const;
    const AudioABConfigData* GetConfigDataBySubData(const AudioABConfigSubData* subData) const;

private:
    std::shared_ptr<IAudioManifestLoader> loader;
    std::list<AudioManifest> manifestList;
};

} // namespace Zandrel::Orvo
