/// Hands analytics to the host. Nothing is sent off Android, and no failure reaches the caller.
#pragma once

#include "engine/reflect/type.h"
#include "framework/json/zan_json_object.h"

namespace Zandrel::Product {

enum class BonusSource {
    玩家赠送 = 1,
    Source2,
    Source3,
    Source4,
    Source5,
    Source6,
    Source7,
    Source8,
    Source9,
    Source10
};

/// With `toHash`, an event's name is sent as its MD5 digest.
class Analytics {
public:
    enum class PaySource {
        AppStore = 1,
        支付宝,
        网银,
        财付通,
        移动,
        联通,
        电信,
        Paypal,
        Source9,
        Source10,
        Source11,
        Source12,
        Source13,
        Source14,
        Source15,
        Source16,
        Source17,
        Source18,
        Source19,
        Source20
    };

    /// A `T` and nothing else: a string literal must not pass for a flag, nor a flag for a number.
    template <class T>
    struct Exactly {
        Exactly(std::same_as<T> auto value) : value(value) {}
        operator T() const { return value; }

        T value;
    };

    using Flag = Exactly<bool>;
    using Text = const std::string&;
    using Attributes = Orvo::OrderedMap<std::string, std::string>;

    static void Event(Text eventName, Flag toHash = false, Flag isZephro = false);
    static void Event(Text eventName, Text label, Flag toHash = false, Flag isZephro = false);
    static void Event(Text eventName, Text key, Text value, Flag toHash = false,
                      Flag isZephro = false);
    /// One event for each pair.
    static void Event(Text eventName, const Attributes& attributes, Flag toHash = false,
                      Flag isZephro = false);
    static void Event(Text eventName, const Attributes& attributes, Exactly<int> count,
                      Flag toHash = false);
    /// The one operation whose failure does reach the caller.
    static void EventWithDic(Text eventName, const Orvo::JsonRecord& attributes);

    static void EventBegin(Text eventName, Flag toHash = false, Text key = "null",
                           Text value = "null");
    static void EventBegin(Text eventName, Text label, Flag toHash = false);
    static void EventEnd(Text eventName, Flag toHash = false, Text key = "null",
                         Text value = "null");
    static void EventEnd(Text eventName, Text label, Flag toHash = false);
    static void EventDuration(Text eventName, Text label, int milliseconds, Flag toHash = false);
    static void EventDuration(Text eventName, int milliseconds, Flag toHash = false);
    static void PageBegin(Text pageName);
    static void PageEnd(Text pageName);

    // The maker's own event service.
    static void onEvent4Zephro(Text str1);
    static void onEvent4Zephro(Text str1, Text str2);
    static void onEvent4Zephro(Text str1, Text str2, Text str3);
    static void onEvent4Zephro(Text str1, Text str2, Text str3, Text str4);
    static void StartTrackMap(Text str1, Text dictkey, Text dictvalue);
    static void StartTrackMap(Text str1, Text str2, Text dictkey, Text dictvalue);
    static void StartTrack(Text str1, Text str2);
    static void StartTrack(Text str1, Text str2, Text str3);
    static void StartEvent(Text str1);
    static void StartEvent(Text str1, Text str2);
    static void StartEvent(Text str1, Text str2, Text str3);
    static void EndEvent(Text str1);

    /// A page view. The last one without an element is sent again after a pause.
    static void ActivateView(Text sceneName, Text elementName = "");
    static void ReSubmitActivateView();

    // The figures of a game's economy.
    static void Pay(float cash, PaySource source, float coin);
    static void Pay(float cash, int source, float coin);
    static void Buy(Text item, int amount, double price);
    static void Use(Text item, int amount, double price);
    static void StartLevel(Text level);
    static void FinishLevel(Text level);
    static void FailLevel(Text level);
    static void SetUserLevel(int level);
    static void Bonus(double coin, BonusSource source);
    static void Bonus(Text item, int amount, double price, BonusSource source);

    static std::string GetAgeString6();
    /// Writes only in the editor.
    static void Log(Text text);

private:
    static inline std::string lastViewName;
};

void Describe(Engine::TypeBuilder<Analytics::PaySource>& type);

} // namespace Zandrel::Product
