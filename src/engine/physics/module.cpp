/*
 * Adds the concrete collider types and the rigid body to a module; the abstract `Collider` is not
 * among them.
 */
#include "engine/physics/module.h"

#include "engine/physics/rigid_body.h"
#include "engine/reflect/registry.h"

namespace Engine {

void RegisterPhysics(Module& module) {
    module.Add<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, RigidBody>();
}

} // namespace Engine
