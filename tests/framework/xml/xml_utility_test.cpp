/*
 * Writes described records to XML and reads them back, then feeds the reader hostile and broken
 * input. Failures come back as an empty optional and are logged as exceptions, which the last test
 * counts.
 */
#include "framework/xml/xml_utility.h"
#include "support/world.h"

namespace Zandrel::Orvo {
namespace {

using namespace testing;
using namespace Testing;

struct Line {
    float start = 0;
    std::string text;
    std::optional<bool> loud;

    bool operator==(const Line&) const = default;
    static void Describe(Engine::TypeBuilder<Line>& type) {
        type.Field("start", &Line::start).Field("text", &Line::text).Field("loud", &Line::loud);
    }
};

TEST(XmlUtility, RecordsSurviveAFile) {
    // Covers markup characters, non-ASCII text, a text of one space and an unset optional, each of
    // which must come back equal.
    const std::vector<Line> song = {{1.5f, "两只 <老虎> &", true}, {2, " "}};
    const std::string path = TempFolder() + "/new/song.xml";
    XmlUtility::SerializeXmlToFile(path, song);
    EXPECT_THAT(ZanFileUtil::ReadAllText(path),
                StartsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ArrayOfLine>\n  <Line>"));
    EXPECT_EQ(XmlUtility::DeserializeXmlFromFile<std::vector<Line>>(path), song);
}

TEST(XmlUtility, ReadsAttributesAndOpensNoEntity) {
    // The attribute fills start, the unknown element is skipped, and the entity stays the literal
    // text "&e;", joined to the CDATA content.
    EXPECT_EQ(XmlUtility::DeserializeXml<Line>(
                  R"(<!DOCTYPE Line [<!ENTITY e SYSTEM "file:///etc/passwd">]>
                     <Line start="3"><unknown/><text>&e;<![CDATA[<a>]]></text></Line>)"),
              (Line{3, "&e;<a>"}));
}

TEST(XmlUtility, FailuresAreLoggedAndGiveNothing) {
    // Nesting this deep would exhaust the stack of a parser that recurses without a limit.
    std::string deep;
    for (int i = 0; i < 100000; ++i) deep += "<Line>";
    for (int i = 0; i < 100000; ++i) deep += "</Line>";
    for (const char* xml : {"", "<Line>", "<Other/>", "<Line start='soon'/>", deep.c_str()}) {
        EXPECT_EQ(XmlUtility::DeserializeXml<Line>(xml), std::nullopt);
    }
    EXPECT_EQ(XmlUtility::SerializeXml(nullptr), std::nullopt);
    EXPECT_EQ(XmlUtility::DeserializeXmlFromFile<Line>(TempFolder() + "/absent"), std::nullopt);
    // Five texts, the null and the absent file make seven empty results but six exceptions, so one
    // of them is refused without an exception.
    EXPECT_THAT(TakeExceptions(), SizeIs(6));
}

} // namespace
} // namespace Zandrel::Orvo
