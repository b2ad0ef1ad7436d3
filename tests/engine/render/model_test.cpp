/*
 * Builds a small skinned glTF model as GLB bytes, writes it to a temporary folder and loads it
 * through Assets by file name, or by file name and part as in "flag.glb#cloth". The tests then
 * change bones, shape weights, materials or cameras and compare captured pixels with places worked
 * out by hand. Others overwrite the file between loads to see what is kept in memory, or damage
 * one detail at a time and expect a ContentError. One test holds the rectangle predicted for a
 * draw against the pixels it really lights.
 */
#include "engine/animation/animation_clip.h"
#include "engine/core/files.h"
#include "engine/render/model.h"
#include "engine/render/redraw.h"
#include "picture.h"

namespace {

using namespace Engine;
using namespace Testing;

/// A red triangle, whose top corner a shape raises, skinned to a bone at x = 1 that a clip turns.
constexpr std::string_view kFlag = R"({
  "asset": {"version": "2.0"}, "buffers": [{"byteLength": 240}],
  "bufferViews": [{"buffer": 0, "byteLength": 240}],
  "accessors": [
    {"bufferView": 0, "byteOffset": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
    {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 3, "type": "VEC3"},
    {"bufferView": 0, "byteOffset": 72, "componentType": 5126, "count": 3, "type": "VEC4"},
    {"componentType": 5123, "count": 3, "type": "VEC4"},
    {"bufferView": 0, "byteOffset": 120, "componentType": 5126, "count": 1, "type": "MAT4"},
    {"bufferView": 0, "byteOffset": 184, "componentType": 5126, "count": 1, "type": "SCALAR"},
    {"bufferView": 0, "byteOffset": 188, "componentType": 5126, "count": 1, "type": "VEC4"}],
  "materials": [{"name": "cloth", "extensions": {"KHR_materials_unlit": {}}, "extras": {"light": "vertices"},
                 "pbrMetallicRoughness": {"baseColorFactor": [1, 0.2159, 0, 1]}}],
  "meshes": [{"extras": {"targetNames": ["raise"]}, "primitives": [{"material": 0,
    "attributes": {"POSITION": 0, "WEIGHTS_0": 2, "JOINTS_0": 3}, "targets": [{"POSITION": 1}]}]}],
  "skins": [{"joints": [1], "inverseBindMatrices": 4}],
  "nodes": [{"name": "flag", "mesh": 0, "skin": 0}, {"name": "pole", "translation": [1, 0, 0]}],
  "animations": [{"name": "turn", "samplers": [{"input": 5, "output": 6}],
                  "channels": [{"sampler": 0, "target": {"node": 1, "path": "rotation"}}]}]})";

// clang-format off
constexpr std::array<float, 60> kNumbers{
    0, 0, 0,   1, 0, 0,   1, 1, 0,
    0, 0, 0,   0, 0, 0,   0, 1, 0,
    1, 0, 0, 0,   1, 0, 0, 0,   1, 0, 0, 0,
    1, 0, 0, 0,   0, 1, 0, 0,   0, 0, 1, 0,   -1, 0, 0, 1,
    0,   0, 0, 0.7071f, 0.7071f};
// clang-format on

std::string Glb(std::string json) {
    // A GLB chunk must fill whole words of four bytes, and JSON is padded with spaces, which its
    // parser skips. A text of 1001 bytes grows to 1004; one of 1004 stays as it is.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    // Takes the first four bytes of the number in memory, which are its low ones on a
    // little-endian machine, as GLB wants them: 240 becomes F0 00 00 00.
    const auto word = [](size_t number) {
        return std::string(reinterpret_cast<char*>(&number), 4);
    };
    // The explicit length of 4 takes in the literal's closing zero, since the chunk's type is
    // "BIN" followed by a zero byte. Each chunk is its length, its type and then its bytes, with
    // the JSON first.
    const std::string body = word(json.size()) + "JSON" + json + word(sizeof kNumbers) +
                             std::string("BIN", 4) +
                             std::string(reinterpret_cast<const char*>(&kNumbers), sizeof kNumbers);
    // The total length counts the header itself: 4 bytes each for the magic word, the version and
    // this length, hence the 12.
    return "glTF" + word(2) + word(body.size() + 12) + body;
}

// Each test writes flag.glb anew and adds the temporary folder as a root, so that files a test
// writes there later are found by their bare names as well.
class Models : public Picture {
protected:
    Models() {
        WriteFileAtomically(TempFolder() + "/flag.glb", Glb(std::string(kFlag)));
        Assets::AddRoot(TempFolder());
    }

    // The template's root stands for the whole file, so the renderer is looked up on the child
    // made from the node "flag".
    static Ref<SkinnedMeshRenderer> Flag() {
        return Build(R"({"from": "flag.glb"})")
            ->FindChild("flag")
            ->GetComponent<SkinnedMeshRenderer>();
    }
};

TEST_F(Models, AreMirroredIntoOurWorldWithTheirColoursAndClips) {
    const auto flag = Flag();
    EXPECT_EQ(flag->bones.at(0)->Position(), Vec3(-1, 0, 0));
    EXPECT_THAT(Seen(-0.8f, 0.3f), Is("#ff8000"));
    EXPECT_EQ(Assets::Load<Mesh>("flag.glb#flag"), flag->mesh);
    EXPECT_EQ(Assets::Load<Material>("flag.glb#cloth"), flag->SharedMaterial());
    EXPECT_EQ(flag->SharedMaterial()->state.light, Light::Vertices);

    // The clip's quarter turn swings the corner at the origin downwards, in either world.
    const auto turn = Gltf::Read(Glb(std::string(kFlag))).animations.at(0).channels.at(0).values;
    // The clip stores x, y, z, w while Quat takes w first. The origin corner lies at (1, 0) from
    // the bone and must come to (0, -1), so the values read have to be mirrored already; the
    // file's own quarter turn would send it up here.
    flag->bones[0]->SetLocalRotation(Quat(turn.at(3), turn[0], turn[1], turn[2]));
    EXPECT_LT(glm::distance(flag->PosedPositions().at(0), Vec3(-1, -1, 0)), 1e-3f);
    EXPECT_THAT(Seen(-0.8f, -0.3f), Is("#ff8000"));
    EXPECT_THAT(Seen(-0.8f, 0.3f), Is("#000000"));
}

TEST_F(Models, BlendShapesMoveVerticesByTheirWeight) {
    Screen::SetSize(128, 128); // The smoothing of edges leaves the points alone.
    const auto flag = Flag();
    EXPECT_THAT(Seen(-0.9f, 1.2f), Is("#000000"));
    // Weights are percentages: 50 lifts the corner from y = 1 to 1.5. At x = -0.9 the slanting
    // edge then passes y = 1.35, above the point at 1.2, where it passed 0.9 before.
    flag->SetBlendShapeWeight(flag->mesh->BlendShapeIndex("raise"), 50);
    // The mesh has a single shape, so this index names none and must change nothing. A full weight
    // taken by mistake would put the edge at 1.8 and light the point at 1.6 below.
    flag->SetBlendShapeWeight(32, 100);
    EXPECT_THAT(Seen(-0.9f, 1.2f), Is("#ff8000"));
    EXPECT_THAT(Seen(-0.9f, 1.6f), Is("#000000"));
    // The bounds have to follow the shape too, or a raised corner could be left out wherever they
    // decide what is drawn.
    EXPECT_FLOAT_EQ(flag->WorldBounds().Max().y, 1.5f);
}

TEST_F(Models, CombinedMeshesKeepTheirOwnBonesMaterialsAndShapes) {
    const auto flag = Flag();
    const auto otherPole = SceneObject::Create("pole");
    otherPole->SetPosition({1, -2, 0});
    // The second copy's joints and submesh come after the first's, so its bone and material have
    // to be appended at index 1, while both copies answer to the one shape.
    flag->mesh = Mesh::Combine(std::vector{flag->mesh, flag->mesh});
    flag->bones.push_back(otherPole);
    flag->SetSharedMaterials({flag->SharedMaterial(), std::make_shared<Material>("unlit")});
    flag->SetBlendShapeWeight(0, 100);
    EXPECT_THAT(Seen(-0.9f, 1.5f), Is("#ff8000"));
    // The second pole stands 2 to the right of the bind position and 2 below it, which carries the
    // copy's raised corner to (1, 0). Its edge passes y = -0.2 at x = 1.1; without the shape it
    // would pass -1.1 and miss this point.
    EXPECT_THAT(Seen(1.1f, -0.5f), Is("#ffffff"));
    // A bone that is gone must hide the vertices skinned to it rather than leave them at their
    // last place or cause an error, which the fixture would report at the end.
    DestroyNow(otherPole);
    EXPECT_THAT(Seen(1.1f, -0.5f), Is("#000000"));
}

TEST_F(Models, OutlineSurroundsARoundThing) {
    Screen::SetSize(128, 128); // The smoothing of edges leaves the ring's middle alone.
    const auto ball = Quad(R"({"shader": "unlit", "_Outline2": 0.3, "_OutlineColor": "#0000ff"})");
    MeshData& data = ball->OwnMesh()->Edit();
    // Assigning a whole new MeshData also empties what the quad had in its other fields. The six
    // points form an octahedron, whose outline seen from the front is |x| + |y| = 1.
    data = {.positions = {kUp, kRight, -kUp, -kRight, kForward, -kForward}, .subMeshes = {{}}};
    for (uint32_t i = 0; i < 4; ++i) {
        // Two triangles for each quarter, one to the front point and one to the back, wound in
        // opposite order so that both face outwards. The remainder closes the circle: i = 3 gives
        // 4, 0, 3 and 5, 3, 0.
        data.subMeshes[0].insert(data.subMeshes[0].end(), {4, (i + 1) % 4, i, 5, i, (i + 1) % 4});
    }
    data.RecalculateNormals();
    EXPECT_THAT(Seen(0.4f, 0.4f), Is("#ffffff"));
    // 0.57 + 0.57 is 1.14, about 0.1 outside the shape's edge, so what shows here is the outline
    // and not the ball. At a width of 0 the same point is background.
    EXPECT_THAT(Seen(0.57f, 0.57f), Is("#0000ff"));
    ball->OwnMaterial()->SetFloat("_Outline2", 0);
    EXPECT_THAT(Seen(0.57f, 0.57f), Is("#000000"));
}

TEST_F(Models, KeepTheClipsOfAFileWhileAnyIsInUseAndThenLetThemGoTogether) {
    constexpr std::string_view kClips = R"("animations": [)";
    // The new clip goes in front of "turn" and shares its accessors, so the numbers after the JSON
    // serve both files.
    const std::string twoClips = std::string(kFlag).replace(
        kFlag.find(kClips), kClips.size(),
        R"("animations": [{"name": "wave", "samplers": [{"input": 5, "output": 6}], "channels":
            [{"sampler": 0, "target": {"node": 1, "path": "rotation"}}]}, )");
    WriteFileAtomically(TempFolder() + "/moves.glb", Glb(twoClips));
    auto turned = Assets::Load<AnimationClip>("moves.glb#turn");
    Assets::ReleaseUnused();

    // The file is not read again while one of its clips is held.
    WriteFileAtomically(TempFolder() + "/moves.glb", "damaged");
    auto waved = Assets::Load<AnimationClip>("moves.glb#wave");
    EXPECT_EQ(waved->tracks.at(0).property.kind, TrackProperty::Kind::Rotation);

    waved.reset();
    Assets::ReleaseUnused();
    // The clip returned here dies with the statement, so "turned" is again the sole holder that
    // keeps the file's clips in memory. Once it is reset too, the next load has to read the
    // damaged file.
    EXPECT_EQ(Assets::Load<AnimationClip>("moves.glb#wave")->name, "wave");
    turned.reset();
    Assets::ReleaseUnused();
    EXPECT_THROW(Assets::Load<AnimationClip>("moves.glb#wave"), ContentError);
}

TEST_F(Models, DamagedOnesAreRefusedByName) {
    // A pattern that no longer occurs in kFlag makes replace throw std::out_of_range, so an
    // outdated case fails instead of testing an undamaged file.
    const auto changed = [](std::string_view from, std::string_view to) {
        return Glb(std::string(kFlag).replace(kFlag.find(from), from.size(), to));
    };
    // In order: an empty file; one cut short; 36 bytes read from 236 of 240; a view longer than
    // its buffer, matched with the line after it because the buffer has the same length; accessors
    // that do not exist; indices of type VEC4; a missing joint node; two joints for one bind
    // matrix; a node that is its own child; and three rotations for one key.
    for (const std::string& bytes : {std::string(), Glb(std::string(kFlag)).substr(0, 900),
                                     changed(R"("byteOffset": 36)", R"("byteOffset": 236)"),
                                     changed(R"("byteLength": 240}],)"
                                             "\n  \"acc",
                                             R"("byteLength": 999}], "acc)"),
                                     changed(R"("POSITION": 0)", R"("POSITION": 70)"),
                                     changed(R"("material": 0)", R"("material": 0, "indices": 70)"),
                                     changed(R"("material": 0)", R"("material": 0, "indices": 3)"),
                                     changed(R"("joints": [1])", R"("joints": [2])"),
                                     changed(R"("joints": [1])", R"("joints": [1, 0])"),
                                     changed(R"("name": "pole")", R"("children": [1])"),
                                     changed(R"("output": 6)", R"("output": 2)")}) {
        WriteFileAtomically(TempFolder() + "/bad.glb", bytes);
        EXPECT_THAT([] { Assets::Load<Template>("bad.glb"); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr("bad.glb")));
    }
}

} // namespace

namespace {

TEST_F(Models, AChangedDrawIsMendedInABoxThatHoldsAllItsPixels) {
    Screen::SetSize(96, 96);
    const auto flag = Flag();
    // Sets the angle outright, so 120 replaces the -90 before it. The poses otherwise build on
    // each other: the raised shape is seen with the bone still at 120 degrees.
    const auto turn = [&](float degrees) { flag->bones.at(0)->SetLocalEuler({0, 0, degrees}); };
    const std::pair<const char*, std::function<void()>> poses[] = {
        {"at rest", [] {}},
        {"its bone turned", [&] { turn(-90); }},
        {"its bone turned back and up", [&] { turn(120); }},
        {"its shape raised", [&] { flag->SetBlendShapeWeight(0, 100); }},
        {"its shape lowered", [&] { flag->SetBlendShapeWeight(0, -60); }},
        {"its bone moved away",
         [&] {
             flag->bones[0]->SetLocalPosition({1.2f, -0.4f, 0});
         }},
        {"seen in perspective", [&] { camera->orthographic = false; }},
        {"from nearer",
         [&] {
             camera->Owner()->SetLocalPosition({0.5f, 0.3f, 2.5f});
         }},
    };
    for (const auto& [pose, make] : poses) {
        make();
        DrawList list;
        flag->Submit(list, *camera);
        ASSERT_EQ(list.Draws().size(), 1u) << pose;
        // The camera's matrix leads from its own space to the world, so its inverse is the view,
        // applied before the projection.
        const Mat4 viewProjection = camera->Projection() * glm::inverse(camera->CameraToWorld());
        const PixelRect reach = ReachOf(list.Draws()[0], viewProjection, {96, 96});
        // Without this limit a rectangle as large as the screen would pass the test. The flag at
        // rest covers half a square unit, about 288 pixels at 24 to the unit.
        EXPECT_LT(AreaOf(reach), 96 * 96 * 3 / 4) << pose;
        const Image shown = CaptureScreen();
        int lit = 0, outside = 0;
        for (int y = 0; y < 96; ++y) {
            for (int x = 0; x < 96; ++x) {
                // The flag is fully red and the background black, so any red at all, even on a
                // softened edge, counts as a pixel of the draw.
                if (shown.At(x, y).r == 0) continue;
                ++lit;
                const bool isInside = x >= reach.x && x < reach.x + reach.width && y >= reach.y &&
                                      y < reach.y + reach.height;
                if (!isInside) ++outside;
            }
        }
        // Guards against a pose that shows nothing, for which no pixel could lie outside.
        EXPECT_GT(lit, 20) << pose;
        EXPECT_EQ(outside, 0) << pose;
    }
}

} // namespace
