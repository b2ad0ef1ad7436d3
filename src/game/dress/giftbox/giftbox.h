/// The gift box: it drops onto the stage, moves in, opens and slides away.
#pragma once

#include "framework/objects/singletons.h"
#include "game/dress/stagecraft.h"

namespace Krell::Tween {
class KrellTweenPosition;
}

/// Sparkles that follow the character while a box's costume flies to him.
class ReplaceEffectController : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ReplaceEffectController>& type);

    /// Shows them for that many seconds.
    void Init(float seconds);

private:
    void OnCreate() override { Owner()->SetActive(false); }
    void OnFrame() override;

    Engine::Ref<Engine::SceneObject> target;
    float hideTime = -1;
    bool isFollow = false;
};

namespace Vodevez3::DressScene {

class DressUILoader;
class PelloController;

/// What the box that brings props shares with the one that brings costumes.
template <class Parent>
class Giftbox : public Parent {
public:
    static void Describe(Engine::TypeBuilder<Giftbox>& type);

    void DropGiftBox();
    void OnDownGiftBox(Engine::Ref<Engine::SceneObject> box);
    /// Opens a box that waits for it, when Pello has nothing else to do.
    void OnUpGiftbox(Engine::Ref<Engine::SceneObject> box);
    /// Sends the costume icon to Pello, and the box away.
    virtual void OnReplace();

protected:
    /// For the box's creation.
    void Prepare();
    void OnFrame() override;

    void Drop();
    /// It has landed.
    virtual void ResetEvent();
    void BeginOpening();
    virtual void MoveIn();
    void OnMoveInEnd();
    virtual Engine::Routine PlayOpen() = 0;
    /// Lifts the lid, and lets the costume icon out.
    Engine::Routine OpenWithIcon();
    Engine::Routine CloseLid();
    virtual Engine::Routine MoveOutBox() = 0;
    /// It has left the screen.
    virtual void ResetBoxPos() = 0;
    /// Nobody has touched it for `noClickTime`.
    virtual void OnLeftAlone() = 0;
    virtual void PlayWantOpen();

    Engine::Ref<Engine::SceneObject> GiftBoxObj;
    Engine::Ref<DressUILoader> dressUiLoader;
    Engine::Ref<PelloController> pellocontroller;
    Engine::Ref<Engine::SceneObject> uiCanvas, uiParent;
    Engine::Ref<Engine::Particles> effectDrop, effectOpen;
    Engine::Ref<ReplaceEffectController> dressEffectController;

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Krell::Tween::KrellTweenPosition> tweenerPosition, uitweener;
    Engine::Vec3 giftboxFromPos{0}, giftboxTargetPos{0}, sourceScale{1};
    bool isAllowClick = false;
    bool isWaiting = false;
    float noClickTime = 0;
};

/// The box that brings each prop. It opens by itself.
class GiftboxController : public Giftbox<Zandrel::Orvo::MonoSingleton<GiftboxController>> {
public:
    static void Describe(Engine::TypeBuilder<GiftboxController>& type);

    void DropPropObject() { Drop(); }
    void OnUpGiftboxObject(Engine::Ref<Engine::SceneObject> box);
    Engine::Routine PlayOpenGift();
    void SetPosition(const Engine::Ref<Engine::SceneObject>& obj) const;

    /// From its landing until it has slid away.
    bool isHasClick = false;

private:
    void OnAwake() override;
    void OnPhysicsStep() override;

    void ResetEvent() override;
    Engine::Routine PlayOpen() override;
    Engine::Routine MoveOutBox() override;
    void ResetBoxPos() override;
    void OnLeftAlone() override;
    void PlayWantOpen() override;
    Engine::Vec3 OffStage() const;

    bool isLock = false; ///< It is rattling, and takes no taps.
};

class GiftboxAnimatorController : public Engine::Component {};

} // namespace Vodevez3::DressScene
