/// Keeps the glyphs that have been drawn, in white, on a few shared textures.
#pragma once

#include "engine/ui/text/fonts.h"

#include <memory>

namespace Engine {

class Texture;

namespace GlyphAtlas {

struct Entry {
    std::shared_ptr<Texture> page; ///< Null for a blank.
    Rect uv;
    Rect area; ///< In pixels from the pen.
};

/// The size to ask for so that text is sharp at that many pixels to the em. Sizes come in steps,
/// or a label that grows would fill the pages.
int SizeFor(float pixelsPerEm);

Entry Find(Fonts::Glyph glyph, int pixelSize, int outline);

} // namespace GlyphAtlas
} // namespace Engine
