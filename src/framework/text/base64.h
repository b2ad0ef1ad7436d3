/// Base64 with padding and without line breaks.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace Zandrel::Text {

std::string ToBase64(std::span<const std::uint8_t> bytes);

} // namespace Zandrel::Text
