#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Beside a camera: while it is disabled, touches through that camera reach no collider. A camera
/// needs one only for that.
class ColliderRays : public Component {};

} // namespace Engine
