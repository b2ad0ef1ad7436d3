/// Says which items of a scrolling row are in view, and in what order.
#pragma once

#include "game/common/kit/singleton_two.h"

namespace Vodevez3::Common {

/// The carousel on the manager's object.
struct IItemRow {
    virtual ~IItemRow() = default;
    virtual std::vector<Engine::Ref<Engine::SceneObject>> RowItems() const = 0;
};

/// The soft edges on the manager's object. The cameras look along -Z, so left has the greater x.
struct IRowWindow {
    virtual ~IRowWindow() = default;
    virtual Engine::Ref<Engine::SceneObject> LeftEdge() const = 0;
    virtual Engine::Ref<Engine::SceneObject> RightEdge() const = 0;
};

class SortListManager : public SingletonTwo<SortListManager> {
public:
    using Objects = std::vector<Engine::Ref<Engine::SceneObject>>;

    Objects Shake() const { return ListObj(); }
    /// The items strictly between the edges, from left to right.
    Objects ListObj() const;

protected:
    void OnFirstRun() override;

private:
    Objects seedObjs;
    Engine::Ref<Engine::SceneObject> left;
    Engine::Ref<Engine::SceneObject> right;
    Engine::Ref<IItemRow> click;
};

} // namespace Vodevez3::Common
