/// Where the host's messages arrive: each is a method, by the message's name, of a component on the
/// object "NativePluginEventHandler".
#pragma once

#include "framework/objects/singletons.h"

namespace Zandrel::Product {

class NativePluginEventHandler : public Orvo::MonoSingleton<NativePluginEventHandler> {
public:
    static constexpr auto ACTION_SCREEN_ON = "android.intent.action.SCREEN_ON";
    static constexpr auto ACTION_SCREEN_OFF = "android.intent.action.SCREEN_OFF";
    static constexpr auto ACTION_USER_PRESENT = "android.intent.action.USER_PRESENT";

    static void Describe(Engine::TypeBuilder<NativePluginEventHandler>& type);

    static inline bool IsCloseRecomendView = false;
    static inline bool IsCloseVideoAd = false;
    static inline bool IsCloseAdPlane = false;
    /// Runs when the application quits.
    static inline Engine::Action OnComplete;
    static inline Engine::Action OnMoviceComplete;

    Engine::Event<const std::string&> OnCloseUpdateQuibInfoDialog;
    Engine::Event<const std::string&> OnZandrelUpdate;

private:
    void OnAwake() override;
    void OnPause(bool isPaused) override;
    void OnQuit() override;
};

/// Hands the parental gate's results to its listener, once a frame and newest first.
class ZanNativeEvent : public Orvo::LazyMonoSingleton<ZanNativeEvent> {
public:
    /// A result that nobody waits for is dropped.
    void DoVerifyCallback(const std::string& text);

    Engine::Event<const std::string&> VerifyCallback;

private:
    void OnAwake() override { Owner()->MakePersistent(); }
    void OnFrame() override;

    std::vector<std::string> pending;
};

} // namespace Zandrel::Product

namespace Zandrel::Orvo {

/// Passes a message on to a static method of a class in its table.
class NativeMessageHandler : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<NativeMessageHandler>& type);

    /// The method's name may be in any letter case. It gets `data` unless that is null.
    void InvokeMessageHandler(const std::string& typeName, const std::string& methodName,
                              const Engine::Value& data);

    std::map<std::string, const Engine::Type*> types;

private:
    std::map<std::string, const Engine::MethodInfo*> methods;
};

} // namespace Zandrel::Orvo
