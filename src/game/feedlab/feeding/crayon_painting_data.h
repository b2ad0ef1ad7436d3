/// The list of foods, and how much of one a child has coloured.
#pragma once

#include "engine/scene/template.h"

namespace Engine {
class Image;
}

namespace Vodevez3::FeedScene {

struct CrayonPaintingDataItem {
    static void Describe(Engine::TypeBuilder<CrayonPaintingDataItem>& type);

    /// Its material shows "_MainTex" and has "_Outline2"; its collider gives texture coordinates.
    std::shared_ptr<Engine::Template> foodTemplate;
    /// The share of the paint texture that stays white when the food is coloured in.
    float whiteArea = 0;
    /// What carries the food while it is eaten. The food takes its root's pose a second time.
    std::shared_ptr<Engine::Template> completeTemplate;
    float brushScale = 1;
    std::string reactionTrigger; ///< One of `CharFoodPainter::REACTION_INDEX`.
};

/// A `*.painting.json`. The foods are in the order of `FoodSoundType`'s voices.
struct CrayonPaintingData : Engine::Asset {
    static constexpr std::array kExtensions = {".painting.json"};

    static void Describe(Engine::TypeBuilder<CrayonPaintingData>& type);
    static std::shared_ptr<CrayonPaintingData> Load(const Engine::AssetFile& file);

    std::vector<CrayonPaintingDataItem> items;
};

/// The pixels that are close to one colour: that of the first of them.
struct EstimateColorData {
    Engine::Color color;
    int amount = 0;
};

struct PaintEstimate {
    static constexpr float ESTIMATE_COLOR_TOLERANCE = 0.1f;

    explicit PaintEstimate(const Engine::Image& painting);

    /// A few dabs of a second colour do not count.
    bool IsMultiColor() const;
    /// `tolerance` is the share by which the white may exceed the food's `whiteArea`.
    bool Finishes(const CrayonPaintingDataItem& food, float tolerance) const;

    float whiteShare = 0;
    std::vector<EstimateColorData> colors; ///< The most used first.
};

} // namespace Vodevez3::FeedScene
