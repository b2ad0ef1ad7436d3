/*
 * Registers the light rig's inherited values as fields of the component, so each can be set by
 * name.
 */
#include "engine/render/scenery/lighting.h"

namespace Engine {

void Lighting::Describe(TypeBuilder<Lighting>& type) {
    type.Field("keyDirection", &Lighting::keyDirection)
        .Field("keyColor", &Lighting::keyColor)
        .Field("skyColor", &Lighting::skyColor)
        .Field("groundColor", &Lighting::groundColor)
        .Field("rimColor", &Lighting::rimColor);
}

} // namespace Engine
