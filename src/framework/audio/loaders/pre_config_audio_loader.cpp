/*
 * Finds clips that a scene's AudioMasterConfigLoader lists directly. Both queries of
 * PreConfigAudioLoader go through Resolve, which splits the key into a dataset and a clip key; for
 * a load, GetClip then picks a language collection and searches it. Keys, ids and languages are
 * compared exactly, and a miss makes the load return null without a log. The config owns the
 * datasets, and Resolve hands out a pointer into them.
 */
#include "framework/audio/loaders/pre_config_audio_loader.h"

#include "framework/text/string_extension.h"

namespace Zandrel::Orvo {
namespace {

/// The dataset that a key names, or null, and the clip's key in it.
std::pair<const AudioDataset*, std::string> Resolve(const std::string& key) {
    const auto config = AudioMasterConfigLoader::Ins();
    std::vector<std::string> parts = StringExtension::Split(key, '/');
    // Empty parts are dropped, so "ui//click" and "/ui/click" both give dataset "ui" and clip
    // "click". Parts after the second are ignored.
    std::erase(parts, "");
    if (!config || parts.empty()) return {};
    const std::vector<AudioDataset>& datasets = config->Datasets();
    // A bare clip key is ambiguous with several datasets, so it then resolves to null.
    if (parts.size() == 1) return {datasets.size() == 1 ? &datasets[0] : nullptr, parts[0]};
    const auto found = std::ranges::find(datasets, parts[0], &AudioDataset::id);
    return {found == datasets.end() ? nullptr : &*found, parts[1]};
}

} // namespace

void AudioDataDetail::Describe(Engine::TypeBuilder<AudioDataDetail>& type) {
    type.Field("key", &AudioDataDetail::key).Field("val", &AudioDataDetail::val);
}

void AudioDataDetailCollection::Describe(Engine::TypeBuilder<AudioDataDetailCollection>& type) {
    type.Field("lang", &AudioDataDetailCollection::lang)
        .Field("clips", &AudioDataDetailCollection::clips);
}

void AudioDataset::Describe(Engine::TypeBuilder<AudioDataset>& type) {
    type.Field("id", &AudioDataset::id)
        .Field("isLocalizedDataset", &AudioDataset::isLocalizedDataset)
        .Field("dataset", &AudioDataset::dataset);
}

// A language that is not listed gives null, with no fallback to the first collection. Of equal
// languages or keys the first wins.
ClipHandle AudioDataset::GetClip(const std::string& key,
                                 const std::optional<std::string>& lang) const {
    const auto collection =
        lang ? std::ranges::find(dataset, *lang, &AudioDataDetailCollection::lang)
             : dataset.begin();
    if (collection == dataset.end()) return nullptr;
    const auto found = std::ranges::find(collection->clips, key, &AudioDataDetail::key);
    return found == collection->clips.end() ? nullptr : found->val;
}

void AudioMasterConfigLoader::Describe(Engine::TypeBuilder<AudioMasterConfigLoader>& type) {
    type.Field("dontDestroySceneObject", &AudioMasterConfigLoader::dontDestroySceneObject)
        .Field("datasets", &AudioMasterConfigLoader::datasets);
}

void AudioMasterConfigLoader::OnAwake() {
    if (dontDestroySceneObject) Owner()->MakePersistent();
}

ClipHandle PreConfigAudioLoader::LoadAudio(const std::string& key, const std::string& lang) {
    const auto [dataset, clipKey] = Resolve(key);
    if (!dataset) return nullptr;
    return dataset->isLocalizedDataset ? dataset->GetClip(clipKey, lang)
                                       : dataset->GetClip(clipKey);
}

// An unknown dataset counts as not localized, and the clip itself is not looked up.
bool PreConfigAudioLoader::CheckIsLocalizedAudio(const std::string& key) {
    const AudioDataset* dataset = Resolve(key).first;
    return dataset && dataset->isLocalizedDataset;
}

// Throws on every call, so the callback never runs; LoadAudio returns the clip directly.
void PreConfigAudioLoader::Load(const std::string&, const std::string&, Loaded) {
    throw Engine::NotSupportedError("this is not a async loader.");
}

} // namespace Zandrel::Orvo
