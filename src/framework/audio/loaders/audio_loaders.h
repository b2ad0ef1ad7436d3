/// The loaders of clips from bundles and from the built-in resources. All are synchronous.
#pragma once

#include "framework/audio/audio_loader.h"
#include "framework/audio/loaders/audio_manifest.h"

namespace Zandrel::Orvo {

/// Loads in the language of `AudioMaster::LocalizedKey`, and refuses the asynchronous forms.
class SyncAudioLoader : public IAudioLoader {
public:
    using IAudioLoader::Load;

    bool IsAsyncLoader() const override { return false; }
    ClipHandle Load(const std::string& key) override;
    void Load(const std::string& key, Loaded onComplete) override;
    void Load(const std::string& key, const std::string& lang, Loaded onComplete) override;

protected:
    /// Nothing, and logged, before the audio system has started.
    static std::optional<std::string> Language();
    /// False, and logged, for an empty key. Throws for one that is not an "am://" key.
    static bool CheckProtocolKey(const std::string& key);
};

/// Adds the fall-back from traditional to simplified Chinese.
class QuibAudioLoaderBase : public SyncAudioLoader {
public:
    using SyncAudioLoader::Load;

    virtual ClipHandle LoadAudio(const std::string& key, const std::string& lang) = 0;
    virtual bool CheckIsLocalizedAudio(const std::string& key) = 0;

    ClipHandle LoadClipByKey(const std::string& key, const std::string& lang);
    ClipHandle Load(const std::string& key, const std::string& lang) override {
        return LoadClipByKey(key, lang);
    }
};

/// From an "am://" key through the audio manifest to the resources manager, in one language only.
class AssetBundleManagerAudioLoader : public SyncAudioLoader {
public:
    using SyncAudioLoader::Load;

    explicit AssetBundleManagerAudioLoader(AudioCodeName codeName = {})
        : CodeName(std::move(codeName)) {}

    /// For keys that name none.
    AudioCodeName CodeName;

    ClipHandle Load(const std::string& key, const std::string& lang) override;
    bool IsLocalizedKey(const std::string& key) const;
};

/// The default loader. On an international sales channel its last resort is English.
class QuibAssetBundleAudioLoader : public QuibAudioLoaderBase {
public:
    using QuibAudioLoaderBase::Load;

    explicit QuibAssetBundleAudioLoader(AudioCodeName codeName = {})
        : InnerLoader(std::move(codeName)) {}

    AssetBundleManagerAudioLoader InnerLoader;

    ClipHandle Load(const std::string& key, const std::string& lang) override;
    ClipHandle LoadAudio(const std::string& key, const std::string& lang) override {
        return InnerLoader.Load(key, lang);
    }
    bool CheckIsLocalizedAudio(const std::string& key) override;
};

/// Keys are paths of built-in resources, with '$' for the language: "Audio/$/hello".
class ResourceAudioLoader : public QuibAudioLoaderBase {
public:
    ClipHandle LoadAudio(const std::string& key, const std::string& lang) override;
    bool CheckIsLocalizedAudio(const std::string& key) override {
        return key.find('$') != std::string::npos;
    }
};

/// Loads "am://any/path" as "<root>/[language/]path<extension>" through the resources manager.
class CustomAudioLoader : public SyncAudioLoader, public IAudioUnload {
public:
    using IAudioUnload::Unload;
    using SyncAudioLoader::Load;

    /// Extensions are tried in order, and include their dot; none means ".ogg".
    CustomAudioLoader(std::string_view root_dir, bool isLocalize,
                      std::vector<std::string> extensions = {});

    ClipHandle Load(const std::string& key, const std::string& lang) override;
    void Load(const std::string&, Loaded) override {}
    void Load(const std::string&, const std::string&, Loaded) override {}
    void Unload(const std::vector<std::string>&) override {}
    void UnloadAll() override {}

private:
    std::string m_root_dir;
    bool m_islocalized;
    std::vector<std::string> m_extensions;
};

} // namespace Zandrel::Orvo
