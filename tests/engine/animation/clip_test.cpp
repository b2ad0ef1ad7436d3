#include "engine/animation/animator.h"
#include "engine/animation/pose_binding.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "support/world.h"

using namespace Engine;
using namespace Testing;

// In puppet.glb, "wave" takes 2 s. "Arm" slides along glTF's X by time squared, turns 90 degrees
// about X (its last key is negated) and steps from scale 2 to 3. "Face" has the shapes "frown",
// which stays at 0, and "smile", which rises.

TEST(AnimationClip, BindsByNodeAndShapeName) {
    const auto puppet = Build(R"({"name": "Puppet", "from": "engine/puppet.glb"})");
    const auto arm = puppet->FindDescendant("Arm");
    const auto face = puppet->GetComponentInChildren<SkinnedMeshRenderer>();
    face->Owner()->name = "Head";
    face->SetBlendShapeWeight(0, 27);

    ClipSampler(Assets::Load<AnimationClip>("engine/puppet.glb#wave"), puppet).Apply(1);
    EXPECT_NEAR(arm->LocalPosition().x, -1, 1e-5);
    EXPECT_NEAR(arm->LocalEuler().x, 45, 1e-3);
    EXPECT_EQ(arm->LocalScale(), Vec3(2));
    EXPECT_EQ(face->BlendShapeWeight(0), 27);
    EXPECT_EQ(face->BlendShapeWeight(1), 50);
    EXPECT_THROW(Assets::Load<AnimationClip>("engine/puppet.glb#bow"), ContentError);
}

TEST(AnimationClip, StateAddsItsOwnKeysAndMayRunBackwards) {
    const auto puppet = Build(R"({"name": "Puppet", "from": "engine/puppet.glb", "components": [
        {"type": "Animator", "graph": {"clips": "engine/puppet.glb", "states": {
            "undo": {"clip": "wave", "speed": -2, "keys": {"Face:material._Color": "#ff0000"}}}}}]})");
    const auto face = puppet->GetComponentInChildren<SkinnedMeshRenderer>();
    RunSeconds(0.25f);
    EXPECT_NEAR(face->BlendShapeWeight(1), 75, 1e-3);
    EXPECT_EQ(face->OwnMaterial()->MainColor(), (Color{1, 0, 0, 1}));
}
