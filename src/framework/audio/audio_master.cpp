/*
 * Keeps the global registry of channels and of relationships between sounds, and supplies the
 * sources that sounds play on. Sources are taken from a pool and returned to it, and an object
 * placed in each active scene purges that pool when the scene goes, unless the pool is
 * cross-scene. When a channel starts a sound it calls RunRelations, which looks up the
 * relationships of its key, collects the related sounds now playing and passes them to the
 * handler.
 */
#include "framework/audio/audio_master.h"

#include "engine/scene/scene_manager.h"
#include "framework/audio/audio_monitor.h"
#include "framework/objects/object_pool.h"

namespace Zandrel::Orvo {
namespace {

using Engine::AudioSource;
using Engine::Ref;
using Engine::SceneObject;

/// Goes with its scene, and takes the idle sources of a pool that is not cross-scene along.
class MonoAudioMasterDestroyScript : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MonoAudioMasterDestroyScript>& type) {
        type.ExecutionOrder(1000);
    }

private:
    void OnDestroy() override {
        if (AudioMaster::Pool && !AudioMaster::Pool->CrossScenePool) AudioMaster::Pool->Purge();
    }
};

/// Leaves one of those in every scene.
class MonoAudioMasterScript : public Engine::Component {
    static void AddPurger() {
        SceneObject::Create("MonoAudioMasterDestroyScript")
            ->AddComponent<MonoAudioMasterDestroyScript>();
    }

    void OnCreate() override {
        Owner()->MakePersistent();
        Engine::SceneManager::OnActiveSceneChanged().Add(
            this, [](const std::string&, const std::string&) { AddPurger(); });
        // The scene already active raises no change event, so it gets its purger here.
        AddPurger();
    }
};

struct Registry {
    // Nothing run from here may call TheRegistry: its static is still being initialized, and
    // entering that again is undefined behaviour.
    Registry() { SceneObject::Create("[AudioMaster]")->AddComponent<MonoAudioMasterScript>(); }

    std::vector<ChannelHandle> channels;
    std::vector<AudioRelationship> relationships;
    std::shared_ptr<AudioManifestManagerOld> manifestManager;
};

Registry& TheRegistry() {
    static auto* const registry = new Registry; // Never freed: its handlers lean on the world.
    return *registry;
}

std::vector<IAudioUnload*> Unloaders() {
    std::vector<IAudioUnload*> unloaders;
    for (const ChannelHandle& channel : AudioMaster::Channels()) {
        auto* unloader = dynamic_cast<IAudioUnload*>(channel->AudioLoader().get());
        // Channels often share the default loader, so it is listed once. A loader that no channel
        // uses is not reached.
        if (unloader && !std::ranges::count(unloaders, unloader)) unloaders.push_back(unloader);
    }
    return unloaders;
}

// Cross-channel relationships take one sound per key, from the first channel that has it.
// Otherwise the search covers the source's own channel, or each listed one: two keys and two
// channels can give four targets. Unknown channel IDs are skipped.
std::vector<AudioHandle> TargetsOf(const AudioRelationship& relationship,
                                   const AudioChannel& source) {
    std::vector<AudioHandle> targets;
    const auto collect = [&](const auto& find) {
        for (const std::string& key : relationship.RelatedKeys) {
            if (AudioHandle sound = find(key)) targets.push_back(std::move(sound));
        }
    };
    if (relationship.CrossChannel) {
        collect(AudioMaster::GetAudioData);
    } else if (relationship.TargetChannels.empty()) {
        collect([&](const std::string& key) { return source.GetAudio(key); });
    } else {
        for (const std::string& id : relationship.TargetChannels) {
            const ChannelHandle channel = AudioMaster::Get(id);
            if (channel) collect([&](const std::string& key) { return channel->GetAudio(key); });
        }
    }
    return targets;
}

} // namespace

void AudioPreWarmData::SetData(ClipHandle loaded) {
    isLoading = false;
    clip = std::move(loaded);
    if (!clip) {
        // Unload may come before the clip does. No source is taken then, as nothing would be left
        // to release it.
        AudioMaster::ReportNoClip(key);
    } else if (!isUnloaded) {
        source = AudioMaster::GetAudioSource(AudioMaster::Pool);
    }
}

AudioHandle AudioPreWarmData::CreateAudioData(const ChannelHandle& channel, int priority) {
    // The source moves into the first sound made from this data. Later sounds get none, and
    // PlayClip fetches one for them.
    return std::make_shared<AudioData>(key, channel, std::exchange(source, nullptr), priority);
}

void AudioPreWarmData::Unload() {
    isUnloaded = true;
    if (source) AudioMaster::ReleaseAudioSource(std::exchange(source, nullptr), AudioMaster::Pool);
}

const std::shared_ptr<AudioManifestManagerOld>& AudioMaster::ManifestManager() {
    return TheRegistry().manifestManager;
}

void AudioMaster::SetManifestManager(std::shared_ptr<AudioManifestManagerOld> manager) {
    if (ManifestManager()) throw Engine::InvalidOperationError("不允许重复设置ManifestManager");
    TheRegistry().manifestManager = std::move(manager);
}

ChannelHandle AudioMaster::Create(const std::string& id, std::shared_ptr<IAudioLoader> audioLoader,
                                  AudioPlayMode defaultPlayMode) {
    if (HasChannel(id)) throw Engine::ArgumentError("声道ID重复");
    // The loader and the pool are fixed here; assigning another DefaultAudioLoader later does not
    // change existing channels.
    const auto channel =
        std::make_shared<AudioChannel>(id, audioLoader ? audioLoader : DefaultAudioLoader, Pool);
    channel->DefaultPlayMode = defaultPlayMode;
    TheRegistry().channels.push_back(channel);
    return channel;
}

ChannelHandle AudioMaster::Get(const std::string& id) {
    const auto found = std::ranges::find(Channels(), id, &AudioChannel::ID);
    return found == Channels().end() ? nullptr : *found;
}

void AudioMaster::Destroy(ChannelHandle channel) {
    // A channel that is not registered, or was already destroyed, is not purged. The by-value
    // parameter keeps the channel alive after it leaves the list.
    if (std::erase(TheRegistry().channels, channel) > 0) channel->Purge();
}

const std::vector<ChannelHandle>& AudioMaster::Channels() { return TheRegistry().channels; }

AudioHandle AudioMaster::GetAudioData(const std::string& key) {
    for (const ChannelHandle& channel : Channels()) {
        if (AudioHandle sound = channel->GetAudio(key)) return sound;
    }
    return nullptr;
}

Ref<AudioSource> AudioMaster::GetAudioSource(const std::shared_ptr<SceneObjectPool>& pool) {
    const Ref<SceneObject> object = pool ? pool->Get() : SceneObject::Create("");
    Ref<AudioSource> source = object->GetComponent<AudioSource>();
    // Only a fresh object lacks a source, so naming and set-up happen once per object. The monitor
    // is added as well, because TakeSource looks it up on the source.
    if (!source) {
        object->name = "Audio";
        source = object->AddComponent<AudioSource>();
        source->playOnEnable = false;
    }
    object->GetOrAddComponent<AudioMonitor>();
    return source;
}

void AudioMaster::ReleaseAudioSource(Ref<AudioSource> source,
                                     const std::shared_ptr<SceneObjectPool>& pool) {
    // Without a pool the object is destroyed at once. With one, the clip and the spatial settings
    // are reset first, so the next sound does not inherit them.
    if (!pool) return Engine::DestroyNow(source->Owner());
    source->SetClip(nullptr);
    source->SetSpatial({});
    pool->Set(source->Owner());
}

PreWarmHandle AudioMaster::LoadAudio(const std::string& key, std::shared_ptr<IAudioLoader> loader) {
    if (!loader) loader = DefaultAudioLoader;
    const auto data = std::make_shared<AudioPreWarmData>(key, loader && loader->IsAsyncLoader());
    if (data->IsLoading()) {
        // The callback shares ownership of the data, so it outlives a caller that drops its handle
        // before the load ends.
        loader->Load(key, Engine::Unowned([data](ClipHandle clip) { data->SetData(clip); }));
    } else {
        data->SetData(loader ? loader->Load(key) : nullptr);
    }
    return data;
}

void AudioMaster::ReportNoClip(const std::string& key) {
    Engine::Log::Error("无法无法从路径:" + key + "加载音频");
    if (!key.empty()) Engine::Log::Missing("sound " + key);
}

const std::vector<AudioRelationship>& AudioMaster::Relationships() {
    return TheRegistry().relationships;
}

void AudioMaster::AddRelationship(AudioRelationship r) {
    TheRegistry().relationships.push_back(std::move(r));
}

void AudioMaster::RemoveRelationship(const std::string& key) {
    std::erase_if(TheRegistry().relationships, [&](const auto& r) { return r.Key == key; });
}

std::vector<AudioRelationship> AudioMaster::GetRelationships(const std::string& key) {
    std::vector<AudioRelationship> found;
    std::ranges::copy_if(Relationships(), std::back_inserter(found),
                         [&](const AudioRelationship& r) { return r.Key == key; });
    return found;
}

std::vector<AudioRelationship> AudioMaster::GetRelationships(const AudioChannel& channel,
                                                             const std::string& key) {
    std::vector<AudioRelationship> found = GetRelationships(key);
    std::erase_if(found, [&](const AudioRelationship& r) {
        // With SourceChannels {"bgm"}, a sound on "sfx" does not trigger the relationship unless
        // it is cross-channel. An empty list admits every channel.
        return !r.CrossChannel && !r.SourceChannels.empty() &&
               !std::ranges::count(r.SourceChannels, channel.ID());
    });
    return found;
}

void AudioMaster::RunRelations(const AudioChannel& channel, const AudioHandle& src) {
    // This walks copies, so a handler may add or remove relationships. Targets are collected anew
    // for each one, so sounds that an earlier handler disposed are no longer among them.
    for (const AudioRelationship& relationship : GetRelationships(channel, src->Key())) {
        const std::vector<AudioHandle> targets = TargetsOf(relationship, channel);
        if (relationship.Handler && !targets.empty()) {
            relationship.Handler->Handle(relationship, src, targets);
        }
    }
}

void AudioMaster::UnloadResources(const std::vector<std::string>& names) {
    for (IAudioUnload* unloader : Unloaders()) unloader->Unload(names);
}

void AudioMaster::UnloadAllResources() {
    for (IAudioUnload* unloader : Unloaders()) unloader->UnloadAll();
}

} // namespace Zandrel::Orvo
