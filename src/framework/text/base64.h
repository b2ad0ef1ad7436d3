/// Base64 with padding and without line breaks.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Zandrel::Text {

std::string ToBase64(std::span<const std::uint8_t> bytes);
/// Skips white space. Nothing when the text is empty or no Base64.
std::optional<std::vector<std::uint8_t>> FromBase64(std::string text);

} // namespace Zandrel::Text
