/*
 * Plays clips on audio sources that are reused or added as needed. Requests end up in the
 * PlayAudioSource that takes a clip, which checks the clip, gets a source from TakeSource, then
 * sets it up and starts it. PlaySound does this with the manager's own pool, while other callers
 * bring their own object and list. Stopping, pausing and resuming all reach only the manager's
 * pool.
 */
#include "game/common/helpers/sound_manager.h"

#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "game/common/extensions.h"
#include "game/common/flow/persistent.h"

namespace Vodevez3::Common {

using namespace Engine;

namespace {

// Picks a source for one sound, adding it to the list when it is new. Null means that a sound
// which is not concurrent found the first source busy.
Ref<AudioSource> TakeSource(const Ref<SceneObject>& holder, SoundManager::Sources& sources,
                            bool isConcurrent, bool forceNew) {
    // Null entries go first, because the code below calls each remaining source without a check.
    std::erase(sources, nullptr);
    if (!isConcurrent && !sources.empty()) {
        // Only the first source counts here, even if others are idle, and `forceNew` makes no
        // difference once the list has one.
        return sources.front()->IsPlaying() ? nullptr : sources.front();
    }
    for (const auto& source : sources) {
        if (!forceNew && !source->IsPlaying()) return source;
    }
    return sources.emplace_back(holder->AddComponent<AudioSource>());
}

} // namespace

Ref<SoundManager> SoundManager::instance() {
    // `ins` is filled by the new component's OnCreate, not here.
    if (!ins) SceneObject::Create("SoundManager")->AddComponent<SoundManager>()->Reset();
    return ins;
}

void SoundManager::OnCreate() { KeepIfFirst(ins, this); }

void SoundManager::Reset() {
    DestroyAllChildren(Owner());
    // The pool's sources sit on the child object destroyed above, so their entries go with it.
    soundSourceList.clear();
    sound = SceneObject::Create("SoundSources", Owner());
    audioListener = Owner()->GetOrAddComponent<AudioListener>();
}

SoundManager::Clip SoundManager::LoadAudioClip(const std::string& path) const {
    Clip clip = Resources::Load<AudioClip>(path);
    if (!clip) Log::Error("Audio source is null: " + path);
    return clip;
}

SoundManager::Source SoundManager::PlaySound(const Clip& clip, float delay, bool isConcurrent,
                                             bool isRecursive) {
    // A manager placed in a scene has no holder until Reset is called, so one is made on demand.
    if (!sound) sound = SceneObject::Create("SoundSources", Owner());
    // A null clip passes with an empty name, since its own cannot be read, and is turned down by
    // the check in PlayAudioSource.
    return PlayAudioSource(clip ? clip->name : "", clip, sound, soundSourceList, isConcurrent,
                           delay, isRecursive, true);
}

SoundManager::Source SoundManager::PlayAudioSource(const std::string& soundString, const Clip& clip,
                                                   const Ref<SceneObject>& targetGO,
                                                   Sources& targetSourceList,
                                                   bool isConcurrentSource, float delay,
                                                   bool isRecursive,
                                                   bool forceNewAudioSource) const {
    // Checked before a source is taken, so that a failed load adds nothing to the list.
    if (!clip) {
        Log::Error("targetAudioClip is null");
        return nullptr;
    }
    const Source source =
        TakeSource(targetGO, targetSourceList, isConcurrentSource, forceNewAudioSource);
    if (!source) {
        Log::Error("No available target audio source: " + soundString);
        return nullptr;
    }
    source->SetLooping(isRecursive);
    source->SetClip(clip);
    source->PlayDelayed(delay);
    return source;
}

SoundManager::Source
SoundManager::PlayAudioSource(const std::string& soundString, const Ref<SceneObject>& targetGO,
                              Sources& targetSourceList, bool isConcurrentSource, float delay,
                              bool isRecursive, bool forceNewAudioSource) const {
    return PlayAudioSource(soundString, LoadAudioClip(soundString), targetGO, targetSourceList,
                           isConcurrentSource, delay, isRecursive, forceNewAudioSource);
}

void SoundManager::StopAudioClip(Source source) {
    if (source) source->Stop();
    DestroyAudioSource(source);
}

void SoundManager::DestroyAudioSource(Source source) {
    // The source came by value, so it stays valid for Destroy even if the caller passed an element
    // of this pool. A caller's own list is not touched.
    std::erase(soundSourceList, source);
    Destroy(source);
}

void SoundManager::DestroyAllChildren(const Ref<SceneObject>& parent) {
    Extensions::DestroyAllChildren(parent);
}

void SoundManager::ForEachSource(void (AudioSource::*act)()) {
    for (const Source& source : soundSourceList) {
        // Null entries are swept out only when a source is next taken, so they can still turn up
        // here.
        if (source) (*source.*act)();
    }
}

void AudioSourceExtension::Play(const SoundManager::Source& source, SoundManager::Clip clip,
                                std::uint64_t delay) {
    source->SetClip(std::move(clip));
    // Samples become seconds: a delay equal to the output rate waits one second.
    source->PlayDelayed(static_cast<float>(delay) / Mixer::kOutputRate);
}

void AudioSourceExtension::Play(const SoundManager::Source& source, const std::string& path,
                                std::uint64_t delay) {
    Play(source, Resources::Find<AudioClip>(path), delay);
}

} // namespace Vodevez3::Common

void Zandrel::Forgo::BGMusicControl::Describe(Engine::TypeBuilder<BGMusicControl>& type) {
    type.Method("OnNativePause", &BGMusicControl::OnNativePause);
}
