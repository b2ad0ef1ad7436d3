/// The host's welcome page, which lies over the game's title screen, and the closing of the splash
/// that must come before it.
#pragma once

#include "framework/objects/singletons.h"

namespace Zandrel::Product {

class IEndWelcomeSettings {
public:
    virtual ~IEndWelcomeSettings() = default;
    virtual void End() = 0;
};

class EndWelcomeSettingsSelfDestroy : public IEndWelcomeSettings {
public:
    void End() override {}
};

class IAfterSceneInitSequence {
public:
    virtual ~IAfterSceneInitSequence() = default;
    virtual int Order() const = 0;
    virtual bool IsInitComplete() const = 0;
    virtual void StartInitSequence() = 0;
    virtual void Dispose() = 0;
};

/// For builds that draw the welcome page themselves; the host's page takes no options.
struct ZanProductWelcomeSceneOptions {
    Engine::Action AppStartTriggerAction;
    Engine::Action AfterWelcomeSceneInit;
    float StartDelay = 0;
    std::shared_ptr<IEndWelcomeSettings> EndSettings =
        std::make_shared<EndWelcomeSettingsSelfDestroy>();
    std::vector<std::shared_ptr<IAfterSceneInitSequence>> AfterInitSequences;
};

class ZanProductAppControl : public Orvo::LazyEasyAccess<ZanProductAppControl>,
                             public Engine::Object {
public:
    void CloseSplashScreen();
    /// The page comes once the splash is closed. Starting or ending twice does nothing.
    void StartWelcomeScene(const ZanProductWelcomeSceneOptions& options = {});
    void EndWelcomeScene();
    void Show() { StartWelcomeScene(); }
    void Hide() { EndWelcomeScene(); }
    bool WelcomeSceneStarted() const { return welcomeSceneStarted; }

private:
    Engine::Routine StartWelcomeSceneCoroutine();

    bool firstTimeAccess = true;
    bool splashScreenClosed = false;
    bool welcomeSceneStarted = false;
};

/// Placed in the first game scene, it closes the host's splash.
class ZanWelcomeScene : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ZanWelcomeScene>& type);

private:
    void OnCreate() override;
};

class ZanWelcomeCloseSplashScreen : public Engine::Component {
public:
    static void CloseNow() { ZanProductAppControl::Ins().CloseSplashScreen(); }

private:
    void OnFirstRun() override { StartRoutine(Close()); }
    Engine::Routine Close();
};

class WelcomeSceneAudio {
public:
    static void PlayTapAudio();
    /// Only in Chinese.
    static void PlayLostWifiAudio();
    static void ShowToast(const std::string& language);
};

} // namespace Zandrel::Product

namespace Zandrel::Morrow {

/// The game's entry component: starts the welcome page when it is created.
class AppInit : public Engine::Component {
public:
    static void EndWelScene() { Product::ZanProductAppControl::Ins().EndWelcomeScene(); }

private:
    void OnCreate() override { Product::ZanProductAppControl::Ins().StartWelcomeScene(); }
};

} // namespace Zandrel::Morrow
