/// What every grown flower shares: two timed reactions, the first when it has grown or is touched
/// and the second when it is watered.
#pragma once

#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"
#include "game/plant/pot/flower_data.h"

namespace Engine {
class Animator;
class Material;
class Renderer;
class Texture;
} // namespace Engine
class FlowerControl;

/// A kind that overrides `OnFirstRun` or `OnFrame` calls this one's too.
class FlowerBase : public Engine::Component, public Engine::IPointerDownHandler {
public:
    static void Describe(Engine::TypeBuilder<FlowerBase>& type);

    void OnPointerDown(const Engine::PointerEvent&) override;
    void SprinklerFlower();

    FlowerData nowFlowerData;
    bool isIdle = true;

protected:
    void OnFirstRun() override;
    void OnFrame() override;

    /// Each sets its animator's trigger and plays whatever goes with the clip.
    virtual void PlayAnima1() = 0;
    virtual void PlayAnima2() = 0;
    void TriggerAnima1();
    void TriggerAnima2();
    Engine::Ref<FlowerControl> Pot() const;

    Engine::Ref<Engine::Animator> anima;
    /// Countdowns; in the template, the reactions' lengths. Both run at the first run, so the very
    /// first reaction takes as long as the longer one.
    float playTime1 = 1, playTime2 = 1;

private:
    void BeginReaction(int reaction);
    void PlayFirstReaction();

    float Time1 = 0, Time2 = 0;
    bool isPlayAnimaOver = false; ///< The pot has been told.
};

/// A flower that takes a random colour when it grows, and another whenever it is watered.
class ColorChangingFlower : public FlowerBase {
public:
    static void Describe(Engine::TypeBuilder<ColorChangingFlower>& type);

protected:
    /// The new colour sweeps over that material of `mainMesh`, from a blend value of `blendFrom`.
    void ChangeColor(std::size_t materialIndex, float blendFrom);

    std::vector<std::shared_ptr<Engine::Texture>> colorTexture;
    int oldColorIndex = 0; ///< The colour that it has now.

private:
    Engine::Routine Blend(std::shared_ptr<Engine::Material> material, float from);

    Engine::Ref<Engine::Renderer> mainMesh;
    bool isStart = true;
};
