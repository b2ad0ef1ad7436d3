/*
 * Turns a fraction of elapsed time into an eased fraction. ApplyEase splits the enumerator's
 * number into a family and a direction; EaseIn holds one formula per family, and Out and InOut
 * follow from it by mirroring. Describe registers the names by counting, so Ease, Family and the
 * list of names must keep the same order.
 */
#include "engine/tween/ease.h"

#include "engine/reflect/type.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Direction { In, Out, InOut };

constexpr double kElasticPeriod = 0.3;
// An InOut ease runs each half twice as fast, and makes up for it with a wider swing.
constexpr double kInOutPeriodFactor = 1.5;
constexpr double kInOutOvershootFactor = 1.525;

// Four pieces of one parabola that meet at height 1, because 7.5625 is 2.75 squared. At x = 2 /
// 2.75 the second arc ends at 0.25 + 0.75 and the third begins at 0.0625 + 0.9375.
double Bounce(double x) {
    const auto arc = [x](double centre, double floor) {
        const double offset = x - centre / 2.75;
        return 7.5625 * offset * offset + floor;
    };
    if (x < 1 / 2.75) return arc(0, 0);
    if (x < 2 / 2.75) return arc(1.5, 0.75);
    if (x < 2.5 / 2.75) return arc(2.25, 0.9375);
    return arc(2.625, 0.984375);
}

double EaseIn(Family family, double p, double overshoot, double period) {
    switch (family) {
    case Family::Sine: return 1 - std::cos(p * std::numbers::pi / 2);
    case Family::Quad: return p * p;
    case Family::Cubic: return p * p * p;
    case Family::Quart: return std::pow(p, 4);
    case Family::Quint: return std::pow(p, 5);
    case Family::Expo: return std::exp2(10 * (p - 1));
    case Family::Circ: return 1 - std::sqrt(1 - p * p);
    case Family::Elastic:
        return std::exp2(10 * (p - 1)) * std::cos((p - 1) * 2 * std::numbers::pi / period);
    // Negative until p passes overshoot / (overshoot + 1), about 0.63 by default, which makes the
    // swing backwards.
    case Family::Back: return p * p * ((overshoot + 1) * p - overshoot);
    case Family::Bounce: return 1 - Bounce(1 - p);
    }
    return p;
}

} // namespace

void Describe(TypeBuilder<Ease>& type) {
    type.Enumerator("Linear", Ease::Linear);
    int value = 0;
    for (const char* family :
         {"Sine", "Quad", "Cubic", "Quart", "Quint", "Expo", "Circ", "Elastic", "Back", "Bounce"}) {
        for (const std::string direction : {"In", "Out", "InOut"}) {
            type.Enumerator((direction + family).c_str(), static_cast<Ease>(++value));
        }
    }
}

float ApplyEase(Ease ease, float progress, float overshoot) {
    // The formulas alone would miss the ends: Expo gives 2^-10 at 0, not 0.
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    if (ease == Ease::Linear) return progress;

    // InOutQuad is 6, so index is 5: 5 / 3 is family 1, Quad, and 5 % 3 is direction 2, InOut.
    const int index = static_cast<int>(ease) - 1;
    const auto family = static_cast<Family>(index / 3);
    const auto direction = static_cast<Direction>(index % 3);
    const double p = progress;
    if (direction == Direction::In) {
        return static_cast<float>(EaseIn(family, p, overshoot, kElasticPeriod));
    }
    if (direction == Direction::Out) {
        return static_cast<float>(1 - EaseIn(family, 1 - p, overshoot, kElasticPeriod));
    }
    // The second half is the first turned about the middle: Quad gives 0.125 at 0.25 and 0.875 at
    // 0.75.
    const double half =
        EaseIn(family, p < 0.5 ? 2 * p : 2 - 2 * p, overshoot * kInOutOvershootFactor,
               kElasticPeriod * kInOutPeriodFactor) /
        2;
    return static_cast<float>(p < 0.5 ? half : 1 - half);
}

} // namespace Engine
