/// A particle effect that deactivates its object once its last particle has died.
#pragma once

#include "engine/scene/component.h"

namespace Zandrel::Orvo {

class SmartParticleFx : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SmartParticleFx>& type);

    void Play();
    /// Stops emitting, and lets the particles that are out live on.
    void Hide();

    /// Hides after an effect that ends by itself, too.
    bool AutoHide = false;

private:
    void OnFrame() override;

    bool isHiding = false;
};

} // namespace Zandrel::Orvo
