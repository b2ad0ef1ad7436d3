/*
 * Compares the screen's height-to-width ratio with two fixed values, allowing a small tolerance
 * around each.
 */
#include "game/common/helpers/screen_helper.h"

#include "engine/platform/application.h"

namespace {

constexpr float kTallRatio = 2.2222223f;
constexpr float kTallerRatio = 2.3f;
constexpr float kTolerance = 0.05f;

bool IsAbout(float ratio) {
    const Engine::Vec2 size = Engine::Screen::Size();
    // Height over width: 1080 x 2400 gives 2.222, within 0.05 of the first ratio but not of the
    // second.
    return std::abs(size.y / size.x - ratio) < kTolerance;
}

} // namespace

bool ScreenHelper::IsOppSize() { return IsAbout(kTallRatio); }
bool ScreenHelper::IsOppBigSize() { return IsAbout(kTallerRatio); }

bool ScreenHelper::IsInRange() {
    static_assert(kTallerRatio - kTallRatio < 2 * kTolerance, "the two must leave no gap");
    return IsOppSize() || IsOppBigSize();
}
