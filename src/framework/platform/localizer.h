/// The hook that answers the application's language. The product layer installs its own localizer
/// first thing at start-up; until then the device's language counts.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Zandrel::Orvo {

class ILocalization {
public:
    virtual ~ILocalization() = default;

    virtual std::string GetLanguageString() = 0;
    virtual bool IsLanguageSupported(const std::string& lang) = 0;
};

class DefaultLocalization : public ILocalization {
public:
    /// Our own codes, which are mostly the start of the English name: German is "ge".
    std::string GetLanguageString() override;
    /// By the key "supported_languages"; without that key, every language is.
    bool IsLanguageSupported(const std::string& lang) override;

private:
    std::optional<std::vector<std::string>> supportedLanguages;
};

class Localizer {
public:
    static std::shared_ptr<ILocalization> Current();
    /// Throws for null.
    static void SetLocalier(std::shared_ptr<ILocalization> l);
};

} // namespace Zandrel::Orvo
