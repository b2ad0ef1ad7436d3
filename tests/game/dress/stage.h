/// A started game with a dress-up scene in it, and a finger.
#pragma once

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "framework/startup/app_initializer.h"
#include "game/common/input/gnotify.h"
#include "host/host.h"
#include "support/pointer.h"
#include "support/world.h"

namespace Testing {

class DressStage : public testing::Test {
protected:
    using Object = Engine::Ref<Engine::SceneObject>;

    DressStage() {
        Host::Install();
        Zandrel::Orvo::AppInitializer::Initialize();
        EXPECT_TRUE(RunUntil(Zandrel::Orvo::AppInitializer::Initialized));
    }

    /// By name, active or not.
    static Object Find(std::string_view name) {
        for (const Object& root : Engine::SceneObject::Roots()) {
            if (root->name == name) return root;
            if (const Object found = root->FindDescendant(name)) return found;
        }
        return nullptr;
    }

    template <class T>
    static Engine::Ref<T> The() {
        return Engine::SceneObject::FindOfType<T>(Engine::Inactive::Include);
    }

    static Engine::Vec2 OnScreen(const Object& object, Engine::Vec3 offset = Engine::Vec3(0)) {
        if (object->GetComponent<Engine::RectTransform>()) return object->Position();
        return Engine::Camera::Main()->WorldToScreen(object->Position() + offset);
    }
    static void TapOn(std::string_view name) { Tap(OnScreen(Find(name))); }

    static void Dress(const char* key) {
        Vodevez3::Common::GNotify::Player().Send(Vodevez3::Common::PlayerMessage::kDress, key);
    }
    static std::string StateOf(std::string_view name) {
        return Find(name)->GetComponent<Engine::Animator>()->CurrentState().name;
    }
    static int Count(Engine::TraceKind kind, std::string_view text) {
        const auto has = [&](const std::string& line) { return line.find(text) != line.npos; };
        return static_cast<int>(std::ranges::count_if(Traced(kind), has));
    }
};

} // namespace Testing
