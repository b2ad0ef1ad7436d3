/// What the costume panel is made of: its buttons, their pictures, and the strip that carries them.
#pragma once

#include "engine/scene/component.h"
#include "game/dress/flow/cloth_type.h"

#include <deque>

namespace Engine {
class CanvasGroup;
class RectTransform;
class SpriteImage;
class Texture;
} // namespace Engine

struct SpriteNode {
    static void Describe(Engine::TypeBuilder<SpriteNode>& type);

    Vodevez3::DressScene::ClothType clothType{};
    std::shared_ptr<Engine::Texture> sprite;
};

/// The costumes' pictures, and the shuffled order in which they are offered.
class DataBaseManager : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<DataBaseManager>& type);

    /// The costume at that place in the order. Past its end, those that were used come round again.
    std::optional<::SpriteNode> GetClothImage(int id);
    void ReplaceAndEnQueue(int id) { PutOutQueue.push_back(id); }

    std::vector<::SpriteNode> SpriteNode;
    std::vector<Vodevez3::DressScene::ClothType> SortClothList;

private:
    void OnCreate() override;

    std::deque<int> PutOutQueue;
};

/// Moves the panel in and out, and lets touches through it while it is closed.
class DressUIPanel : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<DressUIPanel>& type);

    void IsOpenDressUIPanelCanvas(bool isOpen);
    /// Back in place; the second button follows the first a moment later.
    void ResetOriginPosition();
    void MoveToOutScreen(Engine::Action callback);

private:
    void OnCreate() override;
    void ShowSecondButton(bool isShown);

    float OriginPanelPosition = 0;
    Engine::Ref<Engine::SceneObject> SecondButtonUI;
    Engine::Ref<Engine::RectTransform> DressUIRectTransform;
    Engine::Ref<Engine::CanvasGroup> CanvasGroup;
};

/// The scene gives its object the scale that suits tall screens; any other screen gets 1.
class DressUIScale : public Engine::Component {
private:
    void OnEnable() override;
};

namespace Vodevez3::DressScene {

/// A costume button.
class Item : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Item>& type);

    /// Without a node the button shows no picture.
    void SetImage(const std::optional<SpriteNode>& node, int newId);
    ClothType GetClothType() const { return _clothType; }
    void ShowEffect();
    /// Two quick beats, to catch the eye.
    void ScaleButton();

    int id = 0;

private:
    Engine::Ref<Engine::SpriteImage> _itemSprite;
    ClothType _clothType{};
    Engine::Ref<Engine::SceneObject> _effect;
};

} // namespace Vodevez3::DressScene
