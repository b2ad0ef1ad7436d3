/// Decides the application's language, from the sales channel, the host and the configuration.
#pragma once

#include "engine/reflect/type.h"
#include "framework/platform/localizer.h"

namespace Zandrel::Product {

class QuibLocalizer : public Orvo::ILocalization {
public:
    QuibLocalizer();

    /// Asks the host anew at every call.
    std::string GetLanguageString() override;
    /// By the key "supported_languages"; without that key, every language is.
    bool IsLanguageSupported(const std::string& lang) override;

    std::string GetPhoneLanguage();
    std::string GetAndroidLanguage(const std::string& lang);
    static std::string GetIOSLanguage(const std::string& lang);

private:
    Orvo::DefaultLocalization defaultLocalizer;
    std::optional<std::vector<std::string>> supportedLanguages;
};

enum class ZanBuildTarget { Zandrel, Personal, Pure };

class BasicEntryZanProductExt {
public:
    static bool IsDedicatedChannel();
    static ZanBuildTarget BuildTarget();
    static std::string GetPhoneLanguage();
};

} // namespace Zandrel::Product
