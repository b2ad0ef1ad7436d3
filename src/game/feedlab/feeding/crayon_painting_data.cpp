/*
 * Sums up a painted picture by colour and compares the result with what a food needs. The
 * constructor of `PaintEstimate` does all the pixel work, and the two questions after it only read
 * the white share and the sorted colours. The foods' own figures come from a file, read field by
 * field through the names given in the `Describe` functions.
 */
#include "game/feedlab/feeding/crayon_painting_data.h"

#include "engine/reflect/read.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/image.h"

#include <algorithm>

namespace Vodevez3::FeedScene {

using namespace Engine;

namespace {

constexpr int kPixelsOfADab = 500;

// Each of red, green and blue must differ by less than the tolerance; alpha is ignored. Against
// white, 0.95 in a channel is close and 0.85 is not.
bool IsClose(Color a, Color b) {
    const Vec3 difference = glm::abs(a.ToVec4() - b.ToVec4());
    return std::max({difference.r, difference.g, difference.b}) <
           PaintEstimate::ESTIMATE_COLOR_TOLERANCE;
}

} // namespace

void CrayonPaintingDataItem::Describe(TypeBuilder<CrayonPaintingDataItem>& type) {
    type.Field("foodTemplate", &CrayonPaintingDataItem::foodTemplate)
        .Field("whiteArea", &CrayonPaintingDataItem::whiteArea)
        .Field("completeTemplate", &CrayonPaintingDataItem::completeTemplate)
        .Field("brushScale", &CrayonPaintingDataItem::brushScale)
        .Field("reactionTrigger", &CrayonPaintingDataItem::reactionTrigger);
}

void CrayonPaintingData::Describe(TypeBuilder<CrayonPaintingData>& type) {
    type.Field("items", &CrayonPaintingData::items);
}

std::shared_ptr<CrayonPaintingData> CrayonPaintingData::Load(const AssetFile& file) {
    auto data = std::make_shared<CrayonPaintingData>();
    ReadFields(Value::View(*data), file.ReadData());
    return data;
}

PaintEstimate::PaintEstimate(const Image& painting) {
    int white = 0;
    for (const Pixel& pixel : painting.Pixels()) {
        const Color color = pixel.ToColor();
        if (IsClose(color, kWhite)) {
            ++white;
            continue;
        }
        // The newest bucket is tried first, so where two buckets are both close enough, the later
        // one gets the pixel. A bucket keeps the colour of its first pixel and does not drift.
        const auto bucket = std::find_if(colors.rbegin(), colors.rend(), [&](const auto& each) {
            return IsClose(each.color, color);
        });
        if (bucket == colors.rend()) {
            colors.push_back({color, 1});
        } else {
            ++bucket->amount;
        }
    }
    // `IsMultiColor` reads the second entry as the runner-up, so it depends on this order.
    std::ranges::stable_sort(colors, std::greater(), &EstimateColorData::amount);
    // The painting must have at least one pixel, as its pixel count is the divisor.
    whiteShare = static_cast<float>(white) / static_cast<float>(painting.Pixels().size());
}

bool PaintEstimate::IsMultiColor() const {
    return colors.size() >= 2 && colors[1].amount > kPixelsOfADab;
}

bool PaintEstimate::Finishes(const CrayonPaintingDataItem& food, float tolerance) const {
    // With a `whiteArea` of 0.4 and a tolerance of 0.1, the food is finished once the white share
    // is down to 0.44.
    return food.whiteArea * (1 + tolerance) >= whiteShare;
}

} // namespace Vodevez3::FeedScene
