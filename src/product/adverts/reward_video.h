/// The host's videos: the rewarded ones, and the button that opens its video list.
#pragma once

#include "engine/scene/component.h"

namespace Zandrel::Product {

/// The host has one placement, so the scene ids are not passed on.
class PluginRewardVideo {
public:
    static constexpr auto SUCCESS = "1";

    static bool IsEnabled();
    static bool IsVideoADLoaded(const std::string& sceneId);
    /// Each callback runs at most once.
    static void ShowVideoAD(const std::string& sceneId, Engine::Callback<void(bool)> rewardCallback,
                            Engine::Action onCloseCallback, bool openNetworkValidation,
                            bool openTrafficValidation);
    static void ReportAdAllow(const std::string& sceneId);
    static void ReportAdRejected(const std::string& sceneId);
    /// "callback" says that the video closed; anything else is the reward's result.
    static void NativeCallback(const std::string& callback);

    static inline Engine::Callback<void(bool)> OnRewardCallback;
    static inline Engine::Action OnCloseCallback;
};

/// Destroys its object in builds that offer no videos.
class MVButton : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MVButton>& type);
    static bool NoMvButton();
    static bool IsYoutube();

    void ButtonDownTrue();
    void ButtonDownFalse();
    void TriggerMVButton();

    Engine::Event<> OnButtonDown;
    Engine::Event<> OnButtonUp;
    float activateDelay = 0;

private:
    void OnCreate() override;
    void OnFrame() override;
    Engine::Routine OpenVideos();

    bool _buttonDown = false;
    double _lastClickTime = 0;
};

} // namespace Zandrel::Product
