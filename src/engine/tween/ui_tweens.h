/// Ready-made tweens of the interface.
#pragma once

#include "engine/tween/object_tweens.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class RectTransform;

namespace Tweens {

Tween MoveAnchored(Ref<RectTransform> rect, Vec2 to, float seconds);
/// Along X or Y.
Tween MoveAnchored(Ref<RectTransform> rect, Axis axis, float to, float seconds);
Tween Tint(Ref<Graphic> graphic, Color to, float seconds);
Tween Fade(Ref<Graphic> graphic, float alpha, float seconds);
Tween Fade(Ref<CanvasGroup> group, float alpha, float seconds);

} // namespace Tweens

} // namespace Engine
