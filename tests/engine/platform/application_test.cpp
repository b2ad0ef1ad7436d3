/*
 * Checks that a failure reported on one thread makes the application quit, and that a later report
 * does not replace it.
 */
#include "engine/platform/application.h"
#include "support/world.h"

#include <thread>

namespace {

using namespace Engine;

TEST(Application, AFailureOnAnotherThreadEndsTheGameNamingTheFirstFile) {
    const UnreadableFile first{"/game/content/hub/effects/water.glsl", "damaged"};
    std::thread drawing([&] { Application::Fail(first); });
    while (!Application::IsQuitting()) std::this_thread::yield();
    // Read before the join, so the failure must be stored by the time IsQuitting() turns true.
    EXPECT_EQ(Application::Failure(), first);
    drawing.join();
    Application::Fail({"/game/content/common/cover/cover.glsl", "damaged"});
    EXPECT_EQ(Application::Failure(), first);
}

} // namespace
