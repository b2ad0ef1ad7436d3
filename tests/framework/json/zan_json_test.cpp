/*
 * Checks the whole way from JSON text to typed values and back. Parse yields a ZanJsonObject,
 * which the tests index, convert or write out again. The As methods let a failed conversion reach
 * the caller as an exception, while To answers with an empty value and reports the exception for
 * TakeExceptions. Toy and Troubled describe their members through TypeBuilder, which is what
 * filling and writing of records goes by.
 */
#include "engine/core/integer_math.h"
#include "framework/json/zan_json.h"
#include "framework/time/date_time.h"
#include "support/world.h"

#include <set>

namespace Zandrel::Orvo {
namespace {

using Engine::TypeBuilder;
using testing::ElementsAre;
using testing::SizeIs;
using Testing::TakeExceptions;

ZanJsonObject Parse(std::string_view text) { return ZanJson::Deserialize(text); }

/// What the text reads as, written out again; "-" for no value.
std::string Reread(std::string_view text) {
    // A parsed null is still a value and is written as null; the dash stands for text that gave no
    // value at all.
    const ZanJsonObject json = Parse(text);
    return json ? ZanJson::Serialize(json) : "-";
}

enum class Mood { Calm = 1, Giddy = 3 };
void Describe(TypeBuilder<Mood>& type) {
    type.Enumerator("Calm", Mood::Calm).Enumerator("Giddy", Mood::Giddy);
}

// The defaults differ from zero where it matters, so a member that was left alone can be told from
// one that was filled. The names count and Count differ by case alone and lead to different
// storage.
struct Toy {
    int count = 7;
    int hidden = 5;
    int stock = 0;
    std::optional<std::string> name;
    Mood mood = Mood::Calm;
    std::vector<Toy> parts;

    static void Describe(TypeBuilder<Toy>& type) {
        type.Property(
            "Count", [](Toy& toy) { return toy.stock; }, [](Toy& toy, int n) { toy.stock = n; });
        type.Property("ReadOnly", [](Toy&) { return 1; });
        type.Field("count", &Toy::count).Field("hidden", &Toy::hidden).Mark(ZanJsonIgnoreAttribute);
        type.Field("name", &Toy::name).Field("mood", &Toy::mood).Field("parts", &Toy::parts);
    }
};

TEST(ZanJson, ReadsLenientlyAndAnswersBadTextWithNoValue) {
    // Commas may be missing or doubled, and text after the closing bracket is ignored. In {"a":{x
    // "b":1},"c":2} the word x ends the inner object as null, so "b":1 is read as a member of the
    // outer one, the next brace closes that, and "c" is left over. An integer one above the signed
    // 64-bit maximum becomes 0, as does 1e999. The bytes fa and 84 both turn into the replacement
    // character, which makes them one key, and the later value 2 wins.
    const std::pair<std::string, std::string> cases[] = {
        {"", "-"},
        {" \t\u00a0\u3000", "-"},
        {"\u3000null", "null"},
        {"[1\u00a02]", "[1,2]"},
        {"[,1,,2,]", "[1,2]"},
        {R"({"a":1 "b":12.0,"a":2} junk)", R"({"a":2,"b":12.0})"},
        {"[1,[2", "-"},
        {"[1:2]", "-"},
        {R"({"a":})", "-"},
        {"[}]", "[null]"},
        {R"({"a":,"b":1})", R"({"a":null,"b":1})"},
        {R"({"a":{x "b":1},"c":2})", R"({"a":null,"b":1})"},
        {"[01,-0,1e5,1.5e3,-,12x,1.2.3,-inf,1e999]", "[1,0,100000.0,1500.0,0,0,0.0,0,0]"},
        {"[9223372036854775807,9223372036854775808]", "[9223372036854775807,0]"},
        {".5", "-"},
        {"+1", "-"},
        {"TRUE", "-"},
        {"truex", "-"},
        {"'a'", "-"},
        {R"("a\qb\/\u00E9)", R"("ab/\u00e9")"},
        {R"("\ud83d\ude00 \ud83d \ude00")", R"("\ud83d\ude00 \ud83d \ude00")"},
        {"\"\x0b\x7f\n\\\"{\"", R"("\u000b\u007f\n\"{")"},
        {"{\"\xfa\":1,\"\x84\":2,\"\xe4\xbd\xa9\xe4\xbd\":3}", R"({"\ufffd":2,"\u4f69\ufffd":3})"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Reread(text), expected) << text;

    EXPECT_EQ(Parse(R"("\ud83d\ude00")").ToString(), "😀");
    EXPECT_THROW(Parse(R"("\u12)"), Engine::OverflowError);
    EXPECT_THROW(Parse(R"("\u12g4")"), Engine::FormatError);
}

TEST(ZanJson, KeepsTheOrderOfManyMembers) {
    std::string text = "{";
    for (int i = 40; i > 0; --i) text += fmt::format("\"{0}\":{0},", i);
    // The repeated key takes the new value 0 but keeps its old place: the keys count down from 40,
    // so index 7 holds 33, and the size stays 40.
    const ZanJsonObject json = Parse(text + "\"33\":0}");
    ASSERT_THAT(*json.AsDictionary(), SizeIs(40));
    EXPECT_EQ(json.AsDictionary()->begin()[7].first, "33");
    EXPECT_EQ(json["33"].AsInt(), 0);
    EXPECT_EQ(json["2"].AsInt(), 2);
    EXPECT_TRUE(json["absent"][0]["deeper"].IsNull());
}

TEST(ZanJson, NestingHasALimitBothWays) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_EQ(Reread(nested(512)), nested(512));
    // One level past the limit gives no value, and a million levels must do the same without
    // exhausting the stack.
    EXPECT_FALSE(Parse(nested(513)));
    EXPECT_FALSE(Parse(nested(1000000)));

    JsonList selfContaining(1);
    // The element views the list that holds it, so writing would go on without end if depth were
    // not limited.
    selfContaining[0] = Engine::Value::View(selfContaining);
    EXPECT_THROW(ZanJson::Serialize(selfContaining), Engine::RangeError);
}

TEST(ZanJson, ConvertsBetweenScalars) {
    // Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Blanks around a number
    // in text are skipped.
    EXPECT_THAT(Parse(R"([2.5,3.5," -4 ",true,null])").AsList<int>(), ElementsAre(2, 4, -4, 1, 0));
    EXPECT_THAT(Parse("[true,-5,0.30000000000000004,12.0]").AsArray<std::string>(),
                ElementsAre("True", "-5", "0.3", "12"));
    EXPECT_THAT(Parse(R"(["Giddy",3,"1"])").AsList<Mood>(),
                ElementsAre(Mood::Giddy, Mood::Giddy, Mood::Calm));
    EXPECT_TRUE(Parse(R"(" TRUE ")").AsBool());
    EXPECT_EQ(Parse(R"("é")").To<char16_t>(), u'é');
    EXPECT_EQ(Parse("null").AsString(), std::nullopt);

    EXPECT_THROW(Parse("2147483648").AsInt(), Engine::OverflowError);
    EXPECT_THROW(Parse("1e300").AsLong(), Engine::OverflowError);
    EXPECT_THROW(Parse(R"("1")").AsBool(), Engine::FormatError);
    EXPECT_THROW(Parse("[]").AsFloat(), Engine::InvalidCastError);
    EXPECT_THROW(Parse("[}]").AsList()->at(0).AsInt(), Engine::NullReferenceError);
    EXPECT_THROW(Parse("{}").AsList<int>(), Engine::NullReferenceError);
    EXPECT_THROW(Parse("[]").AsDictionary<int>(), Engine::NullReferenceError);

    EXPECT_EQ(Parse("2147483648").To<int>(), 0);
    EXPECT_EQ(Parse("-1").To<std::uint64_t>(), 0u);
    // Enumerator names are matched by case, so giddy fails and leaves Mood{}, whose value 0 is
    // none of the enumerators.
    EXPECT_EQ(Parse(R"("giddy")").To<Mood>(), Mood{});
    EXPECT_EQ(Parse("").To<int>(), 0);
    EXPECT_THAT(TakeExceptions(), SizeIs(4));
}

TEST(ZanJson, FillsRecordsListsAndMaps) {
    const Toy toy = Parse(R"({"count":3,"hidden":0,"mood":3,"extra":1,
                              "parts":[{"Count":4,"name":"wheel"}]})")
                        .To<Toy>();
    // The key count fills both the field count and the property Count, which stores into stock,
    // whereas the key Count in the part below reaches the property alone. The ignored member
    // hidden keeps its 5.
    EXPECT_EQ(std::tie(toy.count, toy.stock, toy.hidden), std::tuple(3, 3, 5));
    EXPECT_EQ(toy.mood, Mood::Giddy);
    ASSERT_THAT(toy.parts, SizeIs(1));
    EXPECT_EQ(std::tie(toy.parts[0].count, toy.parts[0].stock), std::tuple(7, 4));
    EXPECT_EQ(toy.parts[0].name, "wheel");

    using Names = std::map<int, std::string>;
    EXPECT_EQ(Parse(R"({"1":"a","2":null})").To<Names>(), (Names{{1, "a"}, {2, ""}}));
    EXPECT_EQ(Parse("[1]").To<std::shared_ptr<Toy>>(), nullptr);
    EXPECT_EQ(
        Parse(R"({"a":[1,"b"]})").Unwrap().Get<JsonRecord>().at("a").Get<JsonList>()[1].ToString(),
        "b");

    // One element that cannot be converted empties the whole optional, not just its own place.
    EXPECT_EQ(Parse(R"(["1",2,"x"])").To<std::optional<std::vector<int>>>(), std::nullopt);
    EXPECT_FALSE(Parse(R"({"count":"many"})").To<std::optional<Toy>>());
    EXPECT_THAT(TakeExceptions(), SizeIs(2));
}

TEST(ZanJson, WritesRecordsContainersAndEngineTypes) {
    // The DateTime below is written as seconds since 1970, and the fixed zone makes that 10 on
    // every machine.
    setenv("TZ", "UTC", 1);
    // Fields come before properties whatever the order in Describe. ReadOnly, which has no setter,
    // and the ignored hidden are left out.
    EXPECT_EQ(ZanJson::Serialize(Toy{}),
              R"({"count":7,"name":null,"mood":1,"parts":[],"Count":0})");
    EXPECT_EQ(ZanJson::Serialize(JsonList{1.0f, 0.1f, -3.0, 1e20, NAN, ~std::uint64_t{0}, u'é', "/",
                                          nullptr, DateTime(1970, 1, 1, 0, 0, 10)}),
              R"([1.0,0.1,-3.0,1e+20,null,18446744073709551615,"\u00e9","/",null,10])");
    // An enum used as a key is written by name, while as a value, like mood above, it is written
    // as a number.
    EXPECT_EQ(ZanJson::Serialize(JsonRecord{{"z", OrderedMap<Mood, bool>{{Mood::Giddy, true}}},
                                            {"a", std::set{2, 1}}}),
              R"({"z":{"Giddy":true},"a":[1,2]})");
    EXPECT_EQ(ZanJson::Serialize(Engine::Bounds{{1, 2, 3}, {0, 0, 0.5f}}),
              R"({"center":{"x":1.0,"y":2.0,"z":3.0},"size":{"x":0.0,"y":0.0,"z":0.5}})");
    EXPECT_EQ(ZanJson::Serialize(Engine::RectInt{0, 0, 4, 5}),
              R"({"x":0,"y":0,"width":4,"height":5})");
}

struct Troubled {
    int a = 1;

    static void Describe(TypeBuilder<Troubled>& type) {
        // The setter does nothing but has to be there, because a property without one is not
        // written at all.
        const auto set = [](Troubled&, int) {};
        type.Property(
            "a", [](Troubled&) { return 2; }, set);
        type.Property(
            "b", [](Troubled&) -> int { throw Engine::Error("unreadable"); }, set);
        type.Property(
                "c", [](Troubled&) { return 3; }, set)
            .Field("a", &Troubled::a);
    }
};

TEST(ZanJson, LeavesOutADuplicateOrUnreadableMember) {
    // The field a is written first, so the property of the same name is the duplicate that is
    // dropped. The getter of b throws, yet c still follows.
    EXPECT_EQ(ZanJson::Serialize(Troubled{}), R"({"a":1,"c":3})");
    EXPECT_THAT(TakeExceptions(), SizeIs(2));
}

} // namespace
} // namespace Zandrel::Orvo
