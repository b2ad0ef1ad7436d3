/*
 * Binds the names the service facade asks for to the framework's services. Each Describe registers
 * functions under a name, and many names carry several overloads that differ in their parameters.
 * Small adapters in front of them fill in defaults, reorder arguments, or pack an output parameter
 * and a success flag into one result. The helpers for rays, JSON and time stamps exist to give
 * those bindings plain signatures.
 */
#include "framework/uni_api/uni_api_targets.h"

#include "framework/calendar/chinese_lunisolar_calendar.h"
#include "framework/calendar/holiday_util.h"
#include "framework/files/path_util.h"
#include "framework/json/zan_json.h"
#include "framework/pointer/raycasting.h"
#include "framework/routines/easy_coroutine.h"
#include "framework/routines/thread_helper.h"
#include "framework/routines/timer_system.h"
#include "framework/time/time_util.h"
#include "framework/util/tuple.h"

namespace Zandrel::Orvo {
namespace {

using Engine::Action;
using Engine::Ref;
using Engine::Value;
using CountAction = TimerSystem::CountAction;
using Hit = Engine::RayHit;
using Util = Engine::TypeBuilder<UtilUniApi>;

// Masks cross the facade as `int`, so the default is held as one too. Mask turns it back into
// unsigned bits without loss: -1 becomes 0xFFFFFFFF, every layer.
constexpr int kDefaultMask = static_cast<int>(RayUtil::kDefaultMask.bits);
constexpr std::size_t kMillisecondDigits = 3;

Engine::LayerMask Mask(int bits) { return {static_cast<std::uint32_t>(bits)}; }

// A missing type is the caller's mistake and throws. JSON that does not parse, or does not
// convert, gives a new value from `type->Create()` instead. `parsed` is tested first, so no
// conversion is tried on a failed parse.
Value FromJsonAs(const Engine::Type* type, const std::string& json) {
    if (!type) throw Engine::ArgumentError("the argument type is missing");
    const ZanJsonObject parsed = ZanJson::Deserialize(json);
    Value converted;
    const bool isConverted = parsed && Engine::Guard([&] { converted = parsed.To(*type); });
    return isConverted ? converted : type->Create();
}

// RayUtil reports the hit through an output parameter; the tuple returns it together with the
// flag. The flag comes first, where IsNearestHit reads it through `A()`.
Tuple<bool, Hit> NearestHit(const RayUtil::Target& target, float maxDistance, int mask) {
    Hit hit;
    const bool found = RayUtil::CastFromMouse(target, hit, maxDistance, Mask(mask));
    return {found, hit};
}

bool IsNearestHit(const RayUtil::Target& target, float maxDistance, int mask) {
    return NearestHit(target, maxDistance, mask).A();
}

Tuple<bool, std::vector<Hit>> AllHits(const RayUtil::Target& target, float maxDistance, int mask) {
    std::vector<Hit> hits;
    const bool found = RayUtil::CastFromMouseAll(target, hits, maxDistance, Mask(mask));
    // The list is moved into the tuple, which spares a copy of the hits.
    return {found, std::move(hits)};
}

bool IsAnyHit(const RayUtil::Target& target, float maxDistance, int mask) {
    return AllHits(target, maxDistance, mask).A();
}

// Registers one name with three parameter lists: target alone, target and reach, then target,
// reach and mask. What is left out becomes an endless reach and the default mask. `Cast` is a
// template argument because the unary plus turns each lambda into a function pointer, which works
// only without captures.
template <class Target, auto Cast>
void AddRayFamily(Util& type, const char* name) {
    type.Method(
        name, +[](Ref<Target> target) { return Cast(target, INFINITY, kDefaultMask); });
    type.Method(
        name, +[](Ref<Target> target, float reach) { return Cast(target, reach, kDefaultMask); });
    type.Method(
        name, +[](Ref<Target> target, float reach, int mask) { return Cast(target, reach, mask); });
}

// Four names with three forms each make twelve methods for one kind of target. The "Detail" names
// return the hits, the others just the flag.
template <class Target>
void AddRayFamilies(Util& type) {
    AddRayFamily<Target, NearestHit>(type, "RayHitByMouseDetail");
    AddRayFamily<Target, IsNearestHit>(type, "RayHitByMouse");
    AddRayFamily<Target, AllHits>(type, "RayHitByMouseDetailAll");
    AddRayFamily<Target, IsAnyHit>(type, "RayHitByMouseAll");
}

DateTime FromSecondsText(const std::string& text) {
    const auto seconds = Text::TryParseInt64(text);
    // Only 0 to 4294967295 passes, so "-1" and "4294967296" are refused. Bad text and numbers out
    // of range end in the same ArgumentError, unlike TimeUtil::TimeStampFromString, which tells
    // them apart.
    if (!seconds || !std::in_range<std::uint32_t>(*seconds)) {
        throw Engine::ArgumentError("无法转换的timestamp");
    }
    return TimeUtil::FromTimeStamp(static_cast<std::uint32_t>(*seconds));
}

DateTime FromMillisecondsText(const std::string& text) {
    // Cutting the last three characters divides by 1000: "1707552300123" becomes "1707552300". The
    // `min` keeps the unsigned subtraction from wrapping on shorter text, which becomes empty.
    return FromSecondsText(text.substr(0, text.size() - std::min(text.size(), kMillisecondDigits)));
}

DateTime FromMilliseconds(std::int64_t milliseconds) {
    // The division drops the part below a second, so 1999 gives 1.
    return TimeUtil::FromTimeStamp(static_cast<std::uint32_t>(milliseconds / 1000));
}

} // namespace

void GlobalModule::Describe(Engine::TypeBuilder<GlobalModule>& type) {
    type.Method("IsInMainThread", &ThreadHelper::IsMainThread);
    type.Method("ToJson", &ZanJson::Serialize<Value>);
    type.Method(
        "FromJson", +[](const std::string& json) { return ZanJson::Deserialize(json); });
    // Shares its name with the form above; this one also takes the type to convert to and returns
    // a value of it.
    type.Method("FromJson", &FromJsonAs, 1);
}

void ToolsUniApi::Describe(Engine::TypeBuilder<ToolsUniApi>& type) {
    using Timers = TimerSystem;
    type.Method(
        "CreateChineseCalendar", +[](DateTime date) { return ChineseLunisolarCalendar(date); });
    // The facade passes the routine first and its reference object second, the reverse of
    // StartCoroutine. The routine is moved on, as this call has no further use for it.
    type.Method(
        "CoroutineStart", +[](Engine::Routine routine, RefObject refObj) {
            return EasyCoroutine::Ins()->StartCoroutine(refObj, std::move(routine));
        });
    type.Method(
        "CoroutineStop", +[](RefObject refObj) { EasyCoroutine::Ins()->StopCoroutine(refObj); });
    // The second form stops by number, the first by reference object; the parameter type alone
    // tells them apart.
    type.Method(
        "CoroutineStop", +[](std::uint32_t id) { EasyCoroutine::Ins()->StopCoroutine(id); });
    type.Method("IsInHoliday", &HolidayUtil::IsInHoliday);
    type.Method("GetHoliday", &HolidayUtil::GetHoliday);
    // The short timer forms are lambdas that leave out the reference object. The long forms spell
    // out the result and parameter types, which picks the one function meant by the name. Both
    // must stay registered, since callers may use either list.
    type.Method(
        "TimerTimeout", +[](float time, Action call) { return Timers::Timeout(time, call); });
    type.Method<Timers::Timer, float, Action, RefObject>("TimerTimeout", &Timers::Timeout);
    type.Method(
        "TimerInterval",
        +[](float time, CountAction call) { return Timers::Interval(time, call); });
    type.Method<Timers::Timer, float, CountAction, RefObject>("TimerInterval", &Timers::Interval);
    type.Method(
        "TimerFrameLoop", +[](Action call) { return Timers::FrameLoop(call); });
    type.Method<Timers::Timer, Action, RefObject>("TimerFrameLoop", &Timers::FrameLoop);
    type.Method(
        "TimerFixedFrameLoop", +[](Action call) { return Timers::FixedFrameLoop(call); });
    type.Method<Timers::Timer, Action, RefObject>("TimerFixedFrameLoop", &Timers::FixedFrameLoop);
    // A timer can be removed by its own handle, or through the reference object it was started
    // with.
    type.Method(
        "TimerRemove", +[](Timers::Timer timer) { Timers::RemoveTimer(timer); });
    type.Method(
        "TimerRemove", +[](RefObject refObj) { Timers::RemoveTimer(refObj); });
}

void UtilUniApi::Describe(Util& type) {
    using Object = Ref<Engine::SceneObject>;
    using Raycaster = UniversalRaycaster;
    type.Method(
        "BuildPath", +[](const std::string& path, const std::vector<std::string>& paths) {
            return PathUtil::Build(path, paths);
        });
    type.Method(
        "RayCast", +[] { return Raycaster::Cast(); });
    // The facade's plain `int` is turned into a layer mask here, so callers need no engine type
    // for it.
    type.Method(
        "RayCast", +[](int mask) { return Raycaster::Cast(Mask(mask)); });
    type.Method(
        "RayCastIsOnTop", +[](Object object) { return Raycaster::IsOnTop(object); });
    type.Method(
        "RayCastIsOnTop",
        +[](Object object, int mask) { return Raycaster::IsOnTop(object, Mask(mask)); });
    // Scene objects and colliders get the same names, so the type of the first argument selects
    // the family.
    AddRayFamilies<Engine::SceneObject>(type);
    AddRayFamilies<Engine::Collider>(type);
    type.Method("RunInNewThread", &ThreadHelper::QueueOnThreadPool);
    type.Method("RunInMainThread", &ThreadHelper::QueueOnMainThread);
    // Each of the two names takes a time stamp as text or as a number. The text forms check the
    // range before they convert.
    type.Method("DateTimeFromTimestamp", &FromSecondsText);
    type.Method("DateTimeFromTimestamp", &TimeUtil::FromTimeStamp);
    type.Method("DateTimeFromTimestampMS", &FromMillisecondsText);
    type.Method("DateTimeFromTimestampMS", &FromMilliseconds);
    type.Method("DateTimeToTimeStamp", &TimeUtil::TimeStampToString);
    type.Method(
        "DateTimeToTimeStampMS",
        +[](DateTime date) { return TimeUtil::TimeStampToString(date) + "000"; });
}

} // namespace Zandrel::Orvo
