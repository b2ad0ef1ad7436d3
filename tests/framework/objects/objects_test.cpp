/*
 * Checks who survives when a singleton is made twice, and how the two pools keep, hand out and
 * destroy objects. Refs turn false once their object is destroyed, which is how the tests see what
 * became of it.
 */
#include "framework/objects/object_pool.h"
#include "framework/objects/singletons.h"

#include "engine/platform/application.h"
#include "support/world.h"

namespace Zandrel::Orvo {
namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::SizeIs;

struct First : MonoSingleton<First> {
    void OnAwake() override { ++awakenings; }
    static inline int awakenings = 0;
};
// Returning true turns the rule round: the newcomer stays and the earlier instance goes.
struct Latest : MonoSingleton<Latest> {
    bool OverrideWhenMultiple() const override { return true; }
};
struct Lazy : LazyMonoSingleton<Lazy> {};
struct Part : Component {};

TEST(Singletons, SecondInstanceIsRefusedOrReplacesTheFirst) {
    const auto first = Spawn<First>();
    const auto second = Spawn<First>();
    const auto old = Spawn<Latest>();
    const auto latest = Spawn<Latest>();
    RunFrames(1);

    EXPECT_FALSE(second || old);
    EXPECT_TRUE(first && First::Ins() == first);
    EXPECT_TRUE(latest && Latest::Ins() == latest);
    // The refused second instance must not reach OnAwake, or its set-up would run twice.
    EXPECT_EQ(First::awakenings, 1);
    EXPECT_THAT(
        Traced(TraceKind::Error),
        ElementsAre("There's already an instance of Singleton \"Zandrel.Orvo.First\" present!"));
}

TEST(Singletons, LazyOneIsMadeAgainButNotOutsidePlay) {
    const auto first = Lazy::Ins();
    EXPECT_EQ(first->Owner()->name, "Lazy(LazyMonoSingleton)");
    EXPECT_EQ(Lazy::Ins(), first);
    DestroyNow(first->Owner());
    EXPECT_TRUE(Lazy::Ins());

    Application::Facts().isPlaying = false;
    EXPECT_FALSE(Lazy::Ins());
    EXPECT_THAT(Traced(TraceKind::Error), SizeIs(1));
}

TEST(ObjectPool, KeepsUpToItsLimitAndHandsOutTheOldest) {
    int takenIdle = 0;
    // The last two numbers act as limits on idle objects: 2 while the pool may expand, and 1 once
    // AutoExpand is off.
    BehaviourPool<Part> pool(
        SceneObject::Create("Box"), {}, [&](auto) { ++takenIdle; }, 1, 2);
    const std::array parts = {pool.Get(), pool.Get(), pool.Get(), pool.Get()};
    EXPECT_TRUE(pool.Set(parts[0]) && pool.Set(parts[1]));
    EXPECT_FALSE(pool.Set(parts[2]));
    // The callback runs for this reused object but not for the four newly made ones, so the count
    // is 1.
    EXPECT_EQ(pool.Get(), parts[0]);
    EXPECT_EQ(takenIdle, 1);

    pool.AutoExpand = false;
    // parts[1] is still idle and fills the limit of 1. This refusal logs an error, while the one
    // for parts[2] did not.
    EXPECT_FALSE(pool.Set(parts[3]));
    EXPECT_THAT(Traced(TraceKind::Error), ElementsAre("缓存池溢出!请检查缓存操作是否正确!"));

    pool.Dispose();
    RunFrames(1);
    // parts[0] is in the caller's hands and outlives the pool. The idle and the refused objects
    // are destroyed.
    EXPECT_TRUE(parts[0]);
    EXPECT_FALSE(parts[1] || parts[2] || parts[3]);
    EXPECT_THROW(pool.Get(), ObjectDisposedError);
}

TEST(SceneObjectPool, ParksIdleObjectsAndSkipsDestroyedOnes) {
    SceneObjectPool pool(true, "Parked");
    const auto lost = pool.Get();
    const auto kept = pool.Get();
    pool.Set(lost);
    pool.Set(kept);
    EXPECT_EQ(kept->Path(), "Parked/" + kept->name);
    EXPECT_FALSE(kept->IsActive());
    EXPECT_EQ(kept->SceneName(), "");

    DestroyNow(lost);
    // The destroyed object was parked first and would be next in line, so Get has to pass over it.
    EXPECT_EQ(pool.Get(), kept);
    EXPECT_TRUE(kept->IsActive() && !kept->Parent());
}

} // namespace
} // namespace Zandrel::Orvo
