/*
 * Checks what the game learns from its device: tablet shape, channel, language, manifest metadata
 * and Android permissions. The tests set the facts in Application::Facts and the screen size, and
 * let FakeJavaBridge play the Java side, which answers calls and records them. Since the code
 * under test reads that shared state, each case sets its facts before it asks.
 */
#include "framework/platform/activity.h"
#include "framework/platform/basic_entry.h"
#include "framework/platform/localizer.h"
#include "support/fake_java_bridge.h"
#include "support/world.h"

namespace Zandrel::Orvo {
namespace {

using namespace Engine;
using namespace Internal;
using namespace Testing;
using Application::Facts;
using testing::ElementsAre;
using testing::SizeIs;

TEST(BasicEntry, TabletShapeIsARatioBelowOneAndAHalf) {
    // The longer side is divided by the shorter, so turning the device changes nothing: 2048 by
    // 1536 gives 1.33 either way. 1500 by 1000 is exactly 1.5 and no longer counts as a tablet.
    for (const auto& [width, height, isPad] : {std::tuple{2048, 1536, true},
                                               {1536, 2048, true},
                                               {1080, 1920, false},
                                               {1500, 1000, false}}) {
        Screen::SetSize(width, height);
        EXPECT_EQ(BasicEntry::IsPadSize(), isPad) << width;
    }
}

TEST(BasicEntry, ChannelAndLanguageDecideTheKindOfBuild) {
    struct Case {
        Platform platform;
        const char *channel, *language;
        bool international, chineseInternational, chineseOnly;
    };
    FakeJavaBridge host;
    // The channel may be written in lower case or as a bare number. A004 counts as Chinese
    // international with en but not with zh_CN. A000 means simplified Chinese only on Android,
    // while the same channel on iOS is international.
    for (const Case& c : {Case{Platform::Android, "a005", "zh_CN", true, false, false},
                          {Platform::Android, "7", "en", true, false, false},
                          {Platform::Android, "A004", "en", false, true, false},
                          {Platform::Android, "A004", "zh_CN", false, false, false},
                          {Platform::Android, "A000", "en", false, false, true},
                          {Platform::IOS, "A000", "en", true, false, false}}) {
        SCOPED_TRACE(std::string(c.channel) + c.language);
        Facts().platform = c.platform;
        Facts().systemLanguage = c.language;
        host.metaData["UMENG_CHANNEL"] = c.channel;
        EXPECT_EQ(BasicEntryInternalExt::IsChannelInternational(), c.international);
        EXPECT_EQ(BasicEntryInternalExt::IsChineseInternational(), c.chineseInternational);
        EXPECT_EQ(BasicEntryInternalExt::IsSimplifiedChineseOnly(), c.chineseOnly);
    }
    EXPECT_EQ(BasicEntryInternalExt::ChannelString(), "A000");
    // Equals compares by case, although the metadata value a005 was accepted above.
    EXPECT_FALSE(QuibChannelHelper::Equals(QuibChannel::A005, "a005"));
    host.metaData.clear();
    // Without the metadata entry there is no channel to fall back on, so the call throws.
    EXPECT_THROW(BasicEntryInternalExt::Channel(), ArgumentError);
}

TEST(ApplicationMetaData, MissingKeyGivesTheDefaultAndAFailureTheEmptyValue) {
    FakeJavaBridge host;
    EXPECT_EQ(ApplicationMetaData::GetInt("ABSENT", 4), 4);
    // This key exists but does not hold an integer. The result is then 0 and not the default 4,
    // and the exception is reported, not thrown.
    EXPECT_EQ(ApplicationMetaData::GetInt("UMENG_CHANNEL", 4), 0);
    EXPECT_THAT(TakeExceptions(), SizeIs(1));
}

TEST(Activity, AsksOnlyForPermissionsThatItLacks) {
    FakeJavaBridge host;
    // Android answers 0 for a granted permission and -1 for a denied one, so here mic is the one
    // that is lacking.
    host.On("checkSelfPermission",
            [](const JavaArgs& args) { return args.at(0) == "mic" ? -1 : 0; });
    Activity::RequestPermission("camera", 1);
    Activity::RequestPermissions({"camera", "mic"}, 2);
    const auto requests = host.CallsTo("requestPermissions");
    // The camera request makes no call at all, and the second one is cut down to mic and keeps its
    // request code 2.
    ASSERT_THAT(requests, SizeIs(1));
    EXPECT_EQ(requests[0].args, (JavaArgs{std::vector<std::string>{"mic"}, 2}));
}

TEST(Activity, OldAndroidGrantsWithoutAsking) {
    FakeJavaBridge host;
    // Level 22 is the last before Android asked for permissions at run time. The trace therefore
    // holds the two calls of StartActivity and nothing for mic.
    host.Answer("SDK_INT", 22);
    Activity::RequestPermission("mic", 1);
    Activity::StartActivity("settings");
    EXPECT_THAT(host.Trace(),
                ElementsAre(R"(<init>("settings"))", "startActivity(android.content.Intent)"));
}

TEST(Activity, EditorHasNone) {
    FakeJavaBridge host;
    Facts().platform = Platform::Editor;
    // The action must not run without an activity, and the call returns quietly. BackPressed
    // throws in the same situation, while StartActivity reports its exception and returns.
    Activity::RunOnUiThread([] { FAIL(); });
    EXPECT_THROW(Activity::BackPressed(), JavaError);
    Activity::StartActivity("settings");
    EXPECT_THAT(TakeExceptions(), SizeIs(1));
    EXPECT_THROW(BasicEntryInternalExt::Channel(), ArgumentError);
    EXPECT_THAT(TakeExceptions(), SizeIs(2));
}

TEST(DefaultLocalization, NamesTheDevicesLanguage) {
    // These are the game's own codes and not the ISO ones: de gives ge and id gives in. Chinese
    // depends on region or script, so zh_CN is zh, zh_TW and zh_Hant are zht, and a bare zh is ch.
    // An unknown or empty locale gives un.
    for (const auto& [locale, code] : std::map<std::string, std::string>{{"zh_CN", "zh"},
                                                                         {"zh_TW", "zht"},
                                                                         {"zh_Hant", "zht"},
                                                                         {"zh", "ch"},
                                                                         {"pt_BR", "pt"},
                                                                         {"es", "es"},
                                                                         {"et_EE", "en"},
                                                                         {"de_DE", "ge"},
                                                                         {"id", "in"},
                                                                         {"ja", "ja"},
                                                                         {"xx", "un"},
                                                                         {"", "un"}}) {
        Facts().systemLanguage = locale;
        EXPECT_EQ(Localizer::Current()->GetLanguageString(), code) << locale;
    }
    EXPECT_THROW(Localizer::SetLocalier(nullptr), ArgumentError);
}

TEST(DefaultLocalization, SupportsTheConfiguredLanguages) {
    FakeJavaBridge host;
    // Blanks around a code are trimmed, and the empty piece between the two commas is dropped, so
    // the empty code stays unsupported. Codes are compared whole and by case, which keeps zht and
    // EN out.
    const std::string config = "[app]\nsupported_languages = en, zh ,,ar\n";
    host.Answer("readFromAssets", JavaBytes(config.begin(), config.end()));
    DefaultLocalization localization;
    for (const auto code : {"en", "zh", "ar"}) EXPECT_TRUE(localization.IsLanguageSupported(code));
    for (const auto code : {"zht", "EN", ""}) EXPECT_FALSE(localization.IsLanguageSupported(code));
}

} // namespace
} // namespace Zandrel::Orvo
