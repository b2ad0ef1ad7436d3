/*
 * Tests the helpers for reflection, strings, enumerations and arrays on small types made for the
 * purpose. Fruit, Basket and Hamper describe their members to the engine, and the reflection tests
 * then reach those members by name, through an object or through the type alone. The string and
 * array tests call static helpers directly and concentrate on characters of several bytes, on
 * ranges past the end and on evenness of chance.
 */
#include "framework/extensions/array_extension.h"
#include "framework/extensions/enum_extension.h"
#include "framework/extensions/reflection_extensions.h"
#include "framework/text/string_extension.h"
#include "support/world.h"

namespace Zandrel {
namespace {

using Engine::TypeBuilder;
using Engine::TypeOf;
using namespace testing;

enum class Fruit { Apple, Pear };
void Describe(TypeBuilder<Fruit>& type) {
    // Pear gets no description, which lets the tests see the fallback to its name.
    type.Enumerator("Apple", Fruit::Apple, "苹果").Enumerator("Pear", Fruit::Pear);
}

struct Basket {
    int count = 0;
    int Add(int more) { return count += more; }

    static void Describe(TypeBuilder<Basket>& type) {
        type.Field("count", &Basket::count).Method("Add", &Basket::Add);
    }
};

struct Hamper : Basket {
    static inline std::string label = "picnic";

    explicit Hamper(int start) : Basket{start} {}
    static void Describe(TypeBuilder<Hamper>& type) {
        type.Base<Basket>().Constructor<int>().Field("label", &label);
        // Pairs has no storage of its own: it reads and writes the inherited count, so a change
        // through either shows in the other.
        type.Property(
            "Pairs", [](Hamper& h) { return h.count / 2; },
            [](Hamper& h, int n) { h.count = 2 * n; });
        // The plus sign turns each lambda into a plain function pointer, which registers it
        // without an instance. The two overloads return different numbers to show which one was
        // chosen.
        type.Method(
                "Name", +[](int) { return 1; })
            .Method(
                "Name", +[](std::string) { return 2; });
        type.Method(
            "IsEmpty", +[](std::optional<std::string> text) { return !text; });
    }
};

TEST(ReflectionExtensions, ReachesInstanceMembersThroughBases) {
    const auto hamper = ReflectionExtensions::InvokeConstructor<std::shared_ptr<Hamper>>(
        TypeOf<Hamper>(), {&TypeOf<int>()}, {3});
    const auto wrapped = ReflectionExtensions::Reflection(hamper);
    // The count runs 3 + 2 = 5, then 2 * 4 = 8 through the property, then 2 through the field,
    // which makes one pair.
    EXPECT_EQ(wrapped.Invoke<int>("Add", {2}), 5);
    wrapped.SetPropertyValue("Pairs", 4);
    EXPECT_EQ(wrapped.GetFieldValue<int>("count"), 8);
    wrapped.SetFieldValue("count", 2);
    EXPECT_EQ(wrapped.GetPropertyValue<int>("Pairs"), 1);

    EXPECT_TRUE(wrapped.GetFieldValue("label").IsNull()) << "that one is static";
    // An unknown name quietly gives a default value unless the last argument asks for an
    // exception. Pairs also counts as unknown below, because it is a property and not a field.
    EXPECT_EQ(wrapped.Invoke<int>("Absent"), 0);
    EXPECT_THROW(wrapped.InvokeEx("Absent", true), Engine::NullReferenceError);
    EXPECT_THROW(wrapped.SetFieldValue("Pairs", 1, true), Engine::NullReferenceError);
    EXPECT_THROW(wrapped.GetFieldValue<std::string>("count"), Engine::InvalidCastError);
    EXPECT_THROW(ReflectionExtensions::Reflection(nullptr).Invoke("Add"),
                 Engine::NullReferenceError);
    // Hamper describes only a constructor that takes an int, so asking for one without arguments
    // gives null.
    EXPECT_TRUE(ReflectionExtensions::InvokeConstructor(TypeOf<Hamper>()).IsNull());
}

TEST(ReflectionExtensions, ChoosesAmongStaticMethodsByArgumentTypes) {
    const auto wrapped = ReflectionExtensions::Reflection(TypeOf<Hamper>());
    EXPECT_EQ(wrapped.Invoke<int>("Name", {7}), 1);
    EXPECT_EQ(wrapped.Invoke<int>("Name", {"seven"}), 2);
    // Null fits neither int nor string, so no overload applies, whereas the optional parameter of
    // IsEmpty accepts it.
    EXPECT_THROW(wrapped.Invoke("Name", {nullptr}), Engine::ArgumentError);
    EXPECT_TRUE(wrapped.Invoke<bool>("IsEmpty", {nullptr}));
    EXPECT_EQ(wrapped.GetFieldValue<std::string>("label"), "picnic");
}

TEST(StringExtension, EditsByCharacterAndKnowsEnumerationNames) {
    EXPECT_EQ(StringExtension::ToWWWUrl("a\\b"), "file://a/b");
    // An address that already has a scheme gets no file prefix, but its backslashes are still
    // turned.
    EXPECT_EQ(StringExtension::ToWWWUrl("http://a\\b"), "http://a/b");
    // Positions and splits count characters, not bytes, as the Chinese texts show. Text that
    // already holds the separator comes back as it was, not as "a,,,b,c".
    EXPECT_EQ(StringExtension::AddSplit("佩洛家"), "佩 洛 家");
    EXPECT_EQ(StringExtension::AddSplit("a,bc", ','), "a,bc");
    EXPECT_EQ(StringExtension::Replace("佩洛家", 1, 1, "ab"), "佩ab家");
    // Two characters from index 2 would end at 4, past the length of 3.
    EXPECT_THROW(StringExtension::Replace("abc", 2, 2, ""), Engine::ArgumentError);
    EXPECT_TRUE(StringExtension::Contains("ÉCOLE", "éc", StringComparison::OrdinalIgnoreCase));

    EXPECT_EQ(StringExtension::ToEnum<Fruit>("Pear"), Fruit::Pear);
    // Names are matched with case, and one that is not found gives the enumerator with value 0.
    EXPECT_EQ(StringExtension::ToEnum<Fruit>("pear"), Fruit::Apple);
    EXPECT_EQ(EnumExtension::GetDescription(Fruit::Apple), "苹果");
    EXPECT_EQ(EnumExtension::GetDescription(Fruit::Pear), "Pear");
    // A value without an enumerator falls back to its number; the cast is valid because a scoped
    // enumeration can hold every int.
    EXPECT_EQ(EnumExtension::GetDescription(Fruit{9}), "9");
}

TEST(ArrayExtension, PicksShufflesAndSlices) {
    const std::vector list{1, 2, 3};
    // Excluding the whole list leaves nothing to pick, which gives 0. Asking for more elements
    // than remain, as with three out of two below, throws instead.
    EXPECT_EQ(ArrayExtension::GetRandom(list, list), 0);
    EXPECT_THAT(ArrayExtension::GetRandomArray(list, 2, {2}), UnorderedElementsAre(1, 3));
    EXPECT_THROW(ArrayExtension::GetRandomArray(list, 3, {2}), Engine::ArgumentError);
    EXPECT_THAT(ArrayExtension::SubArray(list, 1), ElementsAre(2, 3));
    EXPECT_THAT(ArrayExtension::SubArray(list, 1, 1), ElementsAre(2));
    // A start past the end gives an empty result, not an error.
    EXPECT_THAT(ArrayExtension::SubArray(list, 5, 1), IsEmpty());

    std::map<std::string, int> orders;
    for (int i = 0; i < 6000; ++i) {
        std::vector shuffled = list;
        ArrayExtension::Shuffle(shuffled);
        ++orders[ArrayExtension::ToString(shuffled, "-")];
    }
    // Three elements have 6 orders, so each is expected about 1000 times. With a standard
    // deviation near 29, the bound of 900 leaves room for chance but would expose a clearly uneven
    // shuffle.
    EXPECT_THAT(orders, AllOf(SizeIs(6), Contains(Key("3-1-2")), Each(Pair(_, Gt(900)))));
}

} // namespace
} // namespace Zandrel
