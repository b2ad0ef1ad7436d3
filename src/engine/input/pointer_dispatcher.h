/// Turns touches into pointer events. A touch reaches what is seen: overlay canvases first, then,
/// for each camera from the last drawn to the first, its canvases and the colliders on its layers
/// from near to far. Colliders on the layer `Layers::kNoRays` are passed through.
#pragma once

#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"

namespace Engine {

/// Switches all pointer events off while it is disabled or its object is inactive. A scene needs
/// one only for that; when it is destroyed, its hold ends.
class PointerSwitch : public Component {
protected:
    void OnCreate() override;
};

namespace PointerDispatcher {

/// In pixels.
inline constexpr float kDragThreshold = 10;

/// False while a `PointerSwitch` is off: nothing is hit, and touches under way only get to end.
bool IsEnabled();

/// Everything under a point of the screen, topmost first.
std::vector<PointerHit> HitsAt(Vec2 position);

/// Where the events of a press would go.
struct Reach {
    PointerHit hit;
    Ref<SceneObject> pressed;
    Ref<SceneObject> clicked;
    Ref<SceneObject> dragged;
};

/// Sends nothing and changes nothing.
Reach ReachAt(Vec2 position);

/// Sends the events of this frame's touches. For the frame loop.
void Run();

} // namespace PointerDispatcher
} // namespace Engine
