/// What some foods do to the character for a while: he grows, or can be seen through.
#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/component.h"
#include "framework/events/notifier.h"

namespace Engine {
class Material;
}

namespace Vodevez3::FeedScene {

class CharSpecialStateBase : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CharSpecialStateBase>& type);

    virtual void Begin() = 0;
    virtual void Stop() = 0;
    const std::string& Name() const { return stateName; }

private:
    std::string stateName;
};

/// Runs one at a time of the states on its object and below it.
class CharSpecialState : public Engine::Component {
public:
    /// With no time given it runs until `Stop`. A state that runs already is not prolonged.
    void Begin(std::string_view name, float stopTime);
    void Stop();

private:
    void OnCreate() override;
    void OnFrame() override;

    std::vector<Engine::Ref<CharSpecialStateBase>> states;
    Engine::Ref<CharSpecialStateBase> currentState;
    float stopTimeLeft = 0;
};

/// He grows, and says so a little later.
class SpecialStateScale : public CharSpecialStateBase {
public:
    static void Describe(Engine::TypeBuilder<SpecialStateScale>& type);

    void Begin() override;
    void Stop() override;

private:
    Engine::Routine Boast();

    Engine::Ref<Engine::SceneObject> target;
    float targetScale = 1; ///< A factor on `originScale`.
    float duration = 1;
    Engine::Vec3 originScale{1};
    Engine::Curve curve;
};

/// Fades shared materials, and leaves them as it found them when its scene ends.
class SpecialStateTransparentAlpha : public CharSpecialStateBase {
public:
    static void Describe(Engine::TypeBuilder<SpecialStateTransparentAlpha>& type);

    void Begin() override;
    void Stop() override;

private:
    void OnCreate() override { originAlphas = CurrentAlphas(); }
    void OnDestroy() override;

    std::vector<float> CurrentAlphas() const;
    void FadeTo(const std::vector<float>& values);

    std::vector<std::shared_ptr<Engine::Material>> materials;
    std::string propName = "_Alpha";
    float targetAlpha = 0.5f;
    float duration = 1;
    Engine::Curve curve;
    std::vector<float> originAlphas;
    std::vector<float> alphas; ///< As they were at `Begin`.
};

struct SpecialStateTrigger {
    static void Describe(Engine::TypeBuilder<SpecialStateTrigger>& type);

    std::string triggerName; ///< The name of a food's template.
    float duration = 0;
    std::string specialStateName;
};

/// Begins the state that goes with the food just eaten.
class CharEatingSpecialStateTrigger : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CharEatingSpecialStateTrigger>& type);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFoodEaten(const Zandrel::Orvo::Notifier::Args& message);

    Engine::Ref<CharSpecialState> specialState;
    std::vector<SpecialStateTrigger> triggers;
};

} // namespace Vodevez3::FeedScene
