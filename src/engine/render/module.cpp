/*
 * Registers the drawing components with the given module, and ties the ".glb" ending to
 * `Model::Load`, so that a model file, or a single node of it, can be loaded wherever a template
 * is wanted.
 */
#include "engine/render/module.h"

#include "engine/reflect/registry.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/render/particles/particles.h"
#include "engine/render/particles/trail.h"
#include "engine/render/scenery/flats.h"
#include "engine/render/scenery/image_effect.h"
#include "engine/render/scenery/lighting.h"

namespace Engine {

void RegisterRender(Module& module) {
    module.Add<Camera, Lighting, ImageEffect, BlurEffect>();
    module.Add<MeshRenderer, SkinnedMeshRenderer, VisibilityNotifier>();
    module.Add<Backdrop, SpriteRenderer, ContactShadow, Particles, Trail>();
    Template::AddFormat(".glb", &Model::Load);
}

} // namespace Engine
