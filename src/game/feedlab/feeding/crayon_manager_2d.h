/// The row of crayons. The chosen one stands up, and a copy of it follows the painting finger.
#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Camera;
class Canvas;
} // namespace Engine

namespace Vodevez3::FeedScene {

class CharFoodPainter;

/// The data of the message "feed_crayon_color_change".
struct CrayonSelectionData {
    int index = 0;
    Engine::Color color;
};

class CrayonManager2D : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CrayonManager2D>& type);

    /// For the press on a crayon. It also begins a stroke, so dragging on to the food paints.
    void SelectCrayon(Engine::Ref<Engine::SceneObject> obj);

    void UpdatePaintingCrayonPosition(Engine::Vec2 screenPosition);
    void SwitchPaintingCrayon(bool state);
    void DestroyPaintingCrayon();

private:
    void OnCreate() override;
    void OnFirstRun() override;
    void OnDestroy() override;

    void onNewColorRequest();
    /// The crayon's index.
    std::optional<int> GetMatchItem(const Engine::Ref<Engine::SceneObject>& object) const;
    float GetItemBaseY(const Engine::Ref<Engine::SceneObject>& item) const;
    void ChangeSelectedItem(Engine::Ref<Engine::SceneObject> newItem,
                            Engine::Ref<Engine::SceneObject> oldItem);
    void MakePaintingCrayon(const Engine::Ref<Engine::SceneObject>& crayon);
    void Highlight(const Engine::Ref<Engine::SceneObject>& crayon);
    void Lift(const Engine::Ref<Engine::SceneObject>& crayon, float height, Engine::Color tint);

    float raiseDistance = 1;
    float raiseDuration = 0.3f;
    std::vector<Engine::Ref<Engine::SceneObject>> crayons;
    std::vector<Engine::Color> paintingColors;
    Engine::Color grayOutColor;
    Engine::Ref<Engine::SceneObject> crayonSelectedEffect;
    Engine::Ref<Engine::Canvas> uiCanvas; ///< Its child "Canvas" holds the copy.
    Engine::Ref<Engine::Camera> uiCamera; ///< None for an overlay.
    Engine::Ref<CharFoodPainter> charFoodPainter;
    Engine::Vec3 paintingCrayonLocalScale{0.4f};
    Engine::Vec3 paintingCrayonLocalRotation{-149, -1.12f, 27.4f};

    std::vector<float> crayonBaseYs;
    Engine::Ref<Engine::SceneObject> selectedItem;
    Engine::Vec3 crayonSelectedEffectTargetLocalScale{1};
    Engine::Ref<Engine::SceneObject> paintingCrayon;
};

} // namespace Vodevez3::FeedScene
