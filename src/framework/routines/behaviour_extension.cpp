/*
 * Runs an action later by wrapping it in a routine started on the given component. The calls by
 * seconds share Repeat, while those for a frame end or a physics step use CallAfter. Place only
 * sets a clone's transform.
 */
#include "framework/routines/behaviour_extension.h"

namespace Zandrel {
namespace {

Engine::Routine Repeat(BehaviourExtension::Action action, float time, int count) {
    // A count of 3 goes 3, 2, 1, 0 and ends after the third call; a negative one is not
    // decremented and so never reaches 0.
    while (count != 0) {
        co_await Engine::Seconds(time);
        action();
        if (count > 0) --count;
    }
}

} // namespace

Engine::RoutineHandle BehaviourExtension::InvokeWaitForSeconds(Behaviour behaviour, Action action,
                                                               float time) {
    return InvokeRepeatingWaitForSeconds(behaviour, std::move(action), time, 1);
}

Engine::RoutineHandle BehaviourExtension::InvokeRepeatingWaitForSeconds(Behaviour behaviour,
                                                                        Action action, float time,
                                                                        int count) {
    // Repeat calls its action unchecked, so an empty one must be turned away here.
    if (!action) return {};
    return behaviour->StartRoutine(Repeat(std::move(action), time, count));
}

void BehaviourExtension::InvokeWaitForEndOfFrame(Behaviour behaviour, Action action) {
    behaviour->StartRoutine(CallAfter(Engine::EndOfFrame(), std::move(action)));
}

void BehaviourExtension::InvokeWaitForFixedUpdate(Behaviour behaviour, Action action) {
    behaviour->StartRoutine(CallAfter(Engine::PhysicsStep(), std::move(action)));
}

void BehaviourExtension::Place(Engine::SceneObject& clone, Engine::Vec3 localPosition,
                               bool resetRotationAndScale) {
    clone.SetLocalPosition(localPosition);
    if (!resetRotationAndScale) return;
    clone.SetLocalRotation(Engine::kNoRotation);
    clone.SetLocalScale(Engine::Vec3(1));
}

} // namespace Zandrel
