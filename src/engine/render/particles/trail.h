/// A ribbon that follows its object.
#pragma once

#include "engine/render/renderer.h"

#include <deque>

namespace Engine {

/// Disabling the trail clears it, so it never joins two separate strokes.
class Trail : public Renderer {
public:
    static void Describe(TypeBuilder<Trail>& type);

    void Clear() { points.clear(); }

    void Submit(DrawList& list, const Camera& camera) override;

    float time = 0.4f; ///< Seconds for which a point lasts.
    float width = 0.15f;
    float minDistance = 0.02f;
    std::vector<float> widthOverLife{1, 0};
    std::vector<Color> colorOverLife{kWhite, kWhite.WithAlpha(0)};

protected:
    void OnDisable() override { Clear(); }
    void OnLateFrame() override;
    std::shared_ptr<Material> DefaultMaterial() const override;

private:
    struct Point {
        Vec3 position;
        float age;
    };

    std::deque<Point> points; ///< The newest first.
};

} // namespace Engine
