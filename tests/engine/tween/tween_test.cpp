/*
 * Checks curves and eases as plain functions, then drives tweens through simulated time and
 * compares objects with values worked out by hand. A tween is started through `Tweens`, shaped by
 * chained setters and advanced by `RunFrames` or `RunSeconds`; the returned handle can complete,
 * restart or pause it. Where no ease is set, the expected numbers rest on the default one, which
 * has covered 0.75 of the way at half time.
 */
#include "engine/reflect/read.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/sprite_image.h"
#include "support/world.h"

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

TEST(Curve, FollowsGivenTangentsAndSmoothsTheRest) {
    // The keys are given out of order, and the third number is the slope on arrival. A slope of 0
    // at the start and 2 at the end gives t * t, so 0.3 yields 0.09; outside the keys the end
    // values hold.
    const auto square = Read<Curve>(Data::Parse("[[1, 1, 2, 0], [0, 0, 0, 0]]", "curve"));
    EXPECT_FLOAT_EQ(square.Evaluate(0.3f), 0.09f);
    EXPECT_EQ(square.Evaluate(-1), 0);
    EXPECT_EQ(square.Evaluate(7), 1);

    Curve hill({{0, 0}, {4, 0}});
    // `AddKey` returns the new key's index, or -1 when a key already stands at that time, and then
    // the curve is unchanged.
    EXPECT_EQ(hill.AddKey(2, 1), 1);
    EXPECT_EQ(hill.AddKey(2, 5), -1);
    // The end key takes the slope of its segment, 0.5, and the peak takes 0, the mean of 0.5 and
    // -0.5. Halfway that gives 0.5 + 0.125 * 2 * 0.5 = 0.625.
    EXPECT_FLOAT_EQ(hill.Evaluate(1), 0.625f);
    // Removing the peak must also renew the neighbours' smoothed slopes, or the curve would not be
    // flat.
    hill.RemoveKey(1);
    EXPECT_EQ(hill.Evaluate(1), 0);
    EXPECT_THROW(Read<Curve>(Data::Parse("[[0, 0, 1]]", "curve")), ContentError);
}

TEST(Ease, NamesMatchThePublishedEquations) {
    // Each row holds name, progress and result. Elastic eases may leave the range from 0 to 1, as
    // 1.35 and -0.12 show.
    const std::tuple<const char*, float, float> cases[] = {
        {"OutCirc", 0.5f, 0.8660254f},       {"InOutCirc", 0.25f, 0.0669873f},
        {"InExpo", 0.5f, 0.03125f},          {"OutElastic", 0.15f, 1.3535534f},
        {"InOutElastic", 0.4f, -0.1174616f}, {"InBounce", 0.5f, 0.234375f},
    };
    for (const auto& [name, progress, expected] : cases) {
        EXPECT_NEAR(ApplyEase(ParseEnum<Ease>(name).value(), progress), expected, 1e-5) << name;
    }
}

TEST(Tween, ReadsItsStartAfterTheDelayAndCompletesOnce) {
    const auto object = SceneObject::Create("Ball");
    int completions = 0;
    const Tween tween =
        Tweens::Move(object, Axis::X, 10, 1).SetDelay(0.5f).OnComplete({object, [&] {
                                                                            ++completions;
                                                                        }});
    RunSeconds(0.25f);
    // The move falls within the delay, so the tween starts from x = 2, not 0. At one second it is
    // half through: 2 + 8 * 0.75 = 8. The y of 7 is left alone because only X is tweened.
    object->SetPosition({2, 7, 0});
    RunSeconds(0.75f);
    EXPECT_NEAR(object->Position().x, 2 + 8 * 0.75f, 1e-4);
    RunSeconds(1);
    EXPECT_EQ(object->Position(), Vec3(10, 7, 0));
    // The tween has ended and is no longer alive, so neither call moves it or runs the callback
    // again.
    tween.Complete();
    tween.Restart();
    EXPECT_FALSE(tween.IsAlive());
    EXPECT_EQ(completions, 1);
}

TEST(Tween, YoyoReturnsAndUnscaledRunsWhileTimeStands) {
    const auto frozen = SceneObject::Create("Frozen");
    const auto lively = SceneObject::Create("Lively");
    Time::SetScale(0);
    Tweens::Scale(frozen, 3, 0.5f);
    Tweens::Scale(lively, 3, 0.5f)
        .SetEase(Curve({{0, 0}, {2, 1}}))
        .SetLoops(2, LoopKind::Yoyo)
        .SetUnscaled();
    RunSeconds(0.6f);
    // 0.6 seconds is 0.1 into the way back, a fifth of the loop, so the scale is 1 + 2 * 0.8 =
    // 2.6.
    EXPECT_NEAR(lively->LocalScale().x, 2.6f, 1e-4);
    RunSeconds(0.6f);
    EXPECT_EQ(lively->LocalScale(), Vec3(1));
    EXPECT_EQ(frozen->LocalScale(), Vec3(1));
}

TEST(Tween, EndsWithItsTargetItsTagOrAKill) {
    const auto target = SceneObject::Create("Target");
    const auto owner = SceneObject::Create("Owner");
    const auto other = SceneObject::Create("Other");
    const auto start = [](Ref<SceneObject> object) {
        // Being killed is not completing, so the callback must not run for any of these tweens.
        return Tweens::Scale(object, 2, 1).OnComplete([] { ADD_FAILURE(); });
    };
    const Tween tweens[] = {start(target), start(other).SetTag(owner), start(other).SetTag(1),
                            Tweens::Sequence().Append(start(target)), start(other)};
    const auto alive = [&] { return std::ranges::count_if(tweens, &Tween::IsAlive); };
    RunFrames(2);
    Tweens::Kill(2);
    EXPECT_EQ(alive(), 5);
    Tweens::Kill(1);
    EXPECT_EQ(alive(), 4);
    // Two handles die: the tween on the target and the sequence that contains one.
    DestroyNow(target);
    EXPECT_EQ(alive(), 2);
    Tweens::Kill(owner);
    EXPECT_EQ(alive(), 1);
    // This matches by target, where the call before matched by tag. The two seconds that follow
    // outlast each tween, so a survivor would complete and fail the test.
    Tweens::Kill(other);
    RunSeconds(2);
}

TEST(Tween, CallbacksMayKillAndStartTweens) {
    const auto object = SceneObject::Create("Object");
    float value = 0;
    // The callback kills and starts tweens while the one that called it is still being finished.
    const auto next = [&] {
        Tweens::KillAll();
        for (int i = 0; i < 50; ++i) Tweens::Scale(object, 4, 0);
    };
    const auto set = [&](float now) { value = now; };
    Tweens::Float(object, 1, 5, 9, set).OnComplete({object, next}).Complete();
    EXPECT_EQ(value, 5);
    Tweens::KillAll();
    Tweens::Float(object, 0, 1, 0, set).OnComplete({object, next});
    RunFrames(1);
    // Tweens started by a callback wait for the next frame, even those with no duration.
    EXPECT_EQ(object->LocalScale().x, 1);
    RunFrames(1);
    EXPECT_EQ(object->LocalScale().x, 4);
}

TEST(Tween, SequenceChainsLoopsAndRestarts) {
    const auto object = SceneObject::Create("Button");
    const auto grow = [&](float to) { return Tweens::Scale(object, to, 1).SetEase(Ease::Linear); };
    // One loop lasts three seconds: a pause, 1 to 3, then 3 to 2. `SetReusable` keeps the tween
    // alive after its end, so that `Restart` works.
    const Tween pulse = Tweens::Sequence()
                            .Append(grow(3))
                            .Append(grow(2))
                            .PrependInterval(1)
                            .SetLoops(2)
                            .SetReusable();
    const auto sample = [&](int count) {
        std::vector<float> scales;
        for (int i = 0; i < count; ++i) {
            // The first half second puts the samples in the middle of each phase: at 0.5, 1.5, 2.5
            // and so on. The seventh, at 6.5, lies past both loops and shows the final scale.
            RunSeconds(i == 0 ? 0.5f : 1);
            scales.push_back(std::round(object->LocalScale().x * 100) / 100);
        }
        return scales;
    };
    EXPECT_THAT(sample(7), ElementsAre(1, 2, 2.5, 1, 2, 2.5, 2));
    EXPECT_FALSE(pulse.IsPlaying());
    pulse.Restart();
    EXPECT_EQ(object->LocalScale().x, 1);
    EXPECT_THAT(sample(2), ElementsAre(1, 2));
    pulse.Pause();
    EXPECT_THAT(sample(1), ElementsAre(2));
}

TEST(Tween, PathKeepsAnEvenPaceAndShakeSettles) {
    const auto seed = SceneObject::Create("Seed");
    Tweens::Sequence()
        .Append(Tweens::MoveAlong(seed, {{0, 0, 0}, {1, 0, 0}, {1, 3, 0}}, 1).SetEase(Ease::Linear))
        .Insert(0, Tweens::ShakeRotation(seed, 1, {0, 0, 40}));
    RunSeconds(0.1f);
    EXPECT_GT(seed->LocalEuler().z, 20);
    RunSeconds(0.4f);
    // The path is 1 + 3 = 4 long, so half the time covers 2: one unit along x and one up. Equal
    // time for each segment would give (1, 0, 0).
    EXPECT_NEAR(glm::distance(seed->Position(), Vec3(1, 1, 0)), 0, 1e-4);
    RunSeconds(1);
    EXPECT_EQ(seed->Position(), Vec3(1, 3, 0));
    EXPECT_EQ(seed->LocalRotation(), kNoRotation);
}

TEST(Tween, InterfaceTweensReachTheirTargets) {
    const auto image = Spawn<SpriteImage>();
    const auto group = image->Owner()->AddComponent<CanvasGroup>();
    const auto rect = image->GetRectTransform();
    rect->SetAnchoredPosition({7, 0});
    Tweens::MoveAnchored(rect, Axis::Y, -200, 1);
    Tweens::Tint(image, kBlack, 1);
    Tweens::Fade(group, 0, 1);
    RunSeconds(0.5f);
    // At half time 0.75 of the way is done: -200 * 0.75 = -150, while x keeps its 7. Green and
    // alpha fall from 1 to 0.25.
    EXPECT_NEAR(glm::distance(rect->AnchoredPosition(), Vec2(7, -150)), 0, 0.01);
    EXPECT_NEAR(image->color.g, 0.25f, 1e-4);
    EXPECT_NEAR(group->alpha, 0.25f, 1e-4);
}
