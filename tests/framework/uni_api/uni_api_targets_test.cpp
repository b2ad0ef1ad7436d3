/*
 * Runs the framework's functions by name through reflection and checks their results. Call looks
 * up the class, picks the overload whose parameter types equal those of the arguments, and invokes
 * it without an object. An argument of a merely convertible type therefore finds no overload, and
 * Call throws.
 */
#include "framework/pointer/raycasting.h"
#include "framework/routines/timer_system.h"
#include "framework/startup/reflection_util.h"
#include "framework/time/time_util.h"
#include "framework/uni_api/uni_api_attributes.h"
#include "framework/util/tuple.h"
#include "support/world.h"

namespace Zandrel::Orvo {
namespace {

using namespace Engine;
using namespace Testing;

/// Calls the overload whose parameters have exactly the arguments' types.
Value Call(const std::string& target, std::string_view name, const std::vector<Value>& arguments) {
    const Type* type = ReflectionUtil::FindType("zan-orvo", "Zandrel.Orvo." + target);
    const auto fits = [](TypeGetter parameter, const Value& argument) {
        return &parameter() == argument.GetType();
    };
    for (const MethodInfo& method : type->methods) {
        if (method.name == name && std::ranges::equal(method.parameters, arguments, fits)) {
            return method.Invoke({}, arguments);
        }
    }
    throw std::logic_error("no such overload");
}

Routine CountFrames(int* count) {
    for (;; co_await NextFrame()) ++*count;
}

TEST(ToolsUniApi, StartsAndStopsRoutinesAndTimers) {
    const RefObject owner = SceneObject::Create("Owner");
    int frames = 0;
    const Value id = Call("ToolsUniApi", "CoroutineStart", {CountFrames(&frames), RefObject()});
    const Value timer = Call("ToolsUniApi", "TimerFrameLoop", {Action([] {}), owner});
    RunFrames(2);
    Call("ToolsUniApi", "CoroutineStop", {id});
    Call("ToolsUniApi", "TimerRemove", {owner});
    RunFrames(2);
    // One count at the start and one for each of the first two frames; the frames after the stop
    // add none.
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(timer.Get<TimerSystem::Timer>()->TriggerTimes(), 2);
}

TEST(UtilUniApi, TimeStampsDropTheirMilliseconds) {
    const DateTime date = TimeUtil::FromTimeStamp(1700000000);
    // The text and the 64-bit integer select different overloads. Both lose their last three
    // digits: 1700000000999 becomes 1700000000 seconds.
    for (const Value& stamp : {Value("1700000000999"), Value(std::int64_t{1700000000999})}) {
        EXPECT_EQ(Call("UtilUniApi", "DateTimeFromTimestampMS", {stamp}).Get<DateTime>(), date);
    }
    EXPECT_EQ(Call("UtilUniApi", "DateTimeToTimeStampMS", {date}).ToString(), "1700000000000");
    // The last text stands for 4294967296 seconds, one more than 32 bits can hold.
    for (const auto text : {"12", "abcdef", "-1000", "4294967296000"}) {
        EXPECT_THROW(Call("UtilUniApi", "DateTimeFromTimestampMS", {text}), ArgumentError) << text;
    }
}

TEST(UtilUniApi, RaysTakeAnObjectOrACollider) {
    Build(R"({"tag": "MainCamera", "position": [0, 0, -5], "components": ["Camera"]})");
    const auto wall = Build(R"({"components": [{"type": "BoxCollider", "size": [99, 99, 1]}]})");
    EXPECT_TRUE(Call("UtilUniApi", "RayHitByMouse", {wall}).Get<bool>());
    // The wall is 1 thick and centred 5 from the camera, so its near face is 4.5 away, out of
    // reach of a ray of length 1.
    EXPECT_FALSE(Call("UtilUniApi", "RayHitByMouseAll", {wall, 1.0f}).Get<bool>());
    const Value pair =
        Call("UtilUniApi", "RayHitByMouseDetail", {wall->GetComponent<Collider>(), 99.0f, -5});
    EXPECT_EQ((pair.Get<Tuple<bool, RayHit>>().B().object), wall);
}

TEST(GlobalModule, ConvertsJsonToAGivenTypeAndBack) {
    const Value list = Call("GlobalModule", "FromJson", {&TypeOf<std::vector<int>>(), "[1, 2]"});
    const MethodInfo* toJson = Registry::Find("GlobalModule")->FindMethod("ToJson", 1);
    // Looked up by its number of parameters, since Call would ask for the exact type of the list.
    EXPECT_EQ(toJson->Invoke({}, std::array{list}).ToString(), "[1,2]");
    EXPECT_EQ(Call("GlobalModule", "FromJson", {&TypeOf<int>(), ""}).Get<int>(), 0);
    EXPECT_EQ(Call("GlobalModule", "FromJson", {&TypeOf<int>(), "[]"}).Get<int>(), 0);
    // Both calls above give 0, but only one exception is reported between them.
    EXPECT_EQ(TakeExceptions().size(), 1);
}

} // namespace
} // namespace Zandrel::Orvo
