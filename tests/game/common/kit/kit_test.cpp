/*
 * Exercises a set of independent helpers: a singleton base, shuffles, XML reading, costume
 * skinning, Bezier curves, typed events and an object pool. Each test builds its own small scene
 * or list, and the expected values are chosen so that they can be worked out by hand. Several
 * tests fix behaviour at the edges, such as an empty input, a missing bone, an index out of range
 * or a list changed while it is in use.
 */
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "game/common/kit/bezier_curve.h"
#include "game/common/kit/object_pools.h"
#include "game/common/kit/singleton_two.h"
#include "game/common/kit/typed_events.h"
#include "game/common/kit/utility.h"
#include "support/world.h"

#include <set>

using namespace Coilkit;
using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Manager : SingletonTwo<Manager> {};

struct Song {
    static void Describe(TypeBuilder<Song>& type) { type.Field("title", &Song::title); }
    std::string title;
};

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3)
        << actual.x << " " << actual.y << " " << actual.z;
}

} // namespace

TEST(SingletonTwo, FirstKeepsThePlaceAndAnyDestructionEmptiesIt) {
    const auto first = Spawn<Manager>();
    const auto second = Spawn<Manager>();
    EXPECT_EQ(Manager::Instance(), first);
    Manager::SetInstanceEnabled(false);
    EXPECT_FALSE(first->IsEnabled());
    // The second manager never held the place, but its destruction still empties it. From here the
    // static calls have no instance to act on, which is why first stays active below, and the
    // third manager can take the place.
    DestroyNow(second);
    EXPECT_FALSE(Manager::Instance());
    EXPECT_THAT(Traced(TraceKind::Log), testing::Contains("Wrong Singon"));
    Manager::SetActiveSelf(false);
    EXPECT_FALSE(Manager::activeSelf());
    EXPECT_TRUE(first->Owner()->IsActive());
    const auto third = Spawn<Manager>();
    EXPECT_EQ(Manager::Instance(), third);
}

TEST(Utility, ShufflesKeepEveryItemAndOutOfOrderMovesThemAll) {
    std::set<std::string> cycles, mixes;
    for (int i = 0; i < 200; ++i) {
        std::vector list{'x', 'y', 'z'};
        // Three items have just two orders in which none keeps its position, yzx and zxy.
        // RandomList may also leave items in place, so it reaches all 3! = 6. With even odds, 200
        // rounds make a missing order practically impossible.
        Utility::OutOfOrder(list);
        cycles.emplace(list.begin(), list.end());
        Utility::RandomList(list);
        mixes.emplace(list.begin(), list.end());
    }
    EXPECT_THAT(cycles, ElementsAre("yzx", "zxy"));
    EXPECT_EQ(mixes.size(), 6u);
}

TEST(Utility, OnlyTheSecondXmlReaderHeedsTheDeclaration) {
    using Zandrel::Text::AsBytes;
    // The bytes are UTF-8 while the declaration claims ISO-8859-1. The letter é is C3 A9 in UTF-8,
    // and a reader that obeys the declaration turns those two bytes into two characters.
    const auto bytes =
        AsBytes(R"(<?xml version="1.0" encoding="ISO-8859-1"?><Song><title>é</title></Song>)");
    EXPECT_EQ(Utility::DeserializeXml<Song>(bytes).value().title, "é");
    EXPECT_EQ(Utility::DeserializeXml1<Song>(bytes).value().title, "Ã©");
    // Empty input gives no value and leaves one reported exception, which is not thrown at the
    // caller.
    EXPECT_FALSE(Utility::DeserializeXml<Song>({}));
    EXPECT_EQ(TakeExceptions().size(), 1u);
}

TEST(Utility, CostumeFollowsTheSkeletonEvenWhenABoneIsUnknown) {
    const auto body =
        Build(R"({"name": "pello", "children": [{"name": "Head", "position": [0, 5, 0]}]})");
    // The body has a Head bone but no Feather, so one of the two bones cannot be matched by name.
    const auto hat = Build(
        R"({"name": "Hat", "active": false, "children": [{"name": "Feather"}, {"name": "Head"}],
        "components": [{"type": "SkinnedMeshRenderer", "bones": ["Feather", "Head"]}]})");
    // The first vertex hangs on Head, the second half on each bone, the third on Feather alone.
    // With Feather dropped the second must get its full weight back and land at y 5, not 2.5, and
    // the third stays where it is instead of being moved by the bone that takes index 0.
    hat->GetComponent<SkinnedMeshRenderer>()->mesh =
        std::make_shared<Mesh>(MeshData{.positions = {Vec3(0), Vec3(0), Vec3(0)},
                                        .skin = {{{1, 0, 0, 0}, {1, 0, 0, 0}},
                                                 {{0, 1, 0, 0}, {0.5f, 0.5f, 0, 0}},
                                                 {{0, 0, 0, 0}, {1, 0, 0, 0}}},
                                        .subMeshes = {{0, 1, 2}},
                                        .bindPoses = {Mat4(1), Mat4(1)}});

    // A missing body must be tolerated without an effect on the real call that follows.
    Utility::AddSkinnedMeshFromModle(nullptr, hat, true);
    Utility::AddSkinnedMeshFromModle(body, hat, true);
    const auto worn = body->GetComponent<SkinnedMeshRenderer>();
    EXPECT_EQ(worn->mesh->name, "Hat");
    EXPECT_EQ(worn->bones.size(), 1u);
    EXPECT_THAT(worn->PosedPositions(), ElementsAre(Vec3(0, 5, 0), Vec3(0, 5, 0), Vec3(0)));

    Utility::AddSkinnedMeshFromModle(body, hat, false);
    // Passing false takes the added renderer off the body again and shows the hat object itself.
    EXPECT_FALSE(worn);
    EXPECT_TRUE(hat->IsActive());

    const auto wings = Build(R"({"name": "翅膀", "active": false})");
    bool partsShown = false;
    // For an object of this name the bound action runs instead, and the object itself stays
    // hidden.
    Utility::showWingParts = {body, [&] { partsShown = true; }};
    Utility::AddSkinnedMeshFromModle(body, wings, false);
    EXPECT_TRUE(partsShown);
    EXPECT_FALSE(wings->IsActive());
}

TEST(BezierCurve, FindsPointsByLengthOpenOrClosed) {
    const auto curve =
        Build(R"({"name": "Curve", "position": [0, 0, 1], "components": [{"type": "BezierCurve",
        "nodes": [{}, {}, {"origin": [10, 0, 0]}]}]})")
            ->GetComponent<BezierCurve>();
    // The first two nodes coincide, so their segment has no length and must not disturb the lookup
    // by distance.
    EXPECT_NEAR(curve->CurveLength(), 10, 1e-4);
    // An open curve clamps: positions below 0 give the start, those above 1 the end.
    ExpectNear(curve->GetVector(-1), {0, 0, 1});
    ExpectNear(curve->GetVector(0.5f), {5, 0, 1});
    ExpectNear(curve->GetVector(2), {10, 0, 1});

    curve->SetIsClosedLoop(true);
    curve->Owner()->SetLocalScale(Vec3(2));
    // Closing the loop adds the way back, for a length of 20. 1.25 wraps to 0.25, which is 5 units
    // along, and the scale of 2 makes that x 10.
    ExpectNear(curve->GetVector(1.25f), {10, 0, 1});
    curve->SetApplyRootTransform(false);
    // -0.125 wraps to 0.875, or 17.5 of 20 units, which is 2.5 from the start on the way back. The
    // scale no longer counts, but the object's z of 1 does.
    ExpectNear(curve->GetVector(-0.125f), {2.5f, 0, 1});
    // Infinity has no fractional part to wrap, so it needs its own answer, the start.
    ExpectNear(curve->GetVector(INFINITY), {0, 0, 1});
    ExpectNear(curve->GetVector(1e30f), {0, 0, 1});

    curve->SetIsClosedLoop(false);
    curve->RemoveNode((*curve)[0]);
    *(*curve)[0] = {.type = ConnectionType::Linked, .handle1 = {0, 4, 0}};
    // With one handle the segment is quadratic: a quarter of (0, 0), half of (0, 4) and a quarter
    // of (10, 0) give (2.5, 2).
    ExpectNear(curve->GetVector(0.5f), {2.5f, 2, 1});
    EXPECT_THROW(curve->RemoveNode(std::make_shared<BezierCurveNode>()), RangeError);
    curve->RemoveNode(0);
    // A single node makes no segment, so the result is the object's own position and not the
    // remaining node at x 10.
    ExpectNear(curve->GetVector(0.5f), {0, 0, 1});
    EXPECT_EQ(BezierCurve::Binominal(6, 2), 15);
    EXPECT_THROW(BezierCurve::Binominal(2, 3), ArgumentError);
}

TEST(TypedEvents, OneTimeSubscribersGoAndResultsComeBack) {
    Coilkit::Event::ValueEvent<int, int> event;
    using Handler = decltype(event)::Handler;
    EXPECT_EQ(event.Invoke(1), std::nullopt);
    const Handler twice = [](int n) { return 2 * n; };
    event.Watch(twice);
    event.Watch([](int n) { return -n; });
    // Watching the same handler again does not add it twice but turns its entry into a one-time
    // one. The first pass gives 6 and -3, the second just -4, and InvokeEach returns the last
    // result.
    event.Watch(twice, true);
    std::vector<int> results;
    for (const int n : {3, 4})
        EXPECT_EQ(event.InvokeEach(n, [&](int r) { results.push_back(r); }), -n);
    EXPECT_THAT(results, ElementsAre(6, -3, -4));

    EXPECT_THROW(event.InvokeEach(1, nullptr), ArgumentError);
    // The untyped base takes any delegate, so a wrong signature can be refused only at run time.
    EXPECT_THROW(event.EventBase::Watch(Action([] {}), false), ArgumentError);
    EXPECT_THROW(Coilkit::Event::EventBase(Coilkit::Event::DelegateType::Of<int>()), ArgumentError);
}

TEST(TypedEvents, SubscribersMayChangeTheListDuringAPass) {
    Coilkit::Event::VoidEvent<> event;
    Object owner;
    std::string calls;
    const auto mark = [&](char letter) {
        return Action(&owner, [&calls, letter] { calls += letter; });
    };
    const Action a = mark('a');
    const Action b(&owner, [&] {
        calls += 'b';
        // Here b removes an entry that lies before it and appends another during the pass. The
        // pass must neither skip c nor miss d, so it yields "abcd"; the next has lost a and the
        // one-time b and yields "cd".
        event.Unwatch(a);
        event.Watch(mark('d'));
    });
    event.Watch(a);
    event.Watch(b, true);
    event.Watch(mark('c'));
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(calls, "abcdcd");
}

TEST(TemplateObjectPool, HandsOutTheOldestThenClones) {
    TemplateObjectPool pool(2);
    pool.KeyExtractor = [](const Ref<SceneObject>& object) { return object->tag; };
    const auto star = Build(R"({"name": "Star", "tag": "star"})");
    pool.AddTemplate(star);
    EXPECT_THAT([&] { pool.AddTemplate(star); },
                testing::ThrowsMessage<ArgumentError>(HasSubstr("duplicate key: star")));
    EXPECT_FALSE(pool.Get("moon"));

    const auto a = pool.Get("star", {1, 2, 3}, kNoRotation);
    const auto b = pool.Get("star");
    const auto c = pool.Get("star");
    // The star pool keeps the limit of 2 it had when its template was added. So a and b are
    // stored, while c is refused with a warning and left inactive.
    pool.MaxCapacity = 1;
    pool.AutoExpand = false;
    for (const auto& object : {a, b, c}) pool.Set(object);
    EXPECT_THAT(Traced(TraceKind::Warning), ElementsAre(HasSubstr("pool star max out")));
    EXPECT_FALSE(c->IsActive());
    EXPECT_EQ(pool.Get("star", Vec3(9), kNoRotation), a);
    // A reused object keeps its old position; the one passed to Get is not applied to it.
    EXPECT_EQ(a->Position(), Vec3(1, 2, 3));

    pool.Purge();
    RunFrames(1);
    // Purge destroys what is stored, here b. The object handed out and the refused one are no
    // longer the pool's to destroy.
    EXPECT_TRUE(a && !b && c);
    pool.RemoveTemplate(star);
    EXPECT_FALSE(pool.Get("star"));
}
