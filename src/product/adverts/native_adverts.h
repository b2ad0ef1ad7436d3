/// When the host's full-screen advert comes. A build uses one of two timings, chosen by the
/// configuration's "disable_native_ad_v2": on, the timed one; off, the one at a scene's entry.
#pragma once

#include "engine/scene/component.h"

namespace Zandrel::Product {

/// What both timings read once, when they are created.
class NativeAdTiming : public Engine::Component {
protected:
    void OnCreate() override;
    bool MayShow() const { return !noNativeAd && isA005; }

    bool noNativeAd = false;
    bool isA005 = false;
    bool isBanNativeEditorV2 = false;
};

/// Every four minutes of play, and on returning to the welcome page.
class ShowNativeAD : public NativeAdTiming {
public:
    static constexpr float AD_TIME = 240;

    static Engine::Ref<ShowNativeAD> Instance();

    /// The welcome page has started.
    void DelayInvoke();
    void ShowOlderAgeNativeIsBegin();
    void ShowOlderAgeNativeIsPlaying();
    void ShowOlderAgeNative() const;
    void ResetAgeAdTime() { currentTime = Engine::Time::Now(); }
    void ResetAgeAdTimeEndWel();

    /// The app is for children too young for the timed advert.
    static inline bool NoPlayingAD = false;

private:
    void OnCreate() override;
    void OnFrame() override;

    bool isPlaying = false;
    bool isAlreadyShowADinGameScene = true;
    double currentTime = 0;
};

/// At each entry of a scene but the first after the welcome page.
class ShowInsertAD : public NativeAdTiming {
public:
    static Engine::Ref<ShowInsertAD> Instance();

    void SetIsWelcomeEntry(bool value) { isWelcomeEntry = value; }
    void ResetEntryState() { isWelcomeEntry = false; }
    void BeginShowInsertAD();

private:
    void OnCreate() override;

    bool isWelcomeEntry = false;
};

/// Asks for the advert some time after its object is first seen, then destroys that object.
class ShowInsertADEntry : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ShowInsertADEntry>& type);

    void SetDelayTime(float seconds) { delayTime = seconds; }

private:
    void OnCreate() override;
    void OnFirstRun() override { StartRoutine(ShowWhenSeen()); }
    void OnBecameVisible();
    Engine::Routine ShowWhenSeen();

    float time = 0.15f;
    bool canBeSeen = false;
    float delayTime = 0;
};

} // namespace Zandrel::Product

namespace Zandrel::Brigo {

/// Needs a visible object of its own, which it ends up destroying.
class GameManagerEntery : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<GameManagerEntery>& type);

    float delayTime = 0;

private:
    void OnCreate() override;
};

} // namespace Zandrel::Brigo
