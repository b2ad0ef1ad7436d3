/*
 * Tests the helpers that search, shuffle, clone and copy scene objects and components, and those
 * that turn audio clips into bytes. Several tests build the same small tree, whose inactive child
 * and nested component make differences in depth and activity visible. Expected positions and
 * offsets follow from the numbers in the JSON, so changing the tree means working them out again.
 */
#include "engine/audio/audio_clip.h"
#include "engine/ui/rect_transform.h"
#include "framework/extensions/animator_extensions.h"
#include "framework/extensions/audio_clip_extension.h"
#include "framework/extensions/component_extension.h"
#include "framework/extensions/transform_extension.h"
#include "framework/routines/behaviour_extension.h"
#include "support/world.h"

namespace Zandrel {
namespace {

using namespace Engine;
using namespace Testing;
using testing::SizeIs;

// B has no RectTransform but its child C has one, and D has one but is inactive. The counts in the
// search test rest on this arrangement.
constexpr auto kTree = R"({"name": "A", "position": [1, 2, 3], "components": ["RectTransform"],
    "children": [{"name": "B", "children": [{"name": "C", "components": ["RectTransform"]}]},
                 {"name": "D", "active": false, "components": ["RectTransform"]},
                 {"name": "E", "position": [1, 0, 0]}]})";

TEST(TransformExtension, SearchesRespectDepthAndActivity) {
    const auto a = Build(kTree);
    const auto own = a->GetComponent<RectTransform>();
    // B and E count, the inactive D does not; a root has no parent and reports -1.
    EXPECT_EQ(TransformExtension::GetActiveChildCount(a), 2);
    EXPECT_EQ(TransformExtension::IndexInParent(a), -1);
    EXPECT_EQ(TransformExtension::GetPath(a->FindDescendant("C")), "A/B/C");
    // Only direct children are searched, inactive ones included: that finds D and leaves out C,
    // which lies one level deeper.
    EXPECT_THAT(TransformExtension::GetComponentsInFirstHierarchyChildren<RectTransform>(a),
                SizeIs(1));
    // D has the component, but this search passes over inactive objects.
    EXPECT_FALSE(TransformExtension::GetComponentInChildrenWithName<RectTransform>(a, "D"));

    // A carries the component as well, so finding C shows that the starting object is left out.
    // With inactive objects included, D joins it and makes two.
    const auto c = ComponentExtension::GetComponentOnlyInChildren<RectTransform>(own);
    EXPECT_EQ(c->Owner()->name, "C");
    EXPECT_THAT(*ComponentExtension::GetComponentsOnlyInChildren<RectTransform>(own, true),
                SizeIs(2));
    // Finding nothing gives a null result here, not an empty list.
    EXPECT_FALSE(ComponentExtension::GetComponentsOnlyInChildren<RectTransform>(c));

    TransformExtension::SetChildrenLayer(a, 7);
    // The object itself keeps its layer, while the change reaches down to its grandchild C.
    EXPECT_EQ(a->layer, 0);
    EXPECT_EQ(c->Owner()->layer, 7);
    EXPECT_THROW(TransformExtension::SetX(nullptr, 1), NullReferenceError);
}

TEST(TransformExtension, ShuffleMakesEveryOrderAlikeLikely) {
    std::map<std::string, int> seen;
    for (int i = 0; i < 600; ++i) {
        const auto a = Build(kTree);
        TransformExtension::Shuffle(a);
        // The names of the first two children settle the order, since the third is whichever is
        // left.
        ++seen[a->Child(0)->name + a->Child(1)->name];
        DestroyNow(a);
    }
    EXPECT_THAT(seen, SizeIs(6));
    // 600 runs over 6 orders give 100 each. The standard deviation is about 9, so 30 allows for a
    // little over three of them.
    for (const auto& [order, count] : seen) EXPECT_NEAR(count, 100, 30) << order;
}

TEST(EngineObjectExtensions, ClonesKeepNameShapeAndThePoseAskedFor) {
    const auto a = Build(kTree);
    const auto twin =
        EngineObjectExtensions::DoInstantiate(a->GetComponent<RectTransform>())->Owner();
    // The clone has the plain name of its original, without a suffix. The comparison of
    // hierarchies looks at names too, since renaming one descendant is enough to make it fail.
    EXPECT_EQ(twin->name, "A");
    EXPECT_TRUE(TransformExtension::EqualsInHierarchy(a, twin));
    twin->FindDescendant("C")->name = "X";
    EXPECT_FALSE(TransformExtension::EqualsInHierarchy(a, twin));

    const auto e = a->FindChild("E");
    const auto shelf = Build(R"({"position": [0, 10, 0], "layer": "Water"})");
    // With true the clone keeps its world position under the new parent. With false it keeps the
    // local one, so (1, 0, 0) on a shelf at (0, 10, 0) ends up at (1, 10, 0).
    EXPECT_EQ(EngineObjectExtensions::DoInstantiate(e, shelf, true)->Position(), e->Position());
    EXPECT_EQ(EngineObjectExtensions::DoInstantiate(e, shelf, false)->Position(), Vec3(1, 10, 0));
    const auto placed =
        BehaviourExtension::InstantiateAndSetParent(nullptr, e, shelf, kUp, true, true);
    // The position given is relative to the shelf: 10 + 1 = 11. The clone also takes over the
    // shelf's layer.
    EXPECT_EQ(placed->Position(), Vec3(0, 11, 0));
    EXPECT_EQ(placed->layer, shelf->layer);
}

TEST(ComponentExtension, CopiesOnlyBetweenComponentsOfOneClass) {
    const auto source = Build(R"({"components": [{"type": "RectTransform", "anchorMin": [0, 0.25],
        "pivot": [1, 0], "sizeDelta": [30, 40], "anchoredPosition": [5, 6]}]})")
                            ->GetComponent<RectTransform>();
    const auto byMembers = Spawn<RectTransform>();
    const auto byLayout = Spawn<RectTransform>();
    EXPECT_EQ(ComponentExtension::GetCopyOf(byMembers, source), byMembers);
    RectTransformExtension::CopyFrom(byLayout, source);
    for (const auto& copy : {byMembers, byLayout}) {
        EXPECT_EQ(copy->AnchorMin(), source->AnchorMin());
        // The offsets follow from position, pivot and size: 5 - 1 * 30 = -25 and 6 - 0 * 40 = 6
        // for the lower corner, and adding the size gives (5, 46) for the upper one.
        EXPECT_EQ(copy->OffsetMin(), Vec2(-25, 6));
        EXPECT_EQ(copy->OffsetMax(), Vec2(5, 46));
    }
    // Source and target differ in class, so nothing is copied and the result is null.
    EXPECT_FALSE(ComponentExtension::GetCopyOf(Spawn<Animator>(), source));
}

TEST(AnimatorExtensions, AsksEachAnimatorUntilANullOne) {
    const std::vector<Ref<Animator>> animators = {Spawn<Animator>(), Spawn<Animator>(), nullptr};
    EXPECT_THROW(AnimatorExtensions::SetTrigger(animators, "unknown"), NullReferenceError);
    // Both animators before the null one were asked, each leaving a trace for the unknown trigger,
    // so the list is not checked in advance.
    EXPECT_THAT(Traced(TraceKind::Missing), SizeIs(2));
}

TEST(AudioClipExtension, WritesAWavFileThatClipsWhatIsTooLoud) {
    // 1.5 and -3 lie outside the range from -1 to 1 and have to be held at its ends; scaled as
    // they are, they would not fit into 16 bits.
    const auto clip = AudioClip::FromSamples("clip", {0.5f, -0.5f, 1.5f, -3}, 2, 8000);
    const auto file = AudioClipExtension::EncodeToWAV(*clip);
    using namespace std::string_view_literals;
    // The expected text contains zero bytes. The sv suffix keeps its full length, whereas a plain
    // C string would end at the first of them.
    EXPECT_EQ(std::string(file.begin(), file.end()),
              "RIFF\x2c\0\0\0WAVEfmt \x10\0\0\0\1\0\2\0\x40\x1f\0\0\0\x7d\0\0\4\0\x10\0"
              "data\x08\0\0\0\xff\x3f\x01\xc0\xff\x7f\x01\x80"sv);

    const auto raw = AudioClipExtension::GetData(*clip);
    // Two frames of two channels hold the same four samples, so the raw data fits exactly and both
    // clips encode alike. Part of that data is refused with an error.
    const auto copy = AudioClip::Create("copy", 2, 2, 8000);
    AudioClipExtension::SetData(*copy, raw);
    EXPECT_EQ(AudioClipExtension::EncodeToWAV(*copy), file);
    EXPECT_THROW(AudioClipExtension::SetData(*copy, std::span(raw).first(5)), ArgumentError);
}

} // namespace
} // namespace Zandrel
