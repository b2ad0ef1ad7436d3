/// Base of an interface that takes no presses until its intro animation has played. It needs a
/// canvas group and an animator on its object.
#pragma once

#include "engine/scene/component.h"

namespace Vodevez3::MainScene {

class WaterPoolUIInit : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<WaterPoolUIInit>& type);

    /// An event at the end of the intro clip calls this.
    virtual void UIInitFinish();

protected:
    void OnFirstRun() override;
};

} // namespace Vodevez3::MainScene
