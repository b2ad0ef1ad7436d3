/// The base of scene controllers that other code reaches through `Instance()`.
#pragma once

#include "engine/core/log.h"
#include "engine/scene/component.h"

/// The first live `T` keeps the place, and the destruction of any `T` empties it. A class that
/// overrides `OnCreate` or `OnDestroy` calls this one's first.
template <class T>
class SingletonTwo : public Engine::Component {
public:
    static Engine::Ref<T> Instance() {
        if (!_instance) Engine::Log::Info("Wrong Singon");
        return _instance;
    }

    // Without an instance these answer false and do nothing.
    static bool activeSelf() { return Instance() && _instance->Owner()->IsActiveSelf(); }
    static void SetActiveSelf(bool active) {
        if (Instance()) _instance->Owner()->SetActive(active);
    }
    static bool Enabled() { return Instance() && _instance->IsEnabled(); }
    static void SetInstanceEnabled(bool enabled) {
        if (Instance()) _instance->SetEnabled(enabled);
    }

protected:
    void OnCreate() override {
        if (!_instance) _instance = static_cast<T*>(this);
    }
    void OnDestroy() override { _instance = nullptr; }

private:
    static inline Engine::Ref<T> _instance;
};
