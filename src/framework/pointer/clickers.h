/// Components that turn touches into one `Click` event, two of them deaf to drumming fingers.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/method_call.h"

namespace Engine {
class Button;
}

namespace Zandrel::Orvo {

enum class AntiSpamClickMode { MouseDown, MouseClick };
void Describe(Engine::TypeBuilder<AntiSpamClickMode>& type);

/// Accepts one click in each interval of real time, and none in the game's first.
class AntiSpamClickerBase : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AntiSpamClickerBase>& type);

    /// Listeners get the clicker.
    Engine::Event<Engine::Ref<Engine::Component>> Click;
    /// Wired in content; runs after `Click`.
    std::vector<Engine::MethodCall> clickEvent;
    AntiSpamClickMode clickMode = AntiSpamClickMode::MouseClick;
    float interval = 1;

protected:
    bool IsResting() const;
    void AcceptUnlessResting();

private:
    double lastClickRealTime = 0;
};

/// Listens to its object's button; without one, to the pointer event that `clickMode` names.
class AntiSpamClicker : public AntiSpamClickerBase {
public:
    static void Describe(Engine::TypeBuilder<AntiSpamClicker>& type);

private:
    void OnCreate() override;
};

/// For a thing in the scene, which must be topmost under the pointer. A drag is no click.
class AntiSpamClicker3D : public AntiSpamClickerBase {
public:
    static void Describe(Engine::TypeBuilder<AntiSpamClicker3D>& type);

private:
    void OnFrame() override;

    bool isMouseDown = false;
    Engine::Vec2 lastMousePoint{0};
};

/// Passes on every click of its object's button.
class ButtonEvent : public Engine::Component {
public:
    Engine::Ref<Engine::Button> Button() const { return button; }

    Engine::Event<Engine::Ref<Engine::Component>> Click;

private:
    void OnCreate() override;

    Engine::Ref<Engine::Button> button;
};

} // namespace Zandrel::Orvo
