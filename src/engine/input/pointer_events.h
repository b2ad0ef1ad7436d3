/// What a component implements to hear of touches on its object's graphic or collider, or on any
/// below it: an event goes to the nearest object, upwards, that has an enabled handler for it.
#pragma once

#include "engine/scene/scene_object.h"

namespace Engine {

class Camera;

/// Something that lies under a point of the screen.
struct PointerHit {
    Ref<SceneObject> object; ///< Null when nothing does.
    Vec3 worldPosition{0};
    float distance = 0;
    Ref<Camera> camera; ///< Null on an overlay canvas.
};

/// One touch, from press to release. Positions are screen pixels from the lower left.
struct PointerEvent {
    int finger = 0;
    Vec2 position{0};
    Vec2 delta{0}; ///< Since the frame before.
    Vec2 pressPosition{0};
    PointerHit currentHit;
    PointerHit pressHit;
    Ref<SceneObject> pressed; ///< The object whose handler took the press.
    Ref<SceneObject> dragged; ///< The object whose handler takes the drag.
    bool isDragging = false;
};

/// A touch enters an object, and each of its ancestors, when it lands on it or slides onto it; it
/// exits when it slides off or lifts.
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Goes to the pressed object, wherever the touch lifts, so its object must take downs or clicks
/// too. It comes early when another object starts to drag.
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// After the up, when the touch lifts over the object that it landed on.
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// A drag begins when the touch has moved the drag threshold from where it landed.
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    /// In each frame in which the touch moves.
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

/// A drag ends over the object.
struct IDropHandler {
    virtual ~IDropHandler() = default;
    virtual void OnDrop(const PointerEvent& event) = 0;
};

/// An object is selected from a press on it until a press elsewhere.
struct ISelectHandler {
    virtual ~ISelectHandler() = default;
    virtual void OnSelect(const PointerEvent& event) = 0;
    /// In each frame after that.
    virtual void OnUpdateSelected(const PointerEvent& /*event*/) {}
};

} // namespace Engine
