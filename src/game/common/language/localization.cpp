/*
 * Looks up texts and language folders by the code that the framework reports. GetText fills one
 * static table on its first call, through ReadLangText, and answers from it afterwards. LangFolder
 * asks for the code anew at each call, so it follows a change of language while the table stays as
 * first read.
 */
#include "game/common/language/localization.h"

#include <algorithm>
#include <array>

#include "engine/assets/assets.h"
#include "engine/core/error.h"
#include "framework/platform/basic_entry.h"
#include "framework/text/string_extension.h"
#include "framework/text/unicode.h"

namespace Vodevez3::Common {
namespace {

using Zandrel::StringExtension;
using Zandrel::Orvo::BasicEntryInternalExt;

constexpr std::array kLanguages = {"zh", "zht", "en", "ar", "es", "fr", "ja",
                                   "ko", "ru",  "pt", "vi", "in", "hi", "th"};

// Drops empty pieces, so blank lines vanish and a doubled separator counts as one.
std::vector<std::string> NonEmptyPieces(std::string_view text, char separator) {
    auto pieces = StringExtension::Split(text, separator);
    std::erase(pieces, "");
    return pieces;
}

} // namespace

std::string Localization::LangFolder() {
    langFolder = BasicEntryInternalExt::GetLanguage();
    if (std::count(kLanguages.begin(), kLanguages.end(), langFolder) > 0) langFolder += "v3";
    return langFolder;
}

std::string Localization::GetText(const std::string& key) {
    if (!langText) {
        // Set before the lookup, so a missing resource leaves an empty table and is not searched
        // for again.
        langText.emplace();
        const std::string resource = "Text/" + BasicEntryInternalExt::GetLanguage();
        if (const auto file = Engine::Resources::Find<Engine::TextAsset>(resource))
            ReadLangText(file->text);
    }
    const auto found = langText->find(key);
    return found == langText->end() ? "" : found->second;
}

void Localization::ReadLangText(const std::string& text) {
    for (const auto& line : NonEmptyPieces(StringExtension::ReplaceAll(text, "\r", "\n"), '\n')) {
        const auto parts = NonEmptyPieces(line, '=');
        // "a=b=c" gives three pieces and "a=" one, so both throw.
        if (parts.size() != 2)
            throw Engine::ArgumentError("cannot convert \"" + line + "\" to lang text.");
        // Trimmed before the space check: "my = x" is accepted, "my key = x" throws.
        const std::string key(Zandrel::Text::Trim(parts[0]));
        if (key.find(' ') != std::string::npos) {
            throw Engine::ArgumentError(
                "spaces is not allowed in the lang text keys, invalid key: " + key);
        }
        if (!langText->emplace(key, Zandrel::Text::Trim(parts[1])).second)
            throw Engine::ArgumentError("An item with the same key has already been added: " + key);
    }
}

} // namespace Vodevez3::Common
