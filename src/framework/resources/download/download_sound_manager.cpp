/*
 * Picks the clip of a download tip from the folder of the current language and plays it through
 * the one audio source that `OnAwake` adds. `LanguageHelper` must be installed before `PlaySound`
 * is called, which throws otherwise.
 */
#include "framework/resources/download/download_sound_manager.h"

namespace Zandrel::Orvo::AssetBundleManager {
namespace {

constexpr std::array<std::pair<DownSoundType, const char*>, 3> kTips = {{
    {DownSoundType::无网络, "/nowifi"},
    {DownSoundType::正在下载, "/downing"},
    {DownSoundType::空间不足, "/unenough"},
}};

} // namespace

void DownloadSoundManager::OnAwake() {
    Owner()->MakePersistent();
    source = Owner()->AddComponent<Engine::AudioSource>();
}

void DownloadSoundManager::PlaySound(DownSoundType downSoundType) {
    if (!LanguageHelper) throw Engine::NullReferenceError("No LanguageHelper is installed");
    const std::string folder = "DownloadTipSound/" + LanguageHelper->GetLanguage();
    for (std::size_t i = 0; i < kTips.size(); ++i) {
        const auto& [type, file] = kTips[i];
        // Fills every slot still empty, whichever tip was asked for, so later calls find the clips
        // at hand.
        if (!clips[i]) clips[i] = Engine::Resources::Find<Engine::AudioClip>(folder + file);
        if (type == downSoundType) source->SetClip(clips[i]);
    }
    if (downSoundType == lastPlayed && IsPlaying()) return;
    lastPlayed = downSoundType;
    source->Play();
}

} // namespace Zandrel::Orvo::AssetBundleManager
