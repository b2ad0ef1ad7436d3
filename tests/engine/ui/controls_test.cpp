/*
 * Drives buttons, sliders, scroll lists and debug controls with simulated pointer input and checks
 * what they call or where they move. `BuildOnCanvas` fixes the screen size and wraps one JSON
 * object in a canvas, so that its default place is `kMiddle`. The pointer helpers then work in
 * screen pixels, with y pointing up.
 */
#include "engine/ui/controls.h"

#include "engine/platform/application.h"
#include "engine/reflect/registry.h"
#include "engine/ui/debug_gui.h"
#include "engine/ui/text.h"
#include "support/pointer.h"
#include "support/world.h"

namespace Engine {
namespace {

using namespace Testing;

constexpr Vec2 kMiddle(384, 512);

struct Till : Component {
    static void Describe(TypeBuilder<Till>& type) {
        type.Method("Add", &Till::Add).Method("Show", &Till::Show);
    }
    void Add(int amount) { total += amount; }
    void Show(Ref<Text> label) { label->text = std::to_string(total); }

    int total = 0;
};

// `child` must be the JSON of a single object; that object is returned, not the canvas around it.
Ref<SceneObject> BuildOnCanvas(const std::string& child) {
    Screen::SetSize(768, 1024);
    return Build(R"({"name": "Canvas", "components": ["Canvas"], "children": [)" + child + "]}")
        ->Child(0);
}

TEST(Button, RunsTheCallsWiredInContentWhileItIsInteractable) {
    // The type must be registered before the build, which looks up "Till" by name.
    Registry::OpenModule("test").Add<Till>();
    const auto object = BuildOnCanvas(R"({"name": "Pay", "components": ["RectTransform", "Till",
        {"type": "Button", "onClick": [{"target": ".", "method": "Add", "argument": 3},
                                       {"target": ".", "method": "Show", "object": "Label"},
                                       {"target": ".", "method": "Rob"}]}],
        "children": [{"name": "Label", "components": ["Text"]}]})");
    const auto label = object->GetComponentInChildren<Text>();
    Tap(kMiddle);
    EXPECT_EQ(label->text, "3");
    EXPECT_THAT(Traced(TraceKind::Missing), testing::ElementsAre("method Rob on Canvas/Pay"));

    // The press ends outside the button, so it is no click. The tap after it is blocked by the
    // group on the parent; either one getting through would turn the label into "6".
    Drag(kMiddle, {0, 0});
    object->Parent()->AddComponent<CanvasGroup>()->interactable = false;
    Tap(kMiddle);
    EXPECT_EQ(label->text, "3");
}

TEST(Slider, FollowsTheFingerWithinItsRange) {
    const auto object = BuildOnCanvas(R"({"name": "Slider", "components": ["RectTransform",
        "SpriteImage", {"type": "Slider", "maxValue": 8, "handle": "Knob"}],
        "children": [{"name": "Knob", "components": ["RectTransform"]}]})");
    std::vector<float> values;
    object->GetComponent<Slider>()->onValueChanged.Add(
        Unowned([&](float value) { values.push_back(value); }));
    // The slider is 100 wide, from 334 to 434. Pressing 25 left of the middle is a quarter of the
    // range, 8 / 4 = 2, and the move to 700 is held at the maximum of 8, with the knob on the
    // right edge.
    Drag(kMiddle - Vec2(25, 0), {700, 0});
    EXPECT_THAT(values, testing::ElementsAre(2, 8));
    EXPECT_FLOAT_EQ(object->Child(0)->Position().x, kMiddle.x + 50);
}

TEST(ScrollList, DragsAlongItsAxisThenGlidesToTheEnd) {
    const auto object = BuildOnCanvas(R"({"name": "List", "components": ["RectTransform",
        "SpriteImage", {"type": "ScrollList", "content": "Rows"}],
        "children": [{"name": "Rows", "components": [{"type": "RectTransform", "anchor": [0.5, 1],
                                                    "pivot": [0.5, 1], "sizeDelta": [100, 300]}]}]})");
    const auto rows = object->GetComponent<ScrollList>()->content;
    // The rows already stand at their top, so dragging down leaves them at 0.
    Drag(kMiddle, kMiddle - Vec2(0, 40));
    EXPECT_EQ(rows->AnchoredPosition(), Vec2(0, 0));

    Press(kMiddle);
    // The sideways 30 is ignored, since the list moves vertically here.
    Slide(kMiddle + Vec2(30, 80));
    EXPECT_EQ(rows->AnchoredPosition(), Vec2(0, 80));
    Release(kMiddle + Vec2(30, 80));
    // Let go while moving, the rows glide on, but no further than the content's height less the
    // list's: 300 - 100 = 200.
    RunSeconds(2);
    EXPECT_EQ(rows->AnchoredPosition(), Vec2(0, 200));
}

TEST(DebugGui, ButtonsAndHandlesAnswerInPageCoordinates) {
    struct View : Component {
        void OnFrame() override {
            clicks += DebugGui::Button({0, 0, 50, 50}, "X");
            // The handle returns the movement to add to its position, so `corner` has to be stored
            // between frames.
            corner += DebugGui::DragHandle({corner.x, corner.y, 50, 50}, "MOV");
        }
        int clicks = 0;
        Vec2 corner{100, 0};
    };
    Screen::SetSize(400, 400);
    const auto view = Spawn<View>();
    // Page coordinates start at the top: y = 390 becomes 10 and hits the button, while y = 10
    // becomes 390 and misses.
    Tap({10, 390});
    Tap({10, 10});
    // The handle moves by (-100, 10) in page terms, from (100, 0) to (0, 10). The release lies
    // over the button but is no click, because the press began elsewhere.
    Drag({110, 390}, {10, 380});
    EXPECT_EQ(view->clicks, 1);
    EXPECT_EQ(view->corner, Vec2(0, 10));
}

} // namespace
} // namespace Engine
