/// A world with the game's sounds and a scripted host, ready for an activity's scene.
#pragma once

#include "engine/animation/animator.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "framework/audio/audio_initializer.h"
#include "framework/audio/audio_master.h"
#include "framework/resources/asset_bundle_manager.h"
#include "support/configuration.h"
#include "support/stage.h"

namespace Testing {

// Loading finishes inside the constructor, so a test body can build its scene and ask for sounds
// at once.
class ActivityStage : public testing::Test {
protected:
    ActivityStage() {
        UseConfiguration(Engine::AssetFile{"package/orvo.cfg"}.Read());
        Zandrel::Orvo::AudioMasterInitializer().Initialize();
        Zandrel::Orvo::AudioMaster::LocalizedKey = std::make_shared<English>();
        bundles.Initialize();
        // Runs the world until the bundles report that they are done.
        RunUntil([this] { return bundles.Done(); });
        Engine::Screen::SetSize(720, 1280);
    }

    // Members are built before the constructor body runs, so the setup above already has its host.
    FakeJavaBridge host;

private:
    // Fixes the voice language to English for every activity test.
    struct English : Zandrel::Orvo::IAudioLocalizedKey {
        std::string GetKey() override { return "en"; }
    };

    Zandrel::Orvo::AssetBundleManager::AssetBundleManagerInitializer bundles;
};

} // namespace Testing
