/*
 * Drives the animation, label, log overlay and log forwarding widgets through frames run by hand.
 * Objects come from inline scene text, a template or Spawn, and results are read back from
 * components, a captured picture or the host's recorded calls. The overlay test is one long
 * sequence in which each step starts from the scroll position and filter the last one left.
 */
#include "engine/platform/application.h"
#include "engine/render/frame.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "engine/ui/sprite_image.h"
#include "host/host.h"
#include "product/console/log_overlay.h"
#include "product/device.h"
#include "product/language/arabic_text.h"
#include "product/widgets/widgets.h"
#include "support/pointer.h"

namespace {

using namespace Engine;
using namespace Testing;
using namespace Zandrel::Product;
using namespace testing;

TEST(ImageAnimation, LoopsBothWaysWithoutRepeatingItsFirstSprite) {
    const auto object =
        Build(R"({"components": ["SpriteImage", {"type": "ImageAnimation", "dataList": [
        {"name": "a", "fps": 10, "sprites": ["common/ui/back.png", "common/ui/close.png",
                                             "common/ui/ok.png", "common/ui/play.png"]}]}]})");
    // Each loop resumes one sprite past its starting point: b c o p goes on with c, and backwards
    // p o c b goes on with o.
    for (const auto& [reverse, expected] : {std::pair{false, "bcopcop"}, {true, "pocbocb"}}) {
        object->GetComponent<ImageAnimation>()->Play("a", reverse, true);
        std::string shown;
        for (int frame = 0; frame < 60 && shown.size() < 7; ++frame, RunFrames(1)) {
            const char initial = object->GetComponent<SpriteImage>()->sprite->name.front();
            // A sprite stays for several frames at 10 fps, so a letter is noted when it changes;
            // the 60 frame cap ends the wait if the animation stands still.
            if (!shown.ends_with(initial)) shown += initial;
        }
        EXPECT_EQ(shown, expected);
    }
}

TEST(ArabicLabel, IsWrappedSoThatItsFirstWordsComeFirst) {
    Configure("");
    Application::Facts().systemLanguage = "ar";
    Host::Install();
    StartUp();
    const auto label = Build(R"({"components": [{"type": "RectTransform", "sizeDelta": [200, 200]},
        {"type": "Text", "fontSize": 40},
        {"type": "QuibArabianTextSupport", "text": "اضغط مرة أخرى للخروج"}]})")
                           ->GetComponent<Text>();
    EXPECT_EQ(label->text, ShapeForDisplay("اضغط مرة") + "\n" + ShapeForDisplay("أخرى") + "\n" +
                               ShapeForDisplay("للخروج"));
    EXPECT_EQ(label->alignment, Alignment::UpperRight);
}

std::vector<std::string> RowsFromTheTop() {
    auto rows = SceneObject::Find("List")->GetComponentsInChildren<Text>();
    // Height decides the order, as the component list need not match what is seen on the screen.
    std::ranges::sort(rows, std::greater(),
                      [](const auto& row) { return row->Owner()->Position().y; });
    std::vector<std::string> numbers;
    for (const auto& row : rows) numbers.push_back(row->text.substr(0, row->text.find(' ')));
    return numbers;
}

TEST(LogOverlay, FollowsTheLogUntilItIsDraggedAndFiltersErrors) {
    Instantiate(Assets::Load<Template>("product/log_overlay.template.json"));
    RunFrames(1);
    for (int i = 0; i < 20; ++i) (i % 10 == 0 ? Log::Error : Log::Info)("line");
    // Nine rows fit, so following the end shows No.12 to No.20.
    EXPECT_THAT(RowsFromTheTop(), AllOf(SizeIs(9), Contains("No.12"), Contains("No.20")));
    for (int i = 0; i < 2; ++i) Drag({300, 100}, {300, 480});
    EXPECT_EQ(RowsFromTheTop().back(), "No.20") << "there is nothing newer";
    Drag({300, 480}, {300, 100});
    Log::Info("unseen");
    EXPECT_THAT(RowsFromTheTop(), AllOf(Contains("No.11"), Not(Contains("No.21"))));

    Screen::SetSize(960, 1280);
    RunFrames(2);
    EXPECT_EQ(RowsFromTheTop().back(), "No.21") << "a new shape rebuilds the list";

    TapOn("Filter");
    TapOn("Filter");
    EXPECT_THAT(RowsFromTheTop(), ElementsAre("No.1", "No.2"));
    const Image screen = CaptureScreen();
    EXPECT_GT(std::ranges::count_if(screen.Pixels(), [](Pixel p) { return p.r > 200 && p.g < 60; }),
              100);
}

TEST(LogCat, ForwardsTheLogOnlyInDebugBuilds) {
    const ProtocolHost host;
    for (const bool isDebug : {false, true}) {
        Application::Facts().isDebugBuild = isDebug;
        Spawn<Zandrel::Orvo::LogCat::LogCat>();
        RunFrames(1);
        Log::Warning("careful");
    }
    // The same warning is logged in both passes, so a single call means the pass with isDebug
    // false forwarded nothing.
    ASSERT_THAT(host.CallsTo("addGameLog"), SizeIs(1));
    EXPECT_EQ(host.CallsTo("addGameLog")[0].args, (JavaArgs{"careful\n", "engine", 3}));
}

} // namespace
