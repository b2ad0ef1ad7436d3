/// A clip's samples as little-endian bytes, with the channels interleaved.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {
class AudioClip;
}

namespace Zandrel {

class AudioClipExtension {
public:
    using Bytes = std::vector<std::uint8_t>;

    /// As 32-bit floats.
    static Bytes GetData(const Engine::AudioClip& clip);
    /// Throws unless the bytes are a whole number of floats.
    static void SetData(Engine::AudioClip& clip, std::span<const std::uint8_t> bytes);
    /// As 16-bit PCM; what is too loud is clipped.
    static Bytes GetData16(const Engine::AudioClip& clip);
    static Bytes EncodeToWAV(const Engine::AudioClip& clip);
};

} // namespace Zandrel
