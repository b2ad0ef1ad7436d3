/*
 * Sends analytics events through a recording host and matches the text of each recorded "Event"
 * call against regular expressions, then calls the label helpers directly. The fixture sets
 * languages, network and host before StartUp. The tests change the channel in the host's profile
 * and the system language afterwards, so an expected text belongs to the values set just before
 * it.
 */
#include "engine/platform/application.h"
#include "host/host.h"
#include "product/adverts/advert_data.h"
#include "product/device.h"
#include "product/superapp/umeng_event_storage.h"
#include "product/superapp/umeng_string_helper.h"

namespace {

using namespace Engine;
using namespace Testing;
using namespace Zandrel::Product;
using namespace testing;
using Events = UmengEventStorage;
using Labels = UmengStringHelper;

struct StoredEvents : Test {
    StoredEvents() {
        // Everything up to StartUp is in place before it runs, so whatever it reads is already the
        // test's own.
        Configure("supported_languages = en,de,th");
        Application::Facts().reachability = Reachability::LocalNetwork;
        Host::Install();
        StartUp();
    }

    static void UseChannel(const char* name) {
        Host::TheProfile().metaData["UMENG_CHANNEL"] = name;
    }
};

TEST_F(StoredEvents, FollowTheChannelAndTheAdvert) {
    // Static, so the lambdas below can use it without a capture. A capturing lambda would not
    // convert to the plain function pointer in send.
    static const QuibAdvertismentData kAdvert{
        .adType = "selfad", .appKey = "key", .mediaAge = "3", .mediaType = "3", .adId = "id"};
    static const QuibAdvertismentData kDefault{.adType = "default", .appKey = "key"};
    // Each pattern stands for one expected call, in order, and an empty list means that nothing
    // may be sent. The same sender can differ by channel: the button exposure makes two calls on
    // A005 and one on A001.
    const struct {
        const char* channel;
        void (*send)();
        std::vector<std::string> patterns;
    } cases[] = {
        {"A002",
         Events::KavoCarClickTimesEvent,
         {"recordEvent.*01C1F9B0", "UMeng.*29dac04d.*WIFI", "UMeng.*5F6B5980.*WIFI"}},
        {"A005", Events::KavoCarButtonExposureEvent, {"Map.*4BDCE4D7.*WIFI.*英语", "3EC1FFBB"}},
        {"A001", Events::KavoCarButtonExposureEvent, {"e0abaadd"}},
        {"A005", [] { Events::CopyRightEvent("s"); }, {"a82e387f.*WIFI.*英语", "EE221054.*竖屏"}},
        {"A001", [] { Events::CopyRightEvent("why"); }, {"1EA67A5C.*非跳转渠道_WIFI.*why"}},
        {"A002",
         [] { Events::Console_LeftExposureUmeng(kAdvert); },
         {"17F77EC9.*2-3岁.*id", "86CC48DC.*2-3岁.*id"}},
        {"A005",
         [] { Events::Console_LeftExposureUmeng(kDefault); },
         {"4918CE27.*繁体_英语_日语_法语.*英语_key", "86CC48DC.*默认图.*key"}},
        {"A001", [] { Events::LeftLogoClickEventUmeng(kDefault); }, {"FC59E2F6.*默认图.*key"}},
        {"A001", [] { Events::Console_Left_UninstallApk_Exposure(kAdvert, "s"); }, {}},
        {"A030", [] { Events::DoctorHatClick("next"); }, {"6CE894F5.*next"}},
        {"A029", [] { Events::NextLearnTarget_Click("next"); }, {"9967f979.*WIFI.*next"}},
    };
    for (const auto& each : cases) {
        UseChannel(each.channel);
        // The record grows over all the cases, so only the calls from this index on belong to the
        // current one.
        const std::size_t before = HostCalls("Event").size();
        each.send();
        const auto calls = HostCalls("Event");
        std::vector<Matcher<std::string>> expected;
        for (const std::string& pattern : each.patterns) expected.push_back(ContainsRegex(pattern));
        // Count and order must both match, so a surplus call fails the case just as a missing one
        // does.
        EXPECT_THAT(std::vector(calls.begin() + before, calls.end()), ElementsAreArray(expected));
    }
}

TEST_F(StoredEvents, LabelsFallBackOnWhatTheyWereGiven) {
    EXPECT_EQ(Labels::GetAdAgeString("7"), "5+岁");
    // An age without a label of its own is echoed in the text rather than dropped.
    EXPECT_EQ(Labels::GetAdAgeString("8"), "年龄参数为:8");
    // A blank and an empty age differ: the blank one reads as not set, the empty one stays empty.
    EXPECT_EQ(Labels::GetYearsOld(" "), "未设置");
    EXPECT_EQ(Labels::GetYearsOld(""), "");
    // The sum is empty only if both labels are, so one check covers both values.
    EXPECT_EQ(Labels::OpenType(6) + Labels::OpenType(-1), "");
    Application::Facts().systemLanguage = "th";
    EXPECT_EQ(Labels::GetLanguageGroup(), "泰语_简体");
    Application::Facts().systemLanguage = "de";
    EXPECT_EQ(Labels::LanguageSwitch(), "德语");
    // The same code "de" has a name in LanguageSwitch but none among the groups, where it comes
    // back inside a message.
    EXPECT_EQ(Labels::GetLanguageGroup(), "语言缩写为de未转换为中文");

    UseChannel("A001");
    const QuibAdvertismentData paid{.adType = "ad", .mediaType = "2"};
    EXPECT_EQ(Labels::Get_Left_kidsDeafultYearsAD(&paid), "ad");
    EXPECT_EQ(Labels::GetTurnDataKidsInternetAge(&paid), "通龄");
    EXPECT_EQ(Labels::GetTurnDataKidsInternetAge(nullptr), "默认图");
    // With no advert the age comes from the string, where the call above had only the default
    // label to give.
    EXPECT_EQ(Labels::GetByString_TurnDataKidsInternetAge(nullptr, "2"), "1-2岁");
}

} // namespace
