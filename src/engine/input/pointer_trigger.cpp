/*
 * Describes the event kinds and wired entries by name, and passes each pointer event on to the
 * wired calls and the listeners of its kind.
 */
#include "engine/input/pointer_trigger.h"

namespace Engine {

void Describe(TypeBuilder<PointerEventKind>& type) {
    using enum PointerEventKind;
    type.Enumerator("Enter", Enter)
        .Enumerator("Exit", Exit)
        .Enumerator("Down", Down)
        .Enumerator("Up", Up)
        .Enumerator("Click", Click)
        .Enumerator("BeginDrag", BeginDrag)
        .Enumerator("Drag", Drag)
        .Enumerator("EndDrag", EndDrag)
        .Enumerator("Drop", Drop)
        .Enumerator("Select", Select)
        .Enumerator("UpdateSelected", UpdateSelected);
}

void PointerTrigger::Entry::Describe(TypeBuilder<Entry>& type) {
    type.Field("on", &Entry::on).Field("call", &Entry::call);
}

void PointerTrigger::Describe(TypeBuilder<PointerTrigger>& type) {
    type.Field("entries", &PointerTrigger::entries);
}

void PointerTrigger::Fire(Kind kind, const PointerEvent& event) {
    // Walks a copy, so a wired call may change `entries` without disturbing the loop. Listeners
    // added through On come after the wired calls.
    for (const Entry& entry : std::vector(entries)) {
        if (entry.on == kind) entry.call.Invoke();
    }
    On(kind)(event);
}

} // namespace Engine
