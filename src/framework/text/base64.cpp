#include "framework/text/base64.h"

#include <openssl/evp.h>

#include <algorithm>

namespace Zandrel::Text {

std::string ToBase64(std::span<const std::uint8_t> bytes) {
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                    static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::vector<std::uint8_t>> FromBase64(std::string text) {
    std::erase_if(text, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    const std::size_t padding = text.size() - std::min(text.find('='), text.size());
    if (padding > 2 || (padding > 0 && text.back() != '=')) return std::nullopt;
    std::vector<std::uint8_t> bytes(text.size());
    const int length =
        EVP_DecodeBlock(bytes.data(), reinterpret_cast<const std::uint8_t*>(text.data()),
                        static_cast<int>(text.size()));
    if (length <= 0) return std::nullopt;
    bytes.resize(length - padding);
    return bytes;
}

} // namespace Zandrel::Text
