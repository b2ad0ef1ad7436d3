/// The game's texts and language folders, for the language that the framework reports.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace Vodevez3::Common {

class Localization {
public:
    /// "env3" for "en", and so on for the game's 14 languages. Any other code is its own folder.
    static std::string LangFolder();
    static bool IsZHT() { return LangFolder() == "zhtv3"; }
    static std::string LangZh() { return "zhv3"; }

    /// From the resource "Text/<code>", which is read once in a run; "" for an unknown key. A
    /// malformed line throws `ArgumentError`, and the lines above it stay.
    static std::string GetText(const std::string& key);

private:
    static void ReadLangText(const std::string& text);

    static inline std::string langFolder;
    static inline std::optional<std::map<std::string, std::string>> langText;
};

} // namespace Vodevez3::Common
