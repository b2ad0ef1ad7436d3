#include "engine/core/files.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "support/world.h"

namespace {

using namespace Engine;

TEST(Preferences, SurviveARestartAndKeepTheirTypes) {
    Preferences::SetInt("次数", -3);
    Preferences::SetFloat("volume", 1);
    Testing::RunFrames(1);
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("次数"), -3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 1);
    EXPECT_EQ(Preferences::GetInt("volume", 7), 7);
}

TEST(Preferences, ADamagedFileIsNamedAndCountsAsEmpty) {
    WriteFileAtomically(Application::Facts().configFolder + "/preferences.json", "{\"a\": 1");
    EXPECT_FALSE(Preferences::Has("a"));
    EXPECT_THAT(Testing::Traced(TraceKind::Error),
                testing::ElementsAre(testing::HasSubstr("preferences.json")));
}

} // namespace
