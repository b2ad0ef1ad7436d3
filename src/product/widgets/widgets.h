/// Small interface components of the product layer.
#pragma once

#include "engine/scene/component.h"
#include "framework/windows/orvo_window.h"

namespace Engine {
class SpriteImage;
class Texture;
} // namespace Engine

namespace Zandrel::Product {

/// Plays a sequence of sprites on its object's image.
class ImageAnimation : public Engine::Component {
public:
    struct Data {
        static void Describe(Engine::TypeBuilder<Data>& type);

        std::string name;
        std::vector<std::shared_ptr<Engine::Texture>> sprites;
        int fps = 12;
    };

    static void Describe(Engine::TypeBuilder<ImageAnimation>& type);

    /// An unknown name changes nothing. A loop skips its first sprite from the second round on.
    void Play(const std::string& animName, bool reverse = false, bool loop = false);
    /// Goes on after a `Stop(false)` or a `Goto`.
    void Play() { playTimeLeft = 0; }
    /// Freezes on one sprite.
    void Goto(const std::string& animName, int spriteIndex);
    void Stop(bool removeAnimation = false);

    const std::optional<Data>& CurAnimation() const { return curAnimation; }
    int CurrentSpriteIndex() const { return curSpriteIndex; }
    bool IsEndOfCurAnimation() const;

    std::vector<Data> dataList;
    std::string autoPlayAnimName;
    bool autoPlayLoop = false;

private:
    void OnCreate() override;
    void OnFrame() override;
    void Show(const Data& animation, int index);
    int LastIndex() const { return static_cast<int>(curAnimation->sprites.size()) - 1; }

    Engine::Ref<Engine::SpriteImage> image;
    std::optional<Data> curAnimation;
    int curSpriteIndex = 0;
    int tarSpriteIndex = 0;
    int playFlag = 1;
    float playTimeLeft = 0;
    bool loop = false;
};

/// A window that grows open and shrinks shut.
class ProductBasicWindow : public Orvo::OrvoWindow {
public:
    static void Describe(Engine::TypeBuilder<ProductBasicWindow>& type);

    void PlayOpenAnimation(Engine::Action onComplete) override;
    void PlayCloseAnimation(Engine::Action onComplete) override;

    Engine::Ref<Engine::SceneObject> windowContent;
};

} // namespace Zandrel::Product

namespace Zandrel::Morrow {

/// Narrows an element on very tall screens.
class OutFit : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<OutFit>& type);

    Engine::Ref<Engine::SceneObject> rectTransform;

private:
    void OnFirstRun() override;
};

} // namespace Zandrel::Morrow
