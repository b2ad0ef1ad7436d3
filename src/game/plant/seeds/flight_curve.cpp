/*
 * Reads a curve's control points from the scene and works out positions on it.
 */
#include "game/plant/seeds/flight_curve.h"

namespace Vodevez3::FlowerScene {

std::vector<Engine::Vec3> FlightCurve::Points() const {
    std::vector<Engine::Vec3> points;
    for (const auto& point : Owner()->Children()) points.push_back(point->Position());
    return points;
}

Engine::Vec3 FlightCurve::PointAt(float t) const {
    auto points = Points();
    // Blends neighbours until one point is left: heights 0, 10, 0 at t = 0.5 become 5, 5 and then
    // 5. Without children, at() throws.
    for (; points.size() > 1; points.pop_back()) {
        for (std::size_t i = 1; i < points.size(); ++i)
            points[i - 1] = Engine::Lerp(points[i - 1], points[i], t);
    }
    return points.at(0);
}

} // namespace Vodevez3::FlowerScene
