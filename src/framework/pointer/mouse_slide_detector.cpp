/*
 * Start notes the pointer's position and the wanted angle; Stop measures the slide from there and
 * accepts it only if both length and angle fit.
 */
#include "framework/pointer/mouse_slide_detector.h"

#include "engine/input/input.h"
#include "engine/platform/application.h"

namespace Zandrel::Orvo {

void MouseSlideDetector::Start(Engine::Vec3 direction) {
    startPoint = Engine::Input::PointerPosition();
    expectedAngle = glm::degrees(std::atan2(direction.y, direction.x));
    started = true;
}

bool MouseSlideDetector::Stop() {
    started = false;
    const Engine::Vec2 slide = Engine::Input::PointerPosition() - startPoint;
    const float angle = std::atan2(slide.y, slide.x);
    const float across = std::abs(std::cos(angle));
    const float up = std::abs(std::sin(angle));
    const Engine::Vec2 screen = Engine::Screen::Size();
    // Length of the line through the screen's centre along the slide. On 1920x1080 a level slide
    // gives 1920 and so needs 1920 / 2 * 0.1 = 96. Comparing products first keeps the chosen
    // divisor from being zero.
    const float edgeToEdge = screen.x * up < screen.y * across ? screen.x / across : screen.y / up;
    return glm::length(slide) >= edgeToEdge / 2 * MinSlideLength &&
           std::abs(Engine::DeltaAngle(expectedAngle, glm::degrees(angle))) < AngleTolerance;
}

} // namespace Zandrel::Orvo
