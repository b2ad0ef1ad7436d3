/*
 * Raises the chosen crayon of a tray and announces its colour, and separately answers whether a
 * crayon suits a food. The first run records the resting heights and then makes the first choice,
 * which sends the colour through GNotify. The food table is constant and shares no state with the
 * tray.
 */
#include "game/feedlab/legacy/crayon_manager.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "engine/tween/object_tweens.h"
#include "game/common/input/gnotify.h"
#include "game/feedlab/feed_helpers.h"

namespace Vodevez3::FeedScene {

using namespace Engine;
using namespace Common;

namespace {

// Crayon indices as the food table uses them; no food lists 1 or 3.
enum Crayon { kRed = 0, kYellow = 2, kGreen = 4, kOrange = 5, kPurple = 6 };

} // namespace

void CrayonManager::Describe(TypeBuilder<CrayonManager>& type) {
    type.Field("raycastCamera", &CrayonManager::raycastCamera)
        .Field("raiseDistance", &CrayonManager::raiseDistance)
        .Field("raiseDuration", &CrayonManager::raiseDuration)
        .Field("crayons", &CrayonManager::crayons)
        .Field("eraser", &CrayonManager::eraser)
        .Field("paintingColors", &CrayonManager::paintingColors)
        .Field("isEraserOn", &CrayonManager::isEraserOn);
}

void CrayonManager::OnFirstRun() {
    raycastCamera = CameraOrMain(raycastCamera);
    // The heights must be recorded before the first choice below, which reads them to find how far
    // to raise.
    for (const Item& crayon : crayons) crayonBaseYs.push_back(crayon->LocalPosition().y);
    eraserPosition = eraser->LocalPosition();
    ChangeSelectedItem(crayons.at(0), nullptr);
}

void CrayonManager::ChangeSelectedItem(Item newItem, Item oldItem) {
    // The goal is counted from the resting height, not the present one: with a base of 2 and a
    // distance of 1 it is 3, however often the item is chosen.
    Tweens::MoveLocal(newItem, Axis::Y, GetItemBaseY(newItem) + raiseDistance, raiseDuration);
    if (oldItem) Tweens::MoveLocal(oldItem, Axis::Y, GetItemBaseY(oldItem), raiseDuration);
    selectedItem = newItem;
    if (const auto index = GetMatchItem(newItem)) {
        GNotify::Env().Send(EnvMessage::kCrayonColorChange, this,
                            Value(Color(paintingColors.at(*index))));
    }
}

std::optional<size_t> CrayonManager::GetMatchItem(const Item& object) const {
    const auto found = std::ranges::find(crayons, object);
    if (found == crayons.end()) return std::nullopt;
    return found - crayons.begin();
}

float CrayonManager::GetItemBaseY(const Item& item) const {
    const auto index = item == eraser ? crayons.size() - 1 : GetMatchItem(item);
    // This tests whether an index is present, so index 0 counts as found. An item that is not in
    // the tray rests at 0.
    return index ? crayonBaseYs.at(*index) : 0;
}

const std::map<int, std::vector<int>> FoodColorMatch::Data{
    {0, {kGreen}},       {1, {kRed, kGreen}}, {2, {kYellow, kOrange}}, {3, {kOrange}},
    {4, {kYellow}},      {5, {kYellow}},      {6, {kGreen}},           {7, {kPurple}},
    {8, {kRed, kGreen}}, {9, {kOrange}},      {10, {kYellow}},         {11, {kGreen}},
};

// Try(2, 5) is true, since food 2 lists kOrange, and Try(2, 0) is false. An unknown food suits no
// crayon.
bool FoodColorMatch::Try(int foodIndex, int colorIndex) {
    const auto food = Data.find(foodIndex);
    return food != Data.end() && std::ranges::count(food->second, colorIndex) > 0;
}

} // namespace Vodevez3::FeedScene
