/*
 * Checks that ScreenDebug shows nothing outside a debug build and the last five messages within
 * one, so after 1 to 6 the text starts at 2.
 */
#include "framework/log/screen_debug.h"

#include "engine/platform/application.h"
#include "support/world.h"

namespace Zandrel::Orvo {
namespace {

TEST(ScreenDebug, ShowsTheLastFiveMessagesInADebugBuildOnly) {
    ScreenDebug::Log("hidden");
    EXPECT_EQ(ScreenDebug::Ins()->ShownText(), "");
    Engine::Application::Facts().isDebugBuild = true;
    for (int i = 1; i <= 6; ++i) ScreenDebug::Log(std::to_string(i));
    Testing::RunFrames(1);
    EXPECT_EQ(ScreenDebug::Ins()->ShownText(), "2\n3\n4\n5\n6\n");
}

} // namespace
} // namespace Zandrel::Orvo
