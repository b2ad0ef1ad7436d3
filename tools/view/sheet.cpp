/*
 * Keeps pictures with their labels and lays them out in a grid that starts at the top left. Images
 * count their rows from the bottom, so both the grid and the label writer turn vertical positions
 * round. Compose takes the first picture's size for all cells, and returns a single picture as it
 * is, without its label.
 */
#include "sheet.h"

#include "engine/core/error.h"

#include <stb_easy_font.h>

namespace View {
namespace {

using namespace Engine;

constexpr int kGap = 2;
constexpr Pixel kPaper{40, 40, 48, 255};
constexpr Pixel kInk{255, 255, 255, 255};

void Write(Image& picture, std::string text) {
    constexpr int kLineHeight = 11, kQuadsPerLetter = 16;
    // Has the layout of the vertices that stb_easy_font writes: three floats and a four-byte
    // colour.
    struct Corner {
        Vec3 position;
        Pixel color;
    };
    std::ranges::replace_if(
        text, [](char letter) { return letter < ' ' || letter > '~'; }, '?');
    const int width = stb_easy_font_width(text.data()) + 2;
    // Doubles the letters only where they fit: in a picture 200 wide, a text of 90 is drawn at
    // 180, one of 110 stays as it is.
    const int scale = width * 2 <= picture.Width() ? 2 : 1;
    const int top = picture.Height() - 1;
    picture.Paste(Image(width * scale, kLineHeight * scale, kPaper), 0,
                  top + 1 - kLineHeight * scale);

    std::vector<std::array<Corner, 4>> quads(text.size() * kQuadsPerLetter);
    // The call returns the number of quads written, which cuts the generous buffer down to those
    // in use.
    quads.resize(stb_easy_font_print(1, 1, text.data(), nullptr, quads.data(),
                                     static_cast<int>(std::span(quads).size_bytes())));
    for (const auto& quad : quads) {
        const glm::ivec2 from = glm::ivec2(quad[0].position) * scale;
        const glm::ivec2 to = glm::ivec2(quad[2].position) * scale;
        picture.Paste(Image(to.x - from.x, to.y - from.y, kInk), from.x, top - to.y);
    }
}

} // namespace

void Sheet::Add(Image picture, const std::string& label) {
    cells.emplace_back(std::move(picture), label);
}

Image Sheet::Compose(int columns) const {
    if (cells.empty()) throw Error("there is nothing to show");
    if (cells.size() == 1) return cells.front().first;
    const int count = static_cast<int>(cells.size());
    const int width = cells.front().first.Width() + kGap,
              height = cells.front().first.Height() + kGap;
    // Six cells of 290 by 514 give the root of 10.6, rounded up to 4 columns and so 2 rows: 1160
    // by 1028.
    if (columns <= 0)
        columns = static_cast<int>(std::ceil(std::sqrt(1.0 * count * height / width)));
    columns = std::min(columns, count);
    const int rows = (count + columns - 1) / columns;

    Image sheet(columns * width, rows * height, kPaper);
    // Copies each cell, so the label is not drawn into the stored picture.
    for (int i = 0; auto [picture, label] : cells) {
        Write(picture, label);
        sheet.Paste(picture, i % columns * width, (rows - 1 - i / columns) * height);
        ++i;
    }
    return sheet;
}

} // namespace View
