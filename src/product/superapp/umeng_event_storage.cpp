/*
 * Turns actions in the app, such as a shown logo or a pressed button, into analytics events with
 * fixed ids. The public methods supply the ids and the subject; the helpers above them pick label
 * and value by channel, platform, language and network. Several filters sit inside the helpers, so
 * callers report an action without checking the build first. One action can send several events,
 * because the counts for store channels and the kids' version are added to the general one.
 */
#include "product/superapp/umeng_event_storage.h"

#include "framework/config/orvo_conf_ext_zandrel_entry.h"
#include "framework/platform/basic_entry.h"
#include "product/adverts/advert_data.h"
#include "product/analytics/analytics.h"
#include "product/bridge/open_protocol.h"
#include "product/superapp/umeng_string_helper.h"

namespace Zandrel::Product {

using namespace Orvo;
using Events = UmengEventStorage;
using Labels = UmengStringHelper;

namespace {

using Words = Events::Words;
using Advert = Events::Advert;
using Id = const char*;

// Both the label that is sent and the mark by which `SendKidsVersion` recognises the car button,
// so a new text changes the statistics as well.
constexpr auto kCarButton = "卡沃车按钮";
constexpr auto kOwnMediaOff = "关闭自媒体";

bool IsInternational() { return BasicEntryInternalExt::IsChannelInternational(); }
// iOS is counted by language even in a domestic build.
bool CountsByLanguage() { return IsInternational() || BasicEntry::IsIOSPlatform(); }
bool TurnsToStore() { return Labels::isTurnChannel() && !BasicEntry::IsIOSPlatform(); }
bool IsSimplifiedChinese() { return BasicEntryInternalExt::GetLanguage() == "zh"; }

std::string ChannelAndNetwork() {
    return fmt::format("{}_{}", Labels::isTurnChannel() ? "跳转渠道" : "非跳转渠道",
                       Labels::internetStateValue());
}

// The first match wins: without wifi the answer is "无wifi", even if own media is off too. A given
// `state` comes next, and portrait is the last reason tried. In landscape with none of these the
// label is empty.
std::string CopyRightReason(Words net, Words var, Words state) {
    if (net != Labels::kWifi) return "无wifi";
    if (var == kOwnMediaOff) return "关闭自媒体开关";
    if (!state.empty()) return state;
    return BasicEntry::IsPortrait() ? "竖屏" : "";
}

void SendCarButton(Id international, Id domestic, Id turnChannel) {
    const std::string label = Labels::GetDataKidsOffWifi();
    if (IsInternational()) {
        Analytics::Event(international, label, Labels::LanguageSwitch());
    } else {
        Analytics::Event(domestic, label);
    }
    // Sent in addition to the event above, so on a store channel one press is counted under two
    // ids.
    if (TurnsToStore()) Analytics::Event(turnChannel, Labels::internetStateValue());
}

// Does nothing on Android or outside the kids' version. The car button has no advert behind it and
// is sent without a value; otherwise the advert id is preferred, and the packet name fills in when
// it is empty.
void SendKidsVersion(Id id, Words state, Words advertId, Words packetName) {
    if (BasicEntry::IsAndroidPlatform() || !OrvoConfExtZandrelEntry::IsForKids()) return;
    if (state == kCarButton) return Analytics::Event(id, state);
    Analytics::Event(id, state, advertId.empty() ? packetName : advertId);
}

// The default picture has no audience, so it goes under a fixed label with its app key. Other
// adverts go under their audience with the advert id.
void SendByAudience(Id id, Advert data, bool isDefaultPicture) {
    if (isDefaultPicture) return Analytics::Event(id, Labels::kDefaultPicture, data.AppKey());
    Analytics::Event(id, Labels::AudienceOf(data), data.AdID());
}

// Language and subject are joined into one value, since the label is already taken by the language
// group.
void SendByLanguage(Id id, Words subject) {
    Analytics::Event(id, Labels::GetLanguageGroup(), Labels::LanguageSwitch() + "_" + subject);
}

// Default pictures and adverts are counted under separate ids, the former by app key and the
// latter by advert id.
void SendLogoByLanguage(Advert data, Id advert, Id defaultPicture) {
    if (!CountsByLanguage()) return;
    if (data.AdType() == AdKind::DEFAULTAD) return SendByLanguage(defaultPicture, data.AppKey());
    SendByLanguage(advert, data.AdID());
}

// On iOS the event carries `iosLabel`, and `nextAppId` is not sent. Elsewhere the id depends on
// the channel and `nextAppId` is the label.
void SendDoctorHat(Words nextAppId, Id ios, Words iosLabel, Id turnChannel, Id otherChannel) {
    if (BasicEntry::IsIOSPlatform()) return Analytics::Event(ios, iosLabel);
    Analytics::Event(Labels::isTurnChannel() ? turnChannel : otherChannel, nextAppId);
}

} // namespace

// `var` repeats the network state while own media is on, so it differs from `net` only when own
// media is off. The international channel sends two events and leaves out `state`; the domestic
// one sends a single event with it.
void Events::CopyRightEvent(Words state) {
    const std::string net = Labels::internetStateValue();
    const std::string var = SharedPreferences::GetStartupState() ? net : kOwnMediaOff;
    if (!IsInternational()) return CopyRightAppearReason_Domestic(net, var, state);
    Analytics::Event("a82e387f2bc044278ae68a3550d7d01a", net, Labels::LanguageSwitch());
    CopyRightAppearReason_International(net, var);
}

void Events::CopyRightAppearReason_International(Words net, Words var) {
    Analytics::Event("EE221054D67B28E4E81F29FAD8256927", CopyRightReason(net, var, ""));
}

void Events::CopyRightAppearReason_Domestic(Words net, Words var, Words state) {
    Analytics::Event("1EA67A5C5EF170FCD61A836A33586831", ChannelAndNetwork(),
                     CopyRightReason(net, var, state));
}

void Events::KavoCarVerifyPassEvent() {
    Analytics::Event("27e9d8ec9cf5439c99ccfcef51bac872", Labels::GetLocalDataOrKids());
}

// A press is reported in three steps: to Zephro, under the ids for the channel, and in the kids'
// version. An exposure takes just the last two.
void Events::KavoCarClickTimesEvent() {
    Analytics::onEvent4Zephro("01C1F9B0-04AE-CD0F-417B-60312BE46E44");
    SendCarButton("88F8231411FE59877250434F6C0481F4", "29dac04dc1d045e3b9ef0d138a315225",
                  "5F6B598083B675E2ACC80CE96D034A6C");
    SelfChannel_KidsVersion_Click(kCarButton);
}

void Events::KavoCarButtonExposureEvent() {
    SendCarButton("4BDCE4D75920F81BEFAF3A923AEF98BF", "e0abaadd964d439b92ddafe4c4094c66",
                  "3EC1FFBBDB75628D520A4A1CD533BE88");
    SelfChannel_KidsVersion_Exposure(kCarButton);
}

void Events::SelfChannel_KidsVersion_Click(Words state, Words ID, Words packetName) {
    SendKidsVersion("63E096AE4B23BAF5F45454D6AB5651DB", state, ID, packetName);
}

void Events::SelfChannel_KidsVersion_Exposure(Words state, Words ID, Words packetName) {
    SendKidsVersion("20AB4D0B3C519AB9284947CE492A29D0", state, ID, packetName);
}

// Sends nothing unless the language is "zh". A null `MediaAge` marks the default picture.
void Events::LeftLogoClickEventUmeng(Advert data) {
    if (!IsSimplifiedChinese()) return;
    if (TurnsToStore()) SendByAudience("FE7F915E43C14DA25E7ACCE567BFAF71", data, !data.MediaAge());
    SendByAudience("FC59E2F6B9E124734C06347ECA32F87E", data, !data.MediaAge());
}

// A domestic iOS build is counted here too, as `CountsByLanguage` lets it through; a domestic
// Android build sends nothing.
void Events::LeftLogoClickEventUmeng_International(Advert data) {
    SendLogoByLanguage(data, "9ED2CFEF2AED6B6D61E34A6DF0CF08BF",
                       "C6FFD544123A122AC72C608A9744773F");
}

void Events::LeftLogoExposureInternational(Advert data) {
    SendLogoByLanguage(data, "7595403C3E63A62837EE1B814DF3FB87",
                       "496C7851F56DB52FC7FC5FC92A01B2C0");
}

void Events::LeftLogoExposureDomestic(Advert data) {
    // Adverts with a local APK are left to `Console_Left_UninstallApk_Exposure`, which takes only
    // those, so the two do not count the same exposure.
    if (!data.LocalApkPath().empty() || !IsSimplifiedChinese()) return;
    // A null and an empty age both mean the default picture.
    SendByAudience("17F77EC9B8EDFFAD3BE7D799720434F8", data, data.MediaAge().value_or("").empty());
}

// Both exposure methods are called because each filters for itself. They do not exclude each
// other: a domestic iOS build in "zh" showing an advert without a local APK sends both. For the
// store channel it is the advert's type that marks the default picture.
void Events::Console_LeftExposureUmeng(Advert data) {
    LeftLogoExposureInternational(data);
    LeftLogoExposureDomestic(data);
    if (TurnsToStore()) {
        SendByAudience("86CC48DC7E10C39C01A5630FD417A9D5", data,
                       data.AdType() == AdKind::DEFAULTAD);
    }
    SelfChannel_KidsVersion_Exposure("左下角", data.AdID(), data.AppKey());
}

void Events::Console_Left_UninstallApk_Exposure(Advert data, Words state) {
    if (data.LocalApkPath().empty()) return;
    Analytics::Event("9E4E7BDF7811AC6C30F10B7CA7CEAA68", state, data.AppKey());
}

void Events::DoctorHatExposure(Words nextAppId) {
    SendDoctorHat(nextAppId, "4ede4d6222ac43a19f206bdd228603be", Labels::isiOSForKids(),
                  "BBBF8B7580EC9B4C847C7E472AE31AEE", "50862297798EFD69BAD235C707AF06E2");
}

void Events::DoctorHatClick(Words nextAppId) {
    SendDoctorHat(nextAppId, "5414b4434eec4014909d6b0dbc268e31", Labels::isiOSForKids(),
                  "6CE894F5115625166F1931FD1C7E061C", "36D1B8ED670E991CE7DD744391323889");
}

// Unlike the other two doctor hat events, the iOS label here is the turn state and not the kids'
// version.
void Events::DoctorHat_TixiPageExposure(Words nextAppId) {
    SendDoctorHat(nextAppId, "19d36e5604ff4cbb91f93ff618e48417", Labels::TurnToString(),
                  "2331DD33968A1BF48220D6E7F5FB0AC0", "C7017CDAD5778FC371F31EA1D7B6DF3E");
}

// Sends one attribute whose name tells the circumstances and whose value is `nextAppId`. On
// Android the name is the turn state for store channels, on iOS the kids' label for the kids'
// version, and in the remaining cases of both the network state. On another platform the event
// still goes out, with no attributes.
void Events::NextLearnTarget_Click(Words nextAppId) {
    const std::string net = Labels::internetStateValue();
    Analytics::Attributes attributes;
    if (BasicEntry::IsAndroidPlatform()) {
        attributes[Labels::isTurnChannel() ? Labels::TurnToString() : net] = nextAppId;
    } else if (BasicEntry::IsIOSPlatform()) {
        attributes[OrvoConfExtZandrelEntry::IsForKids() ? Labels::isiOSForKids() : net] = nextAppId;
    }
    Analytics::Event("9967f9794aed42a58dd669f9d0f5b84b", attributes);
}

void Events::NextLearnTarget_Install_Btn_Click(Words nextAppId) {
    Analytics::Event("d074a74982354711ba80b70c7b1e1487", nextAppId);
}

void Events::NextLearnTarget_Open_Btn_Click(Words nextAppId) {
    Analytics::Event("758341554e3248ebb0fb6d27cc3757a7", nextAppId);
}

void Events::SendUM4LearnSystemRecomend(Words state) {
    Analytics::Event("5512C49E64752F0BC98DB17C014EB623", ChannelAndNetwork(), state);
}

// The two ids exclude each other here: a build counted by language does not send the general event
// as well.
void Events::StartUpPic_Exposure(Words defaultPicADkey) {
    if (CountsByLanguage()) {
        return SendByLanguage("D041FBF295C4A4453B782039B67B63E7", defaultPicADkey);
    }
    Analytics::Event("488cada247f640ce814cf72f51e115ff", Labels::kDefaultPicture, defaultPicADkey);
}

} // namespace Zandrel::Product
