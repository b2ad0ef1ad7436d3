/// The two fixed tables that turn the short keys used by scenes into audio keys. Their rows are
/// baked from the recipes in art/audio/, so that a key never exists without its clip.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Zandrel::Morrow {

/// Short key (exact, case-sensitive) to clip file name without extension. Keys may share a file.
using KeyTable = std::map<std::string, std::string, std::less<>>;

/// Effects and music.
class Sound {
public:
    static constexpr std::string_view BASE_PATH = "am://morrow/Sound/";

    static const KeyTable& dict();
    /// The audio key of `key`; logs an error and answers nothing when the table lacks it.
    static std::optional<std::string> Val(std::string_view key);
};

/// Pello's spoken lines.
class Voice {
public:
    static constexpr std::string_view BASE_PATH = "am://morrow/Voice/";

    static const KeyTable& dict();
    /// The audio key of `key`; logs an error and answers nothing when the table lacks it.
    static std::optional<std::string> Val(std::string_view key);
};

} // namespace Zandrel::Morrow
