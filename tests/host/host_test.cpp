/*
 * Checks how the product's facades behave when the desktop host answers them: method calls, files,
 * the key chain, the microphone list, the parents' gate, quitting, sharing and rewards. The
 * fixture installs the host before each test, and tests that need the screens call StartUp
 * afterwards. Many tests damage or remove files in the host's folders and then go through the
 * public facade, so they see both what is returned and what is left on disk. Error texts are
 * counted too, since one fault is to be reported once and not on each read.
 */
#include "engine/assets/package.h"
#include "engine/audio/microphone.h"
#include "engine/core/files.h"
#include "engine/platform/application.h"
#include "engine/render/frame.h"
#include "engine/ui/text.h"
#include "host/host.h"
#include "host/protocol.h"
#include "product/account/parents.h"
#include "product/adverts/reward_video.h"
#include "product/bridge/native_entry.h"
#include "product/bridge/open_protocol.h"
#include "product/bridge/quib_android.h"
#include "product/device.h"
#include "product/services/social.h"

#include <filesystem>

namespace {

using namespace Engine;
using namespace Testing;
using namespace Zandrel::Product;
using namespace testing;

struct DesktopHost : Test {
    DesktopHost() { Host::Install(); }

    static std::string TextOn(const std::string& path) {
        return SceneObject::Find(path)->GetComponent<Text>()->text;
    }
};

// Reads the facades' source text, takes each quoted method name that follows one of the call
// forms, and calls it on the host without arguments. A known method either runs or complains about
// its arguments; other errors, as for an unknown name, fail the test.
TEST_F(DesktopHost, AnswersEveryMethodThatTheFacadesName) {
    const JavaClass hostClass("com.zandrel.zanmodule.system.jni.PlatformSystem");
    int methods = 0;
    for (const char* file :
         {"bridge/quib_android.cpp", "analytics/analytics.cpp", "startup/welcome.cpp"}) {
        const std::string code =
            ReadFile(fmt::format("{}/src/product/{}", SourceFolder(), file)).value();
        for (const std::string_view call :
             {"CallStatic(\"", ">(\"", "CallAndCatch(\"", "Send(\"", "ToZephro(\""}) {
            for (std::size_t at = 0; (at = code.find(call, at)) != code.npos; ++methods) {
                // Steps past the call form to the first letter of the name, which runs up to the
                // next quotation mark. It also moves the search on, so the same call is not found
                // again.
                at += call.size();
                try {
                    hostClass.CallStatic(code.substr(at, code.find('"', at) - at));
                } catch (const JavaError& error) {
                    EXPECT_THAT(error.what(), HasSubstr("arguments"));
                }
            }
        }
    }
    // Guards the scan itself: if the call forms were renamed it would find nothing and still pass.
    EXPECT_GT(methods, 100);
}

TEST_F(DesktopHost, KeepsFileNamesInsideItsFolder) {
    const std::string outside = Application::Facts().dataFolder + "/private";
    WriteFileAtomically(outside, "mine");
    // Three ways out of the folder: a step up, a step up hidden behind a subfolder, and an
    // absolute path. Reading finds nothing, writing throws, and the file outside keeps its text.
    for (const std::string& name :
         {std::string("../private"), std::string("a/../../private"), outside}) {
        EXPECT_FALSE(QuibAndroid::IsExistInFilesDir(name));
        EXPECT_THAT(*QuibAndroid::ReadFromFilesDir(name), IsEmpty());
        EXPECT_THROW(QuibAndroid::WriteToFilesDir(name, {1}), JavaError);
    }
    EXPECT_EQ(ReadFile(outside), "mine");
}

// As the desktop reads the game's configuration, which the game plays on without.
TEST_F(DesktopHost, ReadsADamagedFileOfThePackageAsNothingAndSaysSoOnce) {
    const std::string folder = Application::Facts().dataFolder + "/package";
    WriteFileAtomically(folder + "/orvo.cfg", "a=2");
    // The listing describes a=1 while the file holds a=2. Both are three bytes long, so only the
    // checksum can tell them apart.
    WriteFileAtomically(folder + "/" + std::string(Package::kListing),
                        Package::Listing({{"orvo.cfg", 3, Package::ChecksumOf("a=1")}}));
    Application::Facts().packageFolder = folder;
    // Capturing starts before the package is opened. The whole output is compared after two reads,
    // so a second message would fail the test.
    testing::internal::CaptureStderr();
    Package::Open(folder);
    for (int round = 0; round < 2; ++round)
        EXPECT_THAT(*QuibAndroid::ReadFromAssets("orvo.cfg"), IsEmpty());
    EXPECT_EQ(
        testing::internal::GetCapturedStderr(),
        "pello: cannot read " + folder +
            "/orvo.cfg (damaged); the game plays on without it, but install the game again\n");
}

TEST_F(DesktopHost, KeepsKeyChainTextsAsTextsAndSurvivesDamage) {
    WriteFileAtomically(Application::Facts().configFolder + "/keychain.json", "[");
    EXPECT_EQ(KeyChainPrefs::GetKeyChain("first?"), "");
    // The text false has to come back as a text and not turn into a JSON boolean on the way; the
    // broken file written above counts as empty and does not prevent storing.
    KeyChainPrefs::SetKeyChain("first?", "false");
    EXPECT_EQ(KeyChainPrefs::GetKeyChain("first?"), "false");
    KeyChainPrefs::DeleteKeyChain("first?");
    EXPECT_EQ(KeyChainPrefs::GetKeyChain("first?"), "");
    EXPECT_FALSE(OpenProtocol::Invoke("base/getKeyChain?{"));
    EXPECT_FALSE(OpenProtocol::Invoke("base/noSuchThing"));
}

TEST_F(DesktopHost, ADamagedKeyChainGivesWayToItsLastGoodCopyAndIsNamedOnce) {
    const std::string file = Application::Facts().configFolder + "/keychain.json";
    KeyChainPrefs::SetKeyChain("DRESSCENCEFIRSTINRABBIT", "1");
    // Writing a second time turns the state before it into the copy, so the copy holds the first
    // key but not the name Ada.
    KeyChainPrefs::SetKeyChain("name", "Ada");
    // Twenty characters end inside the first key, which leaves JSON that cannot be read.
    WriteFileAtomically(file, ReadFile(file)->substr(0, 20));
    for (int read = 0; read < 3; ++read) {
        EXPECT_EQ(KeyChainPrefs::GetKeyChain("DRESSCENCEFIRSTINRABBIT"), "1");
    }
    KeyChainPrefs::SetKeyChain("name", "Bea");
    EXPECT_EQ(KeyChainPrefs::GetKeyChain("name"), "Bea");
    // The damaged file must not be saved over the good copy when Bea is stored, so the copy still
    // holds the first key alone.
    EXPECT_EQ(ReadFile(file + ".bak"), "{\n  \"DRESSCENCEFIRSTINRABBIT\": \"1\"\n}");
    EXPECT_THAT(Traced(TraceKind::Error), Contains(HasSubstr("keychain.json is damaged")).Times(1));
}

TEST_F(DesktopHost, AMissingKeyChainIsReadFromItsCopyAndWrittenAgainFromIt) {
    const std::string file = Application::Facts().configFolder + "/keychain.json";
    KeyChainPrefs::SetKeyChain("DRESSCENCEFIRSTINRABBIT", "1");
    KeyChainPrefs::SetKeyChain("name", "Ada");
    std::filesystem::remove(file);
    EXPECT_EQ(KeyChainPrefs::GetKeyChain("DRESSCENCEFIRSTINRABBIT"), "1");
    // Reading alone already writes the file again from the copy.
    EXPECT_EQ(ReadFile(file), "{\n  \"DRESSCENCEFIRSTINRABBIT\": \"1\"\n}");
    for (const char* name : {"Bea", "Cy"}) KeyChainPrefs::SetKeyChain("name", name);
    // The copy stays one write behind: the file has Cy by now, the copy still Bea.
    EXPECT_EQ(ReadFile(file + ".bak"),
              "{\n  \"DRESSCENCEFIRSTINRABBIT\": \"1\",\n  \"name\": \"Bea\"\n}");
    EXPECT_THAT(Traced(TraceKind::Error), Contains(HasSubstr("keychain.json")).Times(1));
    EXPECT_THAT(Traced(TraceKind::Error),
                Contains(EndsWith("keychain.json is missing; reading its last good copy")));
}

TEST_F(DesktopHost, AKeyChainAndItsCopyBothDamagedAreNamedAndCountAsEmpty) {
    const std::string file = Application::Facts().configFolder + "/keychain.json";
    for (const bool isFileThere : {true, false}) {
        SCOPED_TRACE(isFileThere);
        // In the second round this clears away the good file that the first round wrote.
        std::filesystem::remove(file);
        if (isFileThere) WriteFileAtomically(file, R"({"name": "Ada")");
        // This is valid JSON, but its value is a number, and since key chain values are texts the
        // copy counts as damaged.
        WriteFileAtomically(file + ".bak", R"({"name": 1})");
        EXPECT_EQ(KeyChainPrefs::GetKeyChain("name"), "");
        KeyChainPrefs::SetKeyChain("name", "Bea");
        EXPECT_EQ(KeyChainPrefs::GetKeyChain("name"), "Bea");
        // A copy that cannot be used is left as it is, even after a new name has been stored.
        EXPECT_EQ(ReadFile(file + ".bak"), R"({"name": 1})");
    }
    EXPECT_THAT(Traced(TraceKind::Error), Contains(HasSubstr("keychain.json")).Times(2));
    EXPECT_THAT(Traced(TraceKind::Error),
                AllOf(Contains(EndsWith("keychain.json is damaged or unreadable, and has no good "
                                        "copy")),
                      Contains(EndsWith("keychain.json is missing, and its copy is damaged"))));
}

TEST_F(DesktopHost, AKeyChainThatCannotBeWrittenSaysSoAndAnswersAsAFailure) {
    const std::string file = Application::Facts().configFolder + "/keychain.json";
    // A folder in the file's place makes both reading and writing fail, whatever the rights of the
    // user who runs the tests.
    std::filesystem::create_directories(file);
    EXPECT_THAT(Host::AnswerProtocol(R"(zandrel://base/setKeyChain?{"key": "a", "value": "1"})"),
                AllOf(HasSubstr(R"("Status":0)"), HasSubstr("not stored")));
    KeyChainPrefs::SetKeyChain("DRESSCENCEFIRSTINRABBIT", "1");
    EXPECT_FALSE(OpenProtocol::Invoke("base/deleteKeyChain", KeyArgs{"a"}));
    EXPECT_EQ(KeyChainPrefs::GetKeyChain("DRESSCENCEFIRSTINRABBIT"), "1"); // Kept in memory.
    // Three writes were tried, two sets and one delete, and each reports its failure; the
    // unreadable file is named only once.
    EXPECT_THAT(Traced(TraceKind::Error),
                AllOf(Contains(HasSubstr("cannot write " + file)).Times(3),
                      Contains(HasSubstr("keychain.json is damaged or unreadable")).Times(1)));
}

TEST_F(DesktopHost, TheSettingsScreenLooksForAMicrophoneAgain) {
    // SDL's file sound card hears its file, and has no microphone while there is none.
    const std::string heard = TempFolder() + "/heard.raw";
    // The variables are set before the input changes to Device, so that SDL picks its disk driver
    // when the sound card is opened.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILEIN", heard.c_str(), 1);
    Microphone::SetInput(Microphone::Input::Device);
    ASSERT_THAT(Microphone::Devices(), IsEmpty());
    NativeEntry::OpenSettings();
    EXPECT_THAT(Microphone::Devices(), IsEmpty());

    ASSERT_TRUE(WriteFileAtomically(heard, std::string(44100, '\0')));
    // The file exists now, and it is opening the settings that makes the new microphone show up in
    // the list.
    NativeEntry::OpenSettings();
    EXPECT_THAT(Microphone::Devices(), SizeIs(1));
    // The variables stay set for the whole process, so the input is taken off the device again.
    Microphone::SetInput(Microphone::Input::Absent);
}

TEST_F(DesktopHost, TheGatePassesOnlyOnTheRightProductAndMayBeReopenedFromItsCallback) {
    StartUp();
    std::string outcomes;
    const Engine::Action passed = Unowned([&] { outcomes += "passed"; });
    // The failure callback shows the gate again while the first one is still answering, so closing
    // the old gate must not take the new one with it.
    ParentVerification::Ins()->Show(passed, Unowned([&] {
                                        outcomes += "failed ";
                                        ParentVerification::Ins()->Show(passed, nullptr);
                                    }));
    // The first round is off by one, the second is right: for 3 × 4 it types 13, then 12. The
    // question is read anew in each round because the gate has been reopened.
    for (const int error : {1, 0}) {
        int left = 0, right = 0;
        ASSERT_EQ(std::sscanf(TextOn("Question").c_str(), "%d × %d", &left, &right), 2);
        for (const char digit : std::to_string(left * right + error))
            TapOn(fmt::format("Key{}", digit));
        RunFrames(3);
    }
    EXPECT_EQ(outcomes, "failed passed");
    EXPECT_FALSE(SceneObject::Find("HostGate"));

    // A gate whose scene has gone hears nothing more, and the next one opens closed.
    ParentVerification::Ins()->Show(passed, nullptr);
    // Destroyed while its gate is still open, so the tap on Close must not reach a callback that
    // belongs to it.
    DestroyNow(ParentVerification::Ins()->Owner());
    TapOn("Close");
    RunFrames(3);
    EXPECT_EQ(outcomes, "failed passed");
    EXPECT_FALSE(ParentVerification::Ins()->IsVerifyShow);
}

TEST_F(DesktopHost, OnADomesticChannelTheBackKeyAsksBeforeQuitting) {
    // Set before StartUp, so the channel is already known when the game starts.
    Host::TheProfile().metaData["UMENG_CHANNEL"] = "A001";
    StartUp();
    const Pixel before = CaptureScreen().At(360, 780);
    PressBack();
    // The second press must not stack another alert on the first: a single Cancel has to leave
    // none behind.
    PressBack();
    EXPECT_NE(CaptureScreen().At(360, 780), before);
    TapOn("Cancel");
    EXPECT_FALSE(SceneObject::Find("HostAlert") || Application::IsQuitting());
    PressBack();
    TapOn("Ok");
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(DesktopHost, SharingAndRewardsAreRefusedInALaterFrame) {
    StartUp();
    // Starts out empty, so that not yet answered can be told from refused, which is false.
    std::optional<bool> isRewarded;
    // A refused first video asks again, and that second wish is kept for its own answer.
    PluginRewardVideo::ShowVideoAD("", Unowned([&](bool) {
                                       PluginRewardVideo::ShowVideoAD(
                                           "", Unowned([&](bool reward) { isRewarded = reward; }),
                                           {}, false, false);
                                   }),
                                   {}, false, false);
    Social::DirectShare(Social::Platform::QQ, "text", "", "", "");
    // The calls above have returned and nothing has been answered yet; callers can count on their
    // callback not running inside the call.
    EXPECT_FALSE(isRewarded.has_value());
    // One frame for the first refusal and one for the second, which was asked for from within the
    // first one's callback.
    RunFrames(2);
    EXPECT_EQ(isRewarded, false);
    EXPECT_THAT(TextOn("HostAlert/Panel/Message"), HasSubstr("not available"));
}

} // namespace
