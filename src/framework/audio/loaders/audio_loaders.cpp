/*
 * Turns audio keys into clips, synchronously, and tries other languages when the wanted one has no
 * clip. A call without a language takes it from `AudioMaster::LocalizedKey` and goes on to the
 * virtual form that names one. The bundle loaders split the key, ask the audio manifest for an
 * asset path and load that; the built-in and custom loaders make the path from the key itself. A
 * clip that is not found comes back as null.
 */
#include "framework/audio/loaders/audio_loaders.h"

#include "engine/core/log.h"
#include "framework/audio/audio_master.h"
#include "framework/platform/basic_entry.h"
#include "framework/resources/resources_manager.h"
#include "framework/text/string_extension.h"

#include <re2/re2.h>

namespace Zandrel::Orvo {

namespace Log = Engine::Log;
using AssetBundleManager::ResourcesManager;

ClipHandle SyncAudioLoader::Load(const std::string& key) {
    const auto lang = Language();
    return lang ? Load(key, *lang) : nullptr;
}

void SyncAudioLoader::Load(const std::string& key, Loaded onComplete) {
    Load(key, "", std::move(onComplete));
}

void SyncAudioLoader::Load(const std::string&, const std::string&, Loaded) {
    throw Engine::NotSupportedError("This is not a async loader!");
}

std::optional<std::string> SyncAudioLoader::Language() {
    if (AudioMaster::LocalizedKey) return AudioMaster::LocalizedKey->GetKey();
    Log::Error("AudioMaster.LocalizedKey is not set: the audio system has not started yet.");
    return std::nullopt;
}

bool SyncAudioLoader::CheckProtocolKey(const std::string& key) {
    if (key.empty()) {
        Log::Error("参数key为空");
        return false;
    }
    if (key.starts_with(AMProtocolUtil::kScheme)) return true;
    throw Engine::ArgumentError(R"(当前key使用了并未使用"am://"协议,旧的路径key已经被弃用)");
}

ClipHandle QuibAudioLoaderBase::LoadClipByKey(const std::string& key, const std::string& lang) {
    if (key.empty()) return nullptr;
    const ClipHandle clip = LoadAudio(key, lang);
    // The first try has to come before the check: for bundles it is what builds the manifest, and
    // until then `CheckIsLocalizedAudio` answers false. A key that is not localized would only
    // find the same nothing again, so it gets no second try.
    return !clip && lang == "zht" && CheckIsLocalizedAudio(key) ? LoadAudio(key, "zh") : clip;
}

ClipHandle AssetBundleManagerAudioLoader::Load(const std::string& key, const std::string& lang) {
    if (!CheckProtocolKey(key)) return nullptr;
    AudioCodeName codeName;
    std::string bundle, file;
    if (!AMProtocolUtil::TryResolveProtocol(key, codeName, bundle, file)) {
        Log::Error("检测到不合法的key:" + key);
        return nullptr;
    }
    const auto path = AudioManifestManagerV2::Ins().GetFilePath(codeName ? codeName : CodeName,
                                                                bundle, file, lang);
    if (!path) return nullptr;
    ClipHandle clip = ResourcesManager::Load<Engine::AudioClip>(*path);
    if (!clip) Log::Error("无法从ResourcesManager中加载正确的AudioClip,路径：" + *path);
    return clip;
}

bool AssetBundleManagerAudioLoader::IsLocalizedKey(const std::string& key) const {
    AudioCodeName codeName;
    std::string bundle, file;
    return AMProtocolUtil::TryResolveProtocol(key, codeName, bundle, file) &&
           AudioManifestManagerV2::Ins().IsLocalized(codeName ? codeName : CodeName, bundle);
}

ClipHandle QuibAssetBundleAudioLoader::Load(const std::string& key, const std::string& lang) {
    const ClipHandle clip = LoadClipByKey(key, lang);
    // `LoadClipByKey` has already tried `lang` and, for "zht", "zh". A localized "zht" key on an
    // international channel thus goes through "zht", "zh" and "en" in turn.
    const bool triesEnglish =
        !clip && CheckIsLocalizedAudio(key) && BasicEntryInternalExt::IsChannelInternational();
    return triesEnglish ? LoadAudio(key, "en") : clip;
}

bool QuibAssetBundleAudioLoader::CheckIsLocalizedAudio(const std::string& key) {
    return key.starts_with(AMProtocolUtil::kScheme) && InnerLoader.IsLocalizedKey(key);
}

ClipHandle ResourceAudioLoader::LoadAudio(const std::string& key, const std::string& lang) {
    return Engine::Resources::Find<Engine::AudioClip>(StringExtension::ReplaceAll(key, "$", lang));
}

CustomAudioLoader::CustomAudioLoader(std::string_view root_dir, bool isLocalize,
                                     std::vector<std::string> extensions)
    : m_root_dir(StringExtension::ReplaceAll(root_dir, "\\", "/")), m_islocalized(isLocalize),
      m_extensions(std::move(extensions)) {
    // `Load` puts the language right behind the root, so the slash must be there: "mods" and "en"
    // would otherwise run together as "modsen".
    if (!m_root_dir.ends_with('/')) m_root_dir += '/';
    if (m_extensions.empty()) m_extensions = {".ogg"};
}

ClipHandle CustomAudioLoader::Load(const std::string& key, const std::string& lang) {
    if (!CheckProtocolKey(key)) return nullptr;
    static const RE2 pattern(AudioAssetBundleUtil::AM_PROTOCOL_MATCHING_PATTERN);
    std::string rest;
    if (!RE2::PartialMatch(key, pattern, nullptr, &rest))
        throw Engine::ArgumentError("不合法的协议");
    const std::string path = StringExtension::ReplaceAll(
        m_root_dir + (m_islocalized ? lang : "") + "/" + rest, "//", "/");
    for (const std::string& extension : m_extensions) {
        if (ClipHandle clip = ResourcesManager::Load<Engine::AudioClip>(path + extension))
            return clip;
    }
    Log::Error(m_islocalized ? "没有找到" + lang + "语言的名为: " + rest + "的音频资源"
                             : "没有找到名为: " + rest + "的音频资源.");
    return nullptr;
}

} // namespace Zandrel::Orvo
