/*
 * Ties the flower kinds to their reflected names and to the keys of their sounds.
 */
#include "game/plant/pot/flower_data.h"

#include "engine/reflect/type_builder.h"

void Describe(Engine::TypeBuilder<FlowerKind>& type) {
    type.Enumerator("ManEater", FlowerKind::ManEater)
        .Enumerator("PeaShooter", FlowerKind::PeaShooter)
        .Enumerator("Cactus", FlowerKind::Cactus)
        .Enumerator("Clover", FlowerKind::Clover)
        .Enumerator("Nicotiana", FlowerKind::Nicotiana)
        .Enumerator("Corn", FlowerKind::Corn);
}

void FlowerData::Describe(Engine::TypeBuilder<FlowerData>& type) {
    type.Field("flowerKind", &FlowerData::flowerKind);
}

std::string FlowerData::GetName(FlowerKind kind) {
    // The order must follow FlowerKind, whose value is the index.
    constexpr std::array<const char*, kKindCount> kNames = {"食人花", "豌豆射手", "仙人掌",
                                                            "三叶草", "烟花草",   "玉米"};
    // A negative value turns into a huge index and so fails the range test too.
    const auto index = static_cast<std::size_t>(kind);
    return index < kNames.size() ? kNames[index] : "";
}

// PeaShooter with reaction 1 gives "豌豆射手与佩洛互动反馈1豌豆射手" and "豌豆射手与佩洛互动反馈1佩洛".
std::array<std::string, 2> FlowerData::ReactionSounds(FlowerKind kind, int reaction) {
    const std::string name = GetName(kind);
    const std::string stem = name + "与佩洛互动反馈" + std::to_string(reaction);
    return {stem + name, stem + "佩洛"};
}
