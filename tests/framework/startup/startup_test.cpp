/*
 * Tests the start-up steps: how they are found by reflection, ordered, run and waited for, and how
 * the receiver of native messages is set up. Each test registers small types of its own through
 * OnlyModule, which first empties every module so that no real step joins in. The steps add a
 * letter to ran as they run, and isSlowDone holds the slow one back. Both, like the initializer's
 * state, are expected fresh at the start of a test.
 */
#include "engine/scene/world.h"
#include "framework/startup/execution_order.h"
#include "framework/startup/native_message_registration.h"
#include "framework/startup/reflection_util.h"
#include "support/world.h"

namespace Zandrel::Orvo {
namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::SizeIs;

std::string ran;
bool isSlowDone = false;

// The order set here does not pass to derived types: unmarked steps run after the one marked 7,
// not at -5.
struct Step : IAppInitializer {
    static void Describe(TypeBuilder<Step>& type) {
        type.Base<IAppInitializer>().Mark(OrvoExecutionOrder, -5);
    }
};
template <char Letter, int... Order>
struct Says : Step {
    static void Describe(TypeBuilder<Says>& type) {
        type.template Base<Step>().Named({Letter});
        (type.Mark(OrvoExecutionOrder, Order), ...);
        if (Letter == 'r') type.Mark(OrvoExecutionRemoveOther, "a");
    }
    void Initialize() override {
        // Noted before the throw, so a failing step shows up in ran as well.
        ran += Letter;
        if (Letter == '!') throw Error("broken");
    }
};
// Its only constructor takes an int, so a step of this type can be found but not made.
struct Unmakeable : Says<'u'> {
    static void Describe(TypeBuilder<Unmakeable>& type) { type.Base<Step>(); }
    explicit Unmakeable(int) {}
};
struct Slow : IAppAsyncInitializer {
    static void Describe(TypeBuilder<Slow>& type) { type.Base<IAppAsyncInitializer>(); }
    bool Done() const override { return isSlowDone; }
    void Initialize() override { ran += 's'; }
};
struct NativeMessageHandler : Component {
    static void Describe(TypeBuilder<NativeMessageHandler>& type) {
        type.Method("OnHostPause", &NativeMessageHandler::OnHostPause)
            .Mark(HandleNativeMessageAttribute::kMark, "pause")
            .Mark("Other", "x")
            .Mark(HandleNativeMessageAttribute::kMark, "stop");
        type.Method("OnResume", &NativeMessageHandler::OnResume);
    }
    void OnHostPause() {}
    void OnResume() {}
};

/// Leaves the test's own classes as the only ones to be found.
Module& OnlyModule() {
    for (const Module& module : Registry::Modules())
        Registry::OpenModule(module.name).types.clear();
    return Registry::OpenModule(ReflectionUtil::kApplicationModule);
}

TEST(AppInitializer, RunsStepsOnceInOrderPastFailures) {
    OnlyModule().Add<Step, Says<'a'>, Unmakeable, Says<'b'>, Says<'!', 7>, Says<'c', -1>>();
    AppInitializer::Initialize();
    AppInitializer::Initialize();

    // Ascending order puts c (-1) before ! (7); a and b have no mark and follow as registered. The
    // two exceptions come from ! and from Unmakeable, while the abstract Step is passed over
    // without one.
    EXPECT_EQ(ran, "c!ab");
    EXPECT_THAT(TakeExceptions(), SizeIs(2));
    EXPECT_TRUE(AppInitializer::Initialized());
    EXPECT_EQ(Traced(TraceKind::Log).front(), "项目初始化Initializer: c");
    EXPECT_EQ(Traced(TraceKind::Log).back(), "━━━━━━━━━━━━━━━项目初始化完毕━━━━━━━━━━━━━━━");
}

TEST(AppInitializer, ComplainsOfASlowStepAndFinishesOneFrameAfterIt) {
    OnlyModule().Add<Slow, Says<'a'>>();
    AppInitializer::Initialize();
    // Slow is registered first but runs after the plain step.
    EXPECT_EQ(ran, "as");
    const auto complaint = [](int seconds) {
        return fmt::format(
            "AppAysncIntializer: Zandrel.Orvo.Slow took over  {} and didn't finished yet!",
            seconds);
    };
    RunSeconds(4.9f);
    EXPECT_THAT(Traced(TraceKind::Error), SizeIs(0));
    // One long step brings a single complaint, with the figure 5. The higher figures follow later,
    // and after 15 the figure no longer grows.
    World::Step(7);
    EXPECT_THAT(Traced(TraceKind::Error), ElementsAre(complaint(5)));
    RunSeconds(5.5f);
    EXPECT_THAT(Traced(TraceKind::Error), ElementsAre(complaint(5), complaint(10), complaint(15),
                                                      complaint(15), complaint(15)));
    isSlowDone = true;
    RunFrames(1);
    // The first frame after the step is done still counts as initializing; the second ends the
    // start-up.
    EXPECT_EQ(AppInitializer::CurrentState(), AppInitializer::State::Initalizing);
    RunFrames(1);
    EXPECT_TRUE(AppInitializer::Initialized());
}

TEST(OrvoExecutionOrderUtil, MarkRemovesTheFirstInstanceThatItNames) {
    OnlyModule().Add<Says<'a'>, Says<'r'>, Says<'a'>, Says<'b'>>();
    const auto all = ReflectionUtil::FindSubClassesInAllAssemblies<IAppInitializer>();
    // The mark on r names "a", so the first a goes; r itself, the second a and b stay.
    EXPECT_THAT(OrvoExecutionOrderUtil::RemoveItemsByAttribute(all),
                ElementsAre(all[1], all[2], all[3]));
    EXPECT_THAT(Traced(TraceKind::Log), ElementsAre("removing:a"));
}

TEST(ReflectionUtil, SearchesInListedOrderAndLeavesTheEngineOut) {
    OnlyModule().Add<IAppInitializer, Step, Says<'b'>>();
    Registry::OpenModule("zan-orvo").Add<Says<'a'>>();
    Registry::OpenModule("engine").Add<Says<'c'>>();
    const Type* a = &TypeOf<Says<'a'>>();
    const Type* b = &TypeOf<Says<'b'>>();

    // Types of zan-orvo come before the application's, whatever the order of registration. The
    // interface is not among its own subtypes, and c is missing as it lies in the engine.
    EXPECT_THAT(ReflectionUtil::FindSubTypesInAllAssemblies<IAppInitializer>(),
                ElementsAre(a, &TypeOf<Step>(), b));
    EXPECT_THAT(ReflectionUtil::FindSubTypesInTypeAssembly<Step>(), ElementsAre(b));
    EXPECT_THAT(ReflectionUtil::SearchTypes({"b", "a"}), ElementsAre(a, b));
    // The pattern shuts out modules that match it, here zan-orvo, the only one with an a.
    EXPECT_EQ(ReflectionUtil::SearchType("a", {"orvo$"}), nullptr);
    EXPECT_EQ(ReflectionUtil::FindType("zan-orvo", "a"), a);
    EXPECT_TRUE(ReflectionUtil::IsNumber(TypeOf<std::uint8_t>()));
    EXPECT_FALSE(ReflectionUtil::IsNumber(TypeOf<AppInitializer::State>()));
}

TEST(NativeMesasgeHandlerInitializer, UsesTheProductsReceiverWhenThereIsOne) {
    NativeMesasgeHandlerInitializer().Initialize();
    EXPECT_FALSE(SceneObject::Find("NativePluginEventHandler"));

    OnlyModule().Add<NativeMessageHandler>();
    const auto receiver =
        SceneObject::Create("NativePluginEventHandler", SceneObject::Create("Top"));
    NativeMesasgeHandlerInitializer().Initialize();
    // An object of the known name is used even below a parent; once it is gone, a new one is made
    // that belongs to no scene.
    EXPECT_TRUE(receiver->GetComponent<NativeMessageHandler>());

    DestroyNow(receiver);
    NativeMesasgeHandlerInitializer().Initialize();
    EXPECT_EQ(SceneObject::FindOfType<NativeMessageHandler>()->Owner()->SceneName(), "");

    const Type& handler = TypeOf<NativeMessageHandler>();
    EXPECT_THAT(HandleNativeMessageAttribute::MessageName(*handler.FindMethod("OnHostPause", 0)),
                ElementsAre("pause", "stop"));
    EXPECT_THAT(HandleNativeMessageAttribute::MessageName(*handler.FindMethod("OnResume", 0)),
                testing::IsEmpty());
}

} // namespace
} // namespace Zandrel::Orvo
