/*
 * Checks texts, fonts and localized components against the real language assets. Speak installs a
 * fixed language for the whole program, so each test that depends on the language calls it before
 * it builds anything. Components then resolve their text, sound or texture some frames after
 * creation, which is why the tests run frames before they look.
 */
#include "game/common/language/localization.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/reflect/data.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/text.h"
#include "framework/platform/localizer.h"
#include "framework/text/string_extension.h"
#include "framework/text/unicode.h"
#include "game/common/language/localized_components.h"
#include "support/world.h"

namespace Vodevez3::Common {
namespace {

using namespace Engine;
using namespace Testing;
using Zandrel::StringExtension;

void Speak(std::string code) {
    struct Fixed : Zandrel::Orvo::ILocalization {
        std::string GetLanguageString() override { return code; }
        bool IsLanguageSupported(const std::string&) override { return true; }
        std::string code;
    };
    const auto localizer = std::make_shared<Fixed>();
    localizer->code = std::move(code);
    Zandrel::Orvo::Localizer::SetLocalier(localizer);
}

/// The text between the first `before` and the `after` that follows it.
std::string Between(const std::string& text, const std::string& before, const std::string& after) {
    const std::size_t found = text.find(before);
    // Without this check npos plus the length would wrap round to a small index and return
    // unrelated text. A missing end marker needs no check, since substr cuts an overlong count at
    // the end of the text.
    if (found == text.npos) return "";
    const std::size_t start = found + before.size();
    return text.substr(start, text.find(after, start) - start);
}

TEST(Localization, EverySupportedLanguageHasAFolderAndEveryTextAndGlyph) {
    const auto languages = StringExtension::Split(
        Between(AssetFile{"package/orvo.cfg"}.Read(), "supported_languages = ", "\n"), ',');
    ASSERT_EQ(languages.size(), 14u);
    const Data hostTexts = AssetFile{"host/texts.json"}.ReadData();
    const std::string tips = Resources::Load<TextAsset>("config/back_tip")->text;

    for (const std::string& code : languages) {
        SCOPED_TRACE(code);
        Speak(code);
        EXPECT_EQ(Localization::LangFolder(), code + "v3");

        std::vector texts = {Between(tips, "<key>" + code + "</key><string>", "<")};
        // The host texts file Indonesian under "id", while the game uses the older code "in".
        for (const char* key : {"exit_question", "exit", "keep_playing", "for_grown_ups"})
            texts.push_back(hostTexts[key][code == "in" ? "id" : code].String());
        // The added line break lets the first line match too. Searching with a break before the
        // key also keeps "set" from matching inside a longer key that ends the same way.
        const std::string file = "\n" + Resources::Load<TextAsset>("Text/" + code)->text;
        for (const std::string key :
             {"need_mic", "cannot_record", "repair", "set", "privacy", "microphone", "ok"})
            texts.push_back(Between(file, "\n" + key + "=", "\n"));

        for (const std::string& text : texts) {
            const auto glyphs = LayOutText(text, {.fontSize = 20}, {4000, 400}).glyphs;
            // Between returns an empty string for a missing key, which lays out no glyphs and so
            // fails here.
            EXPECT_FALSE(glyphs.empty());
            // Glyph 0 is what a font gives for a character it lacks.
            for (const PlacedGlyph& placed : glyphs) EXPECT_NE(placed.glyph.index, 0u) << text;
        }
    }
}

TEST(Localization, MalformedLineEndsTheReadingForTheRun) {
    Speak("xx");
    EXPECT_EQ(Localization::LangFolder(), "xx");
    // The first request reads the file and throws at the malformed line. Entries read before it
    // stay usable and the file is not read again, so "late" comes back empty. The throwing call
    // therefore has to come first.
    EXPECT_THROW(Localization::GetText("title"), ArgumentError);
    EXPECT_EQ(Localization::GetText("title"), "Hello");
    EXPECT_EQ(Localization::GetText("need_mic"), "マイク");
    EXPECT_EQ(Localization::GetText("late"), "");
}

TEST(LocalizedTextLoader, FillsItsLabelAtTheSizeOfTheLanguage) {
    Speak("hi");
    const auto label =
        Build(R"({"components": ["Text", {"type": "LocalizedTextLoader", "key": "ok"}]})")
            ->GetComponent<Engine::Text>();
    RunFrames(1);
    EXPECT_EQ(label->text, "ठीक है");
    // The size comes from the language as well as the text, since the scene data sets none.
    EXPECT_EQ(label->fontSize, 45);
}

TEST(LocalizedAudioLoader, TraditionalChineseFallsBackAfterTheDelay) {
    Speak("zht");
    const auto object = Build(R"({"components": ["AudioSource",
        {"type": "LocalizedAudioLoader", "audioPath": "Sound/$/intro", "loadDelay": 3}]})");
    RunFrames(4);
    // A delay of 3 shows no clip after four frames and a playing one after the fifth.
    EXPECT_EQ(object->GetComponent<AudioSource>()->Clip(), nullptr);
    RunFrames(1);
    EXPECT_TRUE(object->GetComponent<AudioSource>()->IsPlaying());
    // The $ in the path stands for the language folder. For "zht" the loader ends up with the
    // folder of "zh", and the path it used is written back to the field.
    EXPECT_EQ(object->GetComponent<LocalizedAudioLoader>()->audioPath, "Sound/zhv3/intro");
}

TEST(LocalizedTextureSwap, PicksByLanguageAndKeepsTheTextureWhenTheListIsShort) {
    // "th" is second in the list and takes the second texture. "fr" is not listed and takes the
    // first. "ar" is third, but there are just two textures, so the hand from the material stays.
    // The scale follows the language in each case, even when no texture is swapped.
    for (const auto& [code, picture, scale] :
         {std::tuple{"th", "ok", 0.5f}, {"fr", "back", 1.0f}, {"ar", "hand", 0.8f}}) {
        Speak(code);
        const auto sign = Build(R"({"components": [
            {"type": "MeshRenderer", "material": {"_MainTex": {"texture": "common/ui/hand.png"}}},
            {"type": "LocalizedTextureSwap", "rend": ".", "langNames": ["en", "th", "ar"],
             "texures": ["common/ui/back.png", "common/ui/ok.png"]}]})");
        RunFrames(1);
        EXPECT_EQ(sign->GetComponent<Renderer>()->SharedMaterial()->MainTexture(),
                  Assets::Load<Texture>(std::string("common/ui/") + picture + ".png"));
        EXPECT_EQ(sign->LocalScale().x, scale) << code;
    }
}

TEST(ReadXML, DamagedLyricsLeaveTheLastGoodOnes) {
    const auto reader = Spawn<ReadXML>();
    reader->Play(Zandrel::Text::AsBytes("<LyricBundle><simlified><Lyric><startTime>1.5</startTime>"
                                        "<endTime>3</endTime><text>啦</text></Lyric></simlified>"
                                        "</LyricBundle>"));
    // The trace line puts the end time before the start time.
    EXPECT_EQ(Traced(TraceKind::Log).back(), "3   1.5  啦");
    // The cut-off document fails to parse, and the count below shows that the old list is replaced
    // only after a successful read.
    reader->Play(Zandrel::Text::AsBytes("<LyricBundle><simlified>"));
    TakeExceptions();
    EXPECT_EQ(reader->Lyc.size(), 1u);
}

} // namespace
} // namespace Vodevez3::Common
