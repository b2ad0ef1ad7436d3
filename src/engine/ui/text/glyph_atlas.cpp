/*
 * Caches drawn glyphs in shared textures. Find looks up a glyph with its size and outline, and on
 * a miss has it rasterised, reserves a cell and copies the coverage there. SizeFor limits how many
 * sizes are asked for, and a single static Atlas serves all callers.
 */
#include "engine/ui/text/glyph_atlas.h"

#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace Engine::GlyphAtlas {
namespace {

constexpr int kPageSide = 1024;
constexpr int kMostPages = 6;
constexpr int kMargin = 1; // Clear pixels round a glyph, for the filter to fade into.
constexpr float kSmallestSize = 8;
constexpr float kLargestSize = 192;
constexpr float kSizesPerDoubling = 4;

/// Fills one page after another, shelf by shelf. When there are too many, it starts afresh; the
/// draws of the current frame keep the old pages alive.
class Atlas {
public:
    Entry Find(Fonts::Glyph glyph, int pixelSize, int outline) {
        const std::tuple key(glyph, pixelSize, outline);
        if (const auto known = entries.find(key); known != entries.end()) return known->second;
        const Entry entry = Add(Fonts::Rasterize(glyph, pixelSize, outline));
        // Glyphs without coverage, such as blanks, are stored as empty entries too, so they are
        // not rasterised again. Storing follows Add, which may clear the map.
        entries.emplace(key, entry);
        return entry;
    }

private:
    Entry Add(const Fonts::Bitmap& bitmap) {
        const glm::ivec2 cell = glm::ivec2(bitmap.width, bitmap.height) + 2 * kMargin;
        if (bitmap.coverage.empty() || std::max(cell.x, cell.y) > kPageSide) return {};
        // Must precede EditCoverage, since it may put a new page in place.
        const glm::ivec2 corner = Reserve(cell);
        const std::span<uint8_t> pixels = page->EditCoverage();
        auto coverage = bitmap.coverage.begin();
        // The bitmap's top row comes first but goes to the highest y: with a height of 3, to y =
        // 2.
        for (int y = bitmap.height - 1; y >= 0; --y) {
            const auto row = static_cast<size_t>(corner.y + kMargin + y) * kPageSide;
            std::copy_n(coverage, bitmap.width, pixels.begin() + row + corner.x + kMargin);
            coverage += bitmap.width;
        }
        const Vec4 uv = Vec4(corner, cell) / static_cast<float>(kPageSide);
        // Relative to the pen on the baseline, margin included: left 2, top 10 and 8 by 12 pixels
        // give (1, -3, 10, 14).
        const Vec4 area(bitmap.left - kMargin, bitmap.top - bitmap.height - kMargin, cell);
        return {page, {uv.x, uv.y, uv.z, uv.w}, {area.x, area.y, area.z, area.w}};
    }

    glm::ivec2 Reserve(glm::ivec2 cell) {
        if (next.x + cell.x > kPageSide) next = {0, shelfTop};
        if (!page || next.y + cell.y > kPageSide) {
            // The first six pages share the map; the seventh clears it.
            if (pageCount++ % kMostPages == 0) entries.clear();
            page = std::make_shared<Texture>(PixelSize{kPageSide, kPageSide},
                                             std::vector<uint8_t>(kPageSide * kPageSide));
            next = {0, 0};
            shelfTop = 0;
        }
        shelfTop = std::max(shelfTop, next.y + cell.y);
        return std::exchange(next, {next.x + cell.x, next.y});
    }

    std::map<std::tuple<Fonts::Glyph, int, int>, Entry> entries;
    std::shared_ptr<Texture> page;
    int pageCount = 0;
    glm::ivec2 next{0};
    int shelfTop = 0;
};

} // namespace

int SizeFor(float pixelsPerEm) {
    const float wanted = std::fmin(std::fmax(pixelsPerEm, kSmallestSize), kLargestSize);
    // Rounds up to a quarter of a doubling: 30 becomes 32, and 33 becomes 38.
    const float step = std::ceil(std::log2(wanted) * kSizesPerDoubling);
    return static_cast<int>(std::lround(std::exp2(step / kSizesPerDoubling)));
}

Entry Find(Fonts::Glyph glyph, int pixelSize, int outline) {
    static Atlas atlas;
    return atlas.Find(glyph, pixelSize, outline);
}

} // namespace Engine::GlyphAtlas
