/// Makes an element fill its canvas, but never more than twice as wide as it is high.
#pragma once

#include "engine/scene/component.h"

namespace Zandrel::Orvo {

class UIScreenBoundary : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIScreenBoundary>& type);

private:
    void OnFirstRun() override { CheckBoundary(); }
    void OnFrame() override { CheckBoundary(); }
    void CheckBoundary();

    Engine::Vec2 canvasSize{0};
};

} // namespace Zandrel::Orvo
