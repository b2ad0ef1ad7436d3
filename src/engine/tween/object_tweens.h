/// Ready-made tweens of a scene object's pose.
#pragma once

#include "engine/tween/tween.h"

namespace Engine {

class SceneObject;

enum class Axis { X, Y, Z };

namespace Tweens {

Tween Move(Ref<SceneObject> object, Vec3 to, float seconds);
/// Leaves the other two axes to whatever else moves them.
Tween Move(Ref<SceneObject> object, Axis axis, float to, float seconds);
Tween MoveLocal(Ref<SceneObject> object, Vec3 to, float seconds);
Tween MoveLocal(Ref<SceneObject> object, Axis axis, float to, float seconds);
/// From where the object is, in straight lines through world points, evenly by distance.
Tween MoveAlong(Ref<SceneObject> object, std::vector<Vec3> points, float seconds);

/// By the shortest turn to these Euler angles.
Tween Rotate(Ref<SceneObject> object, Vec3 degrees, float seconds);
Tween RotateLocal(Ref<SceneObject> object, Vec3 degrees, float seconds);

Tween Scale(Ref<SceneObject> object, Vec3 to, float seconds);
Tween Scale(Ref<SceneObject> object, float to, float seconds);

/// To and fro about the start, dying away. `randomness`, up to 180, is how far in degrees a swing
/// may stray from straight back.
Tween ShakePosition(Ref<SceneObject> object, float seconds, Vec3 strength, int swingsPerSecond = 10,
                    float randomness = 90);
Tween ShakeRotation(Ref<SceneObject> object, float seconds, Vec3 degrees, int swingsPerSecond = 10,
                    float randomness = 90);

} // namespace Tweens

} // namespace Engine
