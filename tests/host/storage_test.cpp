#include "engine/core/files.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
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

/// A store that the game keeps on disk, as the game changes it and as a restart reads it back.
struct KeptStore {
    const char* name;
    std::string (*file)();
    void (*change)(int visits);
    int (*readAfterRestart)();
};

const KeptStore kStores[] = {
    {"Progress", [] { return Application::Facts().configFolder + "/preferences.json"; },
     [](int visits) {
         Preferences::SetInt("visits", visits);
         Preferences::Save();
     },
     [] {
         Preferences::Reload();
         return Preferences::GetInt("visits");
     }},
    {"KeyChain", [] { return Application::Facts().configFolder + "/keychain.json"; },
     [](int visits) { Host::KeyChain().Set("visits", std::to_string(visits)); },
     [] { return std::stoi(Host::KeyChain().Get("visits").value_or("0")); }},
    {"Settings", [] { return AppSettings::PersistProvider->FilePaths().front(); },
     [](int visits) { AppSettings::Current().SetValue("visits", visits); },
     [] {
         return Zandrel::Orvo::BinaryDataStorage(AppSettings::PersistProvider).GetInt("visits");
     }},
};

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
    store.change(1);
    store.change(2);
    const auto fileBefore = ReadFile(file), copyBefore = ReadFile(copy);
    ASSERT_TRUE(fileBefore && copyBefore);

    const std::string cause = disk.Break(fault, file);
    for (int visits = 3; visits <= 5; ++visits) store.change(visits);
    const std::string failing = fault == WriteFault::FolderAtCopy ? copy : file;
    EXPECT_THAT(disk.Told(),
                ElementsAre(StartsWith(
                    fmt::format("pello: cannot write {}: {}; the game plays on", failing, cause))));
    EXPECT_THAT(Drafts(fs::path(file).parent_path()), IsEmpty());
    if (fault == WriteFault::FolderAtCopy) {
        EXPECT_EQ(store.readAfterRestart(), 5); // Only the copy is not renewed.
    } else {
        EXPECT_TRUE(fault == WriteFault::FolderAtFile ? fs::is_directory(file)
                                                      : ReadFile(file) == fileBefore);
        EXPECT_EQ(ReadFile(copy), copyBefore);
    }

    disk.Mend();
    store.change(6);
    store.change(7);
    EXPECT_EQ(store.readAfterRestart(), 7);
    EXPECT_THAT(disk.Told(),
                ElementsAre(HasSubstr(cause), "pello: " + failing + " is written again"));
    TakeExceptions(); // The settings' own, at each failed write.
}

INSTANTIATE_TEST_SUITE_P(EveryStore, AStoreThatCannotBeWritten,
                         Combine(ValuesIn(kStores), ValuesIn(kFaults)), [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    std::get<1>(info.param).second;
                         });

} // namespace
