/*
 * Turns an audio key into a clip by way of the old manifest and the bundle files it names. A load
 * resolves the key to a group and one subData, opens that subData's bundle or reuses an open one,
 * and takes the clip out by file name. Open bundles stay in cachedAssetBundles, which loading
 * fills and the unload calls empty. The quib class passes loads and unloads on to its InnerLoader.
 */
#include "framework/audio/loaders/old_audio_loaders.h"

#include "engine/core/log.h"
#include "framework/audio/audio_master.h"
#include "framework/resources/common.h"
#include "framework/text/unicode.h"

namespace Zandrel::Orvo {

namespace Log = Engine::Log;

LocalAudioAssetBundleLoader::Location
LocalAudioAssetBundleLoader::GetConfigSubDataByProtocol(const std::string& key,
                                                        const std::string& lang) const {
    Location at;
    AudioCodeName code;
    if (!AMProtocolUtil::TryResolveProtocol(key, code, at.bundleName, at.fileName)) {
        Log::Error("检测到不合法的key");
        return at;
    }
    const auto& manifest = AudioMaster::ManifestManager();
    // A code in the key wins over the loader's own codeName; with neither, the prefix is empty.
    const std::string prefix = code.value_or(codeName.value_or(""));
    const AudioABConfigData* group =
        manifest ? manifest->GetConfigData(at.bundleName, prefix, at.baseUrl, true) : nullptr;
    if (!group) {
        Log::Error("找不到名为:" + at.bundleName + "的音频配置组");
        return at;
    }
    // Set before subData is chosen, so that CheckIsLocalizedAudio gets its answer even when the
    // group has nothing for lang.
    at.isLocalizedData = group->isLocalizedData;
    if (group->isLocalizedData) {
        at.subData = group->GetSubDataByKey(lang);
    } else if (!group->subDataList.empty()) {
        at.subData = &group->subDataList.front();
    }
    if (!at.subData)
        Log::Error("找不到音频配置组:" + at.bundleName + "下名为:" + lang + "的subData");
    return at;
}

ClipHandle LocalAudioAssetBundleLoader::Load(const std::string& key, const std::string& lang) {
    if (!CheckProtocolKey(key)) return nullptr;
    const Location at = GetConfigSubDataByProtocol(key, lang);
    // BundleAt dereferences subData, so a key that led nowhere must stop here.
    const auto bundle = at.subData ? BundleAt(at) : nullptr;
    if (!bundle) return nullptr;
    ClipHandle clip = bundle->Load<Engine::AudioClip>(at.fileName);
    if (!clip) {
        Log::Error(
            "AssetBundle: " + at.bundleName +
            (at.isLocalizedData ? "中并没有找到" + lang + "语言的名为: " : "中并没有找到名为: ") +
            at.fileName + "的音频资源");
    }
    return clip;
}

// Bundles are matched by url, so subData with equal urls share one. A failed open is not cached,
// and the next load tries again.
std::shared_ptr<Engine::Bundle> LocalAudioAssetBundleLoader::BundleAt(const Location& location) {
    const std::string& url = location.subData->assetBundleUrl;
    for (const CachedAudioAssetBundle& cached : cachedAssetBundles) {
        if (cached.subData->assetBundleUrl == url) return cached.assetBundle;
    }
    const std::string path = AudioAssetBundleUtil::GetABPath(location.baseUrl, url);
    auto bundle =
        AssetBundleManager::Common::IsSafeName(url) ? Engine::Bundle::Open(path) : nullptr;
    if (bundle) {
        cachedAssetBundles.push_back({location.subData, bundle});
    } else {
        Log::Error("无法加载路径为: " + path + "的AssetBundle");
        Log::Error("没有对应的AssetBundle被找到: " + url);
    }
    return bundle;
}

void LocalAudioAssetBundleLoader::Unload(const std::vector<std::string>& names) {
    UnloadGroups([&](const std::string& group) {
        return std::ranges::count(names, Text::ToLower(group), Text::ToLower) > 0;
    });
}

void LocalAudioAssetBundleLoader::UnloadAll() {
    UnloadGroups([](const std::string&) { return true; });
}

void LocalAudioAssetBundleLoader::UnloadGroups(
    const std::function<bool(const std::string&)>& isChosen) {
    // Backwards, because erasing moves only the later entries, which are done: of three, erasing
    // index 1 moves index 2 down, and index 0 is next. The index is signed so that it can pass 0
    // and end the loop.
    for (auto i = std::ssize(cachedAssetBundles) - 1; i >= 0; --i) {
        const auto cached = cachedAssetBundles.begin() + i;
        const std::string& group =
            AudioMaster::ManifestManager()->GetConfigDataBySubData(cached->subData)->name;
        if (!isChosen(group)) continue;
        cached->assetBundle->Unload(false);
        cachedAssetBundles.erase(cached);
        Log::Info("已卸载AssetBundle:" + group);
    }
}

// A key without the scheme is localized when it contains '$', as in "hit$"; any other is looked up
// in the manifest, without opening a bundle.
bool QuibAssetBundleAudioLoaderOld::CheckIsLocalizedAudio(const std::string& key) {
    if (!key.starts_with(AMProtocolUtil::kScheme)) return key.find('$') != std::string::npos;
    return InnerLoader.GetConfigSubDataByProtocol(key, Language().value_or("")).isLocalizedData;
}

} // namespace Zandrel::Orvo
