#include "engine/animation/animator.h"
#include "engine/platform/window.h"
#include "engine/render/particles/particles.h"
#include "engine/render/redraw.h"
#include "engine/render/scenery/flats.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_image.h"
#include "picture.h"
#include "support/pointer.h"
#include "support/virtual_display.h"
#include "support/window.h"

namespace {

using namespace Engine;
using namespace Testing;

/// Over the camera's white quad, an interface of a pixel a unit: a button in the lower left and a
/// badge in the upper right of the 64 x 64 screen.
class Redraw : public Picture {
protected:
    static PixelRect Drawn() { return DrawFrame({0, 0, 64, 64}).redrawn; }

    /// Runs frames until one would look like the last, which is then not drawn.
    static bool Settle() {
        for (int frame = 0; frame < 300; ++frame) {
            RunFrames(1);
            if (IsEmpty(Drawn())) return true;
        }
        return false;
    }

    Ref<MeshRenderer> quad = Quad(Flat("#ffffff"), {}, 1.5f);
    Ref<SceneObject> canvas = Build(R"({"name": "Canvas", "components": [
        {"type": "Canvas", "scaling": "Constant"}], "children": [
        {"name": "Button", "components": [{"type": "RectTransform", "anchoredPosition": [-16, -16],
            "sizeDelta": [20, 20]}, "SpriteImage", "Button"]},
        {"name": "Badge", "components": [{"type": "RectTransform", "anchoredPosition": [20, 20],
            "sizeDelta": [12, 12]}, {"type": "SpriteImage", "color": "#00ff00"}]}]})");
};

TEST_F(Redraw, AFrameLikeTheLastIsNotDrawnAndAnyChangeIsDrawnAtOnce) {
    const auto sparks = Build(R"({"position": [1, 1, 0], "components": [{"type": "Particles",
        "effect": {"delay": 0.3, "duration": 0.1, "bursts": [[0, 3]], "lifetime": 0.2}}]})")
                            ->GetComponent<Particles>();
    const auto puppet = Build(R"({"from": "engine/puppet.glb", "position": [-1, 1, 0],
        "components": [{"type": "Animator", "graph": {"states": {"rest": {"loop": true},
            "wave": {"on": "$state", "clip": "engine/puppet.glb#wave", "then": "rest"}}}}]})");
    const auto picture = FourColors();
    quad->OwnMaterial()->SetMainTexture(picture);
    const auto badge = canvas->FindDescendant("Badge")->GetComponent<SpriteImage>();
    const auto sprite = Build(R"({"position": [1, -1, 0], "components": [
        {"type": "SpriteRenderer", "color": "#ff0000", "size": [0.5, 0.5]}]})")
                            ->GetComponent<SpriteRenderer>();

    EXPECT_EQ(Drawn(), (PixelRect{0, 0, 64, 64}));
    EXPECT_TRUE(IsEmpty(Drawn()));
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a particle is born", [&] { ASSERT_TRUE(RunUntil([&] { return sparks->Count(); })); }},
        {"a touch",
         [] {
             Press({16, 16});
         }},
        {"the touch ends",
         [] {
             Release({16, 16});
         }},
        {"an animation",
         [&] {
             puppet->GetComponent<Animator>()->SetTrigger("wave");
             RunFrames(2);
         }},
        {"a tween",
         [&] {
             Tweens::Move(quad->Owner(), Axis::X, 0.1f, 0.1f);
             RunFrames(1);
         }},
        {"the interface",
         [&] {
             badge->color = {1, 0, 1, 1};
         }},
        {"a material",
         [&] {
             quad->SharedMaterial()->SetColor("_Color", {1, 1, 0, 1});
         }},
        {"a picture is painted on",
         [&] {
             picture->EditPixels().At(1, 1) = {9, 9, 9, 255};
         }},
        {"the picture is sampled otherwise", [&] { picture->filter = TextureFilter::Smooth; }},
        {"the camera", [&] { camera->orthographicSize = 2.5f; }},
        {"the lights",
         [&] { Build(R"({"components": [{"type": "Lighting", "keyColor": "#ff8000"}]})"); }},
        {"a sprite's tint",
         [&] {
             sprite->color = {0, 0, 1, 1};
         }},
        {"the screen's size", [] { Screen::SetSize(64, 60); }},
    };
    for (const auto& [change, make] : changes) {
        ASSERT_TRUE(Settle()) << "before " << change;
        RunFrames(1);
        EXPECT_TRUE(IsEmpty(Drawn())) << "time alone changes nothing, before " << change;
        make();
        EXPECT_FALSE(IsEmpty(Drawn())) << change;
    }

    // Water moves with the clock alone.
    Screen::SetSize(64, 64);
    Quad(Flat("#2060ff", "water"), {1, -1, 0}, 0.5f);
    ASSERT_FALSE(Settle());
    EXPECT_TRUE(IsEmpty(Drawn())) << "but only when time passes";
    EXPECT_THAT(Traced(TraceKind::Missing), testing::IsEmpty());
}

TEST_F(Redraw, OverAStillSceneOnlyTheChangedPartOfTheInterfaceIsDrawn) {
    const auto badge = canvas->FindDescendant("Badge");
    const auto button = canvas->FindDescendant("Button");
    EXPECT_EQ(Drawn().width, 64);
    // Mends start from a picture of the whole frame, which the first one makes.
    button->GetComponent<SpriteImage>()->color = {1, 0, 0, 1};
    Drawn();

    badge->GetComponent<SpriteImage>()->color = kWhite;
    const PixelRect part = Drawn();
    // The badge spans 46 to 58 on both axes, and the rounding of its edges a little more.
    EXPECT_LE(part.x, 46);
    EXPECT_GE(part.x + part.width, 58);
    EXPECT_LE(part.y, 46);
    EXPECT_GE(part.y + part.height, 58);
    EXPECT_LT(part.width * part.height, 20 * 20);

    // Moved, what it leaves is drawn again too.
    RectTransform::Of(badge)->SetAnchoredPosition({-20, 20});
    const PixelRect moved = Drawn();
    EXPECT_LE(moved.x, 6);
    EXPECT_GE(moved.x + moved.width, 58);
    EXPECT_LT(moved.height, 20);

    button->SetActive(false);
    EXPECT_LT(AreaOf(Drawn()), 30 * 30);
    // A change of the scene is drawn again where it was and where it is.
    quad->Owner()->SetLocalScale(Vec3(1.4f));
    const PixelRect shrunk = Drawn();
    EXPECT_GT(AreaOf(shrunk), 0);
    EXPECT_LT(AreaOf(shrunk), 64 * 64 / 2);
    // One that reaches two thirds of it is still mended, which costs less than all of it.
    quad->Owner()->SetLocalScale(Vec3(2.2f));
    const PixelRect grown = Drawn();
    EXPECT_GT(AreaOf(grown), 64 * 64 / 2);
    EXPECT_LT(AreaOf(grown), 64 * 64 * 3 / 4);
    // So is one that reaches more than nine tenths of it.
    quad->Owner()->SetLocalScale(Vec3(2.8f));
    const PixelRect most = Drawn();
    EXPECT_GT(AreaOf(most), 64 * 64 * 9 / 10);
    EXPECT_LT(AreaOf(most), 64 * 64);
    // A change under all of the screen is drawn whole.
    quad->Owner()->SetLocalScale(Vec3(4));
    EXPECT_EQ(Drawn(), (PixelRect{0, 0, 64, 64}));
}

TEST_F(Redraw, WhatAFrameDrewIsLetGoOfWithTheThingsThatShowedIt) {
    const auto badge = canvas->FindDescendant("Badge")->GetComponent<SpriteImage>();
    badge->sprite = std::make_shared<Sprite>(Image(4, 4, {255, 0, 0, 255}));
    const std::weak_ptr<Sprite> shown = badge->sprite;
    Drawn();
    badge->sprite.reset();
    EXPECT_TRUE(shown.expired());
}

TEST(MendedParts, CoverHoldsEveryPixelOfTheBoxesInFewBoxesApartAndLittleElse) {
    constexpr int kSide = 64;
    // How many of the boxes lie over each pixel of a screen.
    const auto pixels = [](std::span<const PixelRect> boxes, int width = kSide,
                           int height = kSide) {
        std::vector<int> count(static_cast<size_t>(width) * height);
        for (const PixelRect& box : boxes)
            for (int y = box.y; y < box.y + box.height; ++y)
                for (int x = box.x; x < box.x + box.width; ++x) ++count[y * width + x];
        return count;
    };
    uint32_t seed = 7;
    const auto next = [&](int below) {
        return static_cast<int>((seed = seed * 1664525 + 1013904223) >> 8) % below;
    };
    for (int trial = 0; trial < 200; ++trial) {
        std::vector<PixelRect> boxes;
        const int count = 1 + next(12);
        for (int i = 0; i < count; ++i) {
            const int x = next(kSide - 1), y = next(kSide - 1);
            boxes.push_back({x, y, 1 + next(kSide - x), 1 + next(kSide - y)});
        }
        if (trial % 5 == 0) boxes.push_back({});
        const size_t most = 1 + static_cast<size_t>(next(6));
        const std::vector<PixelRect> cover = Cover(boxes, most);
        ASSERT_LE(cover.size(), most) << trial;
        const std::vector<int> wanted = pixels(boxes), covered = pixels(cover);
        long area = 0, wantedArea = 0;
        for (size_t i = 0; i < wanted.size(); ++i) {
            ASSERT_LE(covered[i], 1) << "boxes overlap in trial " << trial;
            ASSERT_TRUE(wanted[i] == 0 || covered[i] == 1)
                << "a pixel is left out in trial " << trial;
            area += covered[i];
            wantedArea += wanted[i] > 0;
        }
        // Never more than merging whole boxes would cover.
        EXPECT_LE(area, AreaOf(Merge(boxes, most))) << trial;
        if (count == 1) EXPECT_EQ(area, wantedArea) << trial;
    }
    // A box jutting out of a larger one costs only what juts out.
    EXPECT_EQ(AreaOf(Cover({{0, 0, 40, 40}, {30, 30, 20, 20}}, 6)), 40 * 40 + 20 * 20 - 10 * 10);

    // What a frame of the lab mends: each thing that moves where it was and where it is, Pello
    // among them, with the bottles in his paws and the sparkles round him, and a pulsing button.
    // Pairs of boxes a few pixels apart leave slivers round one another, too many to join one by
    // one; the cover still keeps close to them, rather than becoming the box round them all.
    const std::vector<PixelRect> frame{
        {183, 732, 124, 122}, {322, 717, 117, 133}, {288, 681, 47, 42},   {209, 622, 203, 202},
        {283, 658, 72, 43},   {74, 569, 521, 486},  {121, 373, 478, 384}, {139, 353, 442, 121},
        {598, 474, 122, 171}, {683, 676, 37, 54},   {88, 703, 72, 119},   {540, 894, 27, 27},
        {114, 1039, 76, 126}, {566, 1164, 28, 27},  {182, 732, 124, 122}, {322, 717, 117, 133},
        {288, 680, 47, 42},   {212, 630, 197, 193}, {283, 661, 72, 43},   {76, 575, 517, 479},
        {120, 373, 479, 384}, {139, 353, 442, 121}, {598, 476, 122, 171}, {683, 678, 37, 54},
        {87, 704, 73, 119},   {540, 894, 28, 28},   {114, 1039, 76, 126}, {567, 1164, 27, 27},
        {15, 1134, 127, 127}};
    const long frameArea =
        std::ranges::count_if(pixels(frame, 720, 1280), [](int count) { return count > 0; });
    const long frameCover = AreaOf(Cover(frame, 6));
    EXPECT_LT(frameCover, frameArea * 6 / 5);
    EXPECT_LT(frameCover, AreaOf(Merge(frame, 6)) * 4 / 5);
}

TEST(MendedParts, AnOverlayRoundAHoleIsMendedRoundItAndOneOffTheScreenNowhere) {
    // An overlay's units are the screen's pixels.
    const PixelSize size{64, 64};
    const auto frame = [&](const Rect& hole, const Rect& sheet, Color color) {
        Draw draw{.material = std::make_shared<Material>("transparent")};
        const auto add = [&](float left, float bottom, float right, float top) {
            const auto corner = [&](float x, float y) {
                return BatchVertex{{x, y, 0}, {x / 64, y / 64}, color};
            };
            draw.batch.AddQuad(corner(left, bottom), corner(left, top), corner(right, top),
                               corner(right, bottom));
        };
        const Vec2 low = sheet.Min(), high = sheet.Max(), in = hole.Min(), out = hole.Max();
        add(low.x, low.y, high.x, in.y);
        add(low.x, out.y, high.x, high.y);
        add(low.x, in.y, in.x, out.y);
        add(out.x, in.y, high.x, out.y);
        DrawList list;
        list.Add(std::move(draw));
        return OverlayFrame(std::move(list), size);
    };
    const Rect sheet{-200, -200, 464, 464};
    const OverlayFrame before = frame({12, 16, 40, 30}, sheet, kWhite);
    const OverlayFrame after = frame({14, 18, 36, 26}, sheet, {1, 0, 0, 1});
    const std::vector<PixelRect> damage = Damage(before, after);
    ASSERT_FALSE(damage.empty());
    // Every pixel of either frame is mended, and none of what both leave clear beyond the margin
    // of two pixels round what is drawn.
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const bool isClear = x >= 16 && x < 48 && y >= 20 && y < 42;
            const bool isMended = std::ranges::any_of(damage, [&](const PixelRect& box) {
                return x >= box.x && x < box.x + box.width && y >= box.y && y < box.y + box.height;
            });
            const bool isEitherFrame = !(x >= 14 && x < 50 && y >= 18 && y < 44);
            if (isEitherFrame) EXPECT_TRUE(isMended) << x << ", " << y;
            if (isClear) EXPECT_FALSE(isMended) << x << ", " << y;
        }
    }

    // Round a hole larger than the screen, it touches nothing of it.
    const Rect beyond{-20, -20, 104, 104};
    EXPECT_TRUE(Damage(frame(beyond, sheet, kWhite), frame(beyond, sheet, {1, 0, 0, 1})).empty());
}

TEST(MendedParts, QuadsLyingApartAreMendedInBoxesOfTheirOwn) {
    // Seen straight on, the world's -1 to 1 is the screen's width.
    const PixelSize size{64, 64};
    const Mat4 viewProjection(1);
    const auto quad = [](Batch& batch, Vec2 centre, float side) {
        const auto corner = [&](float u, float v) {
            return BatchVertex{Vec3(centre + (Vec2(u, v) - 0.5f) * side, 0), {u, v}, kWhite};
        };
        batch.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
    };
    Draw sparks{.material = std::make_shared<Material>("transparent")};
    quad(sparks.batch, {-0.8f, -0.8f}, 0.1f);
    quad(sparks.batch, {0.8f, 0.7f}, 0.1f);
    quad(sparks.batch, {0.75f, 0.8f}, 0.1f);
    const PixelRect reach = ReachOf(sparks, viewProjection, size);
    const std::vector<PixelRect> pieces = PiecesOf(sparks, reach, viewProjection, size, 6);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_LT(AreaOf(pieces), AreaOf(reach) / 10);
    // Each quad's pixels, with their margin, lie within a piece.
    for (const Vec2& centre : {Vec2(-0.8f, -0.8f), Vec2(0.8f, 0.7f), Vec2(0.75f, 0.8f)}) {
        const glm::ivec2 low((centre - 0.05f + 1.0f) * 32.0f),
            high((centre + 0.05f + 1.0f) * 32.0f);
        EXPECT_TRUE(std::ranges::any_of(pieces,
                                        [&](const PixelRect& piece) {
                                            return piece.x <= low.x && piece.y <= low.y &&
                                                   piece.x + piece.width >= high.x &&
                                                   piece.y + piece.height >= high.y;
                                        }))
            << centre.x << ", " << centre.y;
    }
    // A change of it is mended in its pieces.
    const CameraFrame before{.marks = {{1, reach, pieces}}};
    const CameraFrame after{.marks = {{2, reach, pieces}}};
    const auto damage = SceneDamage(std::span(&before, 1), std::span(&after, 1));
    ASSERT_TRUE(damage);
    EXPECT_EQ(damage->size(), 4u);

    // Quads that share corners, as a trail's do, have no pieces; nor has one quad alone.
    Draw trail = sparks;
    trail.batch.indices[6] = 0;
    EXPECT_TRUE(
        PiecesOf(trail, ReachOf(trail, viewProjection, size), viewProjection, size, 6).empty());
    Draw one{.material = sparks.material};
    quad(one.batch, {0, 0}, 0.5f);
    EXPECT_TRUE(PiecesOf(one, ReachOf(one, viewProjection, size), viewProjection, size, 6).empty());
}

TEST(MendedParts, AThingTurnedAslantIsMendedInTheBoxOfItsOwnCornersAsSeen) {
    // Looked down on from a corner of the room, as the pool's camera looks at its characters, a
    // box of the world round a turned square would be seen far wider than the square.
    const PixelSize size{200, 200};
    const Mat4 viewProjection = glm::perspective(glm::radians(50.0f), 1.0f, 0.1f, 50.0f) *
                                glm::lookAt(Vec3(2.5f, 2, 3), Vec3(0), Vec3(0, 1, 0));
    const Mat4 turned = glm::rotate(glm::rotate(Mat4(1), 0.6f, Vec3(0, 1, 0)), 0.5f, Vec3(1, 0, 0));
    const auto rigid = std::make_shared<Mesh>(Mesh::Quad()->Data());
    MeshData bent = Mesh::Quad()->Data();
    // Half of each corner goes with a bone that stays; the halves meet on the turned square.
    bent.skin.assign(bent.positions.size(), {.bones = {0, 1, 0, 0}, .weights = {0.5f, 0.5f, 0, 0}});
    const auto skinned = std::make_shared<Mesh>(bent);
    const std::pair<const char*, Draw> draws[] = {
        {"rigid", Draw{.mesh = rigid, .transform = turned}},
        {"on one bone", Draw{.mesh = skinned, .skin = {turned, turned}}},
        {"between two", Draw{.mesh = skinned, .skin = {turned, Mat4(1)}}},
    };
    for (const auto& [name, draw] : draws) {
        // The screen's pixels round where each bone would put each corner, with the margin.
        Vec2 low(size.width), high(0);
        for (const Mat4& placed : draw.skin.empty() ? std::vector{draw.transform} : draw.skin) {
            for (const Vec3& position : draw.mesh->Data().positions) {
                const Vec4 clip = viewProjection * placed * Vec4(position, 1);
                const Vec2 pixel = (Vec2(clip) / clip.w * 0.5f + 0.5f) * Vec2(200);
                low = glm::min(low, pixel);
                high = glm::max(high, pixel);
            }
        }
        const glm::ivec2 first = glm::ivec2(glm::floor(low)) - 2,
                         last = glm::ivec2(glm::ceil(high)) + 2;
        const PixelRect corners{first.x, first.y, last.x - first.x, last.y - first.y};
        const PixelRect reach = ReachOf(draw, viewProjection, size);
        EXPECT_EQ(Union(reach, corners), reach) << name;
        EXPECT_LE(AreaOf(reach), AreaOf(corners) * 11 / 10) << name;
    }
}

/// Changes one thing after another, and checks that each is mended in a small part of the window,
/// which then shows what a whole frame would.
void MendEachChange(Window& window, const std::function<Image()>& shown) {
    const PixelSize size{Screen::Width(), Screen::Height()};
    const auto stage = Build(R"({"name": "Stage", "children": [
        {"name": "Eye", "rotation": [0, 180, 0],
         "components": [{"type": "Camera", "background": "#ff0000"}]},
        {"name": "Block", "position": [0.6, -1, -6], "scale": [0.5, 0.5, 0.5],
         "components": [{"type": "MeshRenderer",
                         "material": {"shader": "vinyl", "_Color": "#f0c020"}}]},
        {"name": "Canvas", "components": [{"type": "Canvas", "scaling": "Constant"}], "children": [
            {"name": "Card", "components": [{"type": "RectTransform", "anchoredPosition": [0, 40],
                "sizeDelta": [150, 150]},
                {"type": "SpriteImage", "color": "#2040c0"}]},
            {"name": "Dot", "components": [{"type": "RectTransform", "sizeDelta": [30, 30]},
                {"type": "SpriteImage", "color": "#40ff40c0"}]},
            {"name": "Tag", "components": [{"type": "RectTransform", "anchoredPosition": [0, 120],
                "sizeDelta": [40, 16]}, {"type": "SpriteImage", "color": "#ffffff"}]},
            {"name": "Stamp", "components": [{"type": "RectTransform",
                "anchoredPosition": [-55, -110], "sizeDelta": [24, 24]}, "SpriteImage"]}]},
        {"name": "Pane", "position": [-0.5, 0.8, -6], "scale": [0.6, 0.6, 0.6],
         "components": [{"type": "MeshRenderer",
                         "material": {"shader": "transparent", "_Color": "#ff00ffa0"}}]},
        {"name": "Glass", "position": [-0.2, 0.8, -6], "scale": [0.6, 0.6, 0.6],
         "components": [{"type": "MeshRenderer",
                         "material": {"shader": "transparent", "_Color": "#00ffffa0"}}]}]})");
    // Beneath all, a backdrop of many colours, which a part of it copied from elsewhere would show,
    // crossed by a slanting line one pixel thin, whose neighbours the smoothing must read from the
    // very next pixels.
    Image painting(size.width, size.height);
    for (int y = 0; y < size.height; ++y) {
        const auto green = static_cast<uint8_t>(16 * (y * 16 / size.height));
        for (int x = 0; x < size.width; ++x)
            painting.At(x, y) = {static_cast<uint8_t>(28 * (x * 9 / size.width)), green, 96, 255};
    }
    for (int x = 0; x < size.width; ++x)
        painting.At(x, size.height * 5 / 8 + x / 3) = {255, 255, 255, 255};
    stage->FindDescendant("Eye")->AddComponent<Backdrop>()->texture =
        std::make_shared<Texture>(painting);
    // Sparks a little apart, which stay as they are until their emitter moves.
    const auto sparks =
        Build(R"({"name": "Sparks", "position": [0, 1.6, -6], "rotation": [0, 180, 0],
        "components": [{"type": "Particles", "effect": {"bursts": [[0, 4]], "lifetime": 1000,
            "speed": [0, 0], "size": [0.12, 0.12], "shape": "Box", "box": [5, 0.3, 0],
            "color": "#ffffff"}}]})");
    RunFrames(1);
    const auto dot = stage->FindDescendant("Dot");
    const auto tag = stage->FindDescendant("Tag");
    const auto block = stage->FindDescendant("Block");
    block->GetComponent<MeshRenderer>()->mesh = Mesh::Quad();
    // Two panes that overlap, as far from the eye as each other, are painted in the order of the
    // scene.
    const auto glass = stage->FindDescendant("Glass");
    for (const auto& pane : {stage->FindDescendant("Pane"), glass})
        pane->GetComponent<MeshRenderer>()->mesh = Mesh::Quad();
    // A picture of its own is a draw of its own, the last of the interface's.
    const auto stamp = stage->FindDescendant("Stamp")->GetComponent<SpriteImage>();
    stamp->sprite = std::make_shared<Sprite>(Image(4, 4, {255, 128, 0, 255}));
    const auto whole = [&] {
        const Image shown = CaptureScreen();
        return std::vector(shown.Pixels().begin(), shown.Pixels().end());
    };
    const auto inWindow = [&] {
        Image picture = shown();
        for (Pixel& pixel : picture.Pixels()) pixel.a = 255;
        return std::vector(picture.Pixels().begin(), picture.Pixels().end());
    };
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"moves and shrinks",
         [&] {
             RectTransform::Of(dot)->SetAnchoredPosition({25, -40});
             RectTransform::Of(dot)->SetSizeDelta({12, 12});
         }},
        {"turns",
         [&] {
             dot->SetLocalEuler({0, 0, 30});
         }},
        {"changes colour",
         [&] {
             tag->GetComponent<SpriteImage>()->color = {0, 0, 0, 1};
         }},
        {"goes", [&] { dot->SetActive(false); }},
        {"comes back", [&] { dot->SetActive(true); }},
        {"comes above", [&] { dot->SetSiblingIndex(2); }},
        {"a picture changes as it moves",
         [&] {
             stamp->sprite = std::make_shared<Sprite>(Image(4, 4, {128, 0, 255, 255}));
             RectTransform::Of(stamp->Owner())->SetAnchoredPosition({55, -110});
         }},
        {"a picture goes", [&] { stamp->Owner()->SetActive(false); }},
        {"a thing of the scene moves",
         [&] {
             block->SetLocalPosition({0.5f, -1.1f, -6});
         }},
        {"a thing of the scene turns",
         [&] {
             block->SetLocalEuler({20, 30, 0});
         }},
        // Long enough for the marks of the smoothing to come round again.
        {"a thing of the scene moves on every frame for long",
         [&] {
             for (int frame = 0; frame < 300; ++frame) {
                 block->SetLocalPosition(
                     {0.5f + 0.002f * static_cast<float>(frame % 9), -1.1f, -6});
                 window.Present();
             }
             block->SetLocalPosition({0.45f, -1.05f, -6});
         }},
        {"a thing of the scene goes", [&] { block->SetActive(false); }},
        {"sparks apart move",
         [&] {
             sparks->SetLocalPosition({-0.7f, 1.1f, -6});
         }},
        {"sparks apart go", [&] { sparks->SetActive(false); }},
    };
    for (float grey = 0; const auto& [change, make] : changes) {
        EXPECT_EQ(window.Present().redrawn, (PixelRect{0, 0, size.width, size.height}));
        // The window may need a picture of the whole frame to mend, which a first mend makes.
        tag->GetComponent<SpriteImage>()->color = {grey += 0.1f, grey, grey, 1};
        window.Present();
        make();
        const PixelRect mended = window.Present().redrawn;
        EXPECT_GT(AreaOf(mended), 0) << change;
        EXPECT_LT(AreaOf(mended), size.width * size.height / 4) << change;
        EXPECT_TRUE(IsEmpty(window.Present().redrawn)) << change;
        EXPECT_TRUE(inWindow() == whole()) << change;
    }

    // Painted in another order, the panes differ wherever they overlap, though each is as it was.
    window.Present();
    tag->GetComponent<SpriteImage>()->color = kWhite;
    window.Present();
    glass->SetSiblingIndex(glass->SiblingIndex() - 1);
    EXPECT_FALSE(IsEmpty(window.Present().redrawn));
    EXPECT_TRUE(inWindow() == whole()) << "painted in another order";
}

TEST(WindowFrames, WhatAnOverlayHidesIsNotDrawnAndShowsAgainWhenItGoes) {
    const DriversOwnAllocations driversOwnAllocations;
    Window window({.width = 180, .height = 320});
    const auto stage = Build(R"({"name": "Stage", "children": [
        {"name": "Eye", "rotation": [0, 180, 0],
         "components": [{"type": "Camera", "background": "#ff0000"}]},
        {"name": "Block", "position": [0, 0, -6], "scale": [0.5, 0.5, 0.5],
         "components": [{"type": "MeshRenderer",
                         "material": {"shader": "vinyl", "_Color": "#f0c020"}}]},
        {"name": "Canvas", "components": [{"type": "Canvas", "scaling": "Constant"}], "children": [
            {"name": "Sheet", "components": [{"type": "RectTransform", "sizeDelta": [180, 320]},
                {"type": "SpriteImage", "color": "#2040c0"}]}]}]})");
    const auto block = stage->FindDescendant("Block");
    block->GetComponent<MeshRenderer>()->mesh = Mesh::Quad();
    const auto sheet = stage->FindDescendant("Sheet")->GetComponent<SpriteImage>();
    // A hole in the middle of the opaque sheet, where the block is seen.
    sheet->hole = {0.25f, 0.3f, 0.5f, 0.4f};
    const PixelRect visible{45, 96, 90, 128};
    const auto matches = [&](const char* when) {
        Image shown = WindowPixels({Screen::Width(), Screen::Height()});
        for (Pixel& pixel : shown.Pixels()) pixel.a = 255;
        const Image whole = CaptureScreen();
        EXPECT_TRUE(std::ranges::equal(shown.Pixels(), whole.Pixels())) << when;
    };
    RunFrames(1);
    window.Present();
    for (int frame = 0; frame < 6; ++frame) {
        // The sheet changes all over, so that the frame is drawn whole; the block moves into
        // hiding, beyond the hole.
        sheet->color = {0.1f * static_cast<float>(frame), 0.2f, 0.7f, 1};
        block->SetLocalPosition({0, 0.5f * static_cast<float>(frame), -6});
        ShowCamerasOnlyWithin(visible);
        const FrameStatistics hidden = window.Present();
        matches("while hidden");
        if (frame == 5) EXPECT_EQ(hidden.triangles, 2 * 4u) << "the block is drawn where it hides";
    }
    // Once more with no whole frame drawn in between, which would draw all of the cameras'
    // picture again; then, gone, the sheet shows the block where it went while hidden.
    sheet->color = {0.9f, 0.2f, 0.7f, 1};
    block->SetLocalPosition({1.2f, 2.5f, -6});
    ShowCamerasOnlyWithin(visible);
    window.Present();
    sheet->Owner()->SetActive(false);
    window.Present();
    matches("once the sheet has gone");

    // Said of a frame that looked as the last and so was not drawn, it holds for none after.
    sheet->hole = {};
    sheet->Owner()->SetActive(true);
    window.Present();
    ShowCamerasOnlyWithin(visible);
    EXPECT_TRUE(IsEmpty(window.Present().redrawn));
    RunFrames(1);
    sheet->Owner()->SetActive(false);
    block->SetLocalPosition({-1.2f, -2.5f, -6});
    window.Present();
    matches("after a frame that was not drawn");
}

TEST(WindowFrames, WhatIsMendedLooksAsAWholeFrameWouldAndAStillOneStays) {
    const DriversOwnAllocations driversOwnAllocations;
    Window window({.width = 180, .height = 320});
    MendEachChange(window, [] { return WindowPixels({Screen::Width(), Screen::Height()}); });
}

// On a desktop that draws with the processor, only what changed travels to the display.
TEST(WindowFrames, AnXWindowShowsWhatIsMendedAsAWholeFrameWould) {
    auto display = VirtualDisplay::Start(180, 320);
    ASSERT_TRUE(display) << "no X server could be started";
    const DriversOwnAllocations driversOwnAllocations;
    Window window({.width = 180, .height = 320});
    MendEachChange(window, [&] { return display->Shot(); });
}

} // namespace
