#include "framework/windows/ui_screen_boundary.h"

#include "engine/platform/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Zandrel::Orvo {

using Engine::RectTransform;
using Engine::Vec2;

void UIScreenBoundary::Describe(Engine::TypeBuilder<UIScreenBoundary>& type) {
    type.ExecutionOrder(9998);
}

void UIScreenBoundary::CheckBoundary() {
    constexpr float kMaxAspect = 2;
    const auto canvas = Owner()->GetComponentInParent<Engine::Canvas>();
    const Vec2 size = RectTransform::Of(canvas->Owner())->Size();
    if (std::exchange(canvasSize, size) == size) return;

    const Vec2 screen = Engine::Screen::Size();
    const bool isTooWide = screen.x / screen.y > kMaxAspect;
    const auto rect = RectTransform::Of(Owner());
    rect->SetAnchorMin({isTooWide ? 0.5f : 0, 0});
    rect->SetAnchorMax({isTooWide ? 0.5f : 1, 1});
    rect->SetSizeDelta({isTooWide ? kMaxAspect * size.y : 0, 0});
}

} // namespace Zandrel::Orvo
