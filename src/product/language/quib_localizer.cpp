#include "product/language/quib_localizer.h"

#include "engine/core/log.h"
#include "framework/config/orvo_cfg.h"
#include "framework/platform/activity.h"
#include "framework/platform/basic_entry.h"
#include "framework/text/string_extension.h"
#include "framework/text/unicode.h"
#include "product/bridge/open_protocol.h"
#include "product/bridge/quib_android.h"

namespace Zandrel::Product {

using namespace Orvo;

namespace {

/// Indonesian goes by its older code throughout.
std::string OurCode(std::string_view code) { return std::string(code == "id" ? "in" : code); }

} // namespace

QuibLocalizer::QuibLocalizer() {
    Engine::Log::Info("=====App Language: " + QuibLocalizer::GetLanguageString());
}

std::string QuibLocalizer::GetLanguageString() {
    if (BasicEntryInternalExt::IsSimplifiedChineseOnly()) return "zh";
    const std::string lang = GetPhoneLanguage();
    return BasicEntry::IsAndroidPlatform() ? GetAndroidLanguage(lang) : GetIOSLanguage(lang);
}

std::string QuibLocalizer::GetPhoneLanguage() {
    if (!BasicEntry::IsAndroidPlatform()) return defaultLocalizer.GetLanguageString();
    return OurCode(QuibAndroid::CallStatic<std::string>("getLanguage"));
}

std::string QuibLocalizer::GetAndroidLanguage(const std::string& lang) {
    if (QuibLocalizer::IsLanguageSupported(lang)) return lang;
    return QuibLocalizer::IsLanguageSupported("en") ? "en" : "zh";
}

std::string QuibLocalizer::GetIOSLanguage(const std::string& lang) {
    if (BasicEntryInternalExt::IsArabicApp()) return "ar";
    return lang == "ar" ? "en" : lang;
}

bool QuibLocalizer::IsLanguageSupported(const std::string& lang) {
    if (!supportedLanguages) {
        const std::string list = OrvoCfg::App().GetString("supported_languages").value_or("");
        if (list.empty()) return true;
        supportedLanguages.emplace();
        for (const std::string& entry : StringExtension::Split(list, ',')) {
            if (!entry.empty()) supportedLanguages->push_back(OurCode(Text::Trim(entry)));
        }
    }
    return std::ranges::count(*supportedLanguages, lang) > 0;
}

bool BasicEntryZanProductExt::IsDedicatedChannel() {
    return BasicEntry::IsAndroidPlatform() &&
           Internal::ApplicationMetaData::GetBoolean("FIRST_PUBLISH");
}

ZanBuildTarget BasicEntryZanProductExt::BuildTarget() {
    const std::string name = Text::ToLower(OrvoCfg::App().GetString("build_target").value_or(""));
    if (name == "personal") return ZanBuildTarget::Personal;
    return name == "pure" ? ZanBuildTarget::Pure : ZanBuildTarget::Zandrel;
}

std::string BasicEntryZanProductExt::GetPhoneLanguage() {
    return OurCode(OpenProtocol::AskText("base/getLanguage").value_or("zh"));
}

} // namespace Zandrel::Product
