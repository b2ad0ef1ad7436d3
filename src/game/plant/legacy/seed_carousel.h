/// The older choice of seeds: an endless row of seed buttons, with its hint, its edges and its way
/// out of view.
#pragma once

#include "game/plant/legacy/rows.h"

class SeedUIMove;

enum class MoveType { drag, click };

/// The row. Each seed button has two children: the first shows while the seed is taken, the second
/// otherwise.
class ClickLeftRightButton : public ButtonRow {
public:
    static void Describe(Engine::TypeBuilder<ClickLeftRightButton>& type);

    void LeftButton(Item) override { SlideByButton(-3); }
    void RightButton(Item) override { SlideByButton(3); }
    void OnDragAreaDown(Item pressed);
    void SeletFlowerSeed(Item button);
    /// Marks the seed of that name as taken, in place of the one before.
    void MoveOutSeed(const std::string& name);

    Item seedObj;    ///< The button pressed last.
    Item moveOutObj; ///< The one that is marked as taken.

private:
    void OnFirstRun() override;
    void OnFrame() override;

    void SlideByButton(float items);
    void FollowFinger();

    Engine::Ref<Engine::SceneObject> dragArea;
    Engine::Ref<SeedUIMove> seedUImove;
    MoveType moveType = MoveType::drag;
    Engine::Vec3 seedClickPosi{0};
    bool isCanMove = false; ///< The drag has passed its threshold.
    bool isCanClickSeeed = true;
};

/// The row's soft edges, on every seed button and on two further materials.
class SetUIEdgePosi : public UI_Soft {
public:
    static void Describe(Engine::TypeBuilder<SetUIEdgePosi>& type);

private:
    void OnFirstRun() override;

    std::shared_ptr<Engine::Material> mate2;
};

/// Shakes the seeds that are in view, one after another.
class SeedUITips : public Engine::Component {
public:
    void Shake();
    void Stop();
    /// Those between the edges that are not taken, from left to right.
    std::vector<Engine::Ref<Engine::SceneObject>> ListObj() const;

private:
    void OnFirstRun() override;

    Engine::Ref<ClickLeftRightButton> click;
    Engine::Quat oldRota = Engine::kNoRotation;
};

/// On a parent of the row: lowers it out of view, and raises it again.
class SeedUIMove : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SeedUIMove>& type);

    /// It comes back only once it has been down for a while.
    void Move(bool isHide);

    bool isMoveing = false;

private:
    void OnFirstRun() override { oldPosition = Owner()->Position(); }
    void OnFrame() override;

    Engine::Vec3 oldPosition{0};
    float underTime = 0;
};

/// What the scene binds its events to.
class FlowerUIControl : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<FlowerUIControl>& type);

    void SendMassge2Seed(Engine::Vec2 screenPoint, const std::string& seedName);
    void SeedUIShake() { uiTips->Shake(); }
    void MoveOutSeeedObj(const std::string&) {}

private:
    Engine::Ref<SeedUITips> uiTips;
};
