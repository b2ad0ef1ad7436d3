/*
 * Checks the Extensions helpers: random orders of the first n numbers, vectors and floats read
 * from text, and switching what pointer touches can hit. The text tests compare returned values
 * and traced errors. The last one builds a camera with a box collider and asks PointerDispatcher
 * what lies at the screen's centre.
 */
#include "game/common/extensions.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/input/pointer_dispatcher.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "support/world.h"

namespace Vodevez3::Common {
namespace {

using namespace Engine;
using namespace Testing;

TEST(Extensions, GenerateNumberDrawsEveryPermutationAndNothingElse) {
    std::set<std::vector<int>> seen;
    // If the six orders of 0, 1, 2 are equally likely, 200 draws miss one of them with a chance of
    // about 1 in 10^15.
    for (int i = 0; i < 200; ++i) seen.insert(Extensions::GenerateNumber(3));
    EXPECT_EQ(seen.size(), 6u);
    for (const auto& order : seen)
        EXPECT_TRUE(std::ranges::is_permutation(order, std::array{0, 1, 2}));
    EXPECT_TRUE(Extensions::GenerateNumber(0).empty());
}

TEST(Extensions, VectorsFromAndToText) {
    EXPECT_EQ(Extensions::ToPreciseString(Extensions::ParseToVector2("1, -2.5,9")),
              "{1.0000, -2.5000}");
    // Too few parts give a zero vector and a traced error instead of an exception.
    EXPECT_EQ(Extensions::ParseToVector3("1,2"), Vec3(0));
    EXPECT_TRUE(Traced(TraceKind::Error).at(0).starts_with("ParseVector3 (1,2) error: "));
    EXPECT_EQ(Extensions::ToFloat("many"), 0);
}

TEST(Extensions, SwitchRaycasterHidesCollidersFromTouches) {
    const auto camera = Build(R"({"components": ["Camera", "ColliderRays"], "children": [
        {"name": "Toy", "position": [0, 0, 5], "components": ["BoxCollider"]}]})")
                            ->GetComponent<Camera>();
    for (const bool on : {false, true}) {
        Extensions::SwitchRaycaster(camera, on);
        EXPECT_EQ(PointerDispatcher::HitsAt(Screen::Size() / 2.0f).size(), on ? 1u : 0u);
    }
}

} // namespace
} // namespace Vodevez3::Common
