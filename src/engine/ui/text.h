/// A label, in any of the game's scripts.
#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/text/text_layout.h"

namespace Engine {

class Text : public Graphic, public TextStyle {
public:
    static void Describe(TypeBuilder<Text>& type);

    /// The text as it is set in the rectangle.
    const TextLayout& Layout();
    /// Its width when it is not wrapped.
    float PreferredWidth() const { return MeasureText(text, *this).x; }
    /// Its height when it is wrapped to the rectangle, and neither shrunk nor cut.
    float PreferredHeight() const;

    void Paint(Brush& brush, const Rect& area) override;

    std::string text;
    float outline = 0; ///< Its thickness, in the units of `fontSize`.
    Color outlineColor = kBlack;

private:
    std::optional<std::tuple<std::string, TextStyle, Vec2>> laidOut;
    TextLayout layout;
};

} // namespace Engine
