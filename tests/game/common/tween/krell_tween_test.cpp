/*
 * Steps tweeners through exact frame lengths and compares the values they write with results
 * worked out by hand. Most tests use a slider from 0 to 10, so its x is ten times the eased
 * fraction. Others cover tweeners set up from scene data, typed targets, a timeline of events and
 * a smooth path. Where a test steps the world once by a whole second, that is one long frame,
 * which also shows how a tweener deals with overshoot.
 */
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/layout.h"
#include "engine/ui/sprite_image.h"
#include "game/common/tween/krell_path.h"
#include "game/common/tween/typed_tweeners.h"
#include "support/world.h"

using namespace Engine;
using namespace Krell::Tween;
using namespace Testing;
using testing::ElementsAre;

namespace {

/// A tweener past its first run, which moves x from 0 to 10.
Ref<KrellTweenPosition> Slider(float duration, float delay = 0) {
    const auto tweener = Spawn<KrellTweenPosition>();
    // The component's first run has to be over before Init, so that it cannot interfere with the
    // values set here.
    RunFrames(1);
    tweener->Init(Vec3(0), Vec3(10, 0, 0), duration, delay, true);
    return tweener;
}

/// Its x after one more frame of that length.
float After(float seconds, Ref<KrellTweenPosition> slider) {
    World::Step(seconds);
    return slider->Owner()->LocalPosition().x;
}

} // namespace

TEST(KrellTween, AllEasesMatchTheirFormulas) {
    // The fraction at 0.3, 0.8 and 1, with the EasyStart curve.
    const struct {
        const char* name;
        float early, late, last;
    } rows[] = {
        {"Default", 0.09, 0.64, 1},
        {"Linear", 0.3, 0.8, 1},
        {"InBack", -0.0802, 0.294198, 1},
        {"OutBack", 0.907132, 1.046451, 1},
        {"InOutBack", -0.078833, 1.092556, 1},
        {"OutInBack", 0.549676, 0.485486, 1},
        {"InQuad", 0.09, 0.64, 1},
        {"OutQuad", 0.51, 0.96, 1},
        {"InoutQuad", 0.18, 0.92, 1},
        {"InCubic", 0.027, 0.512, 1},
        {"OutCubic", 0.657, 0.992, 1},
        {"InoutCubic", 0.108, 0.968, 1},
        {"OutInCubic", 0.09, 0.64, 1},
        {"InQuart", 0.0081, 0.4096, 1},
        {"OutQuart", 0.7599, 0.9984, 1},
        {"InOutQuart", 0.0648, 0.9872, 1},
        {"OutInQuart", 0.4872, 0.5648, 1},
        {"InQuint", 0.00243, 0.32768, 1},
        {"OutQuint", 0.83193, 0.99968, 1},
        {"InOutQuint", 0.03888, 0.99488, 1},
        {"OutInQuint", 0.49488, 0.53888, 1},
        {"InSine", 0.108993, 0.690983, 1},
        {"OutSine", 0.45399, 0.951057, 1},
        {"InOutSine", 0.206107, 0.904508, 1},
        {"OutInSine", 0.404508, 0.706107, 1},
        {"InExpo", 0.006812, 0.249, 0.999},
        {"OutExpo", 0.875875, 0.99709, 1},
        {"InOutExpo", 0.03075, 0.992684, 1},
        {"OutInExpo", 0.49268, 0.53075, 0.9995},
        {"OutBounce", 0.680625, 0.94, 1},
        {"InBounce", 0.069375, 0.6975, 1},
        {"InOutBounce", 0.045, 0.88625, 1},
        {"OutInBounce", 0.38625, 0.545, 1},
    };
    // The row number is cast to the enum, so the rows must stay in the order of EaseType; the name
    // check catches a shift. Default shows the plain curve, with 0.3 squared as 0.09, and
    // OutInCubic gives the same values. InExpo stops at 0.999 because its formula subtracts 0.001,
    // and OutInExpo, which uses it for the second half, at 0.9995.
    for (int value = 0; const auto& [name, early, late, last] : rows) {
        SCOPED_TRACE(name);
        const auto slider = Slider(1);
        slider->SetCurveStyle(CurveStyle::EasyStart)->EaseType = static_cast<EaseType>(value++);
        EXPECT_EQ(EnumName(slider->EaseType), name);
        EXPECT_EQ(After(0, slider), 0);
        EXPECT_NEAR(After(0.3f, slider), 10 * early, 1e-4);
        EXPECT_NEAR(After(0.5f, slider), 10 * late, 1e-4);
        // The clock would stand at 1.3 here, so this also checks that a run stops at its end.
        EXPECT_NEAR(After(0.5f, slider), 10 * last, 1e-5);
    }
    // Called directly, the functions take start, end, elapsed time and duration: halfway from 5 to
    // 10 is 7.5. With an overshoot of 0 InBack is a plain cube, so 8 times 0.125 is 1.
    EXPECT_FLOAT_EQ(KrellTweenBase::OutInBounce(5, 10, 1, 2), 7.5f);
    EXPECT_FLOAT_EQ(KrellTweenBase::InBack(0, 8, 1, 2, 0), 1);
}

TEST(KrellTween, CurveStylesHaveTheirShapes) {
    // At t = 0.25 EasyEnd gives 1 - 0.75² = 0.4375 and EasyStartEasyEnd 3t² - 2t³ = 0.15625.
    // HardStartHardEnd mirrors the latter about the straight line, 0.5 - 0.15625 = 0.34375.
    const std::pair<CurveStyle, float> atAQuarter[] = {{CurveStyle::Normal, 2.5f},
                                                       {CurveStyle::EasyEnd, 4.375f},
                                                       {CurveStyle::EasyStartEasyEnd, 1.5625f},
                                                       {CurveStyle::HardStartHardEnd, 3.4375f},
                                                       {CurveStyle::BounceEnd4, 10},
                                                       {CurveStyle::BounceEnd2, 5}};
    for (const auto& [style, x] : atAQuarter) {
        const auto slider = Slider(1);
        // The calls with index -1 and 3 must leave the x curve alone, or the expected value below
        // would not hold.
        slider->SetCurveStyle(style)->UpdateAnimationCurve(-1, style)->SetCurve({}, 3);
        EXPECT_FLOAT_EQ(After(0.25f, slider), x);
    }
    const auto slider = Slider(1);
    slider->RandomizeAnimationCurve(3, {0}, true)->RandomizeAnimationCurve(2, 0, 1, true);
    EXPECT_EQ(slider->curveList[0].Evaluate(0.5f), 0);
    EXPECT_EQ(slider->curveList[1].Keys().size(), 4u);
    EXPECT_EQ(slider->curveList[1].Evaluate(0), 0);
    EXPECT_GT(slider->curveList[1].Evaluate(1), 0);
    EXPECT_EQ(slider->curveList[2].Keys().at(0).time, 0);
}

TEST(KrellTween, RunWaitsEndsOnceAndComesBackInReverse) {
    const auto slider = Slider(2, 1);
    int ends = 0;
    slider->SetEndAction({slider,
                          [&] {
                              // An end action may replace the end actions while they run. The
                              // added one still gets its turn in this pass, so ends becomes 1, and
                              // the new one waits for the next end.
                              slider->SetEndAction({slider, [&] { ends += 10; }});
                          }})
        ->AddEndAction({slider, [&] { ++ends; }});
    // The first second is used up by the delay; the next is half of the 2 s run.
    EXPECT_EQ(After(1, slider), 0);
    EXPECT_EQ(After(1, slider), 5);
    slider->PauseTweener()->SetToEndding();
    // While paused, neither the step nor SetToEndding moves the object.
    EXPECT_EQ(After(1, slider), 5);
    slider->ResumeTweener();
    EXPECT_EQ(After(1, slider), 10);
    // End actions run in the frame after the last value is written, so this extra frame is needed,
    // and it must not run them twice.
    EXPECT_EQ(After(1, slider), 10);
    EXPECT_EQ(ends, 1);

    slider->PlayReverseFromEnd();
    EXPECT_EQ(After(0, slider), 10);
    // The way back does not wait for the delay again: 1.5 of 2 s leaves a quarter of the path, or
    // 2.5.
    EXPECT_EQ(After(1.5f, slider), 2.5f);
    EXPECT_EQ(After(1, slider), 0);
    EXPECT_EQ(ends, 1);
    // Set after the value has arrived but before the frame that runs the end action. That action
    // still adds its 10 before the object is destroyed.
    slider->autoDestroyObject = slider->autoDestroyComponent = true;
    // The owner is fetched now because the slider cannot be asked for it once it is destroyed.
    const auto object = slider->Owner();
    RunFrames(1);
    EXPECT_EQ(ends, 11);
    EXPECT_FALSE(object);
}

TEST(KrellTween, LoopCarriesOverAndPingPongSurvivesALongFrame) {
    const auto loop = Slider(1, 1);
    loop->SetTweenerStyle(TweenStyle::Loop)->Play(0.75f);
    // Play starts at the given fraction without waiting for the delay. 0.75 + 0.5 = 1.25 wraps to
    // 0.25, so the excess is not lost.
    EXPECT_EQ(After(0.5f, loop), 2.5f);

    const auto pingPong = Slider(1, 1);
    pingPong->SetTweenerStyle(TweenStyle::PingPong)->Play(0.95f);
    // The clock reaches 1.15 while x is held at 10. The excess stays on the clock, so 0.65 s of
    // the way back leads to 0.5.
    EXPECT_EQ(After(0.2f, pingPong), 10);
    RunSeconds(0.65f);
    EXPECT_NEAR(After(0, pingPong), 5, 0.01);
    RunSeconds(0.75f);
    // From 0.5 the clock runs down to 0 and up again to about 0.25. The wider tolerance allows for
    // the frame that overshoots the turn.
    EXPECT_NEAR(After(0, pingPong), 2.5f, 0.4);
}

TEST(KrellTween, InitRefusesUnevenListsAndCopiesStartTheTarget) {
    const auto source = Slider(2);
    const Ref<KrellTweenBase> base = source;
    // Three start values against two end values are refused with a null result and an error, and
    // the slider keeps its 2 s duration, as the copy below shows.
    EXPECT_FALSE(base->Init({1, 2, 3}, {1, 2}, 9, 0, true));
    EXPECT_THAT(Traced(TraceKind::Error),
                ElementsAre(testing::StartsWith("Invalid initialization")));
    const auto target = Slider(7);
    EXPECT_EQ(source->SetCurveStyle(CurveStyle::EasyStart)->CopyToTweener(target), base);
    // The target had 7 s and a straight curve. After copying, one second is half of 2 s, and 0.5
    // squared gives 2.5, so duration and curve came over and the run was started.
    EXPECT_EQ(After(1, target), 2.5f);

    target->PauseTweener()->SetToBeginning()->BurstTweenBasedOnFrames(1);
    // A burst of one frame lets the paused tweener advance once from the beginning, then holds it,
    // so the second step changes nothing.
    EXPECT_EQ(After(1, target), 2.5f);
    EXPECT_EQ(After(1, target), 2.5f);
}

TEST(KrellTween, PoseTweenersWorkFromSceneData) {
    const auto root =
        Build(R"({"name": "Root", "position": [1, 0, 0], "rotation": [0, 0, 0], "children": [
        {"name": "A", "position": 5, "components": [
            {"type": "KrellTweenPosition", "autoPlay": true, "useRelativeValueBasedOnStartingValue": true,
             "fromValue": [0, 0, 0], "toValue": [0, 1, 0]},
            {"type": "KrellTweenScale", "autoPlay": true, "fromValue": [1], "toValue": [2]},
            {"type": "KrellTweenRotation", "autoPlay": true, "fromValue": [0, 0, 0], "toValue": [0, 30, 0]},
            {"type": "KrellTweenWorldPosition", "autoPlay": true, "targetTransform": "B", "autoDestroyComponent": true,
             "fromValue": [0, 0, 0], "toValue": [4, 0, 0]}]},
        {"name": "B"},
        {"name": "C", "rotation": [0, 10, 0], "children": [{"name": "D", "components": [
            {"type": "KrellTweenWorldRotation", "autoPlay": true, "fromValue": [0, 0, 0], "toValue": [0, 30, 0]}]}]}]})");
    // The run is slightly longer than a second so that the tweeners reach their ends and the
    // finished one can remove itself.
    RunSeconds(1.1f);
    const auto a = root->FindChild("A");
    // A position given as 5 means 5 on each axis, and the relative move adds 1 to y.
    EXPECT_EQ(a->LocalPosition(), Vec3(5, 6, 5));
    EXPECT_EQ(a->LocalScale(), Vec3(0));
    EXPECT_NEAR(a->LocalEuler().y, 30, 1e-3);
    EXPECT_FALSE(a->GetComponent<KrellTweenWorldPosition>());
    // The world tweener sits on A but moves B. World x 4 under a root at x 1 is local x 3, and
    // removing the finished component touches A alone.
    EXPECT_EQ(root->FindChild("B")->LocalPosition(), Vec3(3, 0, 0));
    // The parent is already turned by 10 degrees, so a world angle of 30 leaves 20 locally.
    EXPECT_NEAR(root->FindChild("C/D")->LocalEuler().y, 20, 1e-3);
}

TEST(KrellTween, TypedTweenersMoveTheirTargetsAndSkipMissingOnes) {
    const auto object = SceneObject::Create("Object");
    const auto image = object->AddComponent<SpriteImage>();
    const auto group = object->AddComponent<CanvasGroup>();
    const auto layout = object->AddComponent<LayoutElement>();
    const auto camera = object->AddComponent<Camera>();
    const auto material = object->AddComponent<MeshRenderer>()->OwnMaterial();
    // The second owner has none of the components that the tweeners look for. It takes part in the
    // same step to show that a missing target is skipped and does not stop the others.
    for (const auto& owner : {object, SceneObject::Create("Bare")}) {
        const bool isBound = owner == object;
        owner->AddComponent<KrellTweenUIAnchoredPosition>()->Init({0, 0}, {8, 4}, 2, 0, true);
        owner->AddComponent<KrellTweenUIColor>()->Init({255, 0, 0, 255}, {0, 0, 255, 255}, 2, 0,
                                                       true);
        owner->AddComponent<KrellTweenUIImageFilledRate>()->Init(0, 0.5f, 2, 0, true);
        owner->AddComponent<KrellTweenCameraFieldOfView>()->Init(20, 40, 2, 0, true);
        owner->AddComponent<KrellTweenUILayoutElement>()
            ->SetLayoutElementTweenTarget(LayoutElementTweenTarget::PreferredHeight)
            ->Init(0, 6, 2, 0, true);
        const auto fade = owner->AddComponent<KrellTweenUICanvasGroup>();
        fade->targetTransform = isBound ? group : nullptr;
        fade->Init(1, 0, 2, 0, true);
        const auto uv = owner->AddComponent<KrellTweenUV>();
        uv->material = isBound ? material : nullptr;
        uv->useRelativeValueBasedOnStartingValue = true;
        uv->Init({1, 1}, {3, 3}, 2, 0, true);
        owner->AddComponent<KrellTweenShader>()->Init(0, -5, "_Step", 2, 0, true);
        owner->AddComponent<KrellTweenShader>()->InitFloat(0, -5, "_Cutoff", 2, 0, true);
        owner->AddComponent<KrellTweenShader>()->InitColor(kWhite, kClear, "_Color", 2, 0, true);
    }
    // One second of 2 puts each tweener halfway, so the expected values are midpoints.
    World::Step(1);
    EXPECT_EQ(image->GetRectTransform()->AnchoredPosition(), Vec2(4, 2));
    // Colour values are given from 0 to 255 but stored from 0 to 1.
    EXPECT_EQ(image->color, (Color{0.5f, 0, 0.5f, 1}));
    EXPECT_EQ(image->fillAmount, 0.25f);
    EXPECT_EQ(camera->fieldOfView, 30);
    EXPECT_EQ(layout->preferredHeight, 3);
    EXPECT_EQ(group->alpha, 0.5f);
    EXPECT_EQ(material->GetTextureScale("_MainTex"), Vec2(2));
    // At a scale of 2 the offset is (1 - 2) / 2 = -0.5, which keeps the texture centred as it
    // grows.
    EXPECT_EQ(material->GetTextureOffset("_MainTex"), Vec2(-0.5f));
    // The midpoint is -2.5. This Init drops the fraction, while InitFloat keeps it.
    EXPECT_EQ(material->GetFloat("_Step"), -2);
    EXPECT_EQ(material->GetFloat("_Cutoff"), -2.5f);
    EXPECT_EQ(material->MainColor().ToVec4(), Vec4(0.5f));
}

TEST(KrellTween, TimelineFiresInOrderAndMayBeChangedByItsActions) {
    const auto timeline = Spawn<KrellTweenEmpty>();
    std::string fired;
    const auto mark = [&](char letter) {
        return Action(timeline, [&fired, letter] { fired += letter; });
    };
    // Adds an event whose time has already passed, while events are being fired.
    const Action addEarlier(timeline, [&] { timeline->AddEvent({0.1f, mark('d')}); });
    // Starts a new run from inside an event, with another duration and list.
    const Action restart(timeline, [&] {
        timeline->Init(1, 0, {{0.5f, mark('e')}, {1, mark('!')}}, true);
    });
    timeline->Init(4, 0,
                   {{0.5f, mark('b')},
                    {0.2f, mark('a')},
                    {0.5f, mark('c')},
                    {0.5f, addEarlier},
                    {0.7f, restart}},
                   true);
    World::Step(2);
    // 2 of 4 s is exactly 0.5, but an event fires only once its time has been passed, so just "a"
    // has run.
    EXPECT_EQ(fired, "a");
    World::Step(1);
    // At 0.75 the events fire by time, and those at 0.5 in the order given. The late "d" at 0.1
    // still fires in this step.
    EXPECT_EQ(fired, "abcd");
    RunSeconds(2);
    // The new run lasts 1 s and passes 0.5. The event at 1 does not fire, because progress ends at
    // 1 and does not pass it.
    EXPECT_EQ(fired, "abcde");
}

TEST(KrellPath, PassesSmoothlyThroughItsPoints) {
    Krell::Math::KrellPath path;
    path.AddKeyFrame({0, 0, 0}, 0);
    path.AddKeyFrame({4, 0, 2}, 1.5f);
    // Keys may be added out of order. This one goes between the others, and the time of 1.5 counts
    // as 1, since the path reaches (4, 0, 2) there.
    path.AddKeyFrame({2, 1, 1}, 0.5f);
    // Halfway between the first two keys, y is the mean 0.5 plus an eighth of the difference of
    // the tangents. The tangent is 1 at the start and 0 at the peak, which gives 0.625. In x and z
    // the tangents are equal, so the plain mean remains.
    EXPECT_EQ(path.Evaluate(0.25f), Vec3(1, 0.625f, 0.5f));
    EXPECT_EQ(path.Evaluate(1), Vec3(4, 0, 2));
}
