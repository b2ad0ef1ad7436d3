/*
 * Builds small scenes from JSON, lets the engine run for a known time and compares poses and
 * activity with values worked out beforehand. The components do their work during frames, so the
 * checks on them follow a RunFrames or RunSeconds. The cloth and image tests call static helpers
 * and inspect the result directly.
 */
#include "engine/render/renderer.h"
#include "framework/effects/animation_lock.h"
#include "framework/effects/image_resize_hd.h"
#include "framework/effects/smart_particle_fx.h"
#include "framework/effects/transform_util.h"
#include "support/world.h"

namespace Zandrel::Orvo {
namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

TEST(AnimationLock, HoldsThePoseOfTheMomentOfLocking) {
    const auto lock = Spawn<AnimationLock>();
    const auto object = lock->Owner();
    RunFrames(1);
    object->SetPosition(kUp);
    lock->SetLockPosition(true);
    object->SetPosition(kRight);
    object->SetEuler({0, 90, 0});
    // Locking again while locked must not take over the new position: the one captured by the
    // first call is back after the next frame. The rotation is not locked and stays at 90 degrees.
    lock->SetLockPosition(true);
    RunFrames(1);
    EXPECT_EQ(object->Position(), kUp);
    EXPECT_NEAR(object->Euler().y, 90, 0.01f);
}

TEST(SceneObjectLookAt, TurnsToItsTargetAsFarAsItsConeAllows) {
    Build(R"({"tag": "MainCamera", "components": ["Camera"]})");
    const auto rig = Build(R"({"children": [{"name": "Head"}, {"name": "Fly"}],
        "components": [{"type": "SceneObjectLookAt", "pivot": "Head", "target": "Fly", "maxVerticalAngle": 0}]})");
    // The second target is about 79 degrees to the side, and the head stops at atan(1 / √3) = 30.
    // The third is just as far upwards and is still reached, so a maxVerticalAngle of 0 means no
    // vertical limit.
    for (const auto& [fly, facing] : {std::pair{Vec3(1, 0, 5), Vec3(1, 0, 5)},
                                      {{-5, 0, 1}, {-1, 0, std::sqrt(3.0f)}},
                                      {{0, 5, 1}, {0, 5, 1}}}) {
        rig->FindChild("Fly")->SetPosition(fly);
        RunSeconds(1);
        EXPECT_LT(AngleBetween(rig->FindChild("Head")->Forward(), facing), 0.1f);
    }
}

TEST(SmartParticleFx, HidesItselfAfterItsLastParticle) {
    const auto object =
        Build(R"({"active": false, "components": [{"type": "SmartParticleFx", "AutoHide": true},
        {"type": "Particles", "effect": {"duration": 0.1, "loop": false, "rate": 0, "bursts": [[0, 3]], "lifetime": [1, 1]}}]})");
    object->GetComponent<SmartParticleFx>()->Play();
    // Emission ends after 0.1 s, but the three particles live for 1 s: at 0.9 s the object, which
    // Play had to activate, must still be active, and at 1.2 s it must be hidden.
    RunSeconds(0.9f);
    EXPECT_TRUE(object->IsActive());
    RunSeconds(0.3f);
    EXPECT_FALSE(object->IsActive());
}

TEST(TransformUtil, BoneWithoutANamesakeKeepsItsSlot) {
    const auto body = Build(R"({"children": [{"name": "neck"}, {"name": "arm"}]})");
    const auto hat = Build(
        R"({"name": "Hat", "active": false, "children": [{"name": "feather"}, {"name": "neck"}],
        "components": [{"type": "SkinnedMeshRenderer", "bones": ["feather", "neck"]}]})");
    const auto glove = Build(R"({"children": [{"name": "arm"}],
        "components": [{"type": "SkinnedMeshRenderer", "bones": ["arm"]}]})");
    for (const auto& cloth : {hat, glove}) {
        const auto part = cloth->GetComponent<SkinnedMeshRenderer>();
        part->mesh = std::make_shared<Mesh>(Mesh::Quad()->Data());
        // Merging needs a bind pose for each bone, so the list is brought to the same length.
        part->mesh->Edit().bindPoses.resize(part->bones.size(), Mat4(1));
    }

    TransformUtil::ChangeCloth(body, {hat, nullptr, glove});
    const auto dressed = body->GetComponent<SkinnedMeshRenderer>();
    // The body has no feather, so that slot holds the body itself. Dropping the slot would move
    // neck from index 1 to 0, while skinned vertices refer to their bones by index.
    EXPECT_THAT(dressed->bones, ElementsAre(body, body->Child(0), body->Child(1)));
    // The null entry is passed over: two garments give two submeshes, and the first one gives the
    // name.
    EXPECT_EQ(dressed->mesh->Data().subMeshes.size(), 2u);
    EXPECT_EQ(dressed->mesh->name, "Hat");
}

TEST(ImageResizeHD, KeepsThePictureUpright) {
    constexpr Pixel kRed{255, 0, 0, 255};
    Image image(2, 2);
    image.At(0, 0) = kRed;
    const auto resized = ImageResizeHD::Process(Texture(image), 8, 4);
    EXPECT_EQ(resized->Pixels().Size(), (PixelSize{8, 4}));
    EXPECT_EQ(resized->Pixels().At(0, 0), kRed);
    // Doubling the height spreads source row 0 over rows 0 and 1. A vertical flip would bring the
    // red to row 3, which has to be transparent.
    EXPECT_EQ(resized->Pixels().At(0, 3).a, 0);
}

} // namespace
} // namespace Zandrel::Orvo
