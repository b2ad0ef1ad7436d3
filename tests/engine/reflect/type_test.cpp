/*
 * Reads and calls reflected types. Toy and Ball describe their members to a TypeBuilder, and the
 * tests then reach them by name, once by parsing JSON into an object and once by invoking a static
 * method with loosely typed arguments.
 */
#include "engine/reflect/read.h"
#include "engine/reflect/registry.h"
#include "support/world.h"

namespace {

using namespace Engine;

struct Toy {
    static void Describe(TypeBuilder<Toy>& type) { type.Field("color", &Toy::color); }
    virtual ~Toy() = default;

    Color color;
};

struct Ball : Toy {
    static void Describe(TypeBuilder<Ball>& type) {
        type.Base<Toy>().Field("bounces", &Ball::bounces);
        type.Property("size", &Ball::Size, &Ball::SetSize).Method("Scale", &Ball::Scale);
    }
    float Size() const { return size; }
    void SetSize(float value) { size = value; }
    static double Scale(double by, std::optional<int> times) { return by * times.value_or(1); }

    std::map<std::string, std::vector<int>> bounces;
    float size = 0;
};

TEST(Types, ReadsADerivedClassThroughAPointerToItsBase) {
    Registry::OpenModule("test").Add<Ball>();
    // The object is read as its base class, so "type" alone makes it a Ball, and "color" has to be
    // found among the members inherited from Toy.
    const auto toy = Read<std::shared_ptr<Toy>>(Data::Parse(
        R"({"type": "Ball", "color": "#ff0000", "size": 2, "bounces": {"a": [1, 2]}})", "toy"));
    const Ball& ball = Value(toy).Unwrapped().Get<Ball>();
    EXPECT_EQ(ball.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(ball.size, 2);
    EXPECT_THAT(ball.bounces.at("a"), testing::ElementsAre(1, 2));
}

TEST(Types, ArgumentsWidenButNeverNarrow) {
    const MethodInfo& scale = *TypeOf<Ball>().FindMethod("Scale", 2);
    const auto call = [&](std::vector<Value> arguments) { return scale.Invoke({}, arguments); };
    EXPECT_EQ(call({2, 3}).Get<double>(), 6);
    // The null leaves the optional empty, so value_or(1) gives 0.5 * 1.
    EXPECT_EQ(call({0.5f, nullptr}).Get<double>(), 0.5);
    EXPECT_THROW(call({2, 3.5}), ArgumentError);
    EXPECT_THROW(call({"2", 3}), ArgumentError);
    // An optional parameter may be null but not left out.
    EXPECT_THROW(call({2}), ArgumentError);
}

} // namespace
