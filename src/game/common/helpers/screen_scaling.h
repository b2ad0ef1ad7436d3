/// Components that adapt cameras, canvases and particles, drawn for one screen shape, to the real
/// one. Each pair is a controller that works out a factor and the components that apply it.
#pragma once

#include "engine/scene/component.h"

namespace Vodevez3::Common {

inline constexpr Engine::Vec2 kDesignResolution(768, 1024);

class CameraScaleToAspectController : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CameraScaleToAspectController>& type);

    static inline float ScaleFactor = 1;
    Engine::Vec2 idealAspect{0}; ///< Width and height.

protected:
    void OnCreate() override;
};

/// Widens its camera's view until it shows as much from side to side as on the ideal screen.
class CameraScaleToAspect : public Engine::Component {
protected:
    void OnFirstRun() override;
};

class UIScaleController : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIScaleController>& type);

    static inline float ScaleFactor = 1;
    Engine::Vec2 idealResolution = kDesignResolution;

protected:
    void OnCreate() override;
};

/// For a canvas with constant scaling.
class UIScaleAdapter : public Engine::Component {
protected:
    void OnFirstRun() override;
};

/// Keeps the size of its particles in step with the interface.
class UIEffectScale : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIEffectScale>& type);

    Engine::Vec2 screen = kDesignResolution;
    bool isPlayOnAwake = false;

protected:
    void OnCreate() override;
};

} // namespace Vodevez3::Common
