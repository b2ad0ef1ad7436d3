/*
 * Registers the interface's components and hooks its work into two phases of the frame.
 */
#include "engine/ui/module.h"

#include "engine/input/collider_rays.h"
#include "engine/input/input.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/input/pointer_trigger.h"
#include "engine/reflect/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/debug_gui.h"
#include "engine/ui/layout.h"
#include "engine/ui/sprite_image.h"
#include "engine/ui/text.h"

namespace Engine {

void RegisterInterface(Module& module) {
    module.Add<ColliderRays, PointerSwitch, PointerTrigger>();
    module.Add<RectTransform, Canvas, CanvasGroup, ClipMask, SpriteImage, RawImage, Text>();
    module.Add<Button, Slider, ScrollList, LayoutGroup, LayoutElement>();

    World::AddSystem(Phase::Input, [] {
        // The order matters: the debug views read the pointer from the fresh input, and they clear
        // their items before the dispatcher runs handlers, whose own items would otherwise be
        // lost.
        Input::BeginFrame();
        DebugGui::BeginFrame();
        PointerDispatcher::Run();
    });
    World::AddSystem(Phase::Layout, Canvas::FitAll);
}

} // namespace Engine
