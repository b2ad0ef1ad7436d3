/// Speaks one of three tips about a download, in the application's language.
#pragma once

#include "engine/audio/audio_source.h"
#include "framework/objects/singletons.h"

#include <array>

namespace Zandrel::Orvo::AssetBundleManager {

/// None (`NULL` itself is a macro), no network, downloading, not enough space.
enum class DownSoundType { Null, 无网络, 正在下载, 空间不足 };

class IDownloadLanguageHelper {
public:
    virtual ~IDownloadLanguageHelper() = default;
    virtual std::string GetLanguage() = 0;
};

class DownloadSoundManager : public LazyMonoSingleton<DownloadSoundManager> {
public:
    /// Installed by the product layer at start-up.
    static inline std::shared_ptr<IDownloadLanguageHelper> LanguageHelper;

    /// Starts the tip from its beginning, unless that very tip is playing.
    void PlaySound(DownSoundType downSoundType);
    bool IsPlaying() const { return source->IsPlaying(); }
    void StopPlay() { source->Stop(); }

private:
    void OnAwake() override;

    Engine::Ref<Engine::AudioSource> source;
    std::array<std::shared_ptr<Engine::AudioClip>, 3> clips;
    DownSoundType lastPlayed = DownSoundType::Null;
};

} // namespace Zandrel::Orvo::AssetBundleManager
