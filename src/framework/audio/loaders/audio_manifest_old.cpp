/*
 * Reads old-style JSON manifests and finds the group of sounds that belongs to a name. The
 * constructor picks a loader once and reads the package's own manifest with it; `LoadManifest` can
 * add further files through the same loader. Each file that parses is kept as one entry, with its
 * folder and code name filled in, and the lookups go through the entries in the order they were
 * loaded. What they return are pointers into those entries, not copies.
 */
#include "framework/audio/loaders/audio_manifest_old.h"

#include "engine/core/log.h"
#include "framework/audio/loaders/audio_manifest.h"
#include "framework/files/android_streaming_asset_sync_loader.h"
#include "framework/files/path_util.h"
#include "framework/json/zan_json.h"
#include "framework/startup/reflection_util.h"
#include "framework/text/string_extension.h"
#include "framework/text/unicode.h"

namespace Zandrel::Orvo {
namespace {

namespace Log = Engine::Log;

std::shared_ptr<IAudioManifestLoader> ChooseLoader() {
    for (const auto& each : ReflectionUtil::FindSubClassesInAllAssemblies<IAudioManifestLoader>()) {
        const IAudioManifestLoader& candidate = *each;
        // `typeid` compares the exact class, so a subclass of the default loader, such as
        // `AudioManifestLoaderInternal`, still counts as another one and is taken.
        if (typeid(candidate) != typeid(DefaultAudioManifestLoader)) return each;
    }
    return std::make_shared<DefaultAudioManifestLoader>();
}

std::optional<Bytes> NotFound(const std::string& path) {
    Log::Error("在路径: " + path + "找不到audio manifest文件");
    return std::nullopt;
}

} // namespace

void AudioABConfigSubData::Describe(Engine::TypeBuilder<AudioABConfigSubData>& type) {
    type.Field("key", &AudioABConfigSubData::key)
        .Field("audioBasePath", &AudioABConfigSubData::audioBasePath)
        .Field("assetBundleUrl", &AudioABConfigSubData::assetBundleUrl);
}

void AudioABConfigData::Describe(Engine::TypeBuilder<AudioABConfigData>& type) {
    type.Field("baseUrl", &AudioABConfigData::baseUrl)
        .Field("prefix", &AudioABConfigData::prefix)
        .Field("name", &AudioABConfigData::name)
        .Field("isLocalizedData", &AudioABConfigData::isLocalizedData)
        .Field("subDataList", &AudioABConfigData::subDataList);
}

void AudioManifest::Describe(Engine::TypeBuilder<AudioManifest>& type) {
    type.Field("dataList", &AudioManifest::dataList)
        .Field("prefix", &AudioManifest::prefix)
        .Field("baseUrl", &AudioManifest::baseUrl);
}

const AudioABConfigSubData* AudioABConfigData::GetSubDataByKey(const std::string& key) const {
    const auto found = std::ranges::find(subDataList, key, &AudioABConfigSubData::key);
    return found == subDataList.end() ? nullptr : &*found;
}

void DefaultAudioManifestLoader::Describe(Engine::TypeBuilder<DefaultAudioManifestLoader>& type) {
    type.Base<IAudioManifestLoader>();
}

std::optional<Bytes> DefaultAudioManifestLoader::Load(const std::string& path) {
    return ZanFileUtil::IsFileExists(path) ? ZanFileUtil::ReadAllBytes(path) : NotFound(path);
}

void AudioManifestLoaderInternal::Describe(Engine::TypeBuilder<AudioManifestLoaderInternal>& type) {
    type.Base<DefaultAudioManifestLoader>();
}

std::optional<Bytes> AudioManifestLoaderInternal::Load(const std::string& path) {
    Log::Info("AudioManifestLoaderInternal is running");
    const std::string file = StringExtension::ReplaceAll(path, "\\", "/");
    // Either mark separates the Android package from the path inside it:
    // "base.apk!/assets/app/audio/x.bin" is read as "app/audio/x.bin". Backslashes were turned
    // round above so that the marks can match.
    for (const std::string_view mark : {"!/assets/", "!assets/"}) {
        const std::size_t at = file.find(mark);
        if (at == std::string::npos) continue;
        const auto bytes = AndroidStreamingAssetSyncLoader::LoadFile(file.substr(at + mark.size()));
        // Once a mark is found there is no second try on the disk, and an empty file counts as not
        // found.
        return bytes && !bytes->empty() ? bytes : NotFound(file);
    }
    return DefaultAudioManifestLoader::Load(file);
}

AudioManifestManagerOld::AudioManifestManagerOld() : loader(ChooseLoader()) {
    LoadManifest(PathUtil::Build(AudioAssetBundleUtil::ABPathForAssetBundle(),
                                 AudioAssetBundleUtil::DEFAULT_ROOT(),
                                 AudioAssetBundleUtil::AUDIO_MANIFEST_FILE_NAME));
}

void AudioManifestManagerOld::LoadManifest(const std::string& path) {
    const std::optional<Bytes> bytes = loader->Load(path);
    if (!bytes || bytes->empty()) return Log::Info("无法读取到有效的audio manifest v1内容。");
    // Declared outside the guarded parse, so that a list still empty afterwards shows that nothing
    // useful was read. A valid file without any groups is turned away in the same manner, and the
    // entries loaded before stay as they were.
    AudioManifest manifest;
    Engine::Guard(
        [&] { manifest = ZanJson::Deserialize(Text::Decode(*bytes)).To<AudioManifest>(); });
    if (manifest.dataList.empty()) return Log::Error("读取到的manifest不是有效的json字符串");

    const std::size_t slash = path.rfind('/');
    // Replaces whatever base the file itself gave: "/pkg/app/audio/audiomanifest.bin" yields
    // "/pkg/app/audio".
    manifest.baseUrl = slash == 0 ? path : path.substr(0, slash);
    // The code name stands once per file, but `GetConfigData` compares it group by group, so each
    // group gets a copy.
    for (AudioABConfigData& group : manifest.dataList) group.prefix = manifest.prefix;
    // A `std::list` does not move its elements when it grows, so groups handed out earlier stay
    // valid. With a vector, loading another file could leave those pointers dangling.
    manifestList.push_back(std::move(manifest));
}

const AudioABConfigData* AudioManifestManagerOld::GetConfigData(const std::string& name,
                                                                const std::string& prefix,
                                                                std::string& baseUrl,
                                                                bool ignoreCase) const {
    const auto same = [ignoreCase](const std::string& a, const std::string& b) {
        return ignoreCase ? Text::ToLower(a) == Text::ToLower(b) : a == b;
    };
    for (const AudioManifest& manifest : manifestList) {
        for (const AudioABConfigData& group : manifest.dataList) {
            // The first match wins, so a file loaded earlier hides a group of the same name in a
            // later one, above all when `prefix` is empty. `ignoreCase` applies to the code name
            // and the name alike.
            if ((prefix.empty() || same(group.prefix, prefix)) && same(group.name, name)) {
                baseUrl = manifest.baseUrl;
                return &group;
            }
        }
    }
    Log::Error("找不到合适的AudioABConfigData by name: " + name);
    // Cleared so that the caller does not go on with a folder from an earlier lookup.
    baseUrl.clear();
    return nullptr;
}

const AudioABConfigData*
AudioManifestManagerOld::GetConfigDataBySubData(const AudioABConfigSubData* subData) const {
    for (const AudioManifest& manifest : manifestList) {
        for (const AudioABConfigData& group : manifest.dataList) {
            for (const AudioABConfigSubData& each : group.subDataList) {
                // Compares addresses, not contents: `subData` must point into a group of this
                // manager. A copy with equal fields, or null, finds nothing, and that is not
                // logged.
                if (&each == subData) return &group;
            }
        }
    }
    return nullptr;
}

} // namespace Zandrel::Orvo
