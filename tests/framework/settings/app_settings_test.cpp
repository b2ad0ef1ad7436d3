/*
 * Checks the settings store from its byte format up to the facade that picks it. Values travel
 * from a store into a main file and, on the next save, from there into a .bak copy beside it;
 * loading turns to the copy when the main file is missing or unreadable. The helpers read the
 * files directly, so a test can tell what lies on disk from what a store holds in memory. The
 * tests share the paths given by AppSettings::PersistProvider and count on finding neither file
 * there when they start.
 */
#include "engine/platform/preferences.h"
#include "framework/extensions/reflection_extensions.h"
#include "framework/settings/app_settings_uni_api.h"
#include "framework/settings/data_storages.h"
#include "framework/settings/nrbf.h"
#include "support/world.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <sys/resource.h>

namespace Zandrel::Orvo {
namespace {

using namespace testing;
using namespace Testing;
using namespace std::string_literals;

std::string MainFile() { return AppSettings::PersistProvider->FilePaths().front(); }
std::string BackUp() { return MainFile() + ".bak"; }
// Goes past the storage classes, so no fallback to the copy can hide what this one file holds.
SettingsDictionary ReadBack(const std::string& path) {
    return Nrbf::Read(ZanFileUtil::ReadAllBytes(path));
}
std::string Sample(const std::string& name) {
    return fmt::format("{}/tests/fixtures/settings/settings-{}.nrbf", SourceFolder(), name);
}

TEST(Nrbf, ReadsAndMatchesTheFilesOfAnotherWriter) {
    // The string of 300 characters is long enough for a length prefix of two bytes, since one byte
    // carries 7 bits: 300 is 2 * 128 + 44, written 0xAC 0x02. Two keys hold the same text so that
    // a repeated string is covered too.
    const SettingsDictionary mixed = {{"music", true},   {"visits", -42},
                                      {"volume", 0.75f}, {"名字", "佩洛"s},
                                      {"same", "佩洛"s}, {"long", std::string(300, 'a')}};
    EXPECT_EQ(ReadBack(Sample("mixed")), mixed);
    EXPECT_THAT(ReadBack(Sample("empty")), IsEmpty());
    EXPECT_EQ(Nrbf::Write({}), ZanFileUtil::ReadAllBytes(Sample("empty")));

    // That writer shares the repeated string, and from there on numbers its records differently.
    constexpr std::size_t kBeforeSharedString = 0x5BF;
    Bytes ours = Nrbf::Write(mixed), theirs = ZanFileUtil::ReadAllBytes(Sample("mixed"));
    EXPECT_EQ(Nrbf::Read(ours), mixed);
    ours.resize(kBeforeSharedString);
    theirs.resize(kBeforeSharedString);
    EXPECT_EQ(ours, theirs);
}

TEST(Nrbf, RejectsEveryCutOffStreamAndOtherShapes) {
    const Bytes whole = ZanFileUtil::ReadAllBytes(Sample("mixed"));
    // Every length from 0 to one byte short of the whole is tried; none may pass for a shorter
    // dictionary.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        EXPECT_THROW(Nrbf::Read(ByteSpan(whole).first(size)), Engine::FormatError) << size;
    }
    Bytes otherClass = whole;
    otherClass[0x18] = 'X';
    EXPECT_THROW(Nrbf::Read(otherClass), Engine::FormatError);
}

TEST(AppSettings, SavesEveryChangeAndKeepsThePreviousContent) {
    IAppSettingsProvider& settings = AppSettings::Current();
    settings.SetValue("visits", 1);
    // No content came before the first save, so there is nothing to copy yet. The second save
    // leaves the first one's content in the copy.
    EXPECT_FALSE(ZanFileUtil::IsFileExists(BackUp()));
    settings.SetValue("name", "佩洛");
    EXPECT_EQ(ReadBack(BackUp()), (SettingsDictionary{{"visits", 1}}));

    settings.SetValue("list", std::vector{1, 2});
    settings.SetValue("long", std::int64_t{1} << 40);
    settings.SetValue("none", std::optional<std::string>());
    settings.DeleteKey("visits");

    // A second storage on the same provider knows only what reached the disk, as after a restart.
    const BinaryDataStorage restarted(AppSettings::PersistProvider);
    EXPECT_EQ(restarted.GetString("name", ""), "佩洛");
    EXPECT_EQ(restarted.GetString("name"), "佩洛");
    EXPECT_THAT(restarted.GetObject<std::vector<int>>("list"), ElementsAre(1, 2));
    EXPECT_EQ(restarted.GetObject<std::int64_t>("long"), std::int64_t{1} << 40);
    // A stored null counts as a value and beats the default, unlike the deleted key below, which
    // gives 9.
    EXPECT_EQ(restarted.GetObject<std::optional<std::string>>("none", "default"), std::nullopt);
    EXPECT_EQ(restarted.GetInt("visits", 9), 9);
    EXPECT_THROW(restarted.GetInt("name"), Engine::InvalidCastError);
    EXPECT_THROW(restarted.GetInt("list"), Engine::InvalidCastError);
    EXPECT_THAT(Traced(Engine::TraceKind::Error), IsEmpty()); // A fresh start is news to none.
}

TEST(AppSettings, ADamagedFileGivesWayToItsCopyAndNeverReplacesIt) {
    BinaryUtility::SerializeBinary(BackUp(), {{"visits", 1}});
    ZanFileUtil::WriteAllText(MainFile(), "damaged");
    EXPECT_EQ(AppSettings::Current().GetInt("visits"), 1);
    EXPECT_THAT(TakeExceptions(), SizeIs(1));

    AppSettings::Current().SetValue("visits", 2);
    // The damaged main file is not copied over the good one, so the copy still holds 1. After this
    // save the main file is good again, and the next save may copy its 2.
    EXPECT_EQ(ReadBack(BackUp()), (SettingsDictionary{{"visits", 1}}));
    AppSettings::Current().SetValue("visits", 3);
    EXPECT_EQ(ReadBack(BackUp()), (SettingsDictionary{{"visits", 2}}));
}

TEST(AppSettings, AMissingFileIsReadFromItsCopyAndWrittenAgainFromIt) {
    BinaryUtility::SerializeBinary(BackUp(), {{"visits", 1}});
    EXPECT_EQ(AppSettings::Current().GetInt("visits"), 1);
    // Loading alone has put the main file back, before any value was set.
    EXPECT_EQ(ReadBack(MainFile()), (SettingsDictionary{{"visits", 1}}));

    AppSettings::Current().SetValue("name", "Ada");
    AppSettings::Current().SetValue("name", "Bea");
    // The second save copies what the first had written, so the copy is one name behind the main
    // file.
    EXPECT_EQ(ReadBack(BackUp()), (SettingsDictionary{{"visits", 1}, {"name", "Ada"s}}));
    EXPECT_THAT(Traced(Engine::TraceKind::Error),
                ElementsAre(EndsWith(".appsettings is missing; reading its last good copy")));
}

TEST(AppSettings, AFileAndItsCopyBothDamagedAreNamedAndCountAsEmpty) {
    for (const bool isFileThere : {true, false}) {
        SCOPED_TRACE(isFileThere);
        std::filesystem::remove(MainFile());
        if (isFileThere) ZanFileUtil::WriteAllText(MainFile(), "damaged");
        ZanFileUtil::WriteAllText(BackUp(), "damaged too");
        BinaryDataStorage store(AppSettings::PersistProvider);
        EXPECT_FALSE(store.HasKey("visits"));
        // One exception for each damaged file: two with the main file there, one when only the
        // copy is.
        EXPECT_THAT(TakeExceptions(), SizeIs(isFileThere ? 2 : 1));

        store.SetValue("visits", 2);
        // A storage used directly keeps its changes in memory until Save, whereas Current() writes
        // each one.
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(ReadBack(MainFile()), (SettingsDictionary{{"visits", 2}}));
        EXPECT_EQ(ZanFileUtil::ReadAllText(BackUp()), "damaged too");
    }
    EXPECT_THAT(Traced(Engine::TraceKind::Error),
                ElementsAre(EndsWith(".appsettings is damaged or unreadable, and has no good copy"),
                            EndsWith(".appsettings is missing, and its copy is damaged")));
}

TEST(AppSettings, ASaveCutOffAnywhereFailsAndLosesOnlyThatChange) {
    AppSettings::Current().SetValue("visits", 1);
    AppSettings::Current().SetValue("visits", 2);
    // Length of the file that the save would write; each smaller limit from 0 up breaks the save
    // off at another byte.
    const std::size_t size = Nrbf::Write({{"visits", 2}, {"name", "Pello"s}}).size();
    // Writing past the limit raises SIGXFSZ, which would end the process; ignored, it lets the
    // write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);

    for (rlim_t room = 0; room < size; ++room) {
        BinaryDataStorage store(AppSettings::PersistProvider);
        store.SetValue("name", "Pello");
        // Only the soft limit is lowered. The hard one stays unlimited, as an ordinary process
        // could not raise it again.
        const rlimit fullDisk{room, RLIM_INFINITY}, unlimited{RLIM_INFINITY, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &fullDisk);
        const bool isSaved = store.Save();
        // The limit holds for the whole process, so it is lifted before the checks, which may
        // write output of their own.
        setrlimit(RLIMIT_FSIZE, &unlimited);

        EXPECT_FALSE(isSaved);
        EXPECT_THAT(TakeExceptions(), SizeIs(1));
        EXPECT_EQ(ReadBack(MainFile()), (SettingsDictionary{{"visits", 2}}));
    }
}

/// What a reader of the format written apart from ours makes of a file, one entry a line.
std::vector<std::string> DumpedByAnotherReader(const std::string& path) {
    const std::string command = fmt::format(
        "python3 -B {}/tests/framework/settings/nrbf_dump.py '{}'", SourceFolder(), path);
    // Closes the pipe should an exception leave this function early; on the normal path release()
    // hands it over, so that pclose runs once and its exit status can be checked.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::vector<std::string> lines;
    char line[4096];
    while (pipe && std::fgets(line, sizeof line, pipe.get())) {
        lines.emplace_back(line, std::strcspn(line, "\n"));
    }
    EXPECT_EQ(pclose(pipe.release()), 0) << command;
    return lines;
}

TEST(AppSettings, AnotherReaderOfTheFormatReadsWhatWeWrite) {
    EXPECT_THAT(DumpedByAnotherReader(Sample("mixed")), Contains("same\tString\t\"佩洛\""));

    IAppSettingsProvider& settings = AppSettings::Current();
    settings.SetValue("music", true);
    settings.SetValue("visits", -42);
    settings.SetValue("volume", 0.75f);
    settings.SetValue("名字", "佩洛");
    settings.SetValue("again", "佩洛");
    settings.SetValue("long", std::string(300, 'a'));
    settings.SetValue("stamp", std::int64_t{-1} << 40);
    settings.SetValue("ratio", 0.1);
    settings.SetValue("none", std::optional<std::string>());
    // Must stay the last change: the copy is one save behind, so it holds the nine entries before
    // this one and the main file all ten.
    settings.SetValue("list", std::vector{1, 2});

    EXPECT_EQ(DumpedByAnotherReader(BackUp()),
              (std::vector<std::string>{
                  "music\tBoolean\ttrue", "visits\tInt32\t-42", "volume\tSingle\t0.75",
                  "名字\tString\t\"佩洛\"", "again\tString\t\"佩洛\"",
                  "long\tString\t\"" + std::string(300, 'a') + "\"", "stamp\tInt64\t-1099511627776",
                  "ratio\tDouble\t0.1", "none\tNull\tnull"}));
    EXPECT_THAT(DumpedByAnotherReader(MainFile()),
                ElementsAre(_, _, _, _, _, _, _, _, _,
                            "list\tZandrel.Orvo.JsonSetting\t{\"json\": \"[1,2]\"}"));
    for (const char* key :
         {"music", "visits", "volume", "名字", "again", "long", "stamp", "ratio", "none", "list"}) {
        settings.DeleteKey(key);
    }
    EXPECT_THAT(DumpedByAnotherReader(MainFile()), IsEmpty());
}

/// Two places, of which the first holds nothing and takes nothing.
struct TwoPlaces : AppSettingsPersistantProvider {
    static void Describe(Engine::TypeBuilder<TwoPlaces>& type) {
        type.Base<AppSettingsPersistantProvider>();
    }
    std::vector<std::string> FilePaths() const override {
        // /dev/null is no directory, so nothing below it can be opened or created.
        return {"/dev/null/settings", TempFolder() + "/second"};
    }
};

TEST(AppSettings, TheFacadeChoosesTheStoreAndWhereItIsKept) {
    const auto api = ReflectionExtensions::Reflection(Engine::TypeOf<AppSettingsUniApi>());
    const Engine::Type* intType = &Engine::TypeOf<int>();
    api.Invoke("ChangeProvider", {intType});
    // A wrong store type comes to light only when Current() needs it; a wrong place, below, is
    // reported at once and leaves TwoPlaces in force.
    EXPECT_THROW(AppSettings::Current(), Engine::InvalidCastError);
    api.Invoke("ChangeProvider", {&Engine::TypeOf<JsonDataStorage>()});

    api.Invoke("ChangePersistantProvider", {&Engine::TypeOf<TwoPlaces>()});
    api.Invoke("ChangePersistantProvider", {intType});
    EXPECT_THAT(Traced(Engine::TraceKind::Error),
                ElementsAre("providerType不是有效的AppSettingsPersistantProvider"));

    api.Invoke("Set", {intType, "a", 4});
    // The failure of the first path is reported, and the value still goes to the second.
    EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("/dev/null/settings")));
    EXPECT_EQ(ZanFileUtil::ReadAllText(TempFolder() + "/second"), R"({"a":4})");
    EXPECT_EQ(api.Invoke<int>("GetInt", {"a"}), 4);
    EXPECT_EQ(api.Invoke<int>("GetInt", {"b", 8}), 8);
    EXPECT_EQ(api.Invoke<int>("Get", {intType, "a"}), 4);
}

TEST(AppSettings, AStoreThatCannotBeSerializedTouchesNoFile) {
    struct Unwritable : BinaryDataStorage {
        std::optional<Bytes> Serialize() const override { return std::nullopt; }
    };
    EXPECT_FALSE(Unwritable().Save(*AppSettings::PersistProvider));
    EXPECT_FALSE(ZanFileUtil::IsFileExists(MainFile()));
}

TEST(JsonDataStorage, ReadsBackAtOnceAndLoadsAgain) {
    // Valid JSON, but an array and no object, so loading turns to the copy. There the text "1" is
    // converted when an int is asked for.
    ZanFileUtil::WriteAllText(MainFile(), "[1]");
    ZanFileUtil::WriteAllText(BackUp(), R"({"a":"1"})");
    JsonDataStorage store(AppSettings::PersistProvider);
    EXPECT_EQ(store.GetInt("a"), 1);

    store.SetValue("list", std::vector{3, 4});
    EXPECT_THAT(store.GetObject<std::vector<int>>("list"), ElementsAre(3, 4));
    // Loading again drops the list, which was never saved.
    EXPECT_TRUE(store.Load());
    EXPECT_FALSE(store.HasKey("list"));
}

TEST(EnginePrefsDataStorage, KeepsFourKindsInThePreferenceStore) {
    AppSettings::DefaultAppSettingsProviderType = &Engine::TypeOf<EnginePrefsDataStorage>();
    IAppSettingsProvider& settings = AppSettings::Current();
    settings.SetValue("on", true);
    settings.SetValue("volume", 0.5f);
    EXPECT_THROW(settings.SetValue("list", std::vector{1}), Engine::NotSupportedError);

    Engine::Preferences::Reload();
    EXPECT_EQ(Engine::Preferences::GetString("on"), "True");
    EXPECT_TRUE(settings.GetBool("on"));
    EXPECT_EQ(settings.GetFloat("volume"), 0.5f);
    // The refused list left no key behind, so the default comes back.
    EXPECT_TRUE(settings.GetBool("list", true));
    EXPECT_FALSE(ZanFileUtil::IsFileExists(MainFile()));
}

} // namespace
} // namespace Zandrel::Orvo
