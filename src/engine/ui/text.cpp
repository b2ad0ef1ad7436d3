/*
 * Lays a label out when its inputs have changed and paints it, outline first so that the letters
 * cover the inner part.
 */
#include "engine/ui/text.h"

#include "engine/ui/brush.h"

namespace Engine {

void Text::Describe(TypeBuilder<Text>& type) {
    type.Base<Graphic>()
        .Base<TextStyle>()
        .Field("text", &Text::text)
        .Field("outline", &Text::outline)
        .Field("outlineColor", &Text::outlineColor);
}

const TextLayout& Text::Layout() {
    const TextStyle& style = *this;
    const Vec2 box = GetRectTransform()->Size();
    // The text, style and box are kept as copies, since public fields can change without a call.
    if (laidOut != std::tie(text, style, box)) {
        laidOut.emplace(text, style, box);
        layout = LayOutText(text, style, box);
    }
    return layout;
}

float Text::PreferredHeight() const {
    TextStyle unbounded = *this;
    unbounded.truncate = unbounded.bestFit = false;
    return LayOutText(text, unbounded, GetRectTransform()->Size()).size.y;
}

void Text::Paint(Brush& brush, const Rect& area) {
    if (outline > 0) {
        // Multiplying the alphas makes the outline fade with the letters.
        const Color edge = outlineColor.WithAlpha(outlineColor.a * color.a);
        brush.Paint(Layout(), area.Min(), edge, outline);
    }
    brush.Paint(Layout(), area.Min(), color);
}

} // namespace Engine
