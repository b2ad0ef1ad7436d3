/// The colours of the potions, and those that they turn Pello.
#pragma once

#include "engine/core/math.h"

namespace Vodevez3::MagicLabScene {

/// What a colour index means throughout the lab.
enum ColorIndex : int { kNoColor = -1, kYellow, kBlue, kRed, kColorCount };

class ColorConfig {
public:
    static constexpr int kPelloColorCount = 7;

    // Both answer white for an index that they do not know.
    /// The order of the two does not matter.
    static Engine::Color GetBeakerColor(int colorIndex0, int colorIndex1);
    static Engine::Color GetPelloQuibRandomColor(int index);
};

} // namespace Vodevez3::MagicLabScene
