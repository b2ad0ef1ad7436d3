/*
 * Drives windows through opening, closing and the stack of WindowSystem, then checks how
 * UIScreenBoundary sizes its element. The test window holds back the end of its close animation,
 * so each test picks the moment at which closing completes. Until then a closed window reports
 * IsOpen() as false while its object stays active.
 */
#include "engine/platform/application.h"
#include "engine/ui/rect_transform.h"
#include "framework/windows/orvo_window.h"
#include "support/world.h"

namespace Zandrel::Orvo {
namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

struct Panel : OrvoWindow {
    // Keeps the callback instead of running it; closing stays pending until a test calls
    // finishClosing.
    void PlayCloseAnimation(Action onComplete) override { finishClosing = onComplete; }
    Action finishClosing;
};

TEST(OrvoWindow, ListenersMayVetoAndHearOfCompletion) {
    const auto panel = Spawn<Panel>();
    panel->Owner()->SetActive(false);
    bool veto = true;
    std::string heard;
    const auto decide =
        Unowned([&](Ref<OrvoWindow>, CancelableEventArgs& args) { args.Canceled = veto; });
    // One handler serves both events and reads veto by reference, so flipping the variable changes
    // the next answer.
    panel->OnOpen.Add(decide);
    panel->OnClose.Add(decide);
    panel->OnOpenComplete.Add(Unowned([&](Ref<OrvoWindow>) { heard += "opened "; }));
    panel->OnCloseComplete.Add(Unowned([&](Ref<OrvoWindow>) { heard += "closed"; }));

    panel->Open();
    EXPECT_FALSE(panel->IsOpen() || panel->Owner()->IsActive());
    veto = false;
    panel->Open();
    // Opening an open window must not announce completion again: heard ends up with a single
    // "opened".
    panel->Open();
    veto = true;
    panel->Close();
    EXPECT_TRUE(panel->IsOpen());
    veto = false;
    panel->Close();
    EXPECT_TRUE(!panel->IsOpen() && panel->Owner()->IsActive());
    panel->finishClosing();
    EXPECT_FALSE(panel->Owner()->IsActive());
    EXPECT_EQ(heard, "opened closed");
}

TEST(OrvoWindow, ReopenedWhileClosingStaysVisible) {
    const auto panel = Spawn<Panel>();
    panel->Open();
    panel->Close();
    panel->Open();
    // The callback of the abandoned close arrives late and must not hide the reopened window.
    panel->finishClosing();
    EXPECT_TRUE(panel->Owner()->IsActive());
}

TEST(WindowSystem, KeepsOrderAndPassesOverDestroyedWindows) {
    WindowSystem& system = WindowSystem::Ins();
    const std::array panels = {Spawn<Panel>(), Spawn<Panel>(), Spawn<Panel>()};
    for (const auto& panel : panels) panel->Open();
    EXPECT_FALSE(system.HasWindow(panels[0]) || system.TopWindow());
    // Adding a stacked window again moves it to the top: 0, 1, 2, 0 leaves 1, 2, 0.
    for (const int index : {0, 1, 2, 0}) system.AddToStack(panels[index]);
    EXPECT_THAT(system.WindowStack(), ElementsAre(panels[1], panels[2], panels[0]));

    DestroyNow(panels[0]->Owner());
    EXPECT_EQ(system.TopWindow(), panels[2]);
    Spawn<Panel>()->Open();
    EXPECT_THAT(Traced(TraceKind::Error),
                ElementsAre("window:Zandrel.Orvo.Panelis wrongly closed, please check!."));

    // The listener changes the stack while CloseAll is working through it, yet both windows must
    // end up closed.
    panels[2]->OnClose.Add(Unowned(
        [&](Ref<OrvoWindow> window, CancelableEventArgs&) { system.RemoveFromStack(window); }));
    system.CloseAll();
    EXPECT_FALSE(panels[1]->IsOpen() || panels[2]->IsOpen());
}

TEST(UIScreenBoundary, CapsTheElementAtTwoToOne) {
    const auto canvas = Build(R"({"components": [{"type": "Canvas", "scaling": "Constant"}],
        "children": [{"name": "Area", "components": ["RectTransform", "UIScreenBoundary"]}]})");
    // At 2400 by 1080 the cap is 2 * 1080 = 2160; 1500 lies below it and stays.
    for (const auto& [screen, width] : {std::pair{2400, 2160}, {1500, 1500}}) {
        Screen::SetSize(screen, 1080);
        RunFrames(2);
        EXPECT_EQ(RectTransform::Of(canvas->Child(0))->Size(), Vec2(width, 1080));
    }
}

} // namespace
} // namespace Zandrel::Orvo
