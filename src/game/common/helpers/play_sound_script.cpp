/*
 * Plays sounds named by key, either on this object's audio source or through the shared
 * SoundMaster. The random variants pick one key from a comma-separated list and pass it to the
 * plain ones. Describe registers the methods under their names.
 */
#include "game/common/helpers/play_sound_script.h"

#include "engine/core/random.h"
#include "framework/audio/game/sound_master.h"
#include "framework/text/string_extension.h"

namespace Vodevez3::Common {

using namespace Engine;

namespace {

// Empty entries are dropped and repeated ones count: "a,,a,b" picks among a, a and b. With no key
// left, the callers play nothing.
std::optional<std::string> PickOne(const std::string& keys) {
    std::vector<std::string> choices = Zandrel::StringExtension::Split(keys, ',');
    std::erase(choices, "");
    if (choices.empty()) return std::nullopt;
    return choices.at(Random::Range(0, static_cast<int>(choices.size())));
}

} // namespace

void PlaySoundScript::Describe(TypeBuilder<PlaySoundScript>& type) {
    using Self = PlaySoundScript;
    // The cast below picks the PlaySelf overload that takes only a mode.
    type.Field("audioSource", &Self::audioSource)
        .Method("PlaySound", &Self::PlaySound)
        .Method("PlaySoundInstance", &Self::PlaySoundInstance)
        .Method("PlaySoundRandom", &Self::PlaySoundRandom)
        .Method("PlaySoundInstanceRandom", &Self::PlaySoundInstanceRandom)
        .Method("PlayObjectSound", &Self::PlayObjectSound)
        .Method("PlaySelf", static_cast<void (Self::*)(AudioPlayMode)>(&Self::PlaySelf));
}

void PlaySoundScript::PlaySound(const std::string& key) {
    // Without a source nothing is played.
    if (const auto source = Source()) SoundMaster::Ins()->PlaySoundTo(key, source);
}

void PlaySoundScript::PlaySoundInstance(const std::string& key) {
    SoundMaster::Ins()->PlaySound(key);
}

void PlaySoundScript::PlaySoundRandom(const std::string& keys) {
    if (const auto key = PickOne(keys)) PlaySound(*key);
}

void PlaySoundScript::PlaySoundInstanceRandom(const std::string& keys) {
    if (const auto key = PickOne(keys)) PlaySoundInstance(*key);
}

void PlaySoundScript::PlayObjectSound(const std::string& key) {
    SoundMaster::Ins()->PlayObjectSound(key);
}

void PlaySoundScript::PlaySelf(AudioPlayMode mode, float delay) {
    const auto source = Source();
    if (!source) return;
    // Works as a switch: an idle source starts after the delay; a playing one stops and is not
    // started again, unless the mode is IgnoreFromSameKey, which lets it go on.
    if (!source->IsPlaying()) {
        source->PlayDelayed(delay);
    } else if (mode != AudioPlayMode::IgnoreFromSameKey) {
        source->Stop();
    }
}

Ref<AudioSource> PlaySoundScript::Source() const {
    // An assigned source wins; otherwise the lookup is repeated at each call.
    return audioSource ? audioSource : GetComponent<AudioSource>();
}

void ObjectSoundData::Describe(TypeBuilder<ObjectSoundData>& type) {
    type.Field("key", &ObjectSoundData::key)
        .Field("target", &ObjectSoundData::target)
        .Field("mode", &ObjectSoundData::mode)
        .Field("delay", &ObjectSoundData::delay);
}

} // namespace Vodevez3::Common
