/*
 * Turns the game's analytics calls into static calls on the Android bridge. Most methods prepare
 * their arguments and a readable line, then hand both to one helper, which makes the call and
 * writes the line in the editor. The overloads mainly differ in how they fill in or reorder
 * arguments before they reach it. The state kept between calls is the last page view without an
 * element, which can be submitted again.
 */
#include "product/analytics/analytics.h"

#include "engine/core/log.h"
#include "framework/files/zan_file_util.h"
#include "framework/json/zan_json.h"
#include "framework/log/attempt.h"
#include "framework/platform/basic_entry.h"
#include "product/account/parents.h"
#include "product/bridge/quib_android.h"

namespace Zandrel::Product {

using Engine::JavaArgs;
using Orvo::BasicEntry;
using Name = Analytics::Text;

namespace {

void Send(const std::string& method, const JavaArgs& args, const std::string& editorLine) {
    // Call and line share one attempt, so when the call throws, the line is not written: a line in
    // the editor's log means that the call returned.
    Attempt([&] {
        QuibAndroid::CallStatic(method, args);
        Analytics::Log(editorLine);
    });
}

void SendToZephro(const std::string& method, std::initializer_list<std::string> texts) {
    // The host receives the texts as separate arguments in the order given; joining them is for
    // the log alone, where "a" and "b" read Zephro(a:b).
    Send(method, JavaArgs(texts.begin(), texts.end()),
         fmt::format("Zephro({})", fmt::join(texts, ":")));
}

std::string Hashed(Name eventName, bool toHash) {
    // Callers build their editor line from this result, so with hashing on, that line shows the
    // digest too.
    return toHash ? Orvo::ZanFileUtil::GetMD5Hash(eventName) : eventName;
}

/// Escapes no more than JSON demands, so that ordinary text goes out as it is.
std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += static_cast<unsigned char>(c) < ' ' ? fmt::format("\\u{:04x}", int{c})
                                                      : std::string(1, c);
    }
    return quoted + '"';
}

std::string MapOf(Name key, Name value) { return "{" + Quoted(key) + ":" + Quoted(value) + "}"; }

void SendPay(float cash, int source, Name sourceName, float coin) {
    // The host gets the number of the source, after the coins; the name appears in the editor's
    // line alone.
    Send("ugPay", {cash, coin, source},
         fmt::format("充值(ID:{},消费金额:{},虚拟币:{})", sourceName, cash, coin));
}

} // namespace

void Describe(Engine::TypeBuilder<Analytics::PaySource>& type) {
    // The counter runs on through both loops. The eight listed names take 1 to 8, in the order of
    // the enum, and the second loop starts at 9 with "Source9" and ends at 20. A name added to the
    // list shifts what follows, so list and enum must change together.
    int value = 1;
    for (const char* name :
         {"AppStore", "支付宝", "网银", "财付通", "移动", "联通", "电信", "Paypal"}) {
        type.Enumerator(name, Analytics::PaySource(value++));
    }
    for (; value <= static_cast<int>(Analytics::PaySource::Source20); ++value) {
        type.Enumerator(fmt::format("Source{}", value).c_str(), Analytics::PaySource(value));
    }
}

void Analytics::Log(Text text) {
    if (BasicEntry::IsEditor()) Engine::Log::Info(text);
}

void Analytics::Event(Text eventName, Flag toHash, Flag /*isZephro*/) {
    const std::string name = Hashed(eventName, toHash);
    Send("sendEventUMeng", {name}, name);
}

void Analytics::Event(Text eventName, Text label, Flag toHash, Flag isZephro) {
    // Written before hashing, so this line keeps the readable name even when the digest is what
    // gets sent.
    Engine::Log::Info(eventName + " " + label);
    const std::string name = Hashed(eventName, toHash);
    Send("sendEventUMeng", {name, label, isZephro.value}, name + ":" + label);
}

void Analytics::Event(Text eventName, Text key, Text value, Flag toHash, Flag isZephro) {
    const std::string name = Hashed(eventName, toHash);
    Send("sendEventWithMap", {name, key, value, isZephro.value}, name + ":" + key + ":" + value);
}

void Analytics::Event(Text eventName, const Attributes& attributes, Flag toHash, Flag isZephro) {
    if (!BasicEntry::IsAndroidPlatform()) return;
    const std::string name = Hashed(eventName, toHash);
    // The name is already hashed here, so false is passed on; true would send the digest of a
    // digest. Two pairs make two events under the same name, and an empty map sends nothing.
    for (const auto& [key, value] : attributes) Event(name, key, value, false, isZephro);
}

void Analytics::Event(Text eventName, const Attributes& attributes, Exactly<int> count,
                      Flag toHash) {
    // This attempt covers the building of the Java map, which happens before Send and its own
    // attempt. The type of the third argument selects this overload: 3 is a count and sends one
    // event with the whole map, while true is a flag and sends one event for each pair.
    Attempt([&] {
        const std::string name = Hashed(eventName, toHash);
        Engine::JavaObject map;
        // Off Android the map stays empty and the puts below are skipped, but the line for the
        // editor is still built.
        if (BasicEntry::IsAndroidPlatform()) map = Engine::JavaClass("java.util.HashMap").New();
        std::string line = fmt::format("{}:{}\t\n", name, count.value);
        for (const auto& [key, text] : attributes) {
            if (map) map.Call("put", {key, text});
            line += fmt::format("\t{}:{}:{}\t\n", name, key, text);
        }
        Send("sendEventUMeng", {name, map, count.value}, line);
    });
}

void Analytics::EventWithDic(Text eventName, const Orvo::JsonRecord& attributes) {
    // Goes round Send, and so round its attempt. The name is sent as given, without hashing, and
    // the attributes travel as one JSON text.
    QuibAndroid::CallStatic("sendEventUMengWithJson",
                            {eventName, Orvo::ZanJson::Serialize(attributes)});
}

void Analytics::EventBegin(Text eventName, Flag toHash, Text key, Text value) {
    const std::string name = Hashed(eventName, toHash);
    Send("onEventBegin", {name, key, value}, fmt::format("事件开始({}:{}:{})", name, key, value));
}

void Analytics::EventBegin(Text eventName, Text label, Flag toHash) {
    // The label takes the place of the key. The "null" for the value is a four-letter text, not a
    // null reference.
    EventBegin(eventName, toHash, label, "null");
}

void Analytics::EventEnd(Text eventName, Flag toHash, Text key, Text value) {
    const std::string name = Hashed(eventName, toHash);
    Send("onEventEnd", {name, key, value}, fmt::format("事件结束({}:{}:{})", name, key, value));
}

void Analytics::EventEnd(Text eventName, Text label, Flag toHash) {
    EventEnd(eventName, toHash, label, "null");
}

void Analytics::EventDuration(Text eventName, Text label, int milliseconds, Flag toHash) {
    const std::string name = Hashed(eventName, toHash);
    Send("sendDurationUMeng", {name, label, milliseconds},
         fmt::format("事件时长({}:{}:{})", name, label, milliseconds));
}

void Analytics::EventDuration(Text eventName, int milliseconds, Flag toHash) {
    // Here "null" fills the label's place, again as plain text.
    EventDuration(eventName, "null", milliseconds, toHash);
}

void Analytics::PageBegin(Text pageName) { Send("beginPage", {pageName}, "页面开始:" + pageName); }
void Analytics::PageEnd(Text pageName) { Send("endPage", {pageName}, "页面结束:" + pageName); }

void Analytics::onEvent4Zephro(Text str1) { SendToZephro("recordEvent", {str1}); }
void Analytics::onEvent4Zephro(Text str1, Text str2) { SendToZephro("recordEvent", {str1, str2}); }

void Analytics::onEvent4Zephro(Text str1, Text str2, Text str3) {
    SendToZephro("recordEvent", {str1, str2, str3});
}

void Analytics::onEvent4Zephro(Text str1, Text str2, Text str3, Text str4) {
    SendToZephro("recordEvent", {str1, str2, str3, str4});
}

void Analytics::StartTrackMap(Text str1, Text dictkey, Text dictvalue) {
    // The pair is packed into a single JSON object and sent as the last text: key "k" and value
    // "v" arrive as {"k":"v"}.
    SendToZephro("startTrackMap", {str1, MapOf(dictkey, dictvalue)});
}

void Analytics::StartTrackMap(Text str1, Text str2, Text dictkey, Text dictvalue) {
    SendToZephro("startTrackMap", {str1, str2, MapOf(dictkey, dictvalue)});
}

void Analytics::StartTrack(Text str1, Text str2) { SendToZephro("startTrack", {str1, str2}); }

void Analytics::StartTrack(Text str1, Text str2, Text str3) {
    SendToZephro("startTrack", {str1, str2, str3});
}

void Analytics::StartEvent(Text str1) {
    // In the editor this overload stops before the helper, so it writes no line there either; the
    // longer overloads do reach it.
    if (!BasicEntry::IsEditor()) SendToZephro("startEvent", {str1});
}

void Analytics::StartEvent(Text str1, Text str2) { SendToZephro("startEvent", {str1, str2}); }

void Analytics::StartEvent(Text str1, Text str2, Text str3) {
    SendToZephro("startEvent", {str1, str2, str3});
}

void Analytics::EndEvent(Text str1) {
    if (!BasicEntry::IsEditor()) SendToZephro("endEvent", {str1});
}

void Analytics::ActivateView(Text sceneName, Text elementName) {
    if (!BasicEntry::IsAndroidPlatform()) return;
    Engine::Log::Info("页面统计：" + sceneName);
    if (!elementName.empty()) return Send("viewActivating", {sceneName, elementName}, "");
    // A view with an element has returned by now and leaves the remembered scene alone. The name
    // is kept before sending, so a failed call does not lose it. On resubmission sceneName refers
    // to this very field, and assigning a string to itself is harmless.
    lastViewName = sceneName;
    Send("viewActivating", {sceneName}, "");
}

void Analytics::ReSubmitActivateView() {
    // Does nothing until a view without an element has been recorded. Off Android that does not
    // happen, since ActivateView returns before it stores the name.
    if (!lastViewName.empty()) ActivateView(lastViewName);
}

void Analytics::Pay(float cash, PaySource source, float coin) {
    SendPay(cash, static_cast<int>(source), Engine::EnumName(source), coin);
}

void Analytics::Pay(float cash, int source, float coin) {
    SendPay(cash, source, std::to_string(source), coin);
}

void Analytics::Buy(Text item, int amount, double price) {
    // The price is narrowed once, so the host and the log get the same float.
    const auto each = static_cast<float>(price);
    Send("ugBuy", {item, amount, each},
         fmt::format("购买道具(ID:{},数量:{},单价:{})", item, amount, each));
}

void Analytics::Use(Text item, int amount, double price) {
    const auto each = static_cast<float>(price);
    Send("ugUse", {item, amount, each},
         fmt::format("使用道具(ID:{},数量:{},单价:{})", item, amount, each));
}

void Analytics::StartLevel(Text level) { Send("ugStartLevel", {level}, "进入关卡:" + level); }
void Analytics::FinishLevel(Text level) { Send("ugFinishLevel", {level}, "通过关卡:" + level); }
void Analytics::FailLevel(Text level) { Send("ugFailLevel", {level}, "未通过关卡:" + level); }

void Analytics::SetUserLevel(int level) {
    Send("ugSetPlayerLevel", {level}, fmt::format("玩家等级统计:{}", level));
}

void Analytics::Bonus(double coin, BonusSource source) {
    // A float holds whole numbers exactly up to 16777216; a coin count of 16777217 arrives as
    // 16777216.
    const auto count = static_cast<float>(coin);
    const auto reason = static_cast<int>(source);
    Send("ugBonus", {count, reason}, fmt::format("金币来源(来源方式:{},数量:{})", reason, count));
}

void Analytics::Bonus(Text item, int amount, double price, BonusSource source) {
    const auto each = static_cast<float>(price);
    const auto reason = static_cast<int>(source);
    // The same host method as for coins, with four arguments in place of two.
    Send("ugBonus", {item, amount, each, reason},
         fmt::format("道具来源(名称:{},数量:{},单价:{},奖励方式:{}", item, amount, each, reason));
}

std::string Analytics::GetAgeString6() {
    // The age is not asked for until a birthday is known. Ages up to 6 are given as they are, so 6
    // yields "6岁", while 7 and above share "6+岁".
    if (!ParentCenterData::IsBirthdaySet()) return "未设置";
    const int age = ParentCenterData::QuibAge();
    return (age > 6 ? "6+" : std::to_string(age)) + "岁";
}

} // namespace Zandrel::Product
