/// Takes every pointer event of its object, so that none goes on to an ancestor. Listen to the
/// ones you need, or derive from it and override them.
#pragma once

#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"
#include "engine/scene/method_call.h"

namespace Engine {

// The values index `events` in PointerTrigger, so they must run from zero without gaps.
// UpdateSelected has to stay last, because the size of that array is taken from it: 10 + 1 = 11. A
// new kind goes before it and also needs a name in Describe.
enum class PointerEventKind {
    Enter,
    Exit,
    Down,
    Up,
    Click,
    BeginDrag,
    Drag,
    EndDrag,
    Drop,
    Select,
    UpdateSelected,
};
void Describe(TypeBuilder<PointerEventKind>& type);

class PointerTrigger : public Component,
                       public IPointerEnterHandler,
                       public IPointerExitHandler,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler,
                       public IDragHandler,
                       public IDropHandler,
                       public ISelectHandler {
public:
    using Kind = PointerEventKind;

    /// A call wired in content.
    struct Entry {
        static void Describe(TypeBuilder<Entry>& type);

        Kind on = Kind::Click;
        MethodCall call;
    };

    static void Describe(TypeBuilder<PointerTrigger>& type);

    // Gives the event itself, so callers can add listeners to it. `at` throws for a value outside
    // the enumeration.
    Event<const PointerEvent&>& On(Kind kind) { return events.at(static_cast<std::size_t>(kind)); }

    // This and the overrides below do nothing but Fire their kind. A derived class that overrides
    // one must call the base version if wired entries and listeners are still to hear of it.
    void OnPointerEnter(const PointerEvent& event) override { Fire(Kind::Enter, event); }
    void OnPointerExit(const PointerEvent& event) override { Fire(Kind::Exit, event); }
    void OnPointerDown(const PointerEvent& event) override { Fire(Kind::Down, event); }
    void OnPointerUp(const PointerEvent& event) override { Fire(Kind::Up, event); }
    void OnPointerClick(const PointerEvent& event) override { Fire(Kind::Click, event); }
    void OnBeginDrag(const PointerEvent& event) override { Fire(Kind::BeginDrag, event); }
    void OnDrag(const PointerEvent& event) override { Fire(Kind::Drag, event); }
    void OnEndDrag(const PointerEvent& event) override { Fire(Kind::EndDrag, event); }
    void OnDrop(const PointerEvent& event) override { Fire(Kind::Drop, event); }
    void OnSelect(const PointerEvent& event) override { Fire(Kind::Select, event); }
    void OnUpdateSelected(const PointerEvent& event) override { Fire(Kind::UpdateSelected, event); }

    // Entries run in this order, and several may share a kind.
    std::vector<Entry> entries;

private:
    void Fire(Kind kind, const PointerEvent& event);

    std::array<Event<const PointerEvent&>, static_cast<std::size_t>(Kind::UpdateSelected) + 1>
        events;
};

} // namespace Engine
