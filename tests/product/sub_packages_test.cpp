/*
 * Starts the product with a stored list of child games and a catalogue file, then checks the list
 * that ends up in shared preferences. Each test calls Boot first, as the fixture itself prepares
 * nothing. The tests cover merging by name, play stamps, and damage to either the stored list or
 * the catalogue.
 */
#include "engine/assets/assets.h"
#include "engine/core/files.h"
#include "engine/platform/application.h"
#include "host/host.h"
#include "host/storage.h"
#include "product/device.h"
#include "product/superapp/sub_packages.h"

namespace {

using namespace Engine;
using namespace Testing;
using namespace Zandrel::Product;
using namespace testing;

struct ChildGames : Test {
    static void Boot(const std::string& provider, const std::string& stored,
                     const std::string& catalogue) {
        const std::string root = TempFolder() + "/content";
        // The catalogue and the stored list must both exist before StartUp, which merges them.
        WriteFileAtomically(root + "/host/resources/SuperAppSubPackageData.json", catalogue);
        Assets::AddRoot(root);
        Host::SharedPreferences().Set("child_package_list", stored);
        Configure("super_app = true\nsub_package_parent_folder = " + provider);
        Host::Install();
        StartUp();
    }

    static std::string Stored() {
        return Host::SharedPreferences().Get("child_package_list").value();
    }
};

TEST_F(ChildGames, StartUpMergesTheCatalogueAndKeepsPlayTimes) {
    Boot("Zandrel.Product.SubPackagePathGetterExample",
         R"([{"name": "X"}, 5, {"id": "1", "name": "A", "iconPath": "old.png",
              "timestamp": "1700000000", "isOpen": "1"}])",
         R"([{"id": "9", "name": "A", "iconPath": "a.png", "subpkgPath": "a"}, null,
             {"id": "2", "name": "B", "subpkgPath": "b"}])");
    // Game A matches by name: it keeps its stored id and timestamp, takes its paths from the
    // catalogue and has isOpen reset from 1 to 0. X is not in the catalogue and goes, the entries
    // 5 and null are skipped, and B is new with timestamp -1. Doubled braces are literal ones for
    // fmt.
    const std::string expected =
        fmt::format(R"([{{"id":"1","iconPath":"{0}/a.png","name":"A","timestamp":"1700000000",)"
                    R"("subpkgPath":"{0}/a","isOpen":"0"}},{{"id":"2","iconPath":null,"name":"B",)"
                    R"("timestamp":"-1","subpkgPath":"{0}/b","isOpen":"0"}}])",
                    Application::Facts().dataFolder + "/subpkg");
    EXPECT_EQ(Stored(), expected);
    // A second run meets paths that already carry the folder, and must not prefix them again.
    SubPackageHandler().Initialize();
    EXPECT_EQ(Stored(), expected);
}

TEST_F(ChildGames, PlayIsStampedOnAListRebuiltFromDamage) {
    Boot("No.Such.Type", "{}", R"([{"name": "A", "subpkgPath": "a"}])");
    // The stored object that is no list and the unknown type name leave one exception between
    // them.
    EXPECT_THAT(TakeExceptions(), SizeIs(1));
    WallClock::Set([] { return 1700000123.0; });
    // Fetches the list anew on each use, so every check sees the effect of the call before it.
    const auto game = [] { return SubPackageHandler::GetData().at(0); };
    EXPECT_EQ(game().subpkgPath, Application::Facts().dataFolder + "/a");

    SubPackageHandler::SetPlayTime("A", SubPackageTimeSettings::Now);
    EXPECT_EQ(game().timestamp, "1700000123");
    EXPECT_EQ(game().isOpen, "1");
    // This writes 0, which differs from the -1 of a game fresh from the catalogue.
    SubPackageHandler::SetPlayTime("A", SubPackageTimeSettings::NeverPlayed);
    EXPECT_EQ(game().timestamp, "0");
    EXPECT_EQ(game().isOpen, "0");
    // An unknown name must not even rewrite the unchanged list, hence the comparison of write
    // counts.
    const std::size_t writes = HostCalls("setSharedPreferences").size();
    SubPackageHandler::SetPlayTime("unknown", SubPackageTimeSettings::Now);
    EXPECT_THAT(HostCalls("setSharedPreferences"), SizeIs(writes));
}

TEST_F(ChildGames, ADamagedCatalogueDropsNoGame) {
    // With a readable catalogue a game absent from it is dropped, as X is above; an unreadable one
    // must leave A and its timestamp alone.
    Boot("", R"([{"name": "A", "timestamp": "5"}])", "[damaged");
    EXPECT_THAT(Stored(), HasSubstr(R"("name":"A","timestamp":"5")"));
    EXPECT_THAT(TakeExceptions(), SizeIs(1));
}

} // namespace
