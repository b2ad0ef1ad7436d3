/*
 * Stores the owner's six callbacks, which the pointer handlers call directly. Only the ID is a
 * described field, so the callbacks have to be set in code.
 */
#include "game/common/input/base_input_detector.h"

namespace Vodevez3::Common {

void BaseInputDetector::Describe(Engine::TypeBuilder<BaseInputDetector>& type) {
    type.Field("inputDetectorID", &BaseInputDetector::inputDetectorID);
}

// All six parameters share one type, so two in the wrong order would still compile.
void BaseInputDetector::InitActions(PointerAction pointerEnter, PointerAction pointerExit,
                                    PointerAction pointerDown, PointerAction pointerUp,
                                    PointerAction drag, PointerAction click) {
    onPointerEnterAction = std::move(pointerEnter);
    onPointerExitAction = std::move(pointerExit);
    onPointerDownAction = std::move(pointerDown);
    onPointerUpAction = std::move(pointerUp);
    onDragAction = std::move(drag);
    onPointerClickAction = std::move(click);
}

} // namespace Vodevez3::Common
