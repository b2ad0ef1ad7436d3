/// The base of the controllers whose props come out of the gift box and wait for a tap.
#pragma once

#include "game/dress/stagecraft.h"

class EachBase : public Engine::Component {
public:
    /// Called on each prop's first use, with the seconds that its scene takes.
    Engine::Callback<void(float)> OnEached;

protected:
    static void OnClickProp();
    /// Pello greets the new toy.
    static void OnDisplayToyFirst();
    /// Marks a prop as used, and reports that unless it was already.
    void ReportUse(bool& isEached, float seconds);

    /// Drops the gift box, and is over when it has landed.
    static Engine::Routine DropBox();
    /// The same, but over when its lid is off.
    static Engine::Routine OpenBox();
    /// Brings an animal: it jumps out of the box to that height, and down to the front of the
    /// stage. Over as it starts to come down.
    static Engine::Routine JumpFromBox(Engine::Ref<Engine::SceneObject> animal, float height);
    /// The costume is done with: back to the choice of the next.
    static void ShowPanel();

    /// After its landing, the box takes this long to move in and open.
    static constexpr float kLidDelay = 0.6f;
};
