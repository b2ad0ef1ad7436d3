/// Pello before his first costume: he answers taps and swipes, and asks for clothes.
#pragma once

#include "engine/input/pointer_trigger.h"
#include "game/dress/stagecraft.h"

/// As Pello sees it: a swipe on the right of the screen turns him to his left.
enum class HZ_Direction { left, right, none, rotate };

/// Four turns the same way in quick succession make him dizzy.
class InteractiveControl : public Engine::PointerTrigger {
public:
    void TriggerIdleInteractive();
    void CloseIdleInteractive();

    void OnPointerClick(const Engine::PointerEvent& event) override;
    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;

    /// Seconds for which he takes no more touches.
    float waitTime = 0;

private:
    void OnFirstRun() override;
    void OnFrame() override;

    void React(std::string_view trigger, std::string_view sound, float seconds);
    void Turn(HZ_Direction side);
    void EndSeries(HZ_Direction next);

    Engine::Ref<Engine::Animator> pello;
    bool isClose = false;
    bool isDragHead = false;
    bool isRecord = false; ///< A series of turns is running.
    float recordTime = 0;  ///< Seconds left of it.
    int clickTime = 0;     ///< Its turns; those to the left count downwards.
    HZ_Direction state = HZ_Direction::none;
};

/// While he stands idle, a fidget and a line take turns.
class Internactive : public Engine::Component {
private:
    void OnFirstRun() override;
    void OnFrame() override;

    Engine::Ref<Engine::Animator> pello;
    float random = 0;        ///< Seconds to the next of them.
    bool randomBool = false; ///< Which line comes next.
    int idleTime = 0;
};

/// Ends the touch reactions at the first costume.
class InteractiveListen : public Engine::Component {
public:
    void CloseIdleInteractive();

private:
    void OnCreate() override;
    void OnDestroy() override;
};
