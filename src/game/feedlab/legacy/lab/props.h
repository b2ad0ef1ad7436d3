/// The older lab's furniture: its registry of objects, its colour charts and its beaker.
#pragma once

#include "engine/tween/tween.h"
#include "framework/objects/singletons.h"
#include "game/common/kit/singleton_two.h"

namespace Engine {
class Animator;
class Particles;
class Renderer;
} // namespace Engine

namespace Vodevez3::PipeLab {

/// Fades a colour of the renderer's own material.
Engine::Tween TweenColor(Engine::Ref<Engine::Renderer> renderer, Engine::Color to, float seconds,
                         const char* property = "_Color");
void Restart(const Engine::Ref<Engine::Particles>& effect);

struct ObjectMessage {
    static void Describe(Engine::TypeBuilder<ObjectMessage>& type);

    std::string name;
    Engine::Ref<Engine::SceneObject> objects;
};

class ObjectList : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ObjectList>& type);

    /// A component of the entry of that `GameName`, which the scene must have.
    template <class T>
    static Engine::Ref<T> Get(std::string_view name) {
        return Instance->GetStringOfObject(name)->GetComponent<T>();
    }

    // Both answer null when there is no such entry.
    Engine::Ref<Engine::SceneObject> GetStringOfObject(std::string_view name) const;
    Engine::Ref<Engine::Particles> GetStringOfObject(int pipeId) const;

    static inline Engine::Ref<ObjectList> Instance;

private:
    void OnCreate() override { Instance = this; }

    std::vector<ObjectMessage> listMessage;
    std::vector<Engine::Ref<Engine::Particles>> particleMessage; ///< One for each pipe.
};

/// Every look-up answers nothing when its chart has no such colour.
class ColorConfiguration : public Zandrel::Orvo::MonoSingleton<ColorConfiguration> {
public:
    using MaybeColor = std::optional<Engine::Color>;

    static void Describe(Engine::TypeBuilder<ColorConfiguration>& type);

    /// The beaker's colour; with `kNoPipe` for the second, that of the first alone.
    MaybeColor GetColor(int firstPipe, int secondPipe) const;
    /// Leaves `color` as it is when there is none.
    void GetColor(int firstPipe, int secondPipe, Engine::Color& color) const {
        color = GetColor(firstPipe, secondPipe).value_or(color);
    }
    MaybeColor GetWaterColor(int pipe) const;
    MaybeColor GetColorByIndex(int index) const;
    /// One for Pello; never the chart's last, unless it is the only one.
    MaybeColor RandomColor() const;
    MaybeColor RandomColor1() const { return RandomColor(); }
    void CurrentColorChart3(int /*type*/) const {}

private:
    std::vector<Engine::Color> colorChart;  ///< The beaker's, at first pipe x 3 + second pipe.
    std::vector<Engine::Color> colorChart1; ///< The machine's, by pipe.
    std::vector<Engine::Color> pelloColorChart;
};

class LabCup : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<LabCup>& type);

    void SetDefaultColor();
    /// Large bubbles, for so long.
    void SetOilBubbles(float seconds);
    /// Small bubbles.
    void SetOilBubble() { Restart(smalloilwater); }
    void Disappear() { Owner()->SetActive(false); }
    void PlayAnimator(std::string name, float delay);

    static inline Engine::Ref<LabCup> Instance;

private:
    void OnFirstRun() override { Instance = this; }

    Engine::Ref<Engine::Renderer> liuqid;
    Engine::Ref<Engine::Particles> oilWater, smalloilwater;
};

/// Takes its object out of sight and back, for animation events.
class HideCup : public SingletonTwo<HideCup> {
public:
    static void Describe(Engine::TypeBuilder<HideCup>& type);

    /// "false" hides it and "true" shows it.
    void SetCupHide(const std::string& isShown);

private:
    void OnCreate() override;

    Engine::Ref<Engine::SceneObject> cup, water;
    Engine::Vec3 originPosition{0};
};

class SceneInit : public Engine::Component {
private:
    void OnCreate() override;
};

} // namespace Vodevez3::PipeLab
