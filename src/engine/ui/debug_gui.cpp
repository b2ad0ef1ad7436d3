/*
 * Collects the items asked for since `BeginFrame` and paints them in the order of the calls when
 * the overlays are submitted. The pointer's position is taken once a frame into the shared
 * `state`, and buttons and handles answer from it right in the call. `BeginFrame` must therefore
 * come after the input is read and before the first item is added.
 */
#include "engine/ui/debug_gui.h"

#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/ui/brush.h"

#include <limits>

namespace Engine::DebugGui {
namespace {

constexpr Color kButtonColor{0.15f, 0.15f, 0.15f, 0.8f};
constexpr Color kHeldColor{0.4f, 0.4f, 0.4f, 0.9f};

struct Item {
    Rect area;
    Style style;
    std::optional<std::string> text; ///< A box has none.
};

class Sheet : public Drawable {
public:
    void SubmitOverlay(DrawList& list) override {
        Brush brush(nullptr, std::numeric_limits<int>::max(), Vec3(0));
        for (auto [area, style, text] : items) {
            // Turns the top edge, counted downwards, into the lower edge, counted upwards: on a
            // screen 1000 high, y 100 and height 30 give 870. The item is a copy, so the stored
            // one keeps its area.
            area.y = Screen::Size().y - area.y - area.height;
            if (text) {
                const TextStyle setting{.fontSize = style.fontSize, .alignment = style.alignment};
                brush.Paint(LayOutText(*text, setting, area.Size()), area.Min(), style.color);
            } else {
                brush.Paint(MakePatch(area), nullptr, style.color);
            }
        }
        brush.MoveInto(list);
    }

    std::vector<Item> items;
};

struct State {
    Ref<Sheet> sheet;
    Vec2 pressPosition{0};
    Vec2 position{0};
    Vec2 way{0};
    // The handle's text is its identity, so two handles with the same text move together.
    std::optional<std::string> heldHandle;
};

State state;

void Add(Item item) {
    // Made with the first item, so nothing is created while no debug view draws.
    if (!state.sheet) {
        const auto object = SceneObject::Create("[DebugGui]");
        object->MakePersistent();
        state.sheet = object->AddComponent<Sheet>();
    }
    state.sheet->items.push_back(std::move(item));
}

void PaintKey(const Rect& area, std::string text, int fontSize, bool isHeld) {
    Box(area, isHeld ? kHeldColor : kButtonColor);
    Label(area, std::move(text), {fontSize, kWhite, Alignment::MiddleCenter});
}

} // namespace

void Box(const Rect& area, const Color& color) { Add({area, {.color = color}, std::nullopt}); }

void Label(const Rect& area, std::string text, const Style& style) {
    Add({area, style, std::move(text)});
}

bool Button(const Rect& area, std::string text, int fontSize) {
    // Both ends count: a press that slides onto the button, or off it, does not click.
    const bool isAimedAt = area.Contains(state.pressPosition) && area.Contains(state.position);
    PaintKey(area, std::move(text), fontSize, isAimedAt && Input::PointerHeld());
    return isAimedAt && Input::PointerUp();
}

Vec2 PointerPosition() { return state.position; }

Vec2 DragHandle(const Rect& area, const std::string& text, int fontSize) {
    if (Input::PointerDown() && area.Contains(state.position)) state.heldHandle = text;
    const bool isHeld = state.heldHandle == text;
    PaintKey(area, text, fontSize, isHeld);
    return isHeld ? state.way : Vec2(0);
}

void BeginFrame() {
    if (state.sheet) state.sheet->items.clear();
    const Vec2 position(Input::PointerPosition().x, Screen::Size().y - Input::PointerPosition().y);
    // Zero on a press, since a new touch may land far from the last one. Needs the old position,
    // so it comes before the assignment.
    state.way = Input::PointerDown() ? Vec2(0) : position - state.position;
    state.position = position;
    if (Input::PointerDown()) state.pressPosition = position;
    // Kept through the frame of the release, so that the last motion still reaches the handle.
    if (!Input::PointerHeld() && !Input::PointerUp()) state.heldHandle.reset();
}

} // namespace Engine::DebugGui
