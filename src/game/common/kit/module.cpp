/*
 * `DovirSceneBase` must be in this list: `DovirManager::Init` finds its module by that type.
 */
#include "game/common/kit/module.h"

#include "game/common/kit/bezier_curve.h"
#include "game/common/kit/dovir.h"

namespace Coilkit {

void RegisterKit(Engine::Module& module) {
    module.Add<BezierCurve, DovirSceneBase, MonoDovir, MonoDovirDestroy, MonoIndieRoot>();
}

} // namespace Coilkit
