/*
 * Checks path joining, file reading and writing, digests, folder copies, moves and merges, and the
 * reading of packaged files against real files in a temporary folder. Put gives each file its own
 * relative name as content, so a later read or length check tells where it came from. Tree
 * flattens a folder into a sorted set of names. The package tests also set the packageFolder fact,
 * which decides between reading a plain folder and asking the Java host.
 */
#include "engine/assets/package.h"
#include "engine/core/files.h"
#include "engine/platform/application.h"
#include "framework/files/path_util.h"
#include "framework/files/zan_file_util.h"
#include "support/fake_java_bridge.h"
#include "support/world.h"

#include <filesystem>

namespace Zandrel::Orvo {
namespace {

using Engine::TraceKind;
using namespace testing;
using namespace Testing;

std::string At(const std::string& name) { return TempFolder() + "/" + name; }

void Put(std::initializer_list<std::string> names) {
    for (const std::string& name : names) ZanFileUtil::WriteAllText(At(name), name);
}

// Folders are listed as well as files, and the set sorts by byte value, so A.PNG comes before
// a.txt.
std::set<std::string> Tree(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(At(folder))) {
        names.insert(entry.path().lexically_relative(At(folder)));
    }
    return names;
}

TEST(PathUtil, JoinsWithSlashesAndKnowsWhatLeavesAFolder) {
    // An empty part adds no slash, and a rooted part, as in the next check, discards what stood
    // before it. A single part keeps its backslash.
    EXPECT_EQ(PathUtil::Build("a\\b", "c/", "", "d"), "a/b/c/d");
    EXPECT_EQ(PathUtil::Build("a", "/b"), "/b");
    EXPECT_EQ(PathUtil::Build("a\\b"), "a\\b");
    EXPECT_THROW(PathUtil::Combine("a", std::string("b\0", 2)), Engine::ArgumentError);
    // The name a\..\b is refused although it would resolve to b inside the folder.
    for (const char* name : {"", "/etc", "..", "a/../../b", "a\\..\\b", "\\b"}) {
        EXPECT_FALSE(PathUtil::IsConfined(name)) << name;
    }
    EXPECT_TRUE(PathUtil::IsConfined("audio/..hidden/a..b"));
}

TEST(ZanFileUtil, ReadsWritesAndDigests) {
    EXPECT_TRUE(ZanFileUtil::WriteAllText(At("new/a.txt"), "abc"));
    EXPECT_EQ(ZanFileUtil::GetMD5HashFromFile(At("new/a.txt")), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(ZanFileUtil::GetMD5Hash(""), "D41D8CD98F00B204E9800998ECF8427E");
    // The first two bytes are the UTF-16 little-endian byte order mark, so ReadAllText has to take
    // the encoding from the file itself.
    ZanFileUtil::WriteAllBytes(At("wide"), Bytes{0xFF, 0xFE, 0x69, 0x4F, 0x3D, 0xD8, 0x00, 0xDE});
    EXPECT_EQ(ZanFileUtil::ReadAllText(At("wide")), "佩😀");

    EXPECT_EQ(ZanFileUtil::LoadTextFile(At("absent")), "");
    EXPECT_EQ(ZanFileUtil::GetMD5HashFromFile(At("absent")), std::nullopt);
    EXPECT_THROW(ZanFileUtil::ReadAllBytes(At("absent")), Engine::IoError);
    EXPECT_FALSE(ZanFileUtil::WriteAllText(At("wide/inside"), "a file is no folder"));
    EXPECT_THAT(TakeExceptions(), SizeIs(1));
}

TEST(ZanFileUtil, CopiesAndListsWithFilters) {
    Put({"src/a.txt", "src/a.txt.meta", "src/A.PNG", "src/sub/b.png", "src/lib.svn/c.png"});
    ZanFileUtil::CreateOrCleanDirectory(At("src/empty"));

    // The copy leaves out the .meta file, the lib.svn folder and the empty folder.
    ZanFileUtil::Copy(At("src"), At("all"), false);
    EXPECT_THAT(Tree("all"), ElementsAre("A.PNG", "a.txt", "sub", "sub/b.png"));
    EXPECT_ANY_THROW(ZanFileUtil::Copy(At("src"), At("all"), false));
    ZanFileUtil::CopyDirectory(At("src"), At("pictures"), {".png"});
    EXPECT_THAT(Tree("pictures"), ElementsAre("sub", "sub/b.png"));

    // The suffix list selects files here: a.txt.meta is the one match directly in src, and
    // dropping .meta leaves a.txt.
    EXPECT_THAT(*ZanFileUtil::GetFilesNameWithoutExtension(At("src"), {".meta"}),
                ElementsAre("a.txt"));
    EXPECT_EQ(ZanFileUtil::GetFilesName(At("absent")), std::nullopt);
    EXPECT_FALSE(ZanFileUtil::Move(At("absent"), At("all")));
    EXPECT_THAT(Traced(TraceKind::Error), ElementsAre("找不到源文件(夹):" + At("absent")));

    // The target still holds A.PNG and a.txt from the first copy. Both are gone afterwards, since
    // Move replaces a folder and does not merge into it.
    EXPECT_TRUE(ZanFileUtil::Move(At("pictures"), At("all")));
    EXPECT_THAT(Tree("all"), ElementsAre("sub", "sub/b.png"));
    ZanFileUtil::CreateOrCleanDirectory(At("src"));
    EXPECT_THAT(Tree("src"), IsEmpty());
}

TEST(ZanFileUtil, FolderIsNeverMovedOverItsOwnContent) {
    Put({"outer/inner/a"});
    // Because Move replaces its target, clearing outer first would delete the inner folder that is
    // about to be moved.
    EXPECT_THROW(ZanFileUtil::Move(At("outer/inner"), At("outer")), Engine::IoError);
    EXPECT_THROW(ZanFileUtil::Move(At("outer"), At("outer/inner")), Engine::IoError);
    EXPECT_THAT(Tree("outer"), ElementsAre("inner", "inner/a"));
}

TEST(ZanFileUtil, MergingReplacesOnlyWhenAsked) {
    Put({"from/a", "from/deep/b", "to/a"});
    // With false, a stays in from because to/a exists, while deep/b moves and leaves its emptied
    // folder behind.
    ZanFileUtil::RecursiveMove(At("from"), At("to"), false);
    ZanFileUtil::RecursiveMove(At("from/a"), At("to/a"), false);
    EXPECT_THAT(Tree("from"), ElementsAre("a", "deep"));
    EXPECT_EQ(ZanFileUtil::ReadAllText(At("to/a")), "to/a");
    EXPECT_EQ(ZanFileUtil::ReadAllText(At("to/deep/b")), "from/deep/b");

    ZanFileUtil::RecursiveCopy(At("from"), At("to"), true);
    EXPECT_EQ(ZanFileUtil::ReadAllText(At("to/a")), "from/a");
}

TEST(ZanFileUtil, PackagedFilesComeFromAFolderOrThroughTheHost) {
    Put({"package/x/y.cfg"});
    Engine::Application::Facts().packageFolder = At("package");
    EXPECT_THAT(*ZanFileUtil::ReadFromStreamingAssets("x/y.cfg"), SizeIs(15));

    FakeJavaBridge host;
    Engine::Application::Facts().packageFolder = "jar:file:///data/app/base.apk!assets";
    // An empty byte array sends the read on to readForApkExpansion. The missing value set further
    // down ends it with an error instead, although an expansion answer was given.
    host.Answer("readFromAssets", Bytes());
    host.Answer("readForApkExpansion", Bytes{7});
    EXPECT_EQ(ZanFileUtil::ReadFromStreamingAssets("x/y.cfg"), Bytes{7});
    EXPECT_EQ(host.Trace().back(), R"(readForApkExpansion("assets/x/y.cfg"))");

    host.Answer("readFromAssets", {});
    EXPECT_EQ(ZanFileUtil::ReadFromStreamingAssets("x/y.cfg"), std::nullopt);
    EXPECT_THAT(Traced(TraceKind::Error), ElementsAre("加载assets资源的时候 LoadFile Error"));
}

TEST(ZanFileUtil, ADamagedPackagedFileIsNothingAndSaidOnce) {
    Put({"package/x/y.cfg"});
    Engine::WriteFileAtomically(
        At("package/" + std::string(Engine::Package::kListing)),
        Engine::Package::Listing(
            {{"x/y.cfg", 15, Engine::Package::ChecksumOf("package/x/y.cfg")}}));
    // The new text is 15 bytes long like the old one, so the listed size still fits and the
    // checksum alone gives the damage away.
    ZanFileUtil::WriteAllText(At("package/x/y.cfg"), "package/x/y.cfh");
    Engine::Application::Facts().packageFolder = At("package");
    testing::internal::CaptureStderr();
    Engine::Package::Open(At("package"));
    EXPECT_EQ(ZanFileUtil::ReadFromStreamingAssets("x/y.cfg"), std::nullopt);
    // The second read fails as well but adds nothing to the captured text.
    EXPECT_EQ(ZanFileUtil::ReadFromStreamingAssets("x/y.cfg"), std::nullopt);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "pello: cannot read " + At("package/x/y.cfg") +
                  " (damaged); the game plays on without it, but install the game again\n");
}

} // namespace
} // namespace Zandrel::Orvo
