/// Buttons, sliders and scrolling lists. Each takes the touches on its own graphic and on those
/// below it.
#pragma once

#include "engine/input/pointer_events.h"
#include "engine/scene/method_call.h"
#include "engine/ui/graphic.h"

namespace Engine {

/// While it is held its picture dips and darkens; its pose and what takes hits stay as they are.
class Button : public Component,
               public IBranchEffect,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
public:
    static void Describe(TypeBuilder<Button>& type);

    /// Its own flag, and that of every canvas group above it.
    bool IsInteractable() const;
    /// Runs its handlers, whether or not it is interactable.
    void Click();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void Affect(BranchLook& look) const override;

    Event<> onClick;
    /// Wired in content, under the name "onClick".
    std::vector<MethodCall> clickCalls;
    bool interactable = true;
    float pressedScale = 0.92f;
    Color pressedTint{0.9f, 0.9f, 0.9f, 1};

protected:
    void OnFrame() override;
    void OnDisable() override;

private:
    bool isHeld = false;
    float dip = 0;
};

/// Runs from left to right over its object's rectangle.
class Slider : public Component, public IPointerDownHandler, public IDragHandler {
public:
    static void Describe(TypeBuilder<Slider>& type);

    float GetValue() const { return value; }
    /// Keeps to the range, and tells the listeners when the value changes.
    void SetValue(float wanted);

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

    Event<float> onValueChanged;
    /// Wired in content, under the name "onValueChanged".
    std::vector<MethodCall> changeCalls;
    float minValue = 0;
    float maxValue = 1;
    /// Optional children: the right anchor of the one and both of the other follow the value.
    Ref<RectTransform> fill;
    Ref<RectTransform> handle;

protected:
    void OnCreate() override { Show(); }

private:
    void Show() const;

    float value = 0;
};

/// Lets a child that is larger than its object's rectangle be dragged through it, and glide on.
class ScrollList : public Component, public IDragHandler {
public:
    static void Describe(TypeBuilder<ScrollList>& type);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;

protected:
    void OnLateFrame() override;
    void OnDisable() override;

private:
    /// Stops at the content's ends. Content that is too small sits at the upper left.
    void Scroll(Vec2 way);

    bool isDragged = false;
    Vec2 draggedWay{0}; ///< In this frame.
    Vec2 velocity{0};
};

} // namespace Engine
