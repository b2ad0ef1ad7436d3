/// The registry of the channels through which every sound is played, and of what they share.
/// Main thread only.
#pragma once

#include "framework/audio/audio_channel.h"
#include "framework/audio/audio_relations.h"

namespace Zandrel::Orvo {

class AudioManifestManagerOld;

/// A key loaded ahead of its play, with a source reserved for it.
class AudioPreWarmData {
public:
    AudioPreWarmData(std::string key, bool isLoading) : key(std::move(key)), isLoading(isLoading) {}

    const std::string& Key() const { return key; }
    bool IsLoading() const { return isLoading; }
    bool IsEmpty() const { return !clip; }
    const ClipHandle& Clip() const { return clip; }
    Engine::Ref<Engine::AudioSource> Source() const { return source; }

    /// The handle takes over the reserved source; a later one gets a fresh source when it plays.
    AudioHandle CreateAudioData(const ChannelHandle& channel, int priority);
    /// Gives up the reserved source, also one that has yet to arrive.
    void Unload();

private:
    friend class AudioMaster;

    void SetData(ClipHandle loaded);

    std::string key;
    bool isLoading;
    bool isUnloaded = false;
    ClipHandle clip;
    Engine::Ref<Engine::AudioSource> source;
};

class WaitForAudioPreWarmDataLoaded {
public:
    explicit WaitForAudioPreWarmDataLoaded(PreWarmHandle data) : _data(std::move(data)) {}

    bool IsDone() const { return !_data->IsLoading(); }

private:
    PreWarmHandle _data;
};

class AudioMaster {
public:
    static inline std::shared_ptr<IAudioLocalizedKey> LocalizedKey;
    /// What a channel made without a loader gets, for good.
    static inline std::shared_ptr<IAudioLoader> DefaultAudioLoader;
    /// For the source objects of the channels made from now on. Without one, each sound gets an
    /// object of its own in the active scene, and ends with that scene.
    static inline std::shared_ptr<SceneObjectPool> Pool;

    static const std::shared_ptr<AudioManifestManagerOld>& ManifestManager();
    /// Throws the second time.
    static void SetManifestManager(std::shared_ptr<AudioManifestManagerOld> manager);

    /// Throws when the id is taken.
    static ChannelHandle Create(const std::string& id, std::shared_ptr<IAudioLoader> audioLoader,
                                AudioPlayMode defaultPlayMode);
    /// Null when there is none.
    static ChannelHandle Get(const std::string& id);
    static bool HasChannel(const std::string& id) { return Get(id) != nullptr; }
    /// Disposes its sounds.
    static void Destroy(const std::string& id) { Destroy(Get(id)); }
    static void Destroy(ChannelHandle channel);
    /// Oldest first.
    static const std::vector<ChannelHandle>& Channels();
    /// The first sound with that key in any channel, or null.
    static AudioHandle GetAudioData(const std::string& key);

    /// A source with its monitor, on an object from `pool` or on a new one.
    static Engine::Ref<Engine::AudioSource>
    GetAudioSource(const std::shared_ptr<SceneObjectPool>& pool);
    static void ReleaseAudioSource(Engine::Ref<Engine::AudioSource> source,
                                   const std::shared_ptr<SceneObjectPool>& pool);
    static PreWarmHandle LoadAudio(const std::string& key,
                                   std::shared_ptr<IAudioLoader> loader = {});
    static void ReportNoClip(const std::string& key);

    static const std::vector<AudioRelationship>& Relationships();
    static void AddRelationship(AudioRelationship r);
    static void RemoveRelationship(const std::string& key);
    static std::vector<AudioRelationship> GetRelationships(const std::string& key);
    static std::vector<AudioRelationship> GetRelationships(const AudioChannel& channel,
                                                           const std::string& key);
    /// For a channel that has just started `src`.
    static void RunRelations(const AudioChannel& channel, const AudioHandle& src);

    /// A loader that several channels share is asked once.
    static void UnloadResources(const std::string& name) { UnloadResources(std::vector{name}); }
    static void UnloadResources(const std::vector<std::string>& names);
    static void UnloadAllResources();
};

} // namespace Zandrel::Orvo
