/*
 * Checks the JSON records of the resource system and the small helpers around them: manifests,
 * package lists, sub-packages, scene poses, key-value lists, address escaping and folder copies.
 * Most tests write or parse a text and then ask the loaded record questions. One manifest text
 * serves the first three, and its shared assets, dependencies and out-of-place names produce the
 * edge cases.
 */
#include "engine/core/files.h"
#include "framework/resources/bundle_json.h"
#include "framework/resources/file_helper.h"
#include "framework/resources/key_value_list.h"
#include "framework/resources/scene_config.h"
#include "framework/resources/test_package.h"
#include "framework/text/unicode.h"

namespace Zandrel::Orvo::AssetBundleManager {
namespace {

using namespace Testing;
using Engine::WriteFileAtomically;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

// Two bundles hold the same asset and scene, in an order that is not alphabetical. One size does
// not fit in 32 bits, and the last bundle's name points outside the folder.
constexpr std::string_view kManifest = R"({"Version": 7, "AssetBundles": {
    "z/pond": {"AssetBundleName": "z/pond", "Assets": ["frog.txt"], "Scenes": ["pond.scene.json"],
               "Dependencies": ["a/reeds"], "VersionCode": 3, "Size": 5000000000},
    "a/reeds": {"AssetBundleName": "a/reeds", "Assets": ["frog.txt"], "Scenes": ["pond.scene.json"],
                "Dependencies": ["mud"], "IsCompress": true, "CompressSize": 40},
    "mud": {"AssetBundleName": "mud", "IsNative": true},
    "thief": {"AssetBundleName": "../../thief", "Assets": ["frog.txt"]}},
    "Scenes": {"Pond": {"SceneLevelName": "Pond", "ScenePath": "pond.scene.json"}}})";

using Manifests = TestPackage;

TEST_F(Manifests, ReadAlikePlainMarkedGzippedOrSavedAgain) {
    const std::string plain = TempFolder() + "/plain";
    WriteFileAtomically(plain, kManifest);
    WriteFileAtomically(plain + ".marked", "\xEF\xBB\xBF" + std::string(kManifest));
    // The -k option keeps the plain file next to the new .gz, since both are read below.
    ASSERT_EQ(std::system(("gzip -k " + plain).c_str()), 0);
    Common::LoadResourcesManifestByPath(plain)->Save(plain + ".saved");
    for (const char* ending : {"", ".marked", ".gz", ".saved"}) {
        SCOPED_TRACE(ending);
        ResourcesManifest read;
        ASSERT_TRUE(read.Load(plain + ending));
        EXPECT_EQ(read.Data.Version, 7);
        // Bundles come in document order, so z/pond stands before a/reeds.
        EXPECT_THAT(read.GetAllAssetBundleName("frog.txt"),
                    Optional(ElementsAre("z/pond", "a/reeds")));
        // Both bundles hold the scene; the first in the document wins.
        EXPECT_EQ(read.GetAssetBundleNameBySceneLevelName("Pond"), "z/pond");
        // Mud, which a/reeds depends on, is not listed.
        EXPECT_THAT(read.GetAllDependencies("z/pond"), ElementsAre("a/reeds"));
        EXPECT_EQ(read.GetAssetBundleSize("z/pond"), 5'000'000'000);
        // The entry is dropped on loading because its name climbs out of the folder.
        EXPECT_EQ(read.Find("thief"), nullptr);
    }
}

TEST_F(Manifests, BadTextLeavesTheRecordAlone) {
    ASSERT_TRUE(manifest.LoadFromBytes(Text::AsBytes(kManifest)));
    // The cases are no text, JSON cut off in the middle, JSON that is no object, a bare gzip mark,
    // and a gzip header without a valid body.
    for (const std::string_view bad : {std::string_view(),
                                       kManifest.substr(0, 120),
                                       {"null"},
                                       {"[1]"},
                                       {"\x1F\x8B"},
                                       {"\x1F\x8B\x08 cut short"}}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(manifest.LoadFromBytes(Text::AsBytes(bad)));
        EXPECT_FALSE(SimpleJsonReader::ReadFromString(manifest.Data, std::string(bad)));
        // The three are z/pond, a/reeds and mud; a failed load must neither clear nor partly
        // replace them.
        EXPECT_EQ(manifest.Data.AssetBundles.size(), 3u);
    }
    EXPECT_FALSE(manifest.Load(TempFolder() + "/absent"));
    EXPECT_EQ(manifest.Md5String, "");
}

TEST_F(Manifests, PackagesListWhatMustBeDownloaded) {
    manifest.LoadFromBytes(Text::AsBytes(kManifest));
    ASSERT_TRUE(packages.LoadFromBytes(Text::AsBytes(R"({"Packages": {
        "all": {"AssetsAndBundles": {
            "frog.txt": {"AssetType": 2}, "z/pond": {"IsAssetBundle": true},
            "nowhere.scene.json": {"IsScene": true}, "mud": {"IsAssetBundle": true},
            "lost": {"IsAssetBundle": true}}},
        "loose": {"AssetsAndBundles": {
            "song.mp3": {"Name": "song.mp3", "AssetType": 1, "Size": 9},
            "thief": {"Name": "/etc/passwd", "AssetType": 1}}}}})")));
    // The asset frog.txt leads to z/pond, which is listed once although it is also named directly.
    // Its dependency a/reeds follows with its compressed size of 40 and, lacking a version code,
    // the ending _0. Mud is native and needs no download.
    EXPECT_THAT(packages.FindDownloadFullNames("all", &manifest),
                ElementsAre(AssetDownloadItem{"z/pond_3", 5'000'000'000, false},
                            AssetDownloadItem{"a/reeds_0", 40, true}));
    EXPECT_THAT(Traced(Engine::TraceKind::Error), testing::Contains(HasSubstr("lost ---")));
    EXPECT_EQ(packages.FindAssetBundles("loose", manifest), std::nullopt);
    // The loose file keeps its own name, and the entry with an absolute path is left out.
    EXPECT_THAT(packages.FindDownloadFullNames("loose", &manifest),
                ElementsAre(AssetDownloadItem{"song.mp3", 9, false}));
}

TEST_F(Manifests, SubPackagePathsBecomeAbsoluteAndStayInside) {
    WriteFileAtomically(Common::GetInitialFileFullName("Package.json"), R"({"SubPkgDatas": [
        {"subpkgPath": "..", "iconPath": "a.png"}, {"subpkgPath": "zoo", "iconPath": "a.png"}]})");
    PackageJson list;
    ASSERT_TRUE(list.Load());
    // The entry with the path ".." is dropped, and only zoo remains.
    ASSERT_EQ(list.Data.SubPkgDatas.size(), 1u);
    EXPECT_EQ(list.Data.SubPkgDatas[0].iconPath, Common::PATH() + "/zoo/a.png");
}

TEST(SceneConfig, KeepsAPoseThroughItsFile) {
    const Engine::Quat turn = Engine::FromEuler({10, 20, 30});
    const std::string path = SceneConfig::GetSceneConfigPath(TempFolder() + "/scenes/Hub");
    SceneConfig{{"Hub", {{"boat", Engine::Vec3(1, 2, 3), {}, turn}}}}.Save(path);
    SceneConfig read;
    // The path is spelled out to pin the file name: "Hub" becomes "HubConfig.txt".
    ASSERT_TRUE(read.Load(TempFolder() + "/scenes/HubConfig.txt"));
    EXPECT_EQ(read.Data.SceneObjects.at(0).Position.z, 3);
    // The dot product of two unit quaternions is 1 when they are the same turn; the tolerance
    // allows for rounding in the text.
    EXPECT_NEAR(glm::dot(Engine::Quat(read.Data.SceneObjects.at(0).Rotation), turn), 1, 1e-5);
}

TEST(KeyValueList, AnswersTheLastValueOfAKeyOrTheDefault) {
    EXPECT_EQ(KeyValueList::GetValue("colour", "none"), "none");
    Build(
        R"({"components": [{"type": "KeyValueList", "items": [["colour", "red"], ["colour", "teal"]]}]})");
    // Both items have the same key, and the later one wins.
    EXPECT_EQ(KeyValueList::GetValue("colour", "none"), "teal");
}

TEST(Common, EscapesNamesTwiceButNotTheirSlashes) {
    // The first pass turns "$" into %24, and the second escapes the percent sign, which gives
    // %2524.
    EXPECT_EQ(Common::EscapeURL("ui/$蛙_1"), "ui/%2524%25E8%259B%2599_1");
    EXPECT_EQ(Common::UnEscapeURL("ui/%2524%25E8%259B%2599_1"), "ui/$蛙_1");
}

TEST(FileHelper, CopiesMeasuresAndEmptiesFolders) {
    const std::string from = TempFolder() + "/from", to = TempFolder() + "/to";
    for (const char* file : {"/a.txt", "/a.meta", "/skip/b.txt", "/deep/c.txt", "/.hidden"}) {
        // At 2047 bytes each file lies one byte short of two kilobytes, which shows how sizes are
        // rounded.
        FileHelper::WriteTextToFile(from + file, std::string(2047, 'x'));
    }
    // This file is there before the copy and must survive it. Its stray braces show that the text
    // is not read as a format.
    FileHelper::WriteTextLineToFile(to + "/a.txt", "{0} {kept");
    EXPECT_TRUE(FileHelper::CopyDirectoryAllChildren(from, to, {".meta"}, {"skip"}));
    EXPECT_EQ(Engine::ReadFile(to + "/a.txt"), "{0} {kept\n");
    // Sizes are cut to whole kilobytes file by file: 0 for the 10 bytes of a.txt and 1 each for
    // c.txt and .hidden. The sum of 4104 bytes would have given 4.
    EXPECT_EQ(FileHelper::GetAllFileSize(to), 2);
    // The target exists and overwriting is off, so the rename is refused.
    EXPECT_FALSE(FileHelper::RenameFile(to + "/a.txt", to + "/.hidden", false));

    FileHelper::DeleteAllChild(to, FileHelper::Hidden);
    EXPECT_EQ(FileHelper::GetAllFileSize(to), 1);
    FileHelper::WriteTextToFile(to + "/deep", "a file in a subfolder's way");
    // The source has a folder named deep, which cannot be created where a file has that name.
    EXPECT_FALSE(FileHelper::CopyDirectoryAllChildren(from, to));
}

} // namespace
} // namespace Zandrel::Orvo::AssetBundleManager
