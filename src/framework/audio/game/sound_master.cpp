/*
 * Translates short keys through the Sound or Voice table and plays or stops the result on one of
 * two channels, `voice` for spoken lines and `sfx` for effects; music goes to BGMPlayer instead.
 * OnCreate makes both channels, so it has to run before any call that uses them. SoundPlay stands
 * apart: it plays clips from its own list directly on the source beside it.
 */
#include "framework/audio/game/sound_master.h"

#include "framework/audio/audio_master.h"
#include "framework/audio/bgm_player.h"
#include "framework/audio/game/key_tables.h"

using namespace Zandrel::Orvo;

namespace {

// At exactly 1, the first music of the run starts without a fade, because BGMPlayer::Play drops a
// first fade of that length.
constexpr float kMusicFadeTime = 1;

std::string SoundKey(std::string_view key) { return Zandrel::Morrow::Sound::Val(key).value_or(""); }

std::string VoiceKey(std::string_view key) { return Zandrel::Morrow::Voice::Val(key).value_or(""); }

AudioHandle PlayOn(AudioChannel& channel, std::string key, float delay, bool loop) {
    // The channel's mode has to be passed along, since the options would otherwise say
    // IgnoreFromAny. Fields not named here keep their defaults, so there is no fade.
    return channel.Play(AudioPlayOptions{
        .Key = std::move(key), .Loop = loop, .PlayMode = channel.DefaultPlayMode, .Delay = delay});
}

void StopOn(const AudioChannel& channel, const std::string& key) {
    if (const AudioHandle sound = channel.GetAudio(key)) sound->Stop();
}

} // namespace

Engine::Ref<SoundMaster> SoundMaster::Ins() {
    // The return below relies on OnCreate setting `instance` while the component is added.
    if (!instance) Engine::SceneObject::Create("[SoundMaster]")->AddComponent<SoundMaster>();
    return instance;
}

void SoundMaster::OnCreate() {
    if (instance) return;
    instance = this;
    Owner()->MakePersistent();
    // Channels already held are kept, as Create throws when an id is taken.
    if (voice) return;
    // A different line replaces the one being spoken, while a repeat of the current key is
    // refused. Effects may overlap, even with the same key.
    voice = AudioMaster::Create("Mello.Voice", nullptr, AudioPlayMode::IgnoreFromSameKey);
    sfx = AudioMaster::Create("Mello.Sfx", nullptr, AudioPlayMode::Multiple);
}

void SoundMaster::PlaySound(std::string_view key, float delay, bool recursive) {
    PlayOn(*sfx, SoundKey(key), delay, recursive);
}

void SoundMaster::PlaySoundTo(std::string_view key, Engine::Ref<Engine::AudioSource>, float delay,
                              bool recursive) {
    PlaySound(key, delay, recursive);
}

float SoundMaster::PlayObjectSound(std::string_view key, float delay, float volume) {
    const AudioHandle line = PlayOn(*voice, VoiceKey(key), delay, false);
    line->SetVolume(volume);
    return line->Length();
}

float SoundMaster::GetObjectSoundLength(std::string_view key) {
    const std::string audioKey = VoiceKey(key);
    const auto& loader = AudioMaster::DefaultAudioLoader;
    // Loads the clip without playing it; with no loader or no clip the length is 0.
    const ClipHandle clip = loader ? loader->Load(audioKey) : nullptr;
    return clip ? clip->Length() : 0;
}

void SoundMaster::PlayBGM(std::string_view key) {
    if (const auto player = BGMPlayer::Ins()) player->Play(SoundKey(key), kMusicFadeTime);
}

void SoundMaster::StopSound(std::string_view key) { StopOn(*sfx, SoundKey(key)); }

void SoundMaster::StopObjectSound(std::string_view key) { StopOn(*voice, VoiceKey(key)); }

void SoundMaster::StopAllObjSound() { voice->StopAll(); }

void SoundMaster::StopAllObjSoundExcept(std::string_view key) {
    const std::string spared = VoiceKey(key);
    for (const AudioHandle& line : voice->AudioDataList()) {
        if (line->Key() != spared) line->Stop();
    }
}

void SoundMaster::StopSceneSound() { sfx->StopAll(); }

void SoundMaster::StopAllSound() {
    StopSceneSound();
    StopAllObjSound();
}

void SoundPlay::Describe(Engine::TypeBuilder<SoundPlay>& type) {
    type.Field("clips", &SoundPlay::clips).Method("PlayClips", &SoundPlay::PlayClips);
}

void SoundPlay::OnCreate() {
    instance = this;
    source = GetComponent<Engine::AudioSource>();
}

void SoundPlay::PlayClips(int id) {
    // With three clips, ids 0 to 2 play and others are ignored. std::ssize is signed, so the
    // comparison with an int holds for an empty list too.
    if (!source || id < 0 || id >= std::ssize(clips)) return;
    source->SetClip(clips[id]);
    source->Play();
}

void SoundData::Describe(Engine::TypeBuilder<SoundData>& type) {
    // The builder receives the quoted names, so renaming a member does not change them.
    type.Field("key", &SoundData::key)
        .Field("audio", &SoundData::audio)
        .Field("mode", &SoundData::mode)
        .Field("delay", &SoundData::delay);
}
