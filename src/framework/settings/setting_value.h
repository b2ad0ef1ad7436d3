/// What a dictionary-based settings store holds.
#pragma once

#include "framework/util/ordered_map.h"

#include <cstdint>
#include <string>
#include <variant>

namespace Zandrel::Orvo {

/// A value that the settings file has no record of its own for, such as a list, as JSON text.
struct JsonSetting {
    std::string json;

    bool operator==(const JsonSetting&) const = default;
};

using SettingValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double,
                                  std::string, JsonSetting>;
using SettingsDictionary = OrderedMap<std::string, SettingValue>;

} // namespace Zandrel::Orvo
