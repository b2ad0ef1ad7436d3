/*
 * Appends triangles to a batch: `AddQuad` adds four corners and `AddFan` indexes them, as (0, 1,
 * 2) and (0, 2, 3) in an empty batch.
 */
#include "engine/render/draw_list.h"

namespace Engine {

void Batch::AddQuad(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c,
                    const BatchVertex& d) {
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    AddFan(first);
}

void Batch::AddFan(uint32_t first) {
    for (auto i = first + 2; i < vertices.size(); ++i)
        indices.insert(indices.end(), {first, i - 1, i});
}

} // namespace Engine
