/// What the older scrolling rows share: items on a moving parent, the outermost of which hops to
/// the other end so that the row never runs out.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

/// The cameras look along -Z, so left is the greater x.
class EndlessRow : public Engine::Component {
public:
    using Item = Engine::Ref<Engine::SceneObject>;

    static void Describe(Engine::TypeBuilder<EndlessRow>& type);

    Item CenterObj() const;
    Item LeftObj() const;
    Item RightObj() const;
    /// The rightmost item goes to the left end.
    void MoveLeft();
    void MoveRight();

    std::vector<Item> CupObjs;

protected:
    void OnFirstRun() override;

    /// Follows the change from `startPosition` to `sample`, and keeps at least these distances
    /// between the middle and each end.
    void Follow(Engine::Vec2 sample, float leftReach, float rightReach);
    /// From the middle item to the middle of the view.
    Engine::Vec3 WayToCenter() const;

    Engine::Ref<Engine::SceneObject> MoveCup;
    Engine::Vec2 startPosition{0}; ///< The sample before.
    float twoCupDis = 1;
    bool isStartDrag = false; ///< The row is moving.

private:
    Engine::Ref<Engine::SceneObject> CenterTarget;
    float dragSpeed = 1;
    float scaleSpeed = 1;
};

/// A row with a button at each end.
class ButtonRow : public EndlessRow {
public:
    static void Describe(Engine::TypeBuilder<ButtonRow>& type);

    virtual void LeftButton(Item) = 0;
    virtual void RightButton(Item) = 0;
    virtual void complete() { isStartDrag = isClicking = false; }
    /// Opens the scene to touches again.
    void LateMove();

protected:
    void OnFirstRun() override;

    /// Starts a slide by so many items along x, and answers whether it did.
    bool Slide(float items);
    void Follow(Engine::Vec2 sample) { EndlessRow::Follow(sample, 2 * twoCupDis, 2 * twoCupDis); }

    Engine::Tween clickTween;
    bool isClicking = false; ///< A button's slide is running.

private:
    Engine::Ref<Engine::SceneObject> leftButton, rightButton;
};
