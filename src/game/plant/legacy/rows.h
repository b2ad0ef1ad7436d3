/// Two older endless rows, one for buttons and one for dragging, and the soft edges of a row.
#pragma once

#include "game/common/helpers/sort_list_manager.h"
#include "game/plant/legacy/endless_row.h"

namespace Engine {
class Material;
}

/// The older costume panel takes no taps while this row slides.
class SliderMove : public ButtonRow, public Vodevez3::Common::IItemRow {
public:
    static void Describe(Engine::TypeBuilder<SliderMove>& type);

    void LeftButton(Item) override { SlideAndBlock(2); }
    void RightButton(Item) override { SlideAndBlock(-2); }
    void complete() override;
    std::vector<Item> RowItems() const override { return CupObjs; }

private:
    void OnFrame() override;
    void SlideAndBlock(float items);
};

/// The scene binds its two handlers to the row's pointer events.
class DragCup : public EndlessRow {
public:
    static void Describe(Engine::TypeBuilder<DragCup>& type);

    /// Counts only in the frame of a press. It stops every tween of the game.
    void OnBeginDrag();
    void OnDrag();
};

/// Makes a material fade out towards two markers.
class UI_Soft : public Engine::Component, public Vodevez3::Common::IRowWindow {
public:
    static void Describe(Engine::TypeBuilder<UI_Soft>& type);

    Engine::Ref<Engine::SceneObject> LeftEdge() const override { return left; }
    Engine::Ref<Engine::SceneObject> RightEdge() const override { return right; }

protected:
    void OnFirstRun() override { Soften(mate); }
    /// Null is skipped.
    void Soften(const std::shared_ptr<Engine::Material>& material) const;

private:
    std::shared_ptr<Engine::Material> mate;
    Engine::Ref<Engine::SceneObject> left, right;
};
