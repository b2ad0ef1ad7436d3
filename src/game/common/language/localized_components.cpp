/*
 * Applies the current language to labels, sounds and textures, and reads lyric lists from XML. The
 * text and texture components do their work once, in OnFirstRun. The audio component counts down
 * in OnFrame, tries once to load its clip and then disables itself. Texts and folder names come
 * from Localization, while font sizes and placements are chosen here from the bare language code.
 * The Describe functions name the fields for the engine's reflection.
 */
#include "game/common/language/localized_components.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/text.h"
#include "framework/platform/basic_entry.h"
#include "framework/text/string_extension.h"
#include "game/common/kit/utility.h"
#include "game/common/language/localization.h"

namespace Vodevez3::Common {

using Zandrel::Orvo::BasicEntryInternalExt;

void LocalizedTextLoader::Describe(Engine::TypeBuilder<LocalizedTextLoader>& type) {
    type.Field("key", &LocalizedTextLoader::key);
}

void LocalizedTextLoader::OnFirstRun() {
    const auto label = GetComponent<Engine::Text>();
    // Without a key the label keeps the text it already has.
    if (key.empty() || !label) return;
    label->text = Localization::GetText(key);

    const std::string language = BasicEntryInternalExt::GetLanguage();
    if (language == "en" || language == "fr") label->fontSize = 40;
    if (language == "hi") label->fontSize = 45;
    if (language == "ja" && key == "need_mic") label->alignment = Engine::Alignment::MiddleLeft;
}

void LocalizedAudioLoader::Describe(Engine::TypeBuilder<LocalizedAudioLoader>& type) {
    type.Field("audioPath", &LocalizedAudioLoader::audioPath)
        .Field("loadDelay", &LocalizedAudioLoader::loadDelay);
}

void LocalizedAudioLoader::OnFrame() {
    // The frame that brings the delay below zero still returns: a delay of 0 loads on the second
    // frame, 2 on the fourth, and a negative one on the first.
    if (!isLoaded && loadDelay >= 0) {
        loadDelay -= 1;
        return;
    }
    if (!isLoaded) LoadClip();
    // Set even when no clip was found, so there is no second try.
    isLoaded = true;
    SetEnabled(false);
}

void LocalizedAudioLoader::LoadClip() {
    // The pattern is a copy because audioPath is overwritten with each path tried. A second try
    // still needs the "$": "$/hello" becomes "zhtv3/hello", then "zhv3/hello".
    const auto findIn = [this, pattern = audioPath](const std::string& folder) {
        audioPath = Zandrel::StringExtension::ReplaceAll(pattern, "$", folder);
        return Engine::Resources::Find<Engine::AudioClip>(audioPath);
    };
    auto clip = findIn(Localization::LangFolder());
    if (!clip && Localization::IsZHT()) clip = findIn(Localization::LangZh());
    if (!clip) return;

    const auto source = GetComponent<Engine::AudioSource>();
    source->SetClip(clip);
    if (source->playOnEnable) source->Play();
}

void LocalizedTextureSwap::Describe(Engine::TypeBuilder<LocalizedTextureSwap>& type) {
    type.Field("rend", &LocalizedTextureSwap::rend)
        .Field("langNames", &LocalizedTextureSwap::langNames)
        .Field("texures", &LocalizedTextureSwap::texures);
}

void LocalizedTextureSwap::OnFirstRun() {
    const auto material = rend->SharedMaterial();
    if (!material) return;
    const std::string language = BasicEntryInternalExt::GetLanguage();
    const auto listed = std::find(langNames.begin(), langNames.end(), language);
    const auto index = listed == langNames.end() ? 0 : listed - langNames.begin();
    // An index beyond the textures, or an empty list, leaves the material's texture as it is.
    if (index < std::ssize(texures)) material->SetMainTexture(texures[index]);

    const auto place = [this](float scale, float height) {
        Owner()->SetLocalScale(Engine::Vec3(scale));
        Owner()->SetLocalPosition({0, height, -2.7f});
    };
    // Arabic leaves here, so the texture scale below is not written for it; Thai is placed and
    // goes on.
    if (language == "ar") return place(0.8f, 5.75f);
    if (language == "th") place(0.5f, 5.95f);
    // Written for the plain languages too, because the shared material would otherwise keep a 1.2
    // set earlier.
    material->SetTextureScale("_MainTex", {1, language == "th" || language == "zh" ? 1.2f : 1});
}

void Lyric::Describe(Engine::TypeBuilder<Lyric>& type) {
    type.Field("startTime", &Lyric::startTime)
        .Field("endTime", &Lyric::endTime)
        .Field("text", &Lyric::text);
}

void LyricBundle::Describe(Engine::TypeBuilder<LyricBundle>& type) {
    type.Field("simlified", &LyricBundle::simlified)
        .Field("traditional", &LyricBundle::traditional);
}

void ReadXML::Play(std::span<const std::uint8_t> bytes) {
    const auto bundle = Utility::DeserializeXml<LyricBundle>(bytes);
    if (!bundle) return;
    Lyc = bundle->simlified;
    // The log shows the end time before the start time.
    for (const Lyric& lyric : Lyc)
        Engine::Log::Info(fmt::format("{}   {}  {}", lyric.endTime, lyric.startTime, lyric.text));
}

} // namespace Vodevez3::Common
