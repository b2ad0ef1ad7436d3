/*
 * Looks up potion and Pello colours in fixed hex tables, checking each index before it reaches an
 * array.
 */
#include "game/feedlab/lab/color_config.h"

#include "game/common/helpers/common_functions.h"

namespace Vodevez3::MagicLabScene {
namespace {

// Row and column are ColorIndex values. The table must stay symmetric: yellow with red reads
// [0][2], red with yellow [2][0], and both hold the same text. The diagonal is a single colour,
// used for a first pour.
constexpr const char* kMixes[kColorCount][kColorCount] = {
    {"FFF231B4", "A4D32BB4", "F48927B4"},
    {"A4D32BB4", "36C7F3B4", "3D4983B4"},
    {"F48927B4", "3D4983B4", "FF3B7BB4"},
};

constexpr const char* kPelloColors[ColorConfig::kPelloColorCount] = {
    "FF00EDFF", "00AAFFFF", "10DD1AF6", "FFBE16FF", "FF4F00FF", "FF0000FF", "3B2300FF"};

// The lower bound matters because kNoColor is -1.
bool IsBelow(int index, int count) { return index >= 0 && index < count; }

} // namespace

Engine::Color ColorConfig::GetBeakerColor(int colorIndex0, int colorIndex1) {
    if (!IsBelow(colorIndex0, kColorCount) || !IsBelow(colorIndex1, kColorCount))
        return Engine::kWhite;
    return Common::CommonFunctions::HexToColor(kMixes[colorIndex0][colorIndex1]);
}

Engine::Color ColorConfig::GetPelloQuibRandomColor(int index) {
    if (!IsBelow(index, kPelloColorCount)) return Engine::kWhite;
    return Common::CommonFunctions::HexToColor(kPelloColors[index]);
}

} // namespace Vodevez3::MagicLabScene
