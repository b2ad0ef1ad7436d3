/*
 * Turns the device's locale into a short language code and holds the one shared localizer. Four
 * languages have branches of their own; the rest take the first two letters of their English name.
 * Supported codes come from the app's configuration, read on demand.
 */
#include "framework/platform/localizer.h"

#include "engine/core/error.h"
#include "engine/platform/application.h"
#include "framework/config/orvo_cfg.h"
#include "framework/text/string_extension.h"
#include "framework/text/unicode.h"

#include <unicode/locid.h>

namespace Zandrel::Orvo {
namespace {

std::shared_ptr<ILocalization> current;

// A bare "zh" gives "ch". Otherwise the likely script is filled in first, since a country alone
// names none: zh_TW becomes Hant and gives "zht", zh_CN gives "zh".
std::string ChineseCode(icu::Locale locale) {
    if (*locale.getScript() == 0 && *locale.getCountry() == 0) return "ch";
    UErrorCode status = U_ZERO_ERROR;
    locale.addLikelySubtags(status);
    return locale.getScript() == std::string_view("Hant") ? "zht" : "zh";
}

} // namespace

std::string DefaultLocalization::GetLanguageString() {
    const icu::Locale locale(Engine::Application::Facts().systemLanguage.c_str());
    const std::string language = locale.getLanguage();
    if (language == "zh") return ChineseCode(locale);
    // By name, Portuguese would give "po", the same as Polish.
    if (language == "pt" || language == "es") return language;
    if (language == "et") return "en"; // "Estonian" would read as Spanish.

    const icu::Locale& english = icu::Locale::getEnglish();
    icu::UnicodeString name;
    locale.getDisplayLanguage(english, name);
    // ICU answers with the code itself when it has no name for a language; both cases end as "un".
    if (name.isEmpty() || name == language.c_str()) name = "Unknown";
    std::string code;
    return name.toLower(english).tempSubString(0, 2).toUTF8String(code);
}

bool DefaultLocalization::IsLanguageSupported(const std::string& lang) {
    if (!supportedLanguages) {
        const auto list = OrvoCfg::App().GetString("supported_languages");
        if (!list) return true;
        supportedLanguages.emplace();
        for (const std::string& entry : StringExtension::Split(*list, ',')) {
            if (!entry.empty()) supportedLanguages->emplace_back(Text::Trim(entry));
        }
    }
    return std::ranges::count(*supportedLanguages, lang) > 0;
}

std::shared_ptr<ILocalization> Localizer::Current() {
    if (!current) current = std::make_shared<DefaultLocalization>();
    return current;
}

void Localizer::SetLocalier(std::shared_ptr<ILocalization> l) {
    // A null let through would make the next Current quietly bring back DefaultLocalization.
    if (!l) throw Engine::ArgumentError("the argument l is missing");
    current = std::move(l);
}

} // namespace Zandrel::Orvo
