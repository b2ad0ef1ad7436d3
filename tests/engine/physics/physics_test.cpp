/*
 * Checks ray casts and moving bodies against colliders whose results can be worked out by hand.
 * Place() spawns a named collider, and the tests then either cast rays at once or add a RigidBody
 * and let simulated seconds pass. Expected numbers follow from unit shapes multiplied by the
 * owner's scale: a box of side 1, a ball of radius 0.5 and a capsule 2 high with radius 0.5.
 */
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "support/world.h"

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

namespace {

template <class T>
Ref<T> Place(std::string name, Vec3 position, Vec3 scale = Vec3(1)) {
    const Ref<T> collider = Spawn<T>(std::move(name));
    collider->Owner()->SetPosition(position);
    collider->Owner()->SetLocalScale(scale);
    return collider;
}

// Writes contacts down in the order in which they are reported, so that one comparison checks
// order, names and the absence of repeats.
struct ContactLog : Component, IContactHandler {
    void OnCollisionEnter(Ref<Collider> other) override { Note("hit ", other); }
    void OnTriggerEnter(Ref<Collider> other) override { Note("in ", other); }
    void OnTriggerExit(Ref<Collider> other) override { Note("out ", other); }
    void Note(const char* what, Ref<Collider> other) {
        lines.push_back(what + other->Owner()->name);
    }

    std::vector<std::string> lines;
};

} // namespace

TEST(Physics, RaysMeetEachShapeAtItsSurface) {
    // The turn lays the side of length 4 along z, so the near face is at 5 - 2 = 3. The negative
    // scale must count by its size.
    const auto box = Place<BoxCollider>("Box", {0, 0, 5}, {-4, 1, 1});
    box->Owner()->SetEuler({0, 90, 0});
    Place<SphereCollider>("Ball", {10, 0, 5}, Vec3(2));
    Place<CapsuleCollider>("Pill", {20, 0, 5});
    // The first direction has length 9, yet the distance is in world units. The ball has radius 1,
    // so a ray 0.6 off its centre meets it sqrt(1 - 0.36) = 0.8 before the centre, at 4.2. At
    // height 0.8 the capsule's cap, centred at 0.5, is met 0.4 before its axis, at 4.6.
    const struct {
        Ray ray;
        float distance;
        Vec3 normal;
    } cases[] = {
        {{{0, 0, 0}, {0, 0, 9}}, 3, {0, 0, -1}},
        {{{10.6f, 0, 0}, kForward}, 4.2f, {0.6f, 0, -0.8f}},
        {{{20, 0.4f, 0}, kForward}, 4.5f, {0, 0, -1}},
        {{{20, 0.8f, 0}, kForward}, 4.6f, {0, 0.6f, -0.8f}},
        {{{20, 4, 5}, -kUp}, 3, kUp},
    };
    for (const auto& [ray, distance, normal] : cases) {
        const RayHit hit = Physics::Raycast(ray).value();
        EXPECT_NEAR(hit.distance, distance, 1e-4);
        EXPECT_NEAR(glm::distance(hit.normal, normal), 0, 1e-4) << distance;
    }
    // Two rays pass just beside or above a shape, one starts beyond the ball, and two start inside
    // a shape, which they must not hit on the way out.
    for (const Vec3& origin :
         {Vec3(0.6f, 0, 0), Vec3(0, 0, 5), Vec3(10, 0, 9), Vec3(20, 1.1f, 0), Vec3(20, 0, 5)}) {
        EXPECT_FALSE(Physics::Raycast({origin, kForward})) << origin.x;
    }
}

TEST(Physics, RaysSkipWhatIsMaskedFarOffOrFlat) {
    const auto far = Place<BoxCollider>("Far", {0, 0, 9});
    const auto near = Place<BoxCollider>("Near", {0, 0, 3});
    Place<BoxCollider>("Flat", {0, 0, 1}, Vec3(0));
    Place<BoxCollider>("Ghost", {0, 0, 2})->Owner()->layer = Layers::kNoRays;
    far->Owner()->layer = 9;
    // The default ray runs from the origin along +z. Far was placed first, so the expected order
    // shows that hits are sorted by distance.
    const auto names = [](auto... arguments) {
        std::vector<std::string> found;
        for (const auto& hit : Physics::RaycastAll({}, arguments...))
            found.push_back(hit.object->name);
        return found;
    };
    EXPECT_THAT(names(), ElementsAre("Near", "Far"));
    // Far's near face is at 9 - 0.5 = 8.5, beyond the limit of 8.
    EXPECT_THAT(names(8.0f), ElementsAre("Near"));
    EXPECT_THAT(names(20.0f, LayerMask::Of(9)), ElementsAre("Far"));
    near->SetEnabled(false);
    EXPECT_THAT(names(), ElementsAre("Far"));
    DestroyNow(far->Owner());
    EXPECT_THAT(names(), ElementsAre());
}

TEST(RigidBody, FallsThroughATriggerAndRestsOnTheFloor) {
    // The floor's top is at -0.5 + 0.5 = 0, so the ball's centre comes to rest at its radius, 0.5.
    // Resting there must not log further hits, and the floor hears of the hit without a body of
    // its own.
    const auto floorLog =
        Place<BoxCollider>("Floor", {0, -0.5f, 0}, {9, 1, 9})->Owner()->AddComponent<ContactLog>();
    Place<BoxCollider>("Hoop", {0, 3, 0})->isTrigger = true;
    const auto ball = Place<SphereCollider>("Ball", {0, 5, 0})->Owner();
    const auto log = ball->AddComponent<ContactLog>();
    ball->AddComponent<RigidBody>()->useGravity = true;
    RunSeconds(3);
    EXPECT_NEAR(ball->Position().y, 0.5f, 1e-3);
    EXPECT_THAT(log->lines, ElementsAre("in Hoop", "out Hoop", "hit Floor"));
    EXPECT_THAT(floorLog->lines, ElementsAre("hit Ball"));
}

TEST(RigidBody, DragStopsItAndLockedAxesHold) {
    const auto body = Spawn<RigidBody>();
    body->velocity = {2, 2, 0};
    body->freeAxes = {1, 0, 1};
    body->drag = 2;
    RunSeconds(5);
    // Smooth decay would carry it 2 / 2 = 1. The value 0.96 fits steps of 0.02 s that each take 4
    // percent off the speed before moving: 2 * 0.02 * 0.96 / 0.04.
    EXPECT_NEAR(body->Owner()->Position().x, 0.96f, 1e-3);
    EXPECT_EQ(body->Owner()->Position().y, 0);
}

TEST(Physics, MeshHitGivesTheNearestTrianglesTextureCoordinate) {
    const auto collider = Place<MeshCollider>("Food", {0, 0, 4}, Vec3(2));
    // Scaled and placed, the first triangle lies at z = 6 and the second at z = 4, so the nearest
    // hit is not the first in the index list. The ray meets local (0.5, 0.25), where the corners
    // weigh 0.25, 0.5 and 0.25, which gives u = 0.125 + 0.5 + 0.125 = 0.75 and v = 0.25.
    collider->mesh = std::make_shared<Mesh>(
        MeshData{.positions = {{0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
                 .uvs = {{0, 0}, {0, 0}, {0, 0}, {0.5f, 0}, {1, 0}, {0.5f, 1}},
                 .subMeshes = {{0, 1, 2, 3, 4, 5}}});
    const RayHit hit = Physics::Raycast({{1, 0.5f, 0}, kForward}).value();
    EXPECT_FLOAT_EQ(hit.distance, 4);
    EXPECT_EQ(hit.uv, Vec2(0.75f, 0.25f));
    EXPECT_EQ(hit.normal, -kForward);
    // Local (0.75, 0.75) is inside the mesh's bounds but outside both triangles.
    EXPECT_FALSE(Physics::Raycast({{1.5f, 1.5f, 0}, kForward}));

    const auto body =
        Place<SphereCollider>("Ball", {0.5f, 0.5f, 2})->Owner()->AddComponent<RigidBody>();
    // Unhindered it would reach z = 5; the mesh at 4 stops it one radius short.
    body->velocity = {0, 0, 3};
    RunSeconds(1);
    EXPECT_NEAR(body->Owner()->Position().z, 3.5f, 0.01);
}
