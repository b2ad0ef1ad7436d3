/// Components for trying things out while a scene is being built. No shipped scene holds one.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/debug_gui.h"
#include "framework/log/ulog.h"

namespace Engine {
class Camera;
}

namespace Vodevez3::Common {

/// A log on the screen, with the newest line at the bottom.
class SceneDebugDisplay : public Engine::Component {
public:
    static void Log(const Zandrel::LogObject& obj);

    static inline std::vector<std::string> debugList; ///< Newest first.

protected:
    void OnFirstRun() override;
    void OnLateFrame() override;

private:
    Engine::DebugGui::Style gs;
};

/// When D is pressed, puts `image` where `obj` is seen.
class SetPosition : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SetPosition>& type);

    Engine::Ref<Engine::Camera> uiCamera;
    Engine::Ref<Engine::SceneObject> obj;
    Engine::Ref<Engine::SceneObject> image;

protected:
    void OnFrame() override;
};

/// Times a hundred million calls through a notifier, which stalls the game for seconds.
class NotifierPerformance : public Engine::Component {
protected:
    void OnFirstRun() override;
};

class Testdkfkf : public Engine::Component {
public:
    struct Record {
        static void Describe(Engine::TypeBuilder<Record>& type);

        int x = 0;
    };

    static void Describe(Engine::TypeBuilder<Testdkfkf>& type);

    std::vector<Record> records;

protected:
    void OnFirstRun() override { records.at(0).x = 10; }
};

// The rest only hold settings.

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown, LandscapeLeft, LandscapeRight };
void Describe(Engine::TypeBuilder<ScreenOrientation>& type);

class ScreenRotation : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ScreenRotation>& type);

    ScreenOrientation orientation = ScreenOrientation::Portrait;
};

class FitScreenTest : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<FitScreenTest>& type);

    Engine::Ref<Engine::SceneObject> obj;
};

class Test : public Engine::Component {};
class Test1 : public Engine::Component {};

class TestScall : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TestScall>& type);

    Engine::Ease ease = Engine::Ease::Linear;
    Engine::LoopKind loopKind = Engine::LoopKind::Restart;
    Engine::Ref<Engine::SceneObject> target;
    int count = 0;
    float duration = 0;
};

} // namespace Vodevez3::Common
