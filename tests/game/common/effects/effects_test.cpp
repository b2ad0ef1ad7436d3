/*
 * Exercises the small effect components: players, timers, texture and shadow motion, camera
 * effects and animator helpers. Most tests build objects from JSON, run frames or seconds and read
 * the resulting state. Timed checks sample on both sides of the moment when something should
 * change, so altering a duration means checking the sample times too.
 */
#include "engine/platform/application.h"
#include "engine/render/frame.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "engine/ui/sprite_image.h"
#include "game/common/effects/animator_helpers.h"
#include "game/common/effects/effect_play.h"
#include "game/common/effects/visual_effects.h"
#include "support/pointer.h"
#include "support/world.h"

namespace Vodevez3::Common {
namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

// Counts how often its object is enabled and records the messages it gets. Hear is registered by
// name because the animator behaviour below addresses it by the string "Hear".
struct EffectProbe : Component {
    static void Describe(TypeBuilder<EffectProbe>& type) {
        type.Method("Hear", &EffectProbe::Hear);
    }
    void OnEnable() override { ++starts; }
    void Hear(const std::string& text) { heard.push_back(text); }

    int starts = 0;
    std::vector<std::string> heard;
};

// Takes the inside of a JSON array, so one string can hold several components separated by commas.
Ref<SceneObject> With(const std::string& components) {
    return Build(R"({"name": "Thing", "components": [)" + components + "]}");
}

TEST(EffectPlay, RestartsAndStopsEveryEffectOfAKey) {
    const auto stars = Spawn<EffectProbe>();
    const auto hearts = Spawn<EffectProbe>();
    const auto player = Spawn<EffectPlay>();
    // Two entries share the key "x", and the first has no object: Play must pass over it and still
    // reach the second.
    player->effects = {{"x", nullptr}, {"x", stars->Owner()}, {"0", hearts->Owner()}};
    player->Play("x");
    // Spawning enabled the probe once; Play switches an active effect off and on again, giving 2.
    // The other key stays at 1.
    EXPECT_EQ(stars->starts, 2);
    EXPECT_EQ(hearts->starts, 1);
    player->Stop("x");
    EXPECT_FALSE(stars->Owner()->IsActive());

    const auto copy = Spawn<EffectPlay>();
    copy->effects = {{"a", nullptr}, {"b", nullptr}, {"c", nullptr}, {"d", nullptr}};
    copy->Initialized(player);
    // The second slot receives the object although its key is "b" and not "x", while the third
    // stays empty although the player has an object there.
    EXPECT_EQ(copy->effects[1].obj, stars->Owner());
    EXPECT_FALSE(copy->effects[2].obj);
}

TEST(UIEffectContrl, AHintStaysHiddenFromTheNextSceneOn) {
    constexpr const char* kPanel = R"({"components": [{"type": "UIEffectContrl",
        "effect": "Cloth", "effect1": "Flower", "button": ["."]},
        {"type": "Animator", "graph": {"states": {"rest": {}, "shake": {"on": "shake"}}}}],
        "children": [{"name": "Cloth"}, {"name": "Flower", "active": false}]})";
    const auto first = Build(kPanel)->GetComponent<UIEffectContrl>();
    RunFrames(1);
    // Takes effect from the next panel on: the first keeps its cloth hint, and the second starts
    // with the flower instead. The choice therefore outlives the component that made it.
    first->HideClothEffect();
    const auto second = Build(kPanel)->GetComponent<UIEffectContrl>();
    RunFrames(1);
    EXPECT_TRUE(first->effect->IsActive());
    EXPECT_FALSE(second->effect->IsActive());
    EXPECT_TRUE(second->effect1->IsActive());

    second->Shake();
    EXPECT_TRUE(second->button[0]->GetBool("shake"));
    // With no buttons left, Shake must simply do nothing.
    second->button.clear();
    second->Shake();
}

TEST(EffectTimers, SwitchTheirObjectsOnTime) {
    // Objects are sampled at 0.4 and 0.7 seconds, on either side of the 0.5 second timers. Without
    // a lifeTime, ParticleAutoDeactivate has switched off by the first sample, whereas AutoDisable
    // leaves its object on. The particles emit for 0.1 seconds and live 0.45, so the last is gone
    // by about 0.55.
    const struct {
        const char* components;
        bool isActiveEarly;
        bool isActiveLate;
    } cases[] = {
        {R"({"type": "ParticleAutoDeactivate", "lifeTime": 0.5})", true, false},
        {R"("ParticleAutoDeactivate")", false, false},
        {R"({"type": "AutoDisable", "lifeTime": 0.5, "autoDestroy": true})", true, false},
        {R"("AutoDisable")", true, true},
        {R"({"type": "Delay", "delayTime": 0.5})", false, true},
        {R"("EffectAutoHide", {"type": "Particles", "effect":
            {"duration": 0.1, "loop": false, "lifetime": 0.45, "rate": 50}})",
         true, false},
    };
    for (const auto& [components, isActiveEarly, isActiveLate] : cases) {
        const auto object = With(components);
        RunSeconds(0.4f);
        EXPECT_EQ(object->IsActive(), isActiveEarly) << components;
        RunSeconds(0.3f);
        EXPECT_EQ(object->IsActive(), isActiveLate) << components;
    }
}

TEST(UvAnimation, WrapsItsOffsetAndTurnsOnlyItsOwnMesh) {
    const auto renderer = With(R"("MeshRenderer", {"type": "UV_Animation", "USpeed": 0.6,
        "VSpeed": -0.6, "WSpeed": 30})")
                              ->GetComponent<MeshRenderer>();
    // Kept outside the renderer to show later that turning the coordinates did not touch the
    // shared mesh.
    const auto shared = std::make_shared<Mesh>(MeshData{.positions = {{}}, .uvs = {{1, 0.5f}}});
    renderer->mesh = shared;
    // Steps of one second at speed 0.6 give 0.6, then 1.2 wrapped to 0.2, then 0.8. The negative
    // speed wraps the same way and keeps its sign.
    for (const float expected : {0.6f, 0.2f, 0.8f}) {
        World::Step(1);
        const Vec2 offset = renderer->OwnMaterial()->GetTextureOffset("_MainTex");
        EXPECT_LT(glm::distance(offset, Vec2(expected, -expected)), 1e-5);
    }
    // Three seconds at 30 degrees make a quarter turn about the middle (0.5, 0.5), which takes (1,
    // 0.5) to (0.5, 1).
    EXPECT_LT(glm::distance(renderer->mesh->Data().uvs[0], Vec2(0.5f, 1)), 1e-5);
    EXPECT_EQ(shared->Data().uvs[0], Vec2(1, 0.5f));
}

TEST(ShadowFollow, SitsLowerFromTheMoveAfterItsTargetGrew) {
    const auto target = SceneObject::Create("Flower");
    const auto shadow = Spawn<ShadowFollow>();
    shadow->Owner()->SetPosition({0, -1, 0});
    shadow->target = target;
    shadow->isScale = true;
    // Lets the shadow run once at the original scale before the target grows.
    RunFrames(1);
    target->SetLocalScale(Vec3(10));
    // The first move after the growth still uses the old height of -1; the next one sits at -1.5.
    // The shadow follows x at once in both.
    for (const Vec3& expected : {Vec3(1, -1, 0), Vec3(2, -1.5f, 0)}) {
        target->SetPosition({expected.x, 0, 0});
        RunFrames(1);
        EXPECT_EQ(shadow->Owner()->Position(), expected);
    }
}

TEST(DropItems, ShowsThePictureDroppedOnIt) {
    Screen::SetSize(768, 1024);
    const auto images = Build(R"({"components": ["Canvas"], "children": [
        {"components": ["SpriteImage", {"type": "DropItems", "_image": "."}]},
        {"components": ["RectTransform", "SpriteImage", "PointerTrigger"]}]})")
                            ->GetComponentsInChildren<SpriteImage>();
    // Index 1 is the dragged picture and index 0 the drop target, in the order of the children.
    // The drop shows in overrideSprite, not in the target's own sprite.
    images[1]->sprite = Texture::White();
    Drag({384, 512}, {10, 10});
    EXPECT_EQ(images[0]->overrideSprite, Texture::White());
}

TEST(ImageEffects, ChangeTheCamerasPicture) {
    Screen::SetSize(16, 16);
    const auto pixelWith = [](const std::string& effect) {
        const auto eye = With(R"({"type": "Camera", "background": "#c80000"}, )" + effect);
        RunFrames(1);
        const Pixel pixel = CaptureScreen().At(8, 8);
        // Removes the camera at once so that it cannot draw into the next picture.
        DestroyNow(eye);
        return pixel;
    };
    // Without a shader the effect leaves the picture alone: red stays at 0xc8, which is 200. With
    // one, a brightness of 0.5 gives 100.
    EXPECT_EQ(pixelWith(R"({"type": "BrightnessSaturtionContrast", "brightness": 0.5})").r, 200);
    EXPECT_NEAR(pixelWith(R"({"type": "BrightnessSaturtionContrast", "brightness": 0.5,
        "shader": "color_adjust"})")
                    .r,
                100, 1);
    // The background has no green, so the 42 must come from red being mixed in: 42 / 200 is a
    // share of 0.21.
    EXPECT_NEAR(pixelWith(R"({"type": "SceenControl", "intensity": 1,
        "material": {"shader": "color_adjust"}})")
                    .g,
                42, 1);
}

TEST(AnimatorHelpers, AnOffsetStartsPartOfTheWayThrough) {
    // Frame 3 of 4 starts at 0.75. A total of 0 must start at 0 and not divide by it.
    for (const auto& [total, start] : {std::pair(4, 0.75f), std::pair(0, 0.0f)}) {
        const auto offset = With(R"({"type": "Animator", "graph": {"states": {"a": {}, "b": {}}}},
            {"type": "AnimationOffset", "anim": ".", "stateName": "b", "sepcifiedFrame": 3})")
                                ->GetComponent<AnimationOffset>();
        offset->totalFrame = total;
        RunFrames(1);
        EXPECT_TRUE(offset->anim->CurrentState().IsName("b"));
        EXPECT_NEAR(offset->anim->CurrentState().normalizedTime, start, 0.02);
    }
}

TEST(AnimatorHelpers, StateBehavioursSendMessagesAndMoveWhatTheyFind) {
    const auto object = With(R"({"type": "AnimatorAction", "animator": "."},
        {"type": "Animator", "graph": {"states": {"rest": {}, "鸡": {"behaviours": [
            {"type": "AnimaMessageSend", "ExitMessage": "Hear", "data": "bye"},
            {"type": "AnimatorState"}]}}}})");
    const auto probe = object->AddComponent<EffectProbe>();
    // The graph gives AnimatorState no reference to this object, so the behaviour has to find it
    // in the scene.
    const auto hen = SceneObject::Create("鸡");
    object->GetComponent<AnimatorAction>()->PlayAnimation("鸡", 0, false);
    RunFrames(1);
    // Blends for 0.2 seconds. At 0.1 the old state is still fading and has sent nothing; by 0.3 it
    // has been left and its exit message has arrived.
    object->GetComponent<AnimatorAction>()->PlayAnimation("rest", 0.2f, false);
    RunSeconds(0.1f);
    EXPECT_THAT(probe->heard, testing::IsEmpty());
    RunSeconds(0.2f);
    EXPECT_THAT(probe->heard, ElementsAre("bye"));
    EXPECT_EQ(hen->Position(), Vec3(1000, 1000, 0));
}

} // namespace
} // namespace Vodevez3::Common
