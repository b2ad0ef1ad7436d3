/// Lines the children of a rectangle up in a row or a column.
#pragma once

#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text_layout.h"

namespace Engine {

/// Tells the group above how large its object wants to be; negative values say nothing. Flexible
/// sizes are weights, by which the spare room is shared out.
class LayoutElement : public Component {
public:
    static void Describe(TypeBuilder<LayoutElement>& type);

    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
};

/// Places its active children each frame, from the top or from the left. A child keeps its own size
/// unless a `LayoutElement` gives another.
class LayoutGroup : public Component {
public:
    static void Describe(TypeBuilder<LayoutGroup>& type);

    void Arrange();

    bool horizontal = false;
    float spacing = 0;
    float padding = 0;
    Alignment childAlignment = Alignment::UpperLeft;
    /// Makes each child as wide as the column, or as high as the row.
    bool stretchChildren = false;
    /// Makes its own rectangle as long as the children need.
    bool fitContent = false;

protected:
    void OnLateFrame() override { Arrange(); }
};

} // namespace Engine
