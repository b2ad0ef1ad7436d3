/*
 * Turns layer names and numbers from content into indices below 32, and lists of them into bit
 * masks; names live in one table that fills as new ones turn up.
 */
#include "engine/scene/layers.h"

#include "engine/reflect/data.h"

#include <array>

namespace Engine {

int Layers::Index(std::string_view name) {
    constexpr int kFirstFree = 10; // Those below are for code that knows a layer by its number.
    static std::array<std::string, kCount> names = {"Default", "", "NoRays", "", "Water", "UI"};
    for (int layer = 0; layer < kCount && !name.empty(); ++layer) {
        // The first unknown name takes 10, the next 11, and so on up to 31.
        if (layer >= kFirstFree && names[layer].empty()) names[layer] = name;
        if (names[layer] == name) return layer;
    }
    throw ArgumentError("no layer can be named \"" + std::string(name) + '"');
}

int Layers::Read(const Data& data) {
    if (data.IsString()) return Index(data.String());
    if (data.Number() < 0 || data.Number() >= kCount) data.Fail("there is no such layer");
    return static_cast<int>(data.Number());
}

void LayerMask::Describe(TypeBuilder<LayerMask>& type) {
    type.Reader([](LayerMask& mask, const Data& data) {
        mask = {0};
        for (const Data& layer : (data.IsObject() ? data["except"] : data).Items()) {
            mask = mask | Of(Layers::Read(layer));
        }
        // {"except": ["UI"]} collects bit 5, 0x20, and flips it to 0xFFFFFFDF.
        if (data.IsObject()) mask = ~mask;
    });
}

} // namespace Engine
