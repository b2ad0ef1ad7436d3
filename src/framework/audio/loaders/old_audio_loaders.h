/// The loaders of the old manifest, which open its bundle files themselves and keep them open.
#pragma once

#include "engine/assets/bundle.h"
#include "framework/audio/loaders/audio_loaders.h"
#include "framework/audio/loaders/audio_manifest_old.h"

namespace Zandrel::Orvo {

class LocalAudioAssetBundleLoader : public SyncAudioLoader, public IAudioUnload {
public:
    using IAudioUnload::Unload;
    using SyncAudioLoader::Load;

    /// Where a key leads.
    struct Location {
        /// Null, and logged, when the key leads nowhere.
        const AudioABConfigSubData* subData = nullptr;
        std::string baseUrl;
        std::string bundleName;
        std::string fileName;
        bool isLocalizedData = false;
    };

    explicit LocalAudioAssetBundleLoader(AudioCodeName codeName = {})
        : codeName(std::move(codeName)) {}

    Location GetConfigSubDataByProtocol(const std::string& key, const std::string& lang) const;
    ClipHandle Load(const std::string& key, const std::string& lang) override;
    /// By group name, in any letter case. Clips that were loaded stay usable.
    void Unload(const std::vector<std::string>& names) override;
    void UnloadAll() override;

private:
    struct CachedAudioAssetBundle {
        const AudioABConfigSubData* subData;
        std::shared_ptr<Engine::Bundle> assetBundle;
    };

    std::shared_ptr<Engine::Bundle> BundleAt(const Location& location);
    void UnloadGroups(const std::function<bool(const std::string&)>& isChosen);

    AudioCodeName codeName;
    std::vector<CachedAudioAssetBundle> cachedAssetBundles;
};

class QuibAssetBundleAudioLoaderOld : public QuibAudioLoaderBase, public IAudioUnload {
public:
    using IAudioUnload::Unload;

    explicit QuibAssetBundleAudioLoaderOld(AudioCodeName codeName = {})
        : InnerLoader(std::move(codeName)) {}

    LocalAudioAssetBundleLoader InnerLoader;

    ClipHandle LoadAudio(const std::string& key, const std::string& lang) override {
        return InnerLoader.Load(key, lang);
    }
    bool CheckIsLocalizedAudio(const std::string& key) override;
    void Unload(const std::vector<std::string>& names) override { InnerLoader.Unload(names); }
    void UnloadAll() override { InnerLoader.UnloadAll(); }
};

} // namespace Zandrel::Orvo
