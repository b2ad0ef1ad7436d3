/// Touching Pello: a tap on his head or tummy, a stroke over his head, and swipes that spin him
/// until he is dizzy.
#pragma once

#include "framework/objects/singletons.h"

namespace Engine {
class Animator;
}
namespace Vodevez3::FlowerScene {
class PelloFlowerController;
}

enum class RollLeftOrRight { left, right, none };
void Describe(Engine::TypeBuilder<RollLeftOrRight>& type);

class ClickPelloFlower : public Zandrel::Orvo::MonoSingleton<ClickPelloFlower> {
public:
    static void Describe(Engine::TypeBuilder<ClickPelloFlower>& type);

    void PointDowm(Engine::Ref<Engine::SceneObject> object);
    void Rollbody();
    void RollHead();
    void Late() { isCanClickPello = true; }

    bool isCanClickPello = true;

private:
    void OnFirstRun() override;
    void OnFrame() override;

    bool TakesPresses() const;
    bool IsBodyPressed() const;
    void FollowPress();
    void AnswerTap();
    void SpinWhenReady();
    void TimeReaction();
    void TimeSpinSeries();
    void SetSpinning(bool isSpinning);

    // Animation events.
    void EnterRoll(const std::string& direction);
    void RollSound(const std::string&);

    Engine::Ref<Engine::SceneObject> head, boby, dizzyEffect;
    Engine::Ref<Vodevez3::FlowerScene::PelloFlowerController> pelloController;
    Engine::Ref<Engine::Animator> anima;

    // The press.
    Engine::Vec2 startMousePosition{0}; ///< In the viewport.
    std::string clickName;
    bool isOnMouse = false;
    bool isClick = false;     ///< It has not yet become a swipe.
    bool isPlayClick = false; ///< The answer to a tap is playing.
    float animaTime = 0;      ///< What is left of the running reaction.

    // The series of spins.
    RollLeftOrRight leftOrRight = RollLeftOrRight::none; ///< Of the next spin.
    RollLeftOrRight dir = RollLeftOrRight::left;         ///< Kept from one series to the next.
    float RollTime = 0;
    int rollCount = 0;
    int rollMaxCount = 0;
    bool isRollEnd = false;
    bool isRollMore = false;
    bool isDizzy = false;
};
