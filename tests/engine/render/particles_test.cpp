/*
 * Plays effects for simulated time and checks their counts, states and pixels, then tests how
 * Footprint finds the parts of a mostly clear picture that are worth drawing. SightOf turns a
 * square's corners into its area on screen and the reach, in texels, of a sample. PiecesShown uses
 * both to choose between a ring and cells, and RingPieces cuts the ring into polygons. The last
 * test joins the two halves, comparing a particle drawn in pieces with the same one drawn whole.
 */
#include "engine/render/particles/footprint.h"
#include "engine/render/particles/particles.h"
#include "engine/render/particles/trail.h"
#include "picture.h"

namespace {

using namespace Engine;
using namespace Testing;

class Effects : public Picture {
protected:
    // The effect goes into the component's JSON as it stands, so "null" makes a Particles without
    // an effect. Doubled braces are fmt's way to write single ones.
    static Ref<Particles> Emitter(std::string_view effect) {
        return Build(fmt::format(R"({{"components": [{{"type": "Particles", "effect": {}}}]}})",
                                 effect))
            ->GetComponent<Particles>();
    }
};

TEST_F(Effects, PlayUntilTheLastParticleDiesAndRestartOnActivation) {
    // A copy of the shared stream as it was before anything played. Its next bits must equal the
    // shared stream's at the end, which shows that effects draw their chances elsewhere and cannot
    // disturb other users of it.
    const auto draws = Random::Stream();
    const auto burst =
        Emitter(R"({"duration": 0.2, "delay": 0.1, "bursts": [[0, 5], [0.1, 2]], "lifetime": 1})");
    RunSeconds(0.05f);
    EXPECT_EQ(burst->Count(), 0u);
    RunSeconds(0.5f);
    // The delay moves the bursts to 0.1 and 0.2 seconds, so at 0.55 all 5 + 2 live. The duration
    // is over by then, yet the effect counts as playing until the last particles die at about 1.2.
    EXPECT_EQ(burst->Count(), 7u);
    EXPECT_TRUE(burst->IsPlaying());
    RunSeconds(0.7f);
    EXPECT_FALSE(burst->IsPlaying() || burst->IsAlive());

    burst->Owner()->SetActive(false);
    // Play has no effect on an inactive object; it is the activation that starts the effect from
    // the beginning, delay included. After 0.15 seconds the first burst is out and the second, due
    // at 0.2, is not.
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
    // Prewarming fills the effect before any frame runs, with the 20 a second times 1 second that
    // live in the steady state.
    EXPECT_NEAR(stream->Count(), 20, 2);
    RunSeconds(3);
    // One loop makes 0.33 * 20 = 6.6 particles. If each loop dropped its fraction, 6 in 0.33
    // seconds would leave about 18 alive, outside the tolerance, so the remainder has to carry
    // over.
    EXPECT_NEAR(stream->Count(), 20, 1);
    EXPECT_TRUE(group->IsPlaying());

    group->Stop();
    RunSeconds(0.5f);
    // Stopping the group stops its child's emission at once, but the child's particles live out
    // their second. Passing false asks about the group alone, which has no particles of its own.
    EXPECT_FALSE(stream->IsPlaying() || group->IsAlive(false));
    EXPECT_TRUE(group->IsAlive());
    RunSeconds(0.6f);
    EXPECT_FALSE(group->IsAlive());
    group->Play();
    EXPECT_TRUE(stream->IsPlaying());
}

// Stops a child's effect from the parent's OnCreate, at a moment when the child may not have
// started yet.
struct Silencer : Component {
    void OnCreate() override { Owner()->GetComponentInChildren<Particles>()->Stop(); }
};

TEST_F(Effects, StayStoppedWhenAParentStopsThemAtItsCreation) {
    // Built inactive so that the Silencer is in place before SetActive brings parent and child to
    // life together. The stop must outlast the child's own automatic start.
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
    // Four times 0.2 is a square of 0.8. After one second it has moved 1 to the right and 2 - 2/2
    // = 1 up, so it spans 0.6 to 1.4 both ways: (1.25, 1.25) is inside, as it would not be at the
    // old size, and x = 0.5 is outside.
    dot->SetStartSize(dot->StartSize() * 4);
    RunSeconds(1);
    EXPECT_THAT(Seen(1.25f, 1.25f), Is("#00ff00"));
    EXPECT_THAT(Seen(0.5f, 1), Is("#000000"));
    // The particle lives in its owner's space and moves along with it, to (-1, 1).
    dot->Owner()->SetPosition({-2, 0, 0});
    EXPECT_THAT(Seen(-1, 1), Is("#00ff00"));
    // A scale of zero must leave nothing on screen, not even a stray pixel, so the whole picture
    // is searched for green.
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
    // Gives both effects a first place to measure from, before the jump that leaves crumbs and
    // trail behind.
    RunFrames(1);
    crumbs->Owner()->SetPosition({1.6f, 0, 0});
    RunFrames(1);
    // A way of 1.6 at 2 for each unit is 3.2, hence three whole crumbs. They lie spread along the
    // way, one near x = 0.5, though it was covered within one frame.
    EXPECT_EQ(crumbs->Count(), 3u);
    EXPECT_THAT(Seen(0.5f, 0), Is("#ffffff"));
    EXPECT_THAT(Seen(0.5f, 1), Is("#ff0000"));
    RunSeconds(0.5f);
    EXPECT_THAT(Seen(0.5f, 1), Is("#000000"));

    // Moving while disabled must not draw a streak from the old place to the new one, so enabling
    // the trail has to start it afresh.
    trail->SetEnabled(false);
    crumbs->Owner()->SetPosition({0, 0, 0});
    trail->SetEnabled(true);
    RunFrames(1);
    EXPECT_THAT(Seen(0.5f, 1), Is("#000000"));
}

/// Clear but for a ring, and lines just inside the edges of cells (of 64 texels), where what a
/// sample of a smaller level reads reaches into the next cell.
Image RingAndLines() {
    constexpr int kSide = 1024;
    Image image(kSide, kSide, {0, 0, 0, 0});
    const Pixel shown{250, 240, 255, 255};
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float out = glm::length(Vec2(x, y) + 0.5f - kSide / 2.0f);
            if (std::abs(out - 300) < 1.5f) image.At(x, y) = shown;
        }
    }
    // At several cells, so that some pixels' samples fall just beyond the cells' edges.
    for (int along = 200; along < 800; ++along) {
        // Column 64 * cell - 1 is the last of the cell before: for 3 it is 191, in the cell from
        // 128 to 191. The rows at 64 * cell below are the first of theirs, so both sides of a
        // border are tried.
        for (const int cell : {3, 5, 7, 9, 11}) image.At(64 * cell - 1, along) = shown;
        image.At(64 * 13 - 3, along) = shown;
        for (const int cell : {4, 8, 12}) image.At(along, 64 * cell) = shown;
        image.At(along, 64 * 14 - 2) = shown;
    }
    return image;
}

/// Clear but for a thin ring that reaches almost to the picture's edges, as a ripple's does.
Image ThinRing() {
    constexpr int kSide = 256;
    Image image(kSide, kSide, {0, 0, 0, 0});
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float out = glm::length(Vec2(x, y) + 0.5f - kSide / 2.0f);
            // The ring is 4 texels wide and ends 2 short of the picture's sides, at 126 of 128, so
            // a sample's reach carries it past them.
            if (std::abs(out - 124) < 2) image.At(x, y) = {250, 240, 255, 255};
        }
    }
    return image;
}

TEST(Footprints, AThinRingSeenLargeIsDrawnAsARingThatHoldsAllWithinReach) {
    const Footprint ring(ThinRing());
    const Footprint::Sight large{.area = 400 * 400, .reach = 3};
    const auto pieces = ring.PiecesShown(large);
    ASSERT_TRUE(pieces.ring);
    EXPECT_TRUE(pieces.cells.empty());
    // The texels' centres lie from 122 to 126 texels out, and samples read 3 across and up.
    EXPECT_NEAR(pieces.ring->x * 256, 122 - 3 * std::sqrt(2.0f), 0.5f);
    EXPECT_NEAR(pieces.ring->y * 256, 126 + 3 * std::sqrt(2.0f), 0.5f);
    // Small on screen, the ring's triangles would cost more than they leave out.
    EXPECT_FALSE(ring.PiecesShown({.area = 30 * 30, .reach = 1.5f}).ring);
    // A picture that shows in its middle too is cut into cells or drawn whole.
    EXPECT_FALSE(Footprint(RingAndLines()).PiecesShown(large).ring);

    // Every point of the ring lies in one piece, and every piece within the square, whether the
    // ring lies inside it or reaches beyond its sides or its corners.
    const auto isInside = [](const std::vector<Vec2>& piece, Vec2 point) {
        // The point must not lie to the right of any side, which holds for convex pieces wound
        // counter-clockwise. A piece wound the other way would reject the points within it.
        for (size_t i = 0; i < piece.size(); ++i) {
            const Vec2 side = piece[(i + 1) % piece.size()] - piece[i];
            if (side.x * (point.y - piece[i].y) - side.y * (point.x - piece[i].x) < 0) return false;
        }
        return true;
    };
    RandomStream random;
    // The middle of a side is 0.5 from the centre and a corner 0.707. So 0.45 stays inside the
    // square, 0.52, 0.55 and 0.61 cross its sides, and 0.8 passes its corners; an inner radius of
    // 0 leaves no hole.
    for (const Vec2& radii : {Vec2(0.2f, 0.45f), Vec2(0.44f, 0.52f), Vec2(0.3f, 0.61f),
                              Vec2(0.47f, 0.55f), Vec2(0, 0.8f)}) {
        SCOPED_TRACE(testing::Message() << radii.x << " to " << radii.y);
        const auto ringPieces = Footprint::RingPieces(radii);
        for (int i = 0; i < 1000; ++i) {
            const float angle = random.Range(0.0f, 2 * glm::pi<float>());
            const Vec2 point = Vec2(0.5f) + random.Range(radii.x, radii.y) *
                                                Vec2(std::cos(angle), std::sin(angle));
            // Pieces end at the square, so a point of the ring beyond it belongs to none.
            if (glm::any(glm::lessThan(point, Vec2(0))) ||
                glm::any(glm::greaterThan(point, Vec2(1))))
                continue;
            EXPECT_EQ(std::ranges::count_if(
                          ringPieces, [&](const auto& piece) { return isInside(piece, point); }),
                      1)
                << point.x << ", " << point.y;
        }
        // Each side between two pieces, along a line out from the middle, is a side of both, to
        // the bit, so that no pixel along it is left out or blended twice.
        for (const auto& piece : ringPieces) {
            for (size_t i = 0; i < piece.size(); ++i) {
                const Vec2 from = piece[i], to = piece[(i + 1) % piece.size()];
                EXPECT_TRUE(glm::all(glm::greaterThanEqual(from, Vec2(0))) &&
                            glm::all(glm::lessThanEqual(from, Vec2(1))));
                const Vec2 out = to - 0.5f, along = to - from;
                // The sine of the angle between the side and the line from the middle, near 0
                // where the side runs outwards. A side that ended in the middle itself would give
                // 0/0, a NaN, for which the comparison below is false, so it would be checked as
                // well.
                const float sine =
                    (out.x * along.y - out.y * along.x) / (glm::length(out) * glm::length(along));
                if (std::abs(sine) > 1e-4f) continue;
                EXPECT_EQ(std::ranges::count_if(ringPieces,
                                                [&](const auto& other) {
                                                    return std::ranges::count(other, from) &&
                                                           std::ranges::count(other, to);
                                                }),
                          2)
                    << from.x << ", " << from.y << " to " << to.x << ", " << to.y;
            }
        }
    }
}

TEST(Footprints, ShowCellsWithinReachOfWhatIsNotClear) {
    // Cells of four texels; one texel shows, at (21, 38), in cell (5, 9).
    Image image(64, 64, {0, 0, 0, 0});
    image.At(21, 38) = {9, 9, 9, 9};
    const Footprint footprint(image);
    // The texel's centre is (21.5, 38.5), and reach is measured from there to the cell's nearest
    // edge, on each axis by itself. Cell (6, 9) starts at x = 24, 2.5 away, so 1.5 falls short.
    // Cell (4, 8) is 1.5 and 2.5 away and shows at 2.5, although the straight distance is 2.9.
    const struct {
        int column, row;
        float reach;
        bool shows;
    } cases[] = {
        {5, 9, 0, true},     {4, 9, 1.5f, true}, {6, 9, 1.5f, false}, {6, 9, 2.5f, true},
        {5, 8, 1.5f, false}, {5, 8, 2.5f, true}, {5, 10, 1.5f, true}, {7, 9, 6.5f, true},
        {7, 9, 6.4f, false}, {4, 8, 2.5f, true}, {0, 0, 24, false},   {15, 15, 64, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(footprint.Shows(c.column, c.row, c.reach), c.shows)
            << c.column << ", " << c.row << " within " << c.reach;
    }

    const Footprint clear(Image(32, 32, {0, 0, 0, 0}));
    // With no texel to reach, even a reach as wide as the picture shows nothing.
    EXPECT_FALSE(clear.Shows(7, 7, 32));
}

TEST(Footprints, ReachFarthestWhereThePictureIsSmallestOnScreen) {
    Texture picture(Image(256, 256), true);
    // The shift is added to each corner in clip space, so a negative w puts the square behind the
    // camera.
    const auto reachOf = [&](float pixelsAcross, Vec4 shift = Vec4(0)) -> std::optional<float> {
        // A square of `pixelsAcross` on a screen of 512, head-on.
        const float half = pixelsAcross / 512;
        const std::array<Vec4, 4> corners{
            Vec4(-half, -half, 0, 1) + shift, Vec4(-half, half, 0, 1) + shift,
            Vec4(half, half, 0, 1) + shift, Vec4(half, -half, 0, 1) + shift};
        const auto sight = Footprint::SightOf(corners, Vec2(512), picture);
        if (sight) EXPECT_NEAR(sight->area, pixelsAcross * pixelsAcross, 1);
        return sight ? std::optional(sight->reach) : std::nullopt;
    };
    // A sample reaches 1.5 texels of the level it reads. At 256 pixels or more that is the full
    // picture; at 128 a texel of the level in use covers 2, giving 3, and at 64 it covers 4,
    // giving 6.
    EXPECT_EQ(reachOf(512), 1.5f);
    EXPECT_EQ(reachOf(256), 1.5f);
    EXPECT_EQ(reachOf(128), 3);
    EXPECT_EQ(reachOf(64), 6);
    // Both a square of 4 pixels and one behind the camera have no sight at all, which callers must
    // tell from a small reach.
    EXPECT_EQ(reachOf(4), std::nullopt);
    EXPECT_EQ(reachOf(256, Vec4(0, 0, 0, -1.5f)), std::nullopt);
    picture.SetMipmaps(false);
    // Without mipmaps the full picture is read at any size, so the reach stays at 1.5.
    EXPECT_EQ(reachOf(64), 1.5f);

    // Seen from low down, the far side of a square on the ground is squeezed the most.
    const std::array<Vec4, 4> ground{Vec4(-1, -1, 0, 1), Vec4(-2, 1, 0, 2), Vec4(2, 1, 0, 2),
                                     Vec4(1, -1, 0, 1)};
    picture.SetMipmaps(true);
    const auto low = Footprint::SightOf(ground, Vec2(128), picture);
    ASSERT_TRUE(low);
    // Along the sides, the far end shows 48 pixels to the picture's height, or 5.3 texels to a
    // pixel. That falls between the levels of 4 and 8, and the coarser one gives 1.5 * 8 = 12. The
    // near end, at 1.3 texels, would give far less.
    EXPECT_EQ(low->reach, 12);
}

TEST_F(Effects, DrawOnlyThePartsOfALargePictureThatShowAndLookTheSame) {
    Screen::SetSize(512, 512);
    const auto ring = Emitter(R"({"bursts": [[0, 1]], "lifetime": 100, "speed": 0, "size": 2.3})");
    const struct {
        std::string_view name;
        bool isOrthographic;
        Vec3 position, turn;
        ParticleFacing facing;
    } views[] = {
        {"head-on, smaller than the picture", true, {0, 0, 5}, {0, 180, 0}, ParticleFacing::Camera},
        {"slanting down at the ground",
         false,
         {0, 1.3f, 2.2f},
         {35, 180, 0},
         ParticleFacing::Ground},
    };
    for (const auto& [drawn, isRing] : {std::pair{RingAndLines(), false}, {ThinRing(), true}}) {
        SCOPED_TRACE(isRing ? "a thin ring" : "a ring and lines");
        const auto cut = std::make_shared<Texture>(drawn, true);
        const auto whole = std::make_shared<Texture>(drawn, true);
        // A picture that repeats is drawn whole, and with a clear border it looks the same.
        whole->wrap = TextureWrap::Repeat;
        ring->effect->texture = cut;
        RunFrames(2);
        for (const auto& view : views) {
            SCOPED_TRACE(view.name);
            camera->orthographic = view.isOrthographic;
            camera->Owner()->SetPosition(view.position);
            camera->Owner()->SetEuler(view.turn);
            ring->effect->facing = view.facing;
            // Leaves the given texture set on the effect, so the capture that follows each call
            // shows that same texture. Moving a capture past the next call would compare a picture
            // with itself.
            const auto trianglesOf = [&](const std::shared_ptr<Texture>& texture) {
                ring->effect->texture = texture;
                DrawList list;
                ring->Submit(list, *camera);
                return list.Draws().at(0).batch.indices.size() / 3;
            };
            // In cells, two triangles each, or in the fewer pieces of a ring.
            const size_t triangles = trianglesOf(cut);
            if (isRing) {
                EXPECT_GE(triangles, 64u);
                EXPECT_LT(triangles, 80u);
            } else {
                EXPECT_GT(triangles, 80u);
            }
            const Image inPieces = CaptureScreen();
            EXPECT_EQ(trianglesOf(whole), 2u);
            const Image inOne = CaptureScreen();
            int differing = 0, most = 0;
            for (size_t i = 0; i < inOne.Pixels().size(); ++i) {
                const Pixel a = inPieces.Pixels()[i], b = inOne.Pixels()[i];
                const int difference =
                    std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
                differing += difference > 0;
                // Interpolating over other triangles may round a channel differently, so a step of
                // 1 is allowed. A part cut away by mistake would differ by more.
                most = std::max(most, difference);
            }
            EXPECT_LE(most, 1) << differing << " pixels differ";
            // Two empty pictures would also agree, so enough of the drawing has to be visible.
            EXPECT_GT(std::ranges::count_if(inOne.Pixels(), [](Pixel p) { return p.r > 0; }),
                      isRing ? 1000 : 2000);
        }
    }
}

} // namespace
