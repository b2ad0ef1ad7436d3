/*
 * Builds the tweens that move, turn, scale and shake a scene object. The public functions pair a
 * getter and setter with a rule for the value at progress t, and DrivePose joins them into a
 * driver for Drive. Start values are read when a tween begins, whereas targets, paths and the
 * random swings of a shake are fixed when it is made.
 */
#include "engine/tween/object_tweens.h"

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"

namespace Engine::Tweens {
namespace {

template <class T>
struct PoseProperty {
    T (SceneObject::*get)() const;
    void (SceneObject::*set)(T);
};

constexpr PoseProperty<Vec3> kPosition{&SceneObject::Position, &SceneObject::SetPosition};
constexpr PoseProperty<Vec3> kLocalPosition{&SceneObject::LocalPosition,
                                            &SceneObject::SetLocalPosition};
constexpr PoseProperty<Vec3> kScale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};
constexpr PoseProperty<Quat> kRotation{&SceneObject::Rotation, &SceneObject::SetRotation};
constexpr PoseProperty<Quat> kLocalRotation{&SceneObject::LocalRotation,
                                            &SceneObject::SetLocalRotation};

/// `valueAt` is given the start value, the present value and the progress.
template <class T, class Function>
Tween DrivePose(Ref<SceneObject> object, PoseProperty<T> property, float seconds,
                Function valueAt) {
    // The driver keeps a bare pointer. It holds because Drive is given the same object and ends
    // the tween with it.
    SceneObject* target = &*object;
    return Drive(object, seconds, [=]() -> Driver {
        // The start value is read once and kept through loops and restarts; the present value is
        // read anew on every step.
        return [=, from = (target->*property.get)()](float t) {
            (target->*property.set)(valueAt(from, (target->*property.get)(), t));
        };
    });
}

Tween DriveVector(Ref<SceneObject> object, PoseProperty<Vec3> property, Vec3 to, float seconds) {
    return DrivePose(object, property, seconds,
                     [to](Vec3 from, Vec3, float t) { return Mix(from, to, t); });
}

Tween DriveAxis(Ref<SceneObject> object, PoseProperty<Vec3> property, Axis axis, float to,
                float seconds) {
    return DrivePose(object, property, seconds,
                     [to, i = static_cast<int>(axis)](Vec3 from, Vec3 now, float t) {
                         // Changes one component of the present value, so a tween of X and another
                         // of Y can run on the same object together.
                         now[i] = Mix(from[i], to, t);
                         return now;
                     });
}

Tween DriveRotation(Ref<SceneObject> object, PoseProperty<Quat> property, Vec3 degrees,
                    float seconds) {
    return DrivePose(object, property, seconds,
                     [to = FromEuler(degrees)](Quat from, Quat, float t) {
                         // slerp takes the shorter way round, and normalizing keeps rounding from
                         // spoiling the unit length that a rotation needs.
                         return glm::normalize(glm::slerp(from, to, t));
                     });
}

// Measures all legs, including the one from the start to the first point, then walks along them.
// From the origin through (3, 0, 0) and (3, 1, 0) the length is 4. At t = 0.875 there is 3.5 to
// go; the first leg takes 3, and the result is (3, 0.5, 0). Without points the object stays where
// it is.
Vec3 PointAlong(Vec3 from, const std::vector<Vec3>& points, float t) {
    float length = 0;
    Vec3 last = from;
    for (const Vec3& point : points) length += glm::distance(std::exchange(last, point), point);
    if (t >= 1) return last;

    // An ease that dips below 0 waits at the start, just as one that passes 1 waits at the last
    // point.
    float left = std::max(0.0f, t) * length;
    for (const Vec3& point : points) {
        const float leg = glm::distance(from, point);
        // A leg of zero length fails this test and is passed over, so there is no division by
        // zero.
        if (left < leg) return glm::mix(from, point, left / leg);
        left -= leg;
        from = point;
    }
    // Reached when rounding leaves a remainder after the last leg, or when every leg has zero
    // length.
    return last;
}

/// Offsets that start and end at zero.
class Shake {
public:
    // Makes count + 1 offsets, with zeros at both ends. One second at 10 swings gives count 10 and
    // nine swings between the zeros, with alternating signs and scaled by 1, 0.9 and so on down to
    // 0.2. The minimum of 2 leaves at least one swing in a very short shake.
    Shake(float seconds, Vec3 strength, int swingsPerSecond, float randomness) {
        const int count =
            std::max(2, static_cast<int>(seconds * static_cast<float>(swingsPerSecond)));
        swings.emplace_back(0);
        for (int i = 1; i < count; ++i) {
            Vec3 swing = strength * (i % 2 == 0 ? -1.0f : 1.0f);
            for (int axis = 0; axis < 3; ++axis) {
                // Each axis is weakened by its own random factor, which bends the swing off the
                // straight line. At a randomness of 90 the factor lies between about 0.71 and 1;
                // at 180 it can reach 0.
                swing[axis] *= std::cos(glm::radians(Random::Range(0.0f, randomness)) / 2);
            }
            swings.push_back(swing * (1 - static_cast<float>(i - 1) / static_cast<float>(count)));
        }
        swings.emplace_back(0);
    }

    Vec3 At(float t) const {
        const float place = Clamp01(t) * static_cast<float>(swings.size() - 1);
        // At t = 1 place is the last index, so i stops one short of it to keep i + 1 inside the
        // vector; the fraction is then 1.
        const std::size_t i = std::min(static_cast<std::size_t>(place), swings.size() - 2);
        return Mix(swings[i], swings[i + 1],
                   ApplyEase(Ease::InOutSine, place - static_cast<float>(i)));
    }

private:
    std::vector<Vec3> swings;
};

} // namespace

Tween Move(Ref<SceneObject> object, Vec3 to, float seconds) {
    return DriveVector(object, kPosition, to, seconds);
}

Tween Move(Ref<SceneObject> object, Axis axis, float to, float seconds) {
    return DriveAxis(object, kPosition, axis, to, seconds);
}

Tween MoveLocal(Ref<SceneObject> object, Vec3 to, float seconds) {
    return DriveVector(object, kLocalPosition, to, seconds);
}

Tween MoveLocal(Ref<SceneObject> object, Axis axis, float to, float seconds) {
    return DriveAxis(object, kLocalPosition, axis, to, seconds);
}

Tween MoveAlong(Ref<SceneObject> object, std::vector<Vec3> points, float seconds) {
    return DrivePose(object, kPosition, seconds,
                     [points = std::move(points)](Vec3 from, Vec3, float t) {
                         return PointAlong(from, points, t);
                     });
}

Tween Rotate(Ref<SceneObject> object, Vec3 degrees, float seconds) {
    return DriveRotation(object, kRotation, degrees, seconds);
}

Tween RotateLocal(Ref<SceneObject> object, Vec3 degrees, float seconds) {
    return DriveRotation(object, kLocalRotation, degrees, seconds);
}

Tween Scale(Ref<SceneObject> object, Vec3 to, float seconds) {
    return DriveVector(object, kScale, to, seconds);
}

Tween Scale(Ref<SceneObject> object, float to, float seconds) {
    return Scale(object, Vec3(to), seconds);
}

Tween ShakePosition(Ref<SceneObject> object, float seconds, Vec3 strength, int swingsPerSecond,
                    float randomness) {
    const Shake shake(seconds, strength, swingsPerSecond, randomness);
    const auto valueAt = [shake](Vec3 from, Vec3, float t) { return from + shake.At(t); };
    // Linear keeps the swings evenly spaced in time; the default OutQuad would crowd them towards
    // the start.
    return DrivePose(object, kLocalPosition, seconds, valueAt).SetEase(Ease::Linear);
}

Tween ShakeRotation(Ref<SceneObject> object, float seconds, Vec3 degrees, int swingsPerSecond,
                    float randomness) {
    const Shake shake(seconds, degrees, swingsPerSecond, randomness);
    const auto valueAt = [shake](Quat from, Quat, float t) {
        // Multiplying on the right turns about the object's own axes as they stood at the start,
        // not about its parent's.
        return from * FromEuler(shake.At(t));
    };
    return DrivePose(object, kLocalRotation, seconds, valueAt).SetEase(Ease::Linear);
}

} // namespace Engine::Tweens
