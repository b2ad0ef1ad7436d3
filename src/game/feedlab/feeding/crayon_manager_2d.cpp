/*
 * Keeps one crayon selected: it is lifted, tinted white and highlighted, and a hidden copy of it
 * is made to follow the finger. Taps and the painter's request for a new colour both end in
 * `ChangeSelectedItem`, which sends the colour back as a message. During a stroke
 * `CharFoodPainter` moves, hides or destroys the copy. `crayons`, `paintingColors` and
 * `crayonBaseYs` belong together by index, so they must keep the same order.
 */
#include "game/feedlab/feeding/crayon_manager_2d.h"

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "framework/audio/game/sound_master.h"
#include "framework/extensions/array_extension.h"
#include "game/common/helpers/screen_helper.h"
#include "game/common/input/gnotify.h"
#include "game/feedlab/feed_helpers.h"
#include "game/feedlab/feeding/char_food_painter.h"

namespace Vodevez3::FeedScene {

using namespace Engine;
using namespace Common;

namespace {

// The highlight's scale goes by the screen's shape, from 1:2 to 3:4.
constexpr Vec3 kHighlightOnNarrow{0.41f, 0.88f, 0.9f};
constexpr Vec3 kHighlightOnWide{0.612f, 1.315f, 0.9f};
constexpr Vec3 kHighlightStretch{1.05f, 1.324219f, 1};
constexpr float kHighlightHeightOnTallest = 1.04f;
constexpr Vec3 kHighlightOffset{-5, -6, 0};

// The middle of the upper edge, so that the tip and not the centre lies under the finger.
constexpr Vec2 kCrayonTip{0.5f, 1};

} // namespace

void CrayonManager2D::Describe(TypeBuilder<CrayonManager2D>& type) {
    using Self = CrayonManager2D;
    type.Field("raiseDistance", &Self::raiseDistance)
        .Field("raiseDuration", &Self::raiseDuration)
        .Field("crayons", &Self::crayons)
        .Field("paintingColors", &Self::paintingColors)
        .Field("grayOutColor", &Self::grayOutColor)
        .Field("crayonSelectedEffect", &Self::crayonSelectedEffect)
        .Field("uiCanvas", &Self::uiCanvas)
        .Field("uiCamera", &Self::uiCamera)
        .Field("charFoodPainter", &Self::charFoodPainter)
        .Field("paintingCrayonLocalScale", &Self::paintingCrayonLocalScale)
        .Method("SelectCrayon", &Self::SelectCrayon);
}

void CrayonManager2D::OnCreate() {
    GNotify::Env().Watch(EnvMessage::kCrayonNewColor, {this, &CrayonManager2D::onNewColorRequest});
    crayonSelectedEffect->SetActive(false);
    const Vec2 screen = Screen::Size();
    const float ratio = screen.x / screen.y;
    // Turns the shape into a share: 1:2 gives 0 and 3:4 gives 1. A 9:16 screen has 0.5625 and
    // gives 0.25, for a highlight width of 0.41 + 0.25 * 0.202 = 0.4605.
    const float wideness = (ratio - 0.5f) * 4;
    Log::Info(fmt::format("Current screen resolution = {}, {}", ratio, wideness));
    crayonSelectedEffectTargetLocalScale = Lerp(kHighlightOnNarrow, kHighlightOnWide, wideness);
}

void CrayonManager2D::OnDestroy() {
    GNotify::Env().Unwatch(EnvMessage::kCrayonNewColor,
                           {this, &CrayonManager2D::onNewColorRequest});
}

void CrayonManager2D::OnFirstRun() {
    for (const auto& crayon : crayons) {
        // The heights are noted before any crayon is lifted, as `Lift` measures from them.
        crayonBaseYs.push_back(crayon->LocalPosition().y);
        crayon->GetComponent<Graphic>()->color = grayOutColor;
    }
}

void CrayonManager2D::SelectCrayon(Ref<SceneObject> obj) {
    // Objects that are not crayons and the crayon already selected change nothing. The press still
    // reaches the painter, after the colour has been set.
    if (GetMatchItem(obj) && obj != selectedItem) ChangeSelectedItem(obj, selectedItem);
    charFoodPainter->OnPointerDown();
}

void CrayonManager2D::onNewColorRequest() {
    if (crayons.empty()) return;
    const Ref<SceneObject> other = Zandrel::ArrayExtension::GetRandom(crayons, {selectedItem});
    if (other) {
        ChangeSelectedItem(other, selectedItem);
    } else {
        // With no other crayon to choose, the selected one is announced again. Passing no old item
        // keeps it from being lowered right after its lift.
        ChangeSelectedItem(selectedItem, nullptr);
    }
}

std::optional<int> CrayonManager2D::GetMatchItem(const Ref<SceneObject>& object) const {
    const auto found = std::ranges::find(crayons, object);
    if (found == crayons.end()) return std::nullopt;
    return static_cast<int>(found - crayons.begin());
}

float CrayonManager2D::GetItemBaseY(const Ref<SceneObject>& item) const {
    const auto index = GetMatchItem(item);
    return index ? crayonBaseYs.at(*index) : 0;
}

void CrayonManager2D::ChangeSelectedItem(Ref<SceneObject> newItem, Ref<SceneObject> oldItem) {
    // Comes before `Highlight`, because it takes the highlight off the old crayon before making
    // the copy.
    MakePaintingCrayon(newItem);
    Highlight(newItem);
    Lift(newItem, raiseDistance, kWhite);
    if (oldItem) {
        SoundMaster::Ins()->PlaySound(RandomTake("select_crayon", 0, 2));
        Lift(oldItem, 0, grayOutColor);
    }
    selectedItem = newItem;
    if (const auto index = GetMatchItem(newItem)) {
        // The painter sets its brush from this message. There must be a colour for every crayon,
        // or `at` throws.
        GNotify::Env().Send(EnvMessage::kCrayonColorChange, this,
                            Value(CrayonSelectionData{*index, paintingColors.at(*index)}));
    }
}

void CrayonManager2D::MakePaintingCrayon(const Ref<SceneObject>& crayon) {
    DestroyPaintingCrayon();
    crayonSelectedEffect->SetParent(Owner()); // It must not be copied along.
    paintingCrayon = Instantiate(crayon, uiCanvas->Owner()->FindChild("Canvas"));
    const auto rect = RectTransform::Of(paintingCrayon);
    rect->SetAnchor(Vec2(0.5f));
    rect->SetPivot(kCrayonTip);
    paintingCrayon->SetLocalPosition(crayon->LocalPosition());
    paintingCrayon->SetLocalEuler(paintingCrayonLocalRotation);
    // The copy lies under the finger and would otherwise catch the touches itself.
    paintingCrayon->GetComponent<Graphic>()->takesHits = false;
    SwitchPaintingCrayon(false);
}

void CrayonManager2D::Highlight(const Ref<SceneObject>& crayon) {
    Vec3 effectScale = crayonSelectedEffectTargetLocalScale * kHighlightStretch;
    // On these screens a fixed height replaces the computed one; the width stays.
    if (ScreenHelper::IsInRange()) effectScale.y = kHighlightHeightOnTallest;
    crayonSelectedEffect->SetParent(crayon);
    crayonSelectedEffect->SetLocalPosition(kHighlightOffset);
    crayonSelectedEffect->SetLocalScale(effectScale);
    crayonSelectedEffect->SetLocalRotation(kNoRotation);
    crayonSelectedEffect->SetActive(true);
}

void CrayonManager2D::Lift(const Ref<SceneObject>& crayon, float height, Color tint) {
    // The target is counted from the resting height, not the present one, so repeated lifts do not
    // add up: base 20 and height 30 give 50 each time, and height 0 gives 20.
    Tweens::MoveLocal(crayon, Axis::Y, GetItemBaseY(crayon) + height, raiseDuration);
    Tweens::Tint(crayon->GetComponent<Graphic>(), tint, raiseDuration);
}

void CrayonManager2D::UpdatePaintingCrayonPosition(Vec2 screenPosition) {
    if (!paintingCrayon) return;
    SwitchPaintingCrayon(true);
    // If the point cannot be converted, the crayon stays where it was.
    if (const auto point = ScreenToLocal(*uiCanvas->Owner(), screenPosition, uiCamera)) {
        paintingCrayon->SetLocalPosition(Vec3(*point, 0));
    }
}

void CrayonManager2D::SwitchPaintingCrayon(bool state) {
    // Hidden by a scale of zero; the object itself stays active.
    if (paintingCrayon) paintingCrayon->SetLocalScale(state ? paintingCrayonLocalScale : Vec3(0));
}

// The reference is emptied as well, so later calls to move or hide the crayon do nothing until a
// new one is made.
void CrayonManager2D::DestroyPaintingCrayon() { Destroy(std::exchange(paintingCrayon, nullptr)); }

} // namespace Vodevez3::FeedScene
