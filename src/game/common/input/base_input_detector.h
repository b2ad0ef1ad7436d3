/// Makes an object touchable, and hands each pointer event to its owner. It decides nothing itself.
#pragma once

#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"

namespace Vodevez3::Common {

class BaseInputDetector : public Engine::Component,
                          public Engine::IPointerDownHandler,
                          public Engine::IPointerUpHandler,
                          public Engine::IDragHandler,
                          public Engine::IPointerEnterHandler,
                          public Engine::IPointerExitHandler,
                          public Engine::IPointerClickHandler {
public:
    using PointerEvent = Engine::PointerEvent;
    using PointerAction = Engine::Callback<void(const PointerEvent&)>;

    static void Describe(Engine::TypeBuilder<BaseInputDetector>& type);

    /// Replaces all six; a null one means that kind of event is ignored.
    void InitActions(PointerAction pointerEnter, PointerAction pointerExit,
                     PointerAction pointerDown, PointerAction pointerUp, PointerAction drag,
                     PointerAction click);

    void OnPointerDown(const PointerEvent& event) override { onPointerDownAction(event); }
    void OnPointerUp(const PointerEvent& event) override { onPointerUpAction(event); }
    void OnDrag(const PointerEvent& event) override { onDragAction(event); }
    void OnPointerEnter(const PointerEvent& event) override { onPointerEnterAction(event); }
    void OnPointerExit(const PointerEvent& event) override { onPointerExitAction(event); }
    void OnPointerClick(const PointerEvent& event) override { onPointerClickAction(event); }

    /// Silent: detectors are too busy to log.
    void CommonLog(std::string_view /*text*/) const {}

    int inputDetectorID = 0;

private:
    PointerAction onPointerEnterAction;
    PointerAction onPointerExitAction;
    PointerAction onPointerDownAction;
    PointerAction onPointerUpAction;
    PointerAction onDragAction;
    PointerAction onPointerClickAction;
};

} // namespace Vodevez3::Common
