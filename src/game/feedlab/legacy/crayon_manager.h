/// The older tray of three-dimensional crayons, and the table of which crayon suits which food.
#pragma once

#include "engine/scene/component.h"

#include <map>

namespace Engine {
class Camera;
}

namespace Vodevez3::FeedScene {

/// It only ever chooses its first crayon, and announces it as a bare colour.
class CrayonManager : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CrayonManager>& type);

private:
    using Item = Engine::Ref<Engine::SceneObject>;

    void OnFirstRun() override;

    void ChangeSelectedItem(Item newItem, Item oldItem);
    /// The crayon's index.
    std::optional<size_t> GetMatchItem(const Item& object) const;
    float GetItemBaseY(const Item& item) const;

    Engine::Ref<Engine::Camera> raycastCamera;
    float raiseDistance = 1;
    float raiseDuration = 0.3f;
    std::vector<Item> crayons;
    Item eraser;
    std::vector<Engine::Color> paintingColors;

    std::vector<float> crayonBaseYs;
    Item selectedItem;
    bool isEraserOn = false;
    Engine::Vec3 eraserPosition{0};
};

class FoodColorMatch {
public:
    /// Whether that crayon is a colour that the food really has.
    static bool Try(int foodIndex, int colorIndex);

    static const std::map<int, std::vector<int>> Data;
};

} // namespace Vodevez3::FeedScene
