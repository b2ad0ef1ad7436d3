/// A package of the test's own making, on an Android host with an empty configuration.
#pragma once

#include "engine/platform/application.h"
#include "framework/resources/asset_bundle_manager.h"
#include "support/configuration.h"
#include "support/world.h"

namespace Testing {

namespace Bundles = Zandrel::Orvo::AssetBundleManager;

class TestPackage : public testing::Test {
protected:
    using Entry = Bundles::ResourcesManifest::BundleEntry;

    TestPackage() {
        // Both marks mean something in an address.
        Engine::Application::Facts().packageFolder = TempFolder() + "/package #1 100%25";
        UseConfiguration("[app]");
    }

    static std::string ManifestPath() {
        return Bundles::Common::GetInitialFileFullName("ResourcesManifest.cfg");
    }
    static std::string FileOf(const std::string& bundle) {
        return Bundles::Common::GetInitialFileFullName(bundle + "_0");
    }

    Entry& AddBundle(const std::string& name, const std::vector<Engine::Bundle::Entry>& files) {
        Engine::Bundle::Write(FileOf(name), files);
        Entry& entry =
            manifest.Data.AssetBundles[name] = {.AssetBundleName = name, .IsNative = true};
        for (const auto& file : files) entry.Assets.push_back(file.path);
        return entry;
    }

    /// Starts the bundle manager on whatever is in the package folder.
    Engine::Ref<Bundles::AssetBundleManager> Start() {
        initializer.Initialize();
        EXPECT_TRUE(RunUntil([this] { return initializer.Done(); }));
        return Bundles::AssetBundleManager::Ins();
    }
    Engine::Ref<Bundles::AssetBundleManager> Launch() {
        manifest.Save(ManifestPath());
        packages.Save(Bundles::Common::GetInitialFileFullName("ResourcesPackage.cfg"));
        return Start();
    }

    FakeJavaBridge host;
    Bundles::ResourcesManifest manifest;
    Bundles::ResourcesPackages packages;
    Bundles::AssetBundleManagerInitializer initializer;
};

} // namespace Testing
