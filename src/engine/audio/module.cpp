/*
 * Hooks audio into the engine: the microphone runs in the input phase and the mixer in the audio
 * phase, both on unscaled time, and a change of the active scene frees decoded sound.
 */
#include "engine/audio/module.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/microphone.h"
#include "engine/audio/mixer.h"
#include "engine/reflect/registry.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"

namespace Engine {

void RegisterAudio(Module& module) {
    module.Add<AudioSource, AudioListener>();
    World::AddSystem(Phase::Input, [] { Microphone::Advance(Time::UnscaledDelta()); });
    World::AddSystem(Phase::Audio, [] { Mixer::Advance(Time::UnscaledDelta()); });
    SceneManager::OnActiveSceneChanged().Add(
        [](const std::string&, const std::string&) { Mixer::ForgetDecoded(); });
    // Closes the microphone and the sound card while the engine shuts down, rather than leaving
    // them to the destruction of globals at exit.
    World::AddSystem(Phase::Shutdown, [] {
        Microphone::End();
        Mixer::SetMode(Mixer::Mode::Silent);
    });
}

} // namespace Engine
