#include "engine/render/particles/particles.h"
#include "engine/render/particles/trail.h"
#include "picture.h"

namespace {

using namespace Engine;
using namespace Testing;

class Effects : public Picture {
protected:
    static Ref<Particles> Emitter(std::string_view effect) {
        return Build(fmt::format(R"({{"components": [{{"type": "Particles", "effect": {}}}]}})",
                                 effect))
            ->GetComponent<Particles>();
    }
};

TEST_F(Effects, PlayUntilTheLastParticleDiesAndRestartOnActivation) {
    const auto draws = Random::Stream();
    const auto burst =
        Emitter(R"({"duration": 0.2, "delay": 0.1, "bursts": [[0, 5], [0.1, 2]], "lifetime": 1})");
    RunSeconds(0.05f);
    EXPECT_EQ(burst->Count(), 0u);
    RunSeconds(0.5f);
    EXPECT_EQ(burst->Count(), 7u);
    EXPECT_TRUE(burst->IsPlaying());
    RunSeconds(0.7f);
    EXPECT_FALSE(burst->IsPlaying() || burst->IsAlive());

    burst->Owner()->SetActive(false);
    burst->Play();
    EXPECT_FALSE(burst->IsPlaying());
    burst->Owner()->SetActive(true);
    RunSeconds(0.15f);
    EXPECT_EQ(burst->Count(), 5u);
    EXPECT_EQ(RandomStream(draws).Bits(), Random::Stream().Bits());
}

TEST_F(Effects, LoopsKeepTheirRateAndChildrenFollowTheirParent) {
    const auto group = Emitter("null");
    const auto stream =
        Emitter(R"({"duration": 0.33, "loop": true, "prewarm": true, "rate": 20, "lifetime": 1})");
    stream->Owner()->SetParent(group->Owner());
    EXPECT_NEAR(stream->Count(), 20, 2);
    RunSeconds(3);
    EXPECT_NEAR(stream->Count(), 20, 1);
    EXPECT_TRUE(group->IsPlaying());

    group->Stop();
    RunSeconds(0.5f);
    EXPECT_FALSE(stream->IsPlaying() || group->IsAlive(false));
    EXPECT_TRUE(group->IsAlive());
    RunSeconds(0.6f);
    EXPECT_FALSE(group->IsAlive());
    group->Play();
    EXPECT_TRUE(stream->IsPlaying());
}

struct Silencer : Component {
    void OnCreate() override { Owner()->GetComponentInChildren<Particles>()->Stop(); }
};

TEST_F(Effects, StayStoppedWhenAParentStopsThemAtItsCreation) {
    const auto parent = Build(
        R"({"active": false, "children": [{"components": [{"type": "Particles", "effect": {"rate": 9}}]}]})");
    parent->AddComponent<Silencer>();
    parent->SetActive(true);
    RunFrames(2);
    EXPECT_FALSE(parent->GetComponentInChildren<Particles>()->IsAlive());
}

TEST_F(Effects, FlyFallAndTakeTheirStartColourAndSize) {
    const auto dot =
        Emitter(R"({"bursts": [[0, 1]], "angle": 0, "speed": 2, "gravity": 2, "velocity": [1, 0, 0],
                                 "lifetime": 5, "size": 0.2, "sprite": "square", "material": {"shader": "unlit"}})");
    dot->SetStartColor({0, 1, 0});
    dot->SetStartSize(dot->StartSize() * 4);
    RunSeconds(1);
    EXPECT_THAT(Seen(1.25f, 1.25f), Is("#00ff00"));
    EXPECT_THAT(Seen(0.5f, 1), Is("#000000"));
    dot->Owner()->SetPosition({-2, 0, 0});
    EXPECT_THAT(Seen(-1, 1), Is("#00ff00"));
    dot->Owner()->SetLocalScale(Vec3(0));
    const Image picture = CaptureScreen();
    EXPECT_TRUE(std::ranges::all_of(picture.Pixels(), [](Pixel pixel) { return pixel.g == 0; }));
}

TEST_F(Effects, WorldParticlesAndTrailsStayAlongTheWay) {
    const auto crumbs = Emitter(
        R"({"loop": true, "worldSpace": true, "rateOverDistance": 2, "speed": 0, "sprite": "square", "material": {"shader": "unlit"}})");
    const auto trail = Build(R"({"position": [0, 1, 0], "components": [
        {"type": "Trail", "width": 0.5, "widthOverLife": [1], "colorOverLife": ["#ff0000"]}]})")
                           ->GetComponent<Trail>();
    trail->Owner()->SetParent(crumbs->Owner());
    RunFrames(1);
    crumbs->Owner()->SetPosition({1.6f, 0, 0});
    RunFrames(1);
    EXPECT_EQ(crumbs->Count(), 3u);
    EXPECT_THAT(Seen(0.5f, 0), Is("#ffffff"));
    EXPECT_THAT(Seen(0.5f, 1), Is("#ff0000"));
    RunSeconds(0.5f);
    EXPECT_THAT(Seen(0.5f, 1), Is("#000000"));

    trail->SetEnabled(false);
    crumbs->Owner()->SetPosition({0, 0, 0});
    trail->SetEnabled(true);
    RunFrames(1);
    EXPECT_THAT(Seen(0.5f, 1), Is("#000000"));
}

} // namespace
