/*
 * Builds the character from its template and clips and pins down names, eye directions and shape
 * indices. Each test builds its own copy, so poses and weights do not carry over.
 */
#include "engine/animation/animator.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "support/world.h"

namespace {

using namespace Engine;

// Index of the "under_hat" blend shape, checked against the mesh before it is used.
constexpr int kHatShape = 32;

Ref<SceneObject> BuildPello() {
    return Testing::Build(R"({"name": "pello", "from": "character/pello.template.json",
        "components": [{"type": "Animator",
                        "graph": {"clips": "character/clips.glb", "states": {"wave": {}}}}]})");
}

TEST(PelloRig, HasThePartsThatTheScenesName) {
    const auto pello = BuildPello();
    for (const char* name :
         {"body", "head", "left_eye", "right_eye", "mouth", "upper_teeth", "lower_teeth"}) {
        EXPECT_TRUE(pello->FindChild(name)->GetComponent<SkinnedMeshRenderer>()) << name;
    }
    EXPECT_TRUE(pello->FindDescendant("New_pello_Hub002Bone001Bone001"));
    EXPECT_TRUE(pello->FindDescendant("pello_body_obj"));
}

TEST(PelloRig, EyesLookAheadAtRestAndDownWhenHeldOnTheGiftBox) {
    const auto pello = BuildPello();
    // A zero world rotation makes the eye directions below independent of the bone's resting pose.
    pello->FindDescendant("New_pello_Hub002Bone001Bone001")->SetEuler({0, 0, 0});
    for (const char* name : {"eye_L", "eye_R"}) {
        const auto eye = pello->FindDescendant(name);
        eye->SetLocalEuler({0, 180, 270});
        // The eye looks along its negative right axis; above 0.99 means within about 8 degrees of
        // straight ahead.
        EXPECT_GT(-eye->Right().z, 0.99f) << name;
        eye->SetLocalEuler({-3.5f, 179.769f, 279.78f});
        // The last angle is 9.78 degrees past the resting 270, and -sin(9.78°) is about -0.17.
        EXPECT_NEAR(-eye->Right().y, -0.17f, 0.03f) << name;
    }
}

TEST(PelloRig, ClipsMoveHisFaceAndArmButLeaveTheHatShapeAlone) {
    const auto pello = BuildPello();
    const auto head = pello->FindChild("head")->GetComponent<SkinnedMeshRenderer>();
    ASSERT_EQ(head->mesh->BlendShapeIndex("under_hat"), kHatShape);
    head->SetBlendShapeWeight(kHatShape, 27);
    Testing::RunSeconds(0.8f);
    EXPECT_GT(head->BlendShapeWeight(head->mesh->BlendShapeIndex("open")), 40);
    EXPECT_GT(pello->FindDescendant("hand_R")->Position().y, 0.55f);
    // An animated shape would have been overwritten during the 0.8 seconds, so 27 surviving shows
    // that the clip leaves it alone.
    EXPECT_EQ(head->BlendShapeWeight(kHatShape), 27);
}

} // namespace
