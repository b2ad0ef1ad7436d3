/*
 * Draws small scenes and checks the colours that come out. A test places quads, asks Seen for the
 * colour at a world point or CaptureScreen for the whole picture, then changes something and looks
 * again. Unless a test alters it, the camera looks towards negative z, so a greater z is nearer
 * and positive x is on the left. It shows 4 x 4 units in 64 x 64 pixels, 16 to the unit, with rows
 * counted from the bottom. Tests that provoke traced errors record their number in expectedErrors.
 */
#include "engine/core/files.h"
#include "engine/render/gl/resources.h"
#include "engine/render/redraw.h"
#include "engine/render/scenery/flats.h"
#include "engine/render/scenery/image_effect.h"
#include "engine/render/scenery/lighting.h"
#include "engine/render/shaders/builtin_shaders.h"
#include "picture.h"
#include "support/pictures.h"

namespace {

using namespace Engine;
using namespace Testing;
using testing::HasSubstr;

using Drawing = Picture;

TEST_F(Drawing, NearSolidsHideFarOnesAndGlassBlendsFromTheBack) {
    Quad(Flat("#0000ff80", "transparent"), {0, 0, 2});
    Quad(Flat("#ff0000"), {0, 0, 0}, 2);
    const auto farGlass = Quad(Flat("#00ff0080", "transparent"), {0, 0, 1});
    Quad(Flat("#ffffff"), {0, 0, -1}, 3);
    EXPECT_THAT(Seen(1.2f, 0), Is("#ffffff"));
    EXPECT_THAT(Seen(0.8f, 0), Is("#ff0000"));
    // Over red, green at half gives #808000, and blue over that #404080.
    EXPECT_THAT(Seen(0, 0), Is("#404080"));
    // The sorting order outranks distance: green now goes over blue, so #800080 becomes #408040.
    farGlass->sortingOrder = 1;
    EXPECT_THAT(Seen(0, 0), Is("#408040"));
}

TEST_F(Drawing, MirroredThingsShowAndBacksAndHiddenThingsDoNot) {
    const auto quad = Quad(Flat("#ff0000"));
    // A negative scale reverses the winding of the triangles, which must not be taken for a back
    // face.
    quad->Owner()->SetLocalScale({-1, 1, 1});
    EXPECT_THAT(Seen(0, 0), Is("#ff0000"));
    quad->SetEnabled(false);
    EXPECT_THAT(Seen(0, 0), Is("#000000"));
    quad->SetEnabled(true);
    // A half turn shows the camera the quad's back, which is culled, leaving the black background.
    quad->Owner()->SetLocalEuler({0, 180, 0});
    EXPECT_THAT(Seen(0, 0), Is("#000000"));
}

TEST_F(Drawing, WhatIsShrunkToASpeckCostsNoTriangles) {
    const auto triangles = [] { return DrawFrame({0, 0, 64, 64}).triangles; };
    const auto quad = Quad(Flat("#ff0000"), {}, 0.01f);
    const size_t withQuad = triangles();
    quad->Owner()->SetLocalScale(Vec3(1e-4f));
    EXPECT_EQ(triangles(), withQuad - 2);
}

TEST_F(Drawing, SlantedEdgesAreSmoothed) {
    Quad(Flat("#ffffff"), {}, 2)->Owner()->SetLocalEuler({0, 0, 20});
    const Image picture = CaptureScreen();
    // Hard edges would leave only 0 and 255. The four edges are 32 pixels long each, so 60
    // in-between pixels are under half of their run.
    EXPECT_GT(std::ranges::count_if(picture.Pixels(),
                                    [](Pixel pixel) { return pixel.r > 30 && pixel.r < 225; }),
              60);
}

TEST_F(Drawing, CamerasStackByDepthAndSeeOnlyTheirLayers) {
    Quad(Flat("#ff0000"), {0, 0, 1}, 2);
    Quad(Flat("#00ff00"), {0, 0, -1})->Owner()->layer = Layers::Index("Seed");
    camera->layerMask = ~LayerMask::Of("Seed");
    const auto second =
        Build(R"({"position": [0, 0, 5], "rotation": [0, 180, 0], "components": [{"type": "Camera",
        "orthographic": true, "orthographicSize": 2, "depth": 1, "clear": "Depth", "layerMask": ["Seed"]}]})")
            ->GetComponent<Camera>();
    // The green quad is the farther one, yet it wins because the second camera draws later and
    // clears the depth first.
    EXPECT_THAT(Seen(0, 0), Is("#00ff00"));
    EXPECT_THAT(Seen(0.8f, 0), Is("#ff0000"));
    // With the first camera's depth kept, the nearer red hides green again.
    second->clear = CameraClear::Nothing;
    EXPECT_THAT(Seen(0, 0), Is("#ff0000"));
    second->clear = CameraClear::Depth;
    // Now the first camera draws last, over what the second left, and it must still count as the
    // main one.
    camera->depth = 11;
    EXPECT_THAT(Seen(0, 0), Is("#ff0000"));
    EXPECT_EQ(Camera::Main(), camera);
}

TEST_F(Drawing, ConversionsAgreeWithWhatIsDrawn) {
    Screen::SetSize(90, 160);
    camera->Owner()->SetLocalEuler({10, 170, 5});
    const Vec3 point(0.9f, -1.1f, 0.5f);
    Quad(Flat("#ff0000"), point, 0.15f);
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        EXPECT_THAT(Seen(point.x, point.y, point.z), Is("#ff0000"));
        // The screen point must carry depth as well as x and y, or the way back could not land on
        // the same spot.
        const Vec3 onScreen = camera->WorldToScreen(point);
        EXPECT_LT(glm::distance(camera->ScreenToWorld(onScreen), point), 1e-4f);
        const Ray ray = camera->ScreenToRay(onScreen);
        // Measured from the ray's own origin, since parallel rays do not share one. It also needs
        // a direction of unit length.
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 1e-4f);
    }
}

TEST_F(Drawing, TexturesStandUprightAndFollowTilingWrapAndEdits) {
    const auto texture = FourColors();
    const auto material = Quad(Flat("#ffffff"), {}, 4)->OwnMaterial();
    material->SetMainTexture(texture);
    EXPECT_THAT(CaptureScreen().At(8, 8), Is("#ff0000"));
    EXPECT_THAT(CaptureScreen().At(56, 8), Is("#00ff00"));
    // The probed pixel has u = 40.5 / 64 * 2, about 1.27, and v = 8.5 / 64 + 0.5, about 0.63.
    // Clamped, u stays at the right edge, in the white upper right. Repeated, it becomes 0.27 and
    // falls in the blue upper left.
    material->SetTextureScale("_MainTex", {2, 1});
    material->SetTextureOffset("_MainTex", {0, 0.5f});
    EXPECT_THAT(CaptureScreen().At(40, 8), Is("#ffffff"));
    texture->wrap = TextureWrap::Repeat;
    EXPECT_THAT(CaptureScreen().At(40, 8), Is("#0000ff"));
    // Row 1 is the upper one, so this paints over the texel just probed. The texture has been
    // drawn already, so the edit has to reach what the GPU holds.
    texture->EditPixels().At(0, 1) = {255, 255, 0, 255};
    EXPECT_THAT(CaptureScreen().At(40, 8), Is("#ffff00"));
}

TEST_F(Drawing, OwnMaterialsAndMeshesLeaveTheSharedOnesAlone) {
    const auto left = Quad(Flat("#ff0000"), {1, 0, 0}), right = Quad("null", {-1, 0, 0});
    const auto shared = left->SharedMaterial();
    right->SetSharedMaterial(shared);
    shared->SetMainColor({0, 1, 0});
    EXPECT_THAT(Seen(-1, 0), Is("#00ff00"));

    const auto own = right->OwnMaterial();
    own->SetMainColor({0, 0, 1});
    EXPECT_EQ(right->OwnMaterial(), own);
    right->OwnMesh();
    EXPECT_THAT(Seen(-1, 0), Is("#0000ff"));
    // Moves the quad from y -0.5..0.5 to 0.5..1.5. Were the mesh still shared, the left quad would
    // move off (1, 0) with it.
    for (Vec3& position : right->OwnMesh()->Edit().positions) position.y += 1;
    EXPECT_THAT(Seen(-1, 1), Is("#0000ff"));
    EXPECT_THAT(Seen(1, 0), Is("#00ff00"));
}

TEST_F(Drawing, NamedPropertiesChangeThePicture) {
    struct Case {
        const char *shader, *property;
        Vec4 value;
        float y;
    };
    const auto quad = Quad("null", {}, 2);
    for (const auto& [shader, property, value, y] :
         {Case{"vinyl", "_Color", {0, 0, 0, 1}, 0},
          {"vinyl", "_DecalColor", {0, 0, 0, 1}, 0},
          {"vinyl", "_Alpha", Vec4(0.5f), 0},
          {"transparent", "_TintColor", {1, 1, 1, 0.25f}, 0},
          {"soil", "_Indentity", Vec4(1.4f), 0},
          {"soil", "_Indentity2", Vec4(0), 0},
          {"liquid", "_Cutoff", Vec4(0.9f), 0.8f},
          {"edge_fade", "_MaxEdgeX", Vec4(-0.5f), 0},
          {"color_adjust", "brightness", Vec4(0.3f), 0}}) {
        quad->SetSharedMaterial(std::make_shared<Material>(shader));
        const int before = Seen(0, y).g;
        quad->SharedMaterial()->SetVector(property, value);
        // Green must lose over a third. Black at the start fails as well, since nothing is less
        // than 0, so each shader has to show something first.
        EXPECT_LT(Seen(0, y).g, before * 2 / 3) << shader << property;
    }
}

TEST_F(Drawing, FadedSolidsHideTheirOwnInsides) {
    Quad(R"({"shader": "unlit", "_Color": "#00ff00", "_Alpha": 0.5})", {0, 0, -1});
    Quad(R"({"shader": "unlit", "_Color": "#ff0000", "_Alpha": 0.5})");
    // Half of red over black is #800000. Were the green quad behind let through, it would add 0x40
    // of green.
    EXPECT_THAT(Seen(0, 0), Is("#800000"));
}

TEST_F(Drawing, OneTextureSweepsOverTheOther) {
    const auto material = Quad(R"({"shader": "texture_blend"})")->OwnMaterial();
    material->SetMainTexture(std::make_shared<Texture>(Image(1, 1, {255, 0, 0, 255})));
    material->SetTexture("_SecondTex", std::make_shared<Texture>(Image(1, 1, {0, 255, 0, 255})));
    EXPECT_GT(Seen(0, 0).g, Seen(0, 0).r + 150);
    material->SetFloat("_Indentity", 0.1f);
    EXPECT_GT(Seen(0, 0).r, Seen(0, 0).g + 150);
}

TEST_F(Drawing, VinylIsLitByTheScenesLights) {
    Quad(R"({"_Color": "#808080"})");
    const Pixel usual = Seen(0, 0);
    EXPECT_NEAR(usual.g, 140, 20);
    const auto lighting = Spawn<Lighting>();
    lighting->keyDirection = {0, 0, -1};
    EXPECT_LT(Seen(0, 0).r, usual.r - 25);
}

TEST_F(Drawing, ADenseMeshLitAtItsVerticesLooksAsItDoesLitAtItsPixels) {
    // A rough ball of 48 x 24 quads, three or four pixels each across its middle.
    constexpr int kAround = 48, kUp = 24;
    MeshData ball;
    // Both loops run one past the last quad, so the seam column is stored twice and 49 x 25
    // vertices result.
    for (int j = 0; j <= kUp; ++j) {
        for (int i = 0; i <= kAround; ++i) {
            const float up = glm::pi<float>() * j / kUp,
                        around = glm::two_pi<float>() * i / kAround;
            const Vec3 normal(std::sin(up) * std::cos(around), std::cos(up),
                              std::sin(up) * std::sin(around));
            ball.positions.push_back(normal * 1.7f);
            ball.normals.push_back(normal);
        }
    }
    auto& triangles = ball.subMeshes.emplace_back();
    for (uint32_t j = 0; j < kUp; ++j) {
        for (uint32_t i = 0; i < kAround; ++i) {
            // A row holds kAround + 1 vertices. The first quad has a = 0, b = 1, c = 49 and d =
            // 50; its triangles 0, 1, 49 and 1, 50, 49 wind the same way, as culling needs.
            const uint32_t a = j * (kAround + 1) + i, b = a + 1, c = a + kAround + 1, d = c + 1;
            triangles.insert(triangles.end(), {a, b, c, b, d, c});
        }
    }
    const auto renderer = Quad(R"({"_Color": "#c08040", "_Roughness": 0.65})");
    renderer->mesh = std::make_shared<Mesh>(std::move(ball));
    Spawn<Lighting>()->keyDirection = {-0.6f, 0.5f, -0.6f};
    RenderState& state = renderer->SharedMaterial()->state;
    const Image atPixels = CaptureScreen();
    state.light = Light::Vertices;
    const Image atVertices = CaptureScreen();
    // Some pixel has to differ, or lighting at the vertices was never really used; the noise bound
    // then says how close the two must be.
    EXPECT_GT(PixelsUnlike(atPixels, atVertices, 0), 0);
    EXPECT_GT(PeakSignalToNoise(atPixels, atVertices), 40);

    // Vertices know nothing of which way a face turns, so a two-sided mesh is lit at its pixels.
    state.cull = Cull::None;
    const Image twoSided = CaptureScreen();
    state.light = Light::Pixels;
    EXPECT_EQ(PixelsUnlike(twoSided, CaptureScreen(), 0), 0);
}

TEST_F(Drawing, EveryBuiltInShaderCompiles) {
    for (const auto& shader : BuiltInShaders()) {
        // Doubled braces stand for single ones in fmt. A picture is set because a shader can
        // compile untextured and still fail with TEXTURED defined.
        Quad(fmt::format(R"({{"shader": "{}", "_MainTex": {{"sprite": "star"}}}})", shader.name));
    }
    CaptureScreen();
}

TEST_F(Drawing, ContentBringsItsOwnShaderAndABrokenOneIsNamedOnce) {
    Assets::AddRoot(TempFolder());
    WriteFileAtomically(TempFolder() + "/lift.glsl", R"(
        #pragma blend additive
        uniform vec4 _Glow = vec4(0.0, 0.5, 0.0, 1.0);
        uniform int _Steps = 0;
        vec4 Shade() { return _Glow; }
        #pragma vertex
        void Displace(inout vec3 position, inout vec3 normal) { position.y += float(_Steps); })");
    WriteFileAtomically(TempFolder() + "/broken.glsl", "vec4 Shade() { return nonsense; }");
    camera->background = {1, 0, 0};
    // _Glow keeps its declared default while _Steps is set here, which lifts the quad by 1 to y
    // 0.5..1.5.
    Quad(R"({"shader": "lift.glsl", "_Steps": 1})");
    // One that does not compile is known as it is loaded, as a damaged file of the game's own.
    try {
        Quad(R"({"shader": "broken.glsl"})");
        ADD_FAILURE() << "the broken shader was loaded";
    } catch (const ContentError& error) {
        EXPECT_THAT(error.what(), HasSubstr("broken.glsl"));
        EXPECT_EQ(error.unreadable, (UnreadableFile{TempFolder() + "/broken.glsl", "damaged"}));
    }
    // Added to the red background, (0, 0.5, 0) gives #ff8000.
    EXPECT_THAT(Seen(0, 1), Is("#ff8000"));
    EXPECT_THAT(Seen(0, 0), Is("#ff0000"));
}

TEST_F(Drawing, ADisplacedDrawIsMendedInTheBoxThatItsShaderPromises) {
    Assets::AddRoot(TempFolder());
    const std::string_view code = R"(
        vec4 Shade() { return vec4(1.0, 0.0, 0.0, 1.0); }
        #pragma vertex
        void Displace(inout vec3 position, inout vec3 normal) { position *= 2.0; })";
    // The shader doubles positions and promises 2.2, so what it draws fits in the box with some
    // room.
    WriteFileAtomically(TempFolder() + "/grown.glsl", fmt::format("#pragma stretch 2.2\n{}", code));
    WriteFileAtomically(TempFolder() + "/unknown.glsl", code);
    const auto reachOf = [&](const Ref<MeshRenderer>& quad) {
        DrawList list;
        quad->Submit(list, *camera);
        const Mat4 viewProjection = camera->Projection() * glm::inverse(camera->CameraToWorld());
        return ReachOf(list.Draws().at(0), viewProjection, {64, 64});
    };
    // With no promise the displaced vertices could land anywhere, so the box is the whole screen.
    const auto unknown = Quad(R"({"shader": "unknown.glsl"})", {0.5f, 0, 0});
    EXPECT_EQ(reachOf(unknown), (PixelRect{0, 0, 64, 64}));
    unknown->SetEnabled(false);

    const auto grown = Quad(R"({"shader": "grown.glsl"})", {0.5f, 0, 0});
    const PixelRect reach = reachOf(grown);
    // At 2.2 times 16 pixels the box is about 35 x 35, some 1,240 pixels, under the bound of
    // 2,048.
    EXPECT_LT(AreaOf(reach), 64 * 64 / 2);
    const Image shown = CaptureScreen();
    int lit = 0, outside = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            if (shown.At(x, y).r < 128) continue;
            ++lit;
            if (!Overlap(reach, {x, y, 1, 1})) ++outside;
        }
    }
    // Twice the quad's own 16 x 16 pixels each way.
    EXPECT_NEAR(lit, 32 * 32, 100);
    EXPECT_EQ(outside, 0);
}

TEST_F(Drawing, MistakesInAMaterialAreRefused) {
    for (const auto& [material, complaint] : {std::pair{R"({"shader": "velvet"})", "velvet"},
                                              {R"({"_Colour": "#ffffff"})", "_Colour"},
                                              {R"({"cull": "sideways"})", "sideways"},
                                              {R"({"light": "everywhere"})", "everywhere"},
                                              {R"({"_MainTex": "absent.png"})", "absent.png"}}) {
        EXPECT_THAT([text = material] { Quad(text); },
                    testing::ThrowsMessage<ContentError>(HasSubstr(complaint)));
    }
}

TEST_F(Drawing, BackdropStaysRegisteredWithTheWorld) {
    const auto backdrop = Build(R"({"position": [0, 0, 5], "rotation": [0, 180, 0],
        "components": [{"type": "Backdrop", "fieldOfView": 90, "distance": 2}]})")
                              ->GetComponent<Backdrop>();
    // In the plane z = 0 the picture spans 10 units, so this pixel covers x -2..-1 and y 1..2.
    Image picture(10, 10, {0, 0, 255, 255});
    picture.At(6, 6) = {255, 0, 0, 255};
    backdrop->texture = std::make_shared<Texture>(picture);
    backdrop->texture->filter = TextureFilter::Nearest;
    camera->orthographic = false;
    // Farther from the camera than the backdrop, which is only 2 units ahead of z = 5, and still
    // drawn over it.
    Quad(Flat("#00ff00"), {0, 0, -3});
    for (const auto& [width, fieldOfView] : {std::pair{150, 60.0f}, {90, 110.0f}}) {
        Screen::SetSize(width, 200);
        camera->fieldOfView = fieldOfView;
        // Turning and zooming leave the camera where it stands, so the world points must keep
        // their picture colours. The turns add up, 3 degrees and then 6.
        camera->Owner()->Rotate({0, 3, 0});
        EXPECT_THAT(Seen(-1.25f, 1.75f), Is("#ff0000"));
        EXPECT_THAT(Seen(-1.75f, 1.25f), Is("#ff0000"));
        EXPECT_THAT(Seen(-0.9f, 1.5f), Is("#0000ff"));
        // At 110 degrees this corner lies beyond the 90-degree picture, so the blue must carry on
        // past its border.
        EXPECT_THAT(CaptureScreen().At(0, 0), Is("#0000ff"));
        EXPECT_THAT(Seen(0, 0), Is("#00ff00"));
    }
    // The holdout hides the green quad behind it but paints nothing itself, letting the backdrop
    // through.
    Quad(R"({"shader": "holdout"})");
    EXPECT_THAT(Seen(0, 0), Is("#0000ff"));
}

// A backdrop that stays as it was is drawn from a picture kept of it, and drawn afresh as soon as
// anything of it changes.
TEST_F(Drawing, ABackdropIsShownAsItIsNow) {
    const auto backdrop = Build(R"({"position": [0, 0, 5], "rotation": [0, 180, 0],
        "components": [{"type": "Backdrop", "orthographicSize": 2, "distance": 2}]})")
                              ->GetComponent<Backdrop>();
    backdrop->texture = std::make_shared<Texture>(Image(2, 2, {0, 0, 255, 255}));
    Quad(Flat("#00ff00"), {1, 1, 0});
    // Each change builds on those before it, so their order matters: the picture stays red from
    // the first one on.
    const std::tuple<const char*, std::function<void()>, const char*> changes[] = {
        {"its picture is painted on",
         [&] {
             for (Pixel& pixel : backdrop->texture->EditPixels().Pixels()) pixel = {255, 0, 0, 255};
         },
         "#ff0000"},
        {"its colour",
         [&] {
             backdrop->color = {0.5f, 0.5f, 0.5f};
         },
         "#800000"},
        {"the camera's background, through it",
         [&] {
             // Half of red over blue gives #800080, and over green in the last case #808000.
             backdrop->color = {1, 1, 1, 0.5f};
             camera->background = {0, 0, 1};
         },
         "#800080"},
        {"the screen's size", [] { Screen::SetSize(48, 64); }, "#800080"},
        {"the camera's background alone",
         [&] {
             camera->background = {0, 1, 0};
         },
         "#808000"},
    };
    const char* before = "#0000ff";
    EXPECT_THAT(Seen(-1, -1), Is(before));
    for (const auto& [change, make, now] : changes) {
        // Twice alike, so that the second comes from the kept picture.
        EXPECT_THAT(Seen(-1, -1), Is(before)) << "before " << change;
        make();
        EXPECT_THAT(Seen(-1, -1), Is(now)) << change;
        EXPECT_THAT(Seen(-1, -1), Is(now)) << change;
        EXPECT_THAT(Seen(1, 1), Is("#00ff00")) << change;
        before = now;
    }
}

TEST_F(Drawing, ShadowStaysOnTheGroundAndFadesAsItsObjectRises) {
    camera->background = kWhite;
    camera->Owner()->SetLocalPosition({0, 5, 0});
    camera->Owner()->SetLocalEuler({90, 0, 0});
    const auto shadow = Spawn<ContactShadow>();
    shadow->groundHeight = 0;
    const int resting = Seen(0, 0).r;
    EXPECT_LT(resting, 200);
    EXPECT_THAT(Seen(0.45f, 0, 0.45f), Is("#ffffff"));
    shadow->Owner()->SetPosition({0, 1, 0});
    // A rise of 1 takes away half the darkness: 155 at rest would become 205. The shadow itself is
    // still found on the ground.
    EXPECT_NEAR(Seen(0, 0).r, (resting + 255) / 2, 4);
}

// Adds a green box, 4 pixels wide and 8 high, at the corner of the screen for the blur test to
// look at.
struct Badge : Drawable {
    void SubmitOverlay(DrawList& list) override {
        Draw draw;
        const Color green{0, 1, 0};
        draw.batch.AddQuad({{0, 0, 0}, {}, green}, {{0, 8, 0}, {}, green}, {{4, 8, 0}, {}, green},
                           {{4, 0, 0}, {}, green});
        list.Add(std::move(draw));
    }
};

TEST_F(Drawing, BlurSoftensTheCamerasPictureButNotTheOverlay) {
    Quad(Flat("#ffffff"), {}, 2);
    Spawn<Badge>();
    const auto blur = camera->Owner()->AddComponent<BlurEffect>();
    // This point is 0.8 of a pixel beyond the quad's edge at x = 1. The effect alone, before its
    // size is set, leaves it black.
    EXPECT_THAT(Seen(1.05f, 0), Is("#000000"));
    blur->blurSize = 15;
    EXPECT_NEAR(Seen(1.05f, 0).r, 100, 40);
    EXPECT_THAT(Seen(0, 0), Is("#ffffff"));
    EXPECT_THAT(CaptureScreen().At(3, 7), Is("#00ff00"));
    // The badge ends exactly between these two pixels; a blurred overlay would smear green into
    // the second.
    EXPECT_THAT(CaptureScreen().At(4, 7), Is("#000000"));
}

TEST_F(Drawing, CameraDrawsIntoATextureAndGraphicsCanBeReleased) {
    Quad(Flat("#ff000080", "transparent"));
    camera->background = kClear;
    camera->targetTexture = std::make_shared<RenderTexture>(32, 16);
    CaptureScreen();
    ReleaseGraphics();
    // White wiped in here cannot be mistaken for a drawn result, so the pixels below have to come
    // from a frame drawn after the release.
    camera->targetTexture->Clear(kWhite);
    EXPECT_THAT(CaptureScreen().At(32, 32), Is("#000000"));
    // Half-opaque red over nothing keeps full red with an alpha of 0x80, not red darkened by its
    // alpha.
    EXPECT_THAT(camera->targetTexture->Pixels().At(16, 8), Is("#ff000080"));
    EXPECT_THAT(camera->targetTexture->Pixels().At(0, 0), Is("#00000000"));
}

TEST_F(Drawing, GreyAndWhitePicturesLookTheSameInOneChannelAndTakeColourWhenPainted) {
    Quad(Flat("#ff0000"), {0, 0, -1}, 4);
    Image grey(2, 1, {64, 64, 64, 255});
    grey.At(1, 0) = {192, 192, 192, 255};
    const auto greyPicture = std::make_shared<Texture>(grey);
    greyPicture->filter = TextureFilter::Nearest;
    Quad(Flat("#ffffff", "transparent"), {-1, 0, 0})->OwnMaterial()->SetMainTexture(greyPicture);
    const auto glow = std::make_shared<Texture>(Image(1, 1, {255, 255, 255, 128}));
    Quad(Flat("#ffffff", "transparent"), {1, 0, 0})->OwnMaterial()->SetMainTexture(glow);

    EXPECT_THAT(Seen(-0.8f, 0), Is("#404040"));
    EXPECT_THAT(Seen(-1.2f, 0), Is("#c0c0c0"));
    EXPECT_THAT(Seen(1, 0), Is("#ff8080"));
    // Blue at half alpha is neither grey nor opaque, so one channel no longer suffices and the
    // texture has to take on all four.
    greyPicture->EditPixels().At(0, 0) = {0, 0, 255, 128};
    glow->EditPixels().At(0, 0) = {0, 255, 0, 255};
    EXPECT_THAT(Seen(-0.8f, 0), Is("#800080"));
    EXPECT_THAT(Seen(1, 0), Is("#00ff00"));
}

TEST_F(Drawing, APictureLongUnusedIsMadeAgainWhenItIsShownAgain) {
    // A damaged picture says so whenever its pixels are made ready for the GPU.
    const std::string png = Image(16, 16, {0, 255, 0, 255}).EncodePng();
    const auto damaged = Quad(Flat("#ffffff"), {-1, 0, 0});
    // A PNG ends in a 12-byte IEND chunk, so dropping 25 bytes cuts into the data before it.
    damaged->OwnMaterial()->SetMainTexture(
        std::make_shared<Texture>(png.substr(0, png.size() - 25), "cut.png"));
    const auto kept = Quad(Flat("#ffffff"), {1, 0, 0});
    kept->OwnMaterial()->SetMainTexture(FourColors());
    const auto errors = [] { return Traced(TraceKind::Error).size(); };

    for (int frame = 0; frame < 3; ++frame) CaptureScreen();
    // Three frames, one error: the failed picture is not tried again each frame.
    EXPECT_EQ(errors(), 1);
    damaged->SetEnabled(false);
    kept->SetEnabled(false);
    // The bound is inclusive, giving kIdleFrames + 1 frames in which neither picture is drawn.
    for (uint64_t frame = 0; frame <= Gl::Resources::kIdleFrames; ++frame) CaptureScreen();
    damaged->SetEnabled(true);
    kept->SetEnabled(true);
    EXPECT_THAT(Seen(1.2f, -0.2f), Is("#ff0000"));
    EXPECT_THAT(Seen(0.8f, 0.2f), Is("#ffffff"));
    // The second error shows that the picture was dropped and made again, which the colours alone
    // could not tell.
    EXPECT_EQ(errors(), 2);
    expectedErrors = 2;
}

TEST_F(Drawing, AProgramLongUnusedIsCompiledAgainWhenItIsDrawnAgain) {
    // A shader that does not compile says so whenever its program is made.
    const auto broken = Quad(Flat("#ffffff"), {-1, 0, 0});
    broken->OwnMaterial()->SetShader(std::make_shared<Shader>("vec4 Shade() { return nothing; }"));
    const auto kept = Quad(Flat("#ff0000"), {1, 0, 0});
    const auto errors = [] { return Traced(TraceKind::Error).size(); };

    for (int frame = 0; frame < 3; ++frame) CaptureScreen();
    EXPECT_EQ(errors(), 1);
    broken->SetEnabled(false);
    kept->SetEnabled(false);
    for (uint64_t frame = 0; frame <= Gl::Resources::kIdleFrames; ++frame) CaptureScreen();
    broken->SetEnabled(true);
    kept->SetEnabled(true);
    EXPECT_THAT(Seen(1, 0), Is("#ff0000"));
    // The red quad would look the same from a program that was never dropped; the second error
    // tells that this one was.
    EXPECT_EQ(errors(), 2);
    expectedErrors = 2;
    // Made in place, it is no file of the game's own that the player could mend.
    EXPECT_FALSE(Application::IsQuitting());
}

TEST_F(Drawing, AShaderFileThatDoesNotCompileWhenDrawnEndsTheGame) {
    // Loaded, it compiles as an untextured draw would; drawn with a picture, it does not.
    Assets::AddRoot(TempFolder());
    const std::string path = TempFolder() + "/fussy.glsl";
    WriteFileAtomically(path, "#ifdef TEXTURED\n#error no pictures\n#endif\n"
                              "vec4 Shade() { return Albedo(); }\n");
    const auto fussy = Quad(R"({"shader": "fussy.glsl", "_Color": "#00ff00"})");
    Quad(Flat("#ff0000"), {1, 0, 0});
    EXPECT_THAT(Seen(0, 0), Is("#00ff00"));
    EXPECT_FALSE(Application::IsQuitting());
    fussy->OwnMaterial()->SetMainTexture(FourColors());
    // This draw is what first compiles the textured form, so it comes before the checks. The other
    // quad still has to appear.
    EXPECT_THAT(Seen(1, 0), Is("#ff0000"));
    EXPECT_EQ(Application::Failure(), (UnreadableFile{path, "damaged"}));
    EXPECT_TRUE(Application::IsQuitting());
    EXPECT_THAT(Traced(TraceKind::Error), testing::ElementsAre(HasSubstr("fussy.glsl")));
    expectedErrors = 1;
}

// Counts how often it is told that it became visible. The call goes by the described name, not by
// Count.
struct Watcher : Component {
    static void Describe(TypeBuilder<Watcher>& type) {
        type.Method("OnBecameVisible", &Watcher::Count);
    }
    void Count() { ++times; }
    int times = 0;
};

TEST_F(Drawing, BecomingVisibleIsReportedWithoutDrawing) {
    const auto object = Quad("null", {9, 0, 0})->Owner();
    object->AddComponent<VisibilityNotifier>();
    const auto watcher = object->AddComponent<Watcher>();
    RunFrames(2);
    EXPECT_EQ(watcher->times, 0);
    // The view ends at x = 2, so the quad's centre is outside and only the strip from 1.9 to 2 is
    // in sight.
    object->SetPosition({2.4f, 0, 0});
    RunFrames(3);
    // One count after three frames means that the change is reported, not the state of being
    // visible.
    EXPECT_EQ(watcher->times, 1);
}

} // namespace
