/// The older gift box, which waits for a tap and then gives the next costume of a random order.
#pragma once

#include "game/dress/giftbox/giftbox.h"

namespace Vodevez3::DressScene {

class DressGifeManager : public Giftbox<Engine::Component> {
public:
    static void Describe(Engine::TypeBuilder<DressGifeManager>& type);

    void OnReplace() override;
    void DropBoxDown() {}

private:
    void OnCreate() override { Prepare(); }

    void ResetEvent() override;
    void MoveIn() override;
    Engine::Routine PlayOpen() override;
    Engine::Routine MoveOutBox() override;
    void ResetBoxPos() override;
    void OnLeftAlone() override;
};

} // namespace Vodevez3::DressScene
