/*
 * Feeds configuration text to the parser and reads it back through the typed views and the entry
 * helpers. Most tests install their document with UseConfiguration first; the one for an absent
 * file answers through a fake Java bridge instead. Failures surface in different ways: a
 * conversion throws, a bad line is collected as an exception, and an absent file leaves an error
 * trace.
 */
#include "engine/core/files.h"
#include "framework/config/orvo_cfg_module_classes.h"
#include "framework/config/orvo_conf_ext_zandrel_entry.h"
#include "framework/extensions/reflection_extensions.h"
#include "support/configuration.h"
#include "support/world.h"

namespace Zandrel::Orvo {
namespace {

using Engine::TraceKind;
using namespace testing;
using namespace Testing;

TEST(OrvoCfg, ReadsKeysAndConvertsThemStrictly) {
    // The text gathers what the parser must put up with: a byte order mark, CRLF beside LF, spaces
    // around a section name, a key before the first section, and a section that differs from app
    // only in case.
    UseConfiguration("\xEF\xBB\xBFglobal = 1\r\n; note\n[ app ]\n  has_ad = TRUE\nurl = a=b ; c\n"
                     "empty =\nn = -12\nbig = 2147483648\nf = 1.5\none = 1\ncode_name = (x)\n"
                     "[App]\nsuper_app = true");
    const OrvoCfg::AppClass app = OrvoCfg::App();
    EXPECT_TRUE(OrvoConfExtZandrelEntry::HasAd());
    // super_app stands under App, and section names are case-sensitive, so app does not have it.
    EXPECT_FALSE(OrvoConfExtZandrelEntry::IsSuperApp());
    EXPECT_FALSE(OrvoConfExtZandrelEntry::IsCodeNameValid());
    // The first equals sign divides key from value, and a semicolon within a value starts no
    // comment.
    EXPECT_EQ(app["url"], "a=b ; c");
    EXPECT_TRUE(app.Has("empty"));
    EXPECT_EQ(app["global"], std::nullopt);
    EXPECT_EQ(app.GetInt("n"), -12);
    EXPECT_EQ(app.GetFloat("f"), 1.5f);
    EXPECT_EQ(app.GetInt("absent"), 0);
    // An existing value must fit its type: 1 is no bool, 1.5 is no int, and 2147483648 is one more
    // than an int holds. An absent key gives 0 instead.
    EXPECT_THROW(app.GetBool("one"), Engine::FormatError);
    EXPECT_THROW(app.GetInt("f"), Engine::FormatError);
    EXPECT_THROW(app.GetInt("big"), Engine::OverflowError);
    // The eight entries are the keys of app: has_ad, url, empty, n, big, f, one and code_name.
    EXPECT_THAT(Traced(TraceKind::Log), IsSupersetOf({"sections:2", "entries:8"}));
    EXPECT_EQ(OrvoCfgModuleClass::RawContent().begin()->first, "global");

    UseConfiguration("n = 1\n[app]\nn = 2");
    EXPECT_EQ(app.GetInt("n"), -12) << "a view keeps its own document";
    const auto facade = ReflectionExtensions::Reflection(Engine::TypeOf<OrvoCfgAppModuleClass>());
    EXPECT_EQ(facade.Invoke<int>("GetInt", {"n"}), 2);
    // n now stands both before the first section and in app, and reading the combined content
    // throws. The first document, whose keys all differ, could be read.
    EXPECT_THROW(OrvoCfgModuleClass::RawContent(), Engine::ArgumentError);
}

TEST(OrvoCfg, OneBadLineEmptiesTheDocument) {
    for (const char* bad : {"a = 2", "[app]", "[ ]", "just words", "# no comment"}) {
        UseConfiguration(std::string("[app]\na = 1\n") + bad);
        EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("line 3"))) << bad;
        EXPECT_THAT(OrvoCfg::RawFile()->sections, IsEmpty()) << bad;
        EXPECT_FALSE(OrvoCfg::App().Has("a"));
    }
}

TEST(OrvoCfg, AnAbsentFileIsLookedForInTheExpansionAndThenReadsAsEmpty) {
    FakeJavaBridge host;
    host.Answer("readFromAssets", Engine::JavaBytes());
    host.Answer("readForApkExpansion", Engine::JavaBytes());
    EXPECT_EQ(OrvoConfExtZandrelEntry::CodeName(), std::nullopt);
    EXPECT_THAT(host.Trace(), ElementsAre(R"(readFromAssets("orvo.cfg"))",
                                          R"(readForApkExpansion("assets/orvo.cfg"))"));
    EXPECT_THAT(Traced(TraceKind::Error), ElementsAre("无法读取orvo.cfg"));
    EXPECT_THAT(Traced(TraceKind::Log), IsSupersetOf({"sections:0", "no entries"}));
}

TEST(OrvoCfg, CredentialsStayOutOfTheLog) {
    UseConfiguration("[app]\ndownload_secret_key = hunter2\nname = pello");
    EXPECT_EQ(OrvoCfg::App()["download_secret_key"], "hunter2");
    EXPECT_THAT(Traced(TraceKind::Log),
                AllOf(Contains(HasSubstr("name = pello")), Each(Not(HasSubstr("hunter2")))));
}

TEST(OrvoCfg, TheShippedFileParses) {
    UseConfiguration(*Engine::ReadFile(std::string(SourceFolder()) + "/content/package/orvo.cfg"));
    EXPECT_TRUE(OrvoConfExtZandrelEntry::IsCodeNameValid());
}

} // namespace
} // namespace Zandrel::Orvo
