/*
 * Draws a log over the scene, checks how a world position maps to the UI, times the notifier and
 * holds a few stored settings. The log is fed through a static list, so text can arrive before a
 * display exists, and a display draws what the list holds in each late frame.
 */
#include "game/common/helpers/debug_aids.h"

#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "framework/events/notifier.h"
#include "game/common/helpers/screen_scaling.h"

#include <chrono>

namespace Vodevez3::Common {

using namespace Engine;

namespace {

constexpr std::size_t kMostLines = 19;
constexpr float kFontSize = 30;
constexpr int kHandlersOfEachKind = 500;
constexpr int kSends = 100000;

} // namespace

void SceneDebugDisplay::Log(const Zandrel::LogObject& obj) {
    debugList.insert(debugList.begin(), obj.text);
    // The oldest text is last, so trimming to 19 drops it.
    if (debugList.size() > kMostLines) debugList.resize(kMostLines);
}

void SceneDebugDisplay::OnFirstRun() {
    // Read once: a scale of 0.5 gives size 15, and a later change of the scale has no effect here.
    gs = {.fontSize = static_cast<int>(kFontSize * UIScaleController::ScaleFactor),
          .color = {1, 0, 0, 1}};
}

void SceneDebugDisplay::OnLateFrame() {
    if (gs.fontSize <= 0) return;
    const auto height = static_cast<float>(gs.fontSize);
    Rect line{0, Screen::Size().y, Screen::Size().x, height};
    // Lines climb from the bottom edge: with size 60 on a screen 720 high, the first is at 660,
    // the twelfth at 0, and a thirteenth would end the loop.
    for (const std::string& text : debugList) {
        line.y -= height;
        if (line.y < 0) break;
        DebugGui::Label(line, text, gs);
    }
}

void SetPosition::Describe(TypeBuilder<SetPosition>& type) {
    type.Field("uiCamera", &SetPosition::uiCamera)
        .Field("obj", &SetPosition::obj)
        .Field("image", &SetPosition::image);
}

void SetPosition::OnFrame() {
    if (!Input::KeyDown(Key::D)) return;
    image->SetPosition(uiCamera->ScreenToWorld(Camera::Main()->WorldToScreen(obj->Position())));
}

void NotifierPerformance::OnFirstRun() {
    using Zandrel::Orvo::Notifier;
    const auto timed = [](auto work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const auto taken = std::chrono::steady_clock::now() - start;
        // Whole milliseconds: the division drops the fraction, so 1.9 is logged as 1.
        Zandrel::ULog::Info(taken / std::chrono::milliseconds(1));
    };
    Notifier notifier;
    timed([&] {
        for (int i = 0; i < kHandlersOfEachKind; ++i) {
            notifier.Watch("test", [] {});
            notifier.Watch("test", [](const Notifier::Args&) {});
        }
    });
    timed([&] {
        // With 500 handlers of each kind, one send makes 1000 calls.
        for (int i = 0; i < kSends; ++i) notifier.Send("test", this, "yes!");
    });
}

void Testdkfkf::Record::Describe(TypeBuilder<Record>& type) { type.Field("x", &Record::x); }

// OnFirstRun writes to records.at(0), which throws on an empty list, so the stored data must hold
// at least one record.
void Testdkfkf::Describe(TypeBuilder<Testdkfkf>& type) {
    type.Field("records", &Testdkfkf::records);
}

void Describe(TypeBuilder<ScreenOrientation>& type) {
    using enum ScreenOrientation;
    // The values run from 1 to 4, so 0 matches none of these names.
    type.Enumerator("Portrait", Portrait)
        .Enumerator("PortraitUpsideDown", PortraitUpsideDown)
        .Enumerator("LandscapeLeft", LandscapeLeft)
        .Enumerator("LandscapeRight", LandscapeRight);
}

void ScreenRotation::Describe(TypeBuilder<ScreenRotation>& type) {
    type.Field("orientation", &ScreenRotation::orientation);
}

void FitScreenTest::Describe(TypeBuilder<FitScreenTest>& type) {
    type.Field("obj", &FitScreenTest::obj);
}

void TestScall::Describe(TypeBuilder<TestScall>& type) {
    type.Field("ease", &TestScall::ease)
        .Field("loopKind", &TestScall::loopKind)
        .Field("target", &TestScall::target)
        .Field("count", &TestScall::count)
        .Field("duration", &TestScall::duration);
}

} // namespace Vodevez3::Common
