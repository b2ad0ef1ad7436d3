/// Revisions of what drawing reads: pictures, meshes and materials.
#pragma once

#include <atomic>
#include <cstdint>

namespace Engine {

/// A number never handed out before in this run. Each change of a picture, mesh or material
/// takes one, so that two equal revisions mean equal contents, even of things made at one address
/// one after another.
inline uint64_t NewRevision() {
    static std::atomic<uint64_t> last{0};
    return ++last;
}

} // namespace Engine
