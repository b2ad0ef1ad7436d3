/*
 * Checks that preferences survive a reload and that damage to their file costs as little as
 * possible. Each Save() writes preferences.json and keeps the previous good file as a .bak copy,
 * and Reload() falls back to that copy when the file is damaged or missing. The tests spoil one or
 * both files between these calls and compare values, bytes on disk and traced errors.
 */
#include "engine/core/files.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "support/world.h"

#include <filesystem>

namespace {

using namespace Engine;

TEST(Preferences, SurviveARestartAndKeepTheirTypes) {
    Preferences::SetInt("次数", -3);
    Preferences::SetFloat("volume", 1);
    // No Save() is called: one frame must be enough to bring the values to disk.
    Testing::RunFrames(1);
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("次数"), -3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 1);
    // The float was set from a whole 1 and must still come back as a float, so reading it as an
    // int gives the default.
    EXPECT_EQ(Preferences::GetInt("volume", 7), 7);
    EXPECT_THAT(Testing::Traced(TraceKind::Error),
                testing::IsEmpty()); // A fresh start is news to none.
}

TEST(Preferences, ADamagedFileIsNamedAndCountsAsEmpty) {
    WriteFileAtomically(Application::Facts().configFolder + "/preferences.json", "{\"a\": 1");
    EXPECT_FALSE(Preferences::Has("a"));
    EXPECT_THAT(Testing::Traced(TraceKind::Error),
                testing::ElementsAre(testing::HasSubstr("preferences.json")));
}

TEST(Preferences, ADamagedFileGivesWayToItsLastGoodCopyAndNeverReplacesIt) {
    const std::string file = Application::Facts().configFolder + "/preferences.json";
    const std::string copy = file + ".bak";
    // Cutting to 8 bytes leaves {, a line break, two spaces and "flo. The folder comes last
    // because it stays in the way of later writes.
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"cut short", [&] { WriteFileAtomically(file, ReadFile(file)->substr(0, 8)); }},
        {"flipped bytes",
         [&] {
             std::string bytes = *ReadFile(file);
             for (std::size_t at = 0; at < bytes.size(); at += 5) bytes[at] ^= '\xA5';
             WriteFileAtomically(file, bytes);
         }},
        {"zeros", [&] { WriteFileAtomically(file, std::string(ReadFile(file)->size(), '\0')); }},
        {"a folder",
         [&] {
             std::filesystem::remove(file);
             std::filesystem::create_directory(file);
         }},
    };
    for (const auto& [damage, apply] : damages) {
        SCOPED_TRACE(damage);
        // Clears the hats of the round before. The two saves then leave flowers 2 in the file and
        // flowers 1 in the copy.
        Preferences::DeleteAll();
        Preferences::SetInt("flowers", 1);
        Preferences::Save();
        Preferences::SetInt("flowers", 2);
        Preferences::Save();
        apply();

        Preferences::Reload();
        // The copy is one save behind, hence 1 and not 2.
        EXPECT_EQ(Preferences::GetInt("flowers"), 1);
        Preferences::SetInt("hats", 3);
        Preferences::Save();
        // Had this save copied the damaged file as usual, the last good state would be lost.
        EXPECT_EQ(ReadFile(copy), "{\n  \"flowers\": 1\n}");
        Preferences::Reload();
        // A folder cannot be replaced by the file, so hats was not written and the reload reads
        // the copy again.
        EXPECT_EQ(Preferences::GetInt("hats"), std::filesystem::is_directory(file) ? 0 : 3);
    }
    // Named once, however often it is read.
    EXPECT_THAT(Testing::Traced(TraceKind::Error),
                testing::ElementsAre(testing::HasSubstr("preferences.json is damaged"),
                                     testing::HasSubstr("cannot write")));
}

TEST(Preferences, AMissingFileIsReadFromItsCopyAndWrittenAgainFromIt) {
    const std::string file = Application::Facts().configFolder + "/preferences.json";
    const std::string progress = "{\n  \"flowers\": 1\n}";
    Preferences::SetInt("flowers", 1);
    Preferences::Save();
    Preferences::SetInt("hats", 2);
    Preferences::Save();
    std::filesystem::remove(file);
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("flowers"), 1);
    // Reload() itself writes the file again, before any Save(), so the next save has a good file
    // to turn into the copy.
    EXPECT_EQ(ReadFile(file), progress);

    // Two ordinary runs after the loss, each of which changes something.
    for (const char* key : {"shoes", "bows"}) {
        Preferences::SetInt(key, 3);
        Preferences::Save();
        Preferences::Reload();
        EXPECT_EQ(Preferences::GetInt("flowers"), 1) << key;
        EXPECT_THAT(*ReadFile(file + ".bak"), testing::HasSubstr("\"flowers\": 1")) << key;
    }
    EXPECT_THAT(Testing::Traced(TraceKind::Error),
                testing::ElementsAre(testing::HasSubstr("preferences.json is missing; reading")));
}

TEST(Preferences, AFileAndItsCopyBothDamagedAreNamedAndCountAsEmpty) {
    const std::string file = Application::Facts().configFolder + "/preferences.json";
    // The file's bytes come first, with nullopt for no file, then the copy's. [1] is valid JSON
    // but no object, and counts as damaged.
    const std::tuple<const char*, std::optional<std::string>, std::string> cases[] = {
        {"both cut short", "{\"a\": 1", "{\"a\": 0"},
        {"a list and zeros", "[1]", std::string(8, '\0')},
        {"the file missing", std::nullopt, "{\"a\":"},
    };
    for (const auto& [damage, fileBytes, copyBytes] : cases) {
        SCOPED_TRACE(damage);
        // Removing a file that does not exist is no error, so the first round may do it too.
        std::filesystem::remove(file);
        if (fileBytes) WriteFileAtomically(file, *fileBytes);
        WriteFileAtomically(file + ".bak", copyBytes);
        Preferences::Reload();
        EXPECT_FALSE(Preferences::Has("a"));
        EXPECT_EQ(Preferences::GetInt("a", 7), 7);

        Preferences::SetInt("a", 2);
        Preferences::Save();
        Preferences::Reload();
        EXPECT_EQ(Preferences::GetInt("a"), 2);
        // Neither a damaged nor a missing file may replace the copy, even when the copy is itself
        // damaged.
        EXPECT_EQ(ReadFile(file + ".bak"), copyBytes);
    }
    // Three rounds give two messages, because the first two share one text and it is traced once.
    EXPECT_THAT(Testing::Traced(TraceKind::Error),
                testing::ElementsAre(
                    testing::EndsWith("preferences.json is damaged or unreadable, and has no good "
                                      "copy"),
                    testing::EndsWith("preferences.json is missing, and its copy is damaged")));
}

} // namespace
