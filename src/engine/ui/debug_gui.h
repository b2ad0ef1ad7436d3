/// Labels, boxes and buttons for debug views. Call these from `OnFrame` or `OnLateFrame`: each
/// shows for that one frame, over everything else. As on a page, rectangles and points are pixels
/// from the screen's upper left corner, and `Rect::y` is the top edge.
#pragma once

#include "engine/ui/text/text_layout.h"

namespace Engine::DebugGui {

struct Style {
    int fontSize = 14;
    Color color;
    Alignment alignment = Alignment::UpperLeft;
};

void Box(const Rect& area, const Color& color);
void Label(const Rect& area, std::string text, const Style& style = {});
/// True in the frame in which a press that began on it is released on it.
bool Button(const Rect& area, std::string text, int fontSize = Style().fontSize);

Vec2 PointerPosition();
/// How far the pointer moved in this frame, while a press that began in the area lasts. The area
/// may move meanwhile, as long as `text` stays the same.
Vec2 DragHandle(const Rect& area, const std::string& text, int fontSize = Style().fontSize);

/// Forgets the last frame's drawing. For the frame loop.
void BeginFrame();

} // namespace Engine::DebugGui
