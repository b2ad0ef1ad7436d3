#include "framework/text/base64.h"

#include <openssl/evp.h>

namespace Zandrel::Text {

std::string ToBase64(std::span<const std::uint8_t> bytes) {
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                    static_cast<int>(bytes.size()));
    return text;
}

} // namespace Zandrel::Text
