/// Any bytes, in whatever encoding they claim, are either refused or a document of trimmed texts.
#include "engine/core/error.h"
#include "framework/config/ini_document.h"
#include "framework/text/unicode.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Zandrel;
    try {
        const auto document = Orvo::IniDocument::Parse(Text::Decode({data, size}));
        for (const auto& [name, section] : document.sections) {
            for (const auto& [key, value] : section) {
                if (name.empty() || Text::Trim(value) != value) std::abort();
            }
        }
    } catch (const Engine::FormatError&) {
    }
    return 0;
}
