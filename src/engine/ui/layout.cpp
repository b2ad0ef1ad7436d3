/*
 * Works in two passes. The first measures the children and sums their lengths, gaps and weights;
 * the second, once the group's own size is settled, shares out the spare room and places each
 * child. Sizes are read as they stand, so a nested group that arranges later counts with its
 * earlier size.
 */
#include "engine/ui/layout.h"

namespace Engine {
namespace {

struct Item {
    Ref<RectTransform> rect;
    Vec2 size;
    float weight = 0;
};

Item Measure(const Ref<RectTransform>& rect, int along) {
    Item item{rect, rect->Size()};
    const auto element = rect->GetComponent<LayoutElement>();
    if (!element || !element->IsEnabled()) return item;
    const Vec2 wanted(std::max(element->minWidth, element->preferredWidth),
                      std::max(element->minHeight, element->preferredHeight));
    item.weight = std::max(Vec2(element->flexibleWidth, element->flexibleHeight)[along], 0.0f);
    // Drops the size given in an earlier frame; counted as a need, it would keep the child from
    // shrinking again.
    if (item.weight > 0) item.size[along] = 0;
    // Takes the wanted size per axis where it is not negative: a size of (80, 20) with only a
    // preferred width of 120 becomes (120, 20).
    item.size = glm::mix(item.size, wanted, glm::greaterThanEqual(wanted, Vec2(0)));
    return item;
}

} // namespace

void LayoutElement::Describe(TypeBuilder<LayoutElement>& type) {
    type.Field("minWidth", &LayoutElement::minWidth)
        .Field("minHeight", &LayoutElement::minHeight)
        .Field("preferredWidth", &LayoutElement::preferredWidth)
        .Field("preferredHeight", &LayoutElement::preferredHeight)
        .Field("flexibleWidth", &LayoutElement::flexibleWidth)
        .Field("flexibleHeight", &LayoutElement::flexibleHeight);
}

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
    type.Field("horizontal", &LayoutGroup::horizontal)
        .Field("spacing", &LayoutGroup::spacing)
        .Field("padding", &LayoutGroup::padding)
        .Field("childAlignment", &LayoutGroup::childAlignment)
        .Field("stretchChildren", &LayoutGroup::stretchChildren)
        .Field("fitContent", &LayoutGroup::fitContent);
}

void LayoutGroup::Arrange() {
    const int along = horizontal ? 0 : 1;
    const int across = 1 - along;
    std::vector<Item> items;
    float length = 0;
    float weights = 0;
    for (const auto& child : Owner()->Children()) {
        const auto rect = child->GetComponent<RectTransform>();
        if (!rect || !child->IsActiveSelf()) continue;
        if (!items.empty()) length += spacing;
        items.push_back(Measure(rect, along));
        length += items.back().size[along];
        weights += items.back().weight;
    }

    const auto own = RectTransform::Of(Owner());
    Vec2 room = own->Size() - 2 * padding;
    if (fitContent) {
        // Leaves no spare room, so weights have no effect along the line.
        room[along] = length;
        own->SetSize(room + 2 * padding);
    }

    const Vec2 share = AlignmentShare(childAlignment);
    const float spare = room[along] - length;
    Vec2 corner(0); // Rightwards and downwards from the upper left.
    // Weighted children use up the spare room, so only a line without them is shifted by the
    // alignment.
    corner[along] = weights > 0 ? 0 : spare * share[along];
    for (auto& [rect, size, weight] : items) {
        // With 90 to spare, weights 1 and 2 get 30 and 60. When the children overflow, nothing is
        // taken away.
        if (weight > 0) size[along] += std::max(spare, 0.0f) * weight / weights;
        if (stretchChildren) size[across] = room[across];
        corner[across] = (room[across] - size[across]) * share[across];
        rect->SetAnchor({0, 1});
        rect->SetSizeDelta(size);
        // `corner` counts downwards but y runs upwards: padding 10, corner 40 and height 30 put
        // the lower edge at -80, and a pivot of 0.5 then at -65.
        const Vec2 lowerLeft(padding + corner.x, -padding - corner.y - size.y);
        rect->SetAnchoredPosition(lowerLeft + size * rect->Pivot());
        corner[along] += size[along] + spacing;
    }
}

} // namespace Engine
