/*
 * Forwards the operations of a pitch shifter to the SoundTouch library's C functions through an
 * opaque handle owned by a unique_ptr. Whatever works on an instance asks Handle() for it first,
 * so an empty wrapper throws before the library is called; the version query needs no instance.
 */
#include "game/hub/voice/sound_touch_wrapper.h"

#include "engine/core/error.h"

extern "C" { // The header declares this linkage only while the library itself is built.
#include <SoundTouchDLL.h>
}

namespace Vodevez3::MainScene {

// unique_ptr skips this for a null handle, so disposing of an empty wrapper does not reach the
// library.
void SoundTouchWrapper::Deleter::operator()(void* handle) const {
    soundtouch_destroyInstance(handle);
}

void* SoundTouchWrapper::Handle() const {
    if (!soundTouchInstance) {
        throw Engine::NullReferenceError(std::string(DLL_NAME) + " has no instance");
    }
    return soundTouchInstance.get();
}

// The new instance is created before reset destroys the old one. Settings and queued samples stay
// behind with the old one and have to be given again.
void SoundTouchWrapper::Init() { soundTouchInstance.reset(soundtouch_createInstance()); }

unsigned SoundTouchWrapper::GetVersionId() { return soundtouch_getVersionId(); }

void SoundTouchWrapper::SetRate(float rate) { soundtouch_setRate(Handle(), rate); }

void SoundTouchWrapper::SetTempo(float tempo) { soundtouch_setTempo(Handle(), tempo); }

void SoundTouchWrapper::SetPitch(float pitch) { soundtouch_setPitch(Handle(), pitch); }

void SoundTouchWrapper::SetChannels(int channels) { soundtouch_setChannels(Handle(), channels); }

void SoundTouchWrapper::SetSampleRate(int samplerate) {
    soundtouch_setSampleRate(Handle(), samplerate);
}

// The enumerator's position is the id that the library receives: SETTING_SEQUENCE_MS goes over as
// 3. Reordering the enum would silently change another setting.
void SoundTouchWrapper::SetSetting(SoundTouchSettings settingId, int value) {
    soundtouch_setSetting(Handle(), static_cast<int>(settingId), value);
}

int SoundTouchWrapper::GetSetting(SoundTouchSettings settingId) const {
    return soundtouch_getSetting(Handle(), static_cast<int>(settingId));
}

void SoundTouchWrapper::PutSamples(const float* samples, int numSamples) {
    soundtouch_putSamples(Handle(), samples, numSamples);
}

int SoundTouchWrapper::ReceiveSamples(float* samples, int maxSamples) {
    return static_cast<int>(soundtouch_receiveSamples(Handle(), samples, maxSamples));
}

void SoundTouchWrapper::Flush() { soundtouch_flush(Handle()); }

void SoundTouchWrapper::Clear() { soundtouch_clear(Handle()); }

} // namespace Vodevez3::MainScene
