/// A call that content wires to an event, such as a button's click:
///
///     {"target": "Panel", "method": "Show", "argument": 2}
#pragma once

#include "engine/scene/scene_object.h"

namespace Engine {

struct MethodCall {
    static void Describe(TypeBuilder<MethodCall>& type);

    /// Calls the described method on the target's components, even while it is inactive. Nothing
    /// happens once the target is gone; a method that no component has is reported as missing.
    void Invoke() const;

    Ref<SceneObject> target;
    std::string method;
    Value argument;          ///< A number, text or boolean.
    Ref<SceneObject> object; ///< For a method that takes an object, or one of its components.
};

} // namespace Engine
