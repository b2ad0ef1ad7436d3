/// A world with the game's sounds and a host, and ways to see and touch things in it.
#pragma once

#include "engine/animation/animator.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "framework/audio/audio_initializer.h"
#include "framework/audio/audio_master.h"
#include "framework/resources/asset_bundle_manager.h"
#include "support/configuration.h"
#include "support/pointer.h"
#include "support/world.h"

namespace Testing {

class FeedStage : public testing::Test {
protected:
    FeedStage() {
        UseConfiguration(Engine::AssetFile{"package/orvo.cfg"}.Read());
        Zandrel::Orvo::AudioMasterInitializer().Initialize();
        Zandrel::Orvo::AudioMaster::LocalizedKey = std::make_shared<English>();
        bundles.Initialize();
        RunUntil([this] { return bundles.Done(); });
        Engine::Screen::SetSize(720, 1280);
    }

    static Engine::Ref<Engine::SceneObject> Object(std::string_view name) {
        for (const auto& root : Engine::SceneObject::Roots()) {
            if (root->name == name) return root;
            if (const auto found = root->FindDescendant(name)) return found;
        }
        return nullptr;
    }

    template <class T>
    static Engine::Ref<T> The() {
        return Engine::SceneObject::FindOfType<T>(Engine::Inactive::Include);
    }

    /// Changes a setting that the scene file gave.
    template <class T>
    static void Set(Engine::Ref<Engine::Component> component, const std::string& field, T value) {
        component->GetType().FindField(field)->Set(Engine::Value::ViewObject(*component),
                                                   Engine::Value(std::move(value)));
    }

    static Engine::Vec2 ScreenPointOf(std::string_view name) {
        return Engine::Camera::Main()->WorldToScreen(Object(name)->Position());
    }

    static std::string StateOf(std::string_view name) {
        return Object(name)->GetComponent<Engine::Animator>()->CurrentState().name;
    }

    /// How many events of that kind have contained the text so far.
    static int Count(Engine::TraceKind kind, std::string_view text) {
        return std::ranges::count_if(Traced(kind),
                                     [&](auto& line) { return line.find(text) != line.npos; });
    }

    /// Runs until one more has; fails the test after a minute of game time.
    static void Await(Engine::TraceKind kind, std::string_view text) {
        const int before = Count(kind, text);
        for (int frame = 0; Count(kind, text) == before; ++frame) {
            ASSERT_LT(frame * kFrame, 60) << text;
            RunFrames(1);
        }
    }

    FakeJavaBridge host;

private:
    struct English : Zandrel::Orvo::IAudioLocalizedKey {
        std::string GetKey() override { return "en"; }
    };

    Zandrel::Orvo::AssetBundleManager::AssetBundleManagerInitializer bundles;
};

} // namespace Testing
