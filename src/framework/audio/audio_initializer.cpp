/*
 * Chooses the default audio loader at start-up from the configuration, and builds channels whose
 * IDs carry a code name. Resources mode takes precedence; otherwise the disable_audio_master_v2
 * switch decides between the old and the new bundle loader, here and for each channel made without
 * a loader.
 */
#include "framework/audio/audio_initializer.h"

#include "framework/audio/audio_master.h"
#include "framework/audio/loaders/audio_loaders.h"
#include "framework/audio/loaders/old_audio_loaders.h"
#include "framework/config/orvo_conf_ext_zandrel_entry.h"
#include "framework/platform/basic_entry.h"

namespace Zandrel::Orvo {
namespace {

std::shared_ptr<IAudioLoader> NewBundleLoader(const AudioCodeName& codeName) {
    if (OrvoCfgAudioMasterExt::DisableAudioMasterV2()) {
        return std::make_shared<QuibAssetBundleAudioLoaderOld>(codeName);
    }
    return std::make_shared<QuibAssetBundleAudioLoader>(codeName);
}

} // namespace

std::string QuibAudioLocalizedKey::GetKey() { return BasicEntryInternalExt::GetLanguage(); }

void AudioMasterInitializer::Describe(Engine::TypeBuilder<AudioMasterInitializer>& type) {
    type.Base<IAppInitializer>().Mark(OrvoExecutionOrder, -10);
}

void AudioMasterInitializer::Initialize() {
    if (OrvoCfgAudioMasterExt::AudioMasterResourcesModeEnabled()) {
        AudioMaster::DefaultAudioLoader = std::make_shared<ResourceAudioLoader>();
    } else {
        // SetManifestManager throws when a manager is already present, so with this switch on
        // Initialize can run only once.
        if (OrvoCfgAudioMasterExt::DisableAudioMasterV2()) {
            AudioMaster::SetManifestManager(std::make_shared<AudioManifestManagerOld>());
        }
        AudioMaster::DefaultAudioLoader = NewBundleLoader(std::nullopt);
    }
    AudioMaster::LocalizedKey = std::make_shared<QuibAudioLocalizedKey>();
}

ChannelHandle
AudioChannelHelper::CreateAssetBundleChannel(const std::string& id, AudioPlayMode mode,
                                             const std::string& codeName,
                                             std::shared_ptr<IAudioLoader> audioLoader) {
    // An id "bgm" with the code name "act1" gives the channel "act1.bgm"; with no code name
    // configured either, it gives ".bgm". AudioMaster::Create throws if that ID is taken.
    const AudioCodeName name = codeName.empty() ? OrvoConfExtZandrelEntry::CodeName() : codeName;
    return AudioMaster::Create(name.value_or("") + "." + id,
                               audioLoader ? audioLoader : NewBundleLoader(name), mode);
}

} // namespace Zandrel::Orvo
