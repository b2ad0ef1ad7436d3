/*
 * Records where its object has been and draws a ribbon through those points. `OnLateFrame` ages
 * the points, drops the old ones and adds the current position; `Submit` then joins neighbours
 * with quads that face the camera. Points run from newest to oldest, so expiry only has to look at
 * the back.
 */
#include "engine/render/particles/trail.h"

#include "engine/render/camera.h"
#include "engine/render/particles/particle_effect.h"

namespace Engine {

void Trail::Describe(TypeBuilder<Trail>& type) {
    type.Base<Renderer>()
        .Field("time", &Trail::time)
        .Field("width", &Trail::width)
        .Field("minDistance", &Trail::minDistance)
        .Field("widthOverLife", &Trail::widthOverLife)
        .Field("colorOverLife", &Trail::colorOverLife);
}

void Trail::OnLateFrame() {
    for (Point& point : points) point.age += Time::Delta();
    while (!points.empty() && points.back().age >= time) points.pop_back();
    const Vec3 position = Owner()->Position();
    // An object that rests adds no points while any are left, so its ribbon shortens from the old
    // end.
    if (points.empty() || glm::distance(position, points.front().position) > minDistance) {
        points.push_front({position, 0});
    }
}

std::shared_ptr<Material> Trail::DefaultMaterial() const {
    static const auto material = std::make_shared<Material>("ribbon");
    return material;
}

void Trail::Submit(DrawList& list, const Camera& camera) {
    if (points.size() < 2) return;
    Draw draw{.material = MaterialFor(0),
              .sortingOrder = sortingOrder,
              .centre = points.front().position};
    const Vec3 forward = camera.Owner()->Forward();
    const auto edge = [&](size_t i, float v) {
        // The direction runs between both neighbours, which smooths the bends; at either end the
        // point itself stands in for the missing one.
        const Vec3 along = points[std::min(i + 1, points.size() - 1)].position -
                           points[i > 0 ? i - 1 : 0].position;
        // Stays below 1, as older points are already gone.
        const float life = points[i].age / time;
        const Vec3 across = Normalized(glm::cross(along, forward)) * width *
                            SampleEvenly(widthOverLife, life, 1.0f);
        return BatchVertex{points[i].position + across * (v - 0.5f),
                           {life, v},
                           SampleEvenly(colorOverLife, life, kWhite)};
    };
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        draw.batch.AddQuad(edge(i, 0), edge(i, 1), edge(i + 1, 1), edge(i + 1, 0));
    }
    list.Add(std::move(draw));
}

} // namespace Engine
