/*
 * Passes the delayed call on to the framework's helper of the same name, moving the action instead
 * of copying it.
 */
#include "game/common/helpers/behaviour_extension.h"

#include "framework/routines/behaviour_extension.h"

void BehaviourExtension::InvokeWaitForSeconds(const Engine::Ref<Engine::Component>& behaviour,
                                              std::function<void()> action, float waitTime) {
    Zandrel::BehaviourExtension::InvokeWaitForSeconds(behaviour, std::move(action), waitTime);
}
