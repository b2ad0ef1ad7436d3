/// The five costumes, by number and by the key that travels with the costume message.
#pragma once

#include "engine/reflect/type.h"

namespace Vodevez3::DressScene {

enum class ClothType {
    圣诞装, ///< Christmas.
    兔子装, ///< Rabbit.
    天使装, ///< Angel.
    皇冠装, ///< Birthday.
    青蛙装, ///< Frog.
};
void Describe(Engine::TypeBuilder<ClothType>& type);

inline constexpr int kCostumeCount = 5;

} // namespace Vodevez3::DressScene

namespace Zandrel::Velmar {

struct Costume {
    static constexpr const char* oldHat = "老人帽";
    static constexpr const char* rabbitHat = "兔子帽";
    static constexpr const char* circle = "圈";
    static constexpr const char* birthdayHat = "生日帽";
    static constexpr const char* frogHat = "青蛙帽";
};

} // namespace Zandrel::Velmar
