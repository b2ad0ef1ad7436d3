/// The audio system's configuration keys, and the start-up step that picks its loader by them.
#pragma once

#include "framework/audio/audio_channel.h"
#include "framework/config/orvo_cfg.h"
#include "framework/startup/app_initializer.h"

namespace Zandrel::Orvo {

class OrvoCfgAudioMasterExt {
public:
    using App = const OrvoCfg::AppClass&;

    static bool AudioMasterResourcesModeEnabled(App app = OrvoCfg::App()) {
        return app.GetBool("am_resources_mode");
    }
    static bool DisableAudioMasterV2(App app = OrvoCfg::App()) {
        return app.GetBool("disable_audio_master_v2");
    }
    static bool DisplayAudioSubtitles(App app = OrvoCfg::App()) {
        return app.GetBool("am_display_subtitles");
    }
};

/// The application's language at the time of asking.
class QuibAudioLocalizedKey : public IAudioLocalizedKey {
public:
    std::string GetKey() override;
};

class AudioMasterInitializer : public IAppInitializer {
public:
    static void Describe(Engine::TypeBuilder<AudioMasterInitializer>& type);

    void Initialize() override;
};

class AudioChannelHelper {
public:
    /// The channel "<code name>.<id>". The code name and the loader default to the configured ones.
    static ChannelHandle CreateAssetBundleChannel(const std::string& id, AudioPlayMode mode,
                                                  const std::string& codeName = {},
                                                  std::shared_ptr<IAudioLoader> audioLoader = {});
};

} // namespace Zandrel::Orvo
