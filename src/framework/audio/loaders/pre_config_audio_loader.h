/// Deprecated: clips listed by key in a scene's `AudioMasterConfigLoader`, and their loader.
#pragma once

#include "framework/audio/loaders/audio_loaders.h"

namespace Zandrel::Orvo {

struct AudioDataDetail {
    static void Describe(Engine::TypeBuilder<AudioDataDetail>& type);

    std::string key;
    ClipHandle val;
};

struct AudioDataDetailCollection {
    static void Describe(Engine::TypeBuilder<AudioDataDetailCollection>& type);

    std::string lang;
    std::vector<AudioDataDetail> clips;
};

struct AudioDataset {
    static void Describe(Engine::TypeBuilder<AudioDataset>& type);

    std::string id;
    bool isLocalizedDataset = false;
    std::vector<AudioDataDetailCollection> dataset;

    /// From the collection of that language, or without one from the first.
    ClipHandle GetClip(const std::string& key, const std::optional<std::string>& lang = {}) const;
};

class AudioMasterConfigLoader : public MonoSingleton<AudioMasterConfigLoader> {
public:
    static void Describe(Engine::TypeBuilder<AudioMasterConfigLoader>& type);

    const std::vector<AudioDataset>& Datasets() const { return datasets; }

private:
    bool OverrideWhenMultiple() const override { return true; }
    void OnAwake() override;

    bool dontDestroySceneObject = false;
    std::vector<AudioDataset> datasets;
};

/// Keys are "dataset/clip", or just "clip" while there is only one dataset.
class PreConfigAudioLoader : public QuibAudioLoaderBase {
public:
    using QuibAudioLoaderBase::Load;

    ClipHandle LoadAudio(const std::string& key, const std::string& lang) override;
    bool CheckIsLocalizedAudio(const std::string& key) override;
    void Load(const std::string& key, const std::string& lang, Loaded onComplete) override;
};

} // namespace Zandrel::Orvo
