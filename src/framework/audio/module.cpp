/*
 * Registers the audio classes in two modules: manifest and config loaders, subtitles and sound
 * classes go into the first, the initializer and the internal manifest loader into the second.
 */
#include "framework/audio/module.h"

#include "framework/audio/audio_initializer.h"
#include "framework/audio/game/sound_master.h"
#include "framework/audio/loaders/audio_manifest_old.h"
#include "framework/audio/loaders/pre_config_audio_loader.h"
#include "framework/audio/subtitles.h"

namespace Zandrel::Orvo {

void RegisterAudio(Engine::Module& module, Engine::Module& internal) {
    module.Add<DefaultAudioManifestLoader, AudioMasterConfigLoader, Subtitles, ShowSubtitles,
               SoundMaster, SoundPlay>();
    internal.Add<AudioMasterInitializer, AudioManifestLoaderInternal>();
}

} // namespace Zandrel::Orvo
