/// A started game with a dress-up scene in it, and a finger.
#pragma once

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "framework/startup/app_initializer.h"
#include "game/common/input/gnotify.h"
#include "host/host.h"
#include "support/stage.h"

namespace Testing {

class DressStage : public testing::Test {
protected:
    using Object = Engine::Ref<Engine::SceneObject>;

    DressStage() {
        // The host goes in before the initializer starts. A start that does not complete is
        // recorded by EXPECT_TRUE, yet the test body still runs.
        Host::Install();
        Zandrel::Orvo::AppInitializer::Initialize();
        EXPECT_TRUE(RunUntil(Zandrel::Orvo::AppInitializer::Initialized));
    }

    // A RectTransform already holds its position in screen pixels, so it ignores the offset; for
    // other objects it is added in world space before the main camera projects them.
    static Engine::Vec2 OnScreen(const Object& object, Engine::Vec3 offset = Engine::Vec3(0)) {
        if (object->GetComponent<Engine::RectTransform>()) return object->Position();
        return Engine::Camera::Main()->WorldToScreen(object->Position() + offset);
    }
    static void TapOn(std::string_view name) { Tap(OnScreen(Named(name))); }

    static void Dress(const char* key) {
        Vodevez3::Common::GNotify::Player().Send(Vodevez3::Common::PlayerMessage::kDress, key);
    }
};

} // namespace Testing
