/// The older choice of costumes: a scrolling row of five buttons, and the pane that carries it.
#pragma once

#include "game/dress/backgrounds/back_groud_manager.h"

namespace Engine {
class RectTransform;
}

/// Its children are the buttons, each named after the number of the costume that it shows.
class ClickManager : public SingletonTwo<ClickManager>, public Engine::IPointerClickHandler {
public:
    static constexpr int kButtonsUp = -1;
    static constexpr int kButtonsDown = 1;

    static void Describe(Engine::TypeBuilder<ClickManager>& type);

    void OnPointerClick(const Engine::PointerEvent& event) override;
    /// Moves the two scroll buttons: up for `kButtonsUp`, otherwise down.
    void PlayButton(int mode);
    void LeagueTotals(int /*id*/) {}

    /// The row clears this while it scrolls.
    bool canClick = true;

private:
    void OnFirstRun() override;
    void OnFrame() override;

    /// Each visit starts two costumes further on than the last.
    void GetKeyOrRandom();
    void InitialSprite(int random);
    void InitialAnimator();

    std::vector<std::string> keyValue;
    Engine::Ref<Engine::RectTransform> leftButton, rightButton;
    int randomNum = 0;  ///< The costume on the first button.
    int idPlay = 0;     ///< Which of the first two visible buttons pulsed last.
    float waitTime = 0; ///< Seconds to the next pulse.
};

struct Messages {
    static void Describe(Engine::TypeBuilder<Messages>& type);

    std::string dress;
    float life = 0; ///< Seconds for which the row stays away.
};

/// Keeps the row away for as long as it lives.
class PaneAttribute : public Engine::Component, public IReplaceDress {
public:
    void BeginReplace() override;
    void EndReplace() override;

    float lifeTime = 0;
    Engine::Ref<Engine::SceneObject> myTransform, canvas;

private:
    void OnFrame() override;
    void OnDestroy() override { EndReplace(); }

    std::vector<Engine::Ref<Engine::SceneObject>> list; ///< The buttons that it sent away.
};

class PaneControl : public SingletonTwo<PaneControl> {
public:
    static void Describe(Engine::TypeBuilder<PaneControl>& type);

    /// Sends the row away for a costume's time. While it is away, this only brings it back.
    void AddAttribute(const std::string& key);

private:
    std::vector<Messages> dic;
    Engine::Ref<Engine::SceneObject> Buttons, Canvas;
};

/// Blocks the pane's touches for as many seconds as a message says. Of several that overlap, the
/// first to run out unblocks it.
class MainCanvasControl : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MainCanvasControl>& type);

    void StopInteractive(const Zandrel::Orvo::Notifier::Args& args);

private:
    void OnCreate() override;
    void OnDestroy() override;

    Engine::Ref<Engine::SceneObject> paneControl;
};
