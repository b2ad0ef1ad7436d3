/// The settings file's format: one text-to-object dictionary as an MS-NRBF stream.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "framework/settings/setting_value.h"

namespace Zandrel::Orvo::Nrbf {

std::vector<std::uint8_t> Write(const SettingsDictionary& dictionary);

/// Accepts that one shape, in any record order, and creates nothing that the stream names. Throws
/// `FormatError` for every other stream, a cut-off one included.
SettingsDictionary Read(std::span<const std::uint8_t> bytes);

} // namespace Zandrel::Orvo::Nrbf
