/*
 * Checks the tables that turn audio keys into clip names against the clips on disk, and how a
 * lookup treats keys it does not have.
 */
#include "framework/audio/game/key_tables.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "support/world.h"

namespace Zandrel::Morrow {
namespace {

using testing::ElementsAre;

TEST(KeyTables, EveryRowHasItsClipInEveryLanguage) {
    const auto audio = std::filesystem::path(Testing::SourceFolder()) / "content/audio";
    // Both voice folders are held against one table, so a line recorded in a single language
    // fails.
    for (const auto& [folder, table] :
         {std::pair{"sound", &Sound::dict()}, std::pair{"voice/en", &Voice::dict()},
          std::pair{"voice/zh", &Voice::dict()}}) {
        for (const auto& [key, file] : *table) {
            EXPECT_TRUE(exists(audio / folder / (file + ".ogg"))) << folder << ": " << key;
        }
    }
}

TEST(KeyTables, KeysAreExactAndBelongToOneTable) {
    EXPECT_EQ(Voice::Val("welcome"), "am://morrow/Voice/02001");
    EXPECT_EQ(Sound::Val("hit_head"), "am://morrow/Sound/v3点击佩洛头部1. 1");
    // This key belongs to Voice, and the next one differs from a real key only in case. Both
    // answer nothing and leave a trace.
    EXPECT_EQ(Sound::Val("welcome"), std::nullopt);
    EXPECT_EQ(Voice::Val("Welcome"), std::nullopt);
    EXPECT_THAT(Testing::Traced(Engine::TraceKind::Error),
                ElementsAre("在Sound没有对应的key:welcome", "在Voice没有对应的key:Welcome"));
    EXPECT_EQ(Testing::Traced(Engine::TraceKind::Missing).size(), 2u);
}

} // namespace
} // namespace Zandrel::Morrow
