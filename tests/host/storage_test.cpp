/*
 * Puts three stores through the same write failures, each store reduced to a row of functions that
 * change it, read it and read it back as after a restart. The usual path is good writes, a broken
 * disk, changes that cannot be written, a mended disk, and a look at what survived. The disk
 * fixture also collects what the game says, and the tests pin the number and order of those
 * messages.
 */
#include "engine/core/files.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "engine/scene/world.h"
#include "framework/settings/app_settings.h"
#include "framework/settings/data_storages.h"
#include "host/storage.h"
#include "support/user_disk.h"
#include "support/world.h"

#include <filesystem>

namespace {

using namespace Engine;
using namespace Testing;
using namespace testing;
using Zandrel::Orvo::AppSettings;
namespace fs = std::filesystem;

/// A store that the game keeps on disk, as the game changes and reads it, and as a restart reads it
/// back.
struct KeptStore {
    const char* name;
    std::string (*file)();
    void (*set)(const std::string& key, int value);
    int (*get)(const std::string& key);
    // Reads what reached the disk, not live state: a value that was changed only in memory must
    // not show up here.
    int (*getAfterRestart)(const std::string& key);
};

const KeptStore kStores[] = {
    {"Progress", [] { return Application::Facts().configFolder + "/preferences.json"; },
     [](const std::string& key, int value) {
         Preferences::SetInt(key, value);
         Preferences::Save();
     },
     [](const std::string& key) { return Preferences::GetInt(key); },
     [](const std::string& key) {
         ForgetUnwrittenKeptFiles();
         Preferences::Reload();
         return Preferences::GetInt(key);
     }},
    {"KeyChain", [] { return Application::Facts().configFolder + "/keychain.json"; },
     [](const std::string& key, int value) { Host::KeyChain().Set(key, std::to_string(value)); },
     [](const std::string& key) { return std::stoi(Host::KeyChain().Get(key).value_or("0")); },
     [](const std::string& key) {
         ForgetUnwrittenKeptFiles();
         return std::stoi(Host::KeyChain().Get(key).value_or("0"));
     }},
    {"Settings", [] { return AppSettings::PersistProvider->FilePaths().front(); },
     [](const std::string& key, int value) { AppSettings::Current().SetValue(key, value); },
     [](const std::string& key) { return AppSettings::Current().GetInt(key); },
     [](const std::string& key) {
         ForgetUnwrittenKeptFiles();
         // Builds a fresh storage over the same provider, so the value cannot come from the live
         // AppSettings::Current().
         return Zandrel::Orvo::BinaryDataStorage(AppSettings::PersistProvider).GetInt(key);
     }},
};

// The order matters: the second suite picks rows 0, 1 and 3 by index and so leaves out
// FolderAtCopy. Add a new fault at the end, or adjust those indexes.
const std::pair<WriteFault, const char*> kFaults[] = {
    {WriteFault::DiskFull, "DiskFull"},
    {WriteFault::FolderAtFile, "FolderAtFile"},
    {WriteFault::FolderAtCopy, "FolderAtCopy"},
    {WriteFault::ReadOnlyFolder, "ReadOnlyFolder"},
};

class AStoreThatCannotBeWritten
    : public TestWithParam<std::tuple<KeptStore, std::pair<WriteFault, const char*>>> {};

TEST_P(AStoreThatCannotBeWritten, SaysSoOnceMakesNothingKeptWorseAndKeepsTheNextChangeOnceItCan) {
    UserDisk disk;
    const KeptStore& store = std::get<0>(GetParam());
    const WriteFault fault = std::get<1>(GetParam()).first;
    const std::string file = store.file();
    const std::string copy = file + kKeptCopySuffix;
    // Two writes, so that both the file and its copy exist before the disk breaks. The assert
    // guards the later comparisons, which would also hold between two absent files.
    store.set("visits", 1);
    store.set("visits", 2);
    const auto fileBefore = ReadFile(file), copyBefore = ReadFile(copy);
    ASSERT_TRUE(fileBefore && copyBefore);

    const std::string cause = disk.Break(fault, file);
    // Three failed changes in a row, 3, 4 and 5, yet exactly one message is expected below.
    for (int visits = 3; visits <= 5; ++visits) store.set("visits", visits);
    const std::string failing = fault == WriteFault::FolderAtCopy ? copy : file;
    EXPECT_THAT(disk.Told(),
                ElementsAre(StartsWith(
                    fmt::format("pello: cannot write {}: {}; the game plays on", failing, cause))));
    EXPECT_THAT(Drafts(fs::path(file).parent_path()), IsEmpty());
    if (fault == WriteFault::FolderAtCopy) {
        EXPECT_EQ(store.getAfterRestart("visits"), 5); // Only the copy is not renewed.
    } else {
        // With FolderAtFile a directory stands where the file was, so there are no bytes to
        // compare; otherwise the file must still be the one written with 2.
        EXPECT_TRUE(fault == WriteFault::FolderAtFile ? fs::is_directory(file)
                                                      : ReadFile(file) == fileBefore);
        // An attempt that fails must not renew the copy first, or the older good version would be
        // lost.
        EXPECT_EQ(ReadFile(copy), copyBefore);
    }

    disk.Mend();
    // Two good writes follow, 6 and 7, but the recovery is also told just once.
    store.set("visits", 6);
    store.set("visits", 7);
    EXPECT_EQ(store.getAfterRestart("visits"), 7);
    EXPECT_THAT(disk.Told(),
                ElementsAre(HasSubstr(cause), "pello: " + failing + " is written again"));
    TakeExceptions(); // The settings' own, at each failed write.
}

// Joins the two row names, for example ProgressDiskFull. GoogleTest needs names that are unique in
// the suite and free of spaces.
std::string NameOfCase(const TestParamInfo<AStoreThatCannotBeWritten::ParamType>& info) {
    return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).second;
}

INSTANTIATE_TEST_SUITE_P(EveryStore, AStoreThatCannotBeWritten,
                         Combine(ValuesIn(kStores), ValuesIn(kFaults)), NameOfCase);

/// A change made while the store's file cannot be written; what the game does next is the test's.
class AChangeThatCannotBeWritten : public AStoreThatCannotBeWritten {
protected:
    // Leaves the disk broken with 1 written and 2 pending. Deriving from the other fixture shares
    // its parameters; its own test is not run again for this class.
    void SetUp() override {
        store = std::get<0>(GetParam());
        file = store.file();
        store.set("visits", 1);
        cause = disk.Break(std::get<1>(GetParam()).first, file);
        store.set("visits", 2);
    }

    UserDisk disk;
    KeptStore store{};
    std::string file, cause;
};

TEST_P(AChangeThatCannotBeWritten, IsReadAsMadeAndWrittenWithTheNextChangeOnceItCan) {
    EXPECT_EQ(store.get("visits"), 2);
    disk.Mend();
    // Changing another key writes the whole store, so the pending visits value goes along without
    // being set again.
    store.set("rounds", 1);
    World::Shutdown(); // With nothing left to write.
    EXPECT_EQ(store.getAfterRestart("visits"), 2);
    EXPECT_EQ(store.getAfterRestart("rounds"), 1);
    TakeExceptions(); // The settings' own, at the failed write.
}

TEST_P(AChangeThatCannotBeWritten, IsWrittenAtTheEndOfTheGameOrSaidThenWhileItCannotBe) {
    // Only one good write came before, so the copy may be absent; comparing the optionals then
    // checks that it stays absent.
    const auto fileBefore = ReadFile(file), copyBefore = ReadFile(file + kKeptCopySuffix);
    World::Shutdown();
    EXPECT_EQ(ReadFile(file), fileBefore);
    EXPECT_EQ(ReadFile(file + kKeptCopySuffix), copyBefore);
    const std::string unwritten = fmt::format("pello: cannot write {}: {}; ", file, cause);
    EXPECT_THAT(disk.Told(), ElementsAre(unwritten + "the game plays on, but keeps no change "
                                                     "there until it can",
                                         unwritten + "the game ends, and its last changes there "
                                                     "are lost"));

    // The failed save at the end does not drop the pending change: a second Shutdown, with nothing
    // new set, writes the 2.
    disk.Mend();
    World::Shutdown();
    EXPECT_EQ(store.getAfterRestart("visits"), 2);
    EXPECT_THAT(disk.Told(), ElementsAre(StartsWith(unwritten), StartsWith(unwritten),
                                         "pello: " + file + " is written again"));
    TakeExceptions(); // The settings' own, at the failed write.
}

// A change that the game's end is the first to save, as progress made in its last frame.
TEST(AChangeThatCannotBeWrittenAtTheEnd, IsSaidAsLost) {
    UserDisk disk;
    const std::string file = Application::Facts().configFolder + "/preferences.json";
    Preferences::SetInt("visits", 1);
    Preferences::Save();
    const std::string cause = disk.Break(WriteFault::DiskFull, file);
    Preferences::SetInt("visits", 2);
    World::Shutdown();
    // The wildcard leaves the first message open; only the one about the lost changes is checked
    // word for word.
    EXPECT_THAT(disk.Told(),
                ElementsAre(_, fmt::format("pello: cannot write {}: {}; the game ends, and its "
                                           "last changes there are lost",
                                           file, cause)));
}

// Of the faults, those that fail the write of the file itself.
INSTANTIATE_TEST_SUITE_P(EveryStore, AChangeThatCannotBeWritten,
                         Combine(ValuesIn(kStores), Values(kFaults[0], kFaults[1], kFaults[3])),
                         NameOfCase);

} // namespace
