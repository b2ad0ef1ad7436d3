#include "engine/render/draw_list.h"

namespace Engine {

void Batch::AddQuad(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c,
                    const BatchVertex& d) {
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

} // namespace Engine
