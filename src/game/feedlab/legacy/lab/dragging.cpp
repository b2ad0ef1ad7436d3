/*
 * Lets a pipe's picture be dragged to the test tube and plays the pouring before the colour counts
 * as chosen. ExperimentPipe shows its sprite on a separate drag image and passes the drag events
 * on to that image's Drag2D, which places it. Releasing it over the target starts Pour, which
 * reports the pipe to Manage at its end.
 */
#include "game/feedlab/legacy/lab/dragging.h"

#include "engine/input/pointer_dispatcher.h"
#include "engine/reflect/type_builder.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_image.h"
#include "framework/text/parse.h"
#include "game/feedlab/feed_helpers.h"
#include "game/feedlab/legacy/lab/manage.h"
#include "game/feedlab/legacy/lab/panel.h"
#include "game/feedlab/legacy/lab/state_maching.h"

#include <algorithm>

namespace Vodevez3::PipeLab {
namespace {

using namespace Engine;

// Compared with the names of the objects under the finger, so renaming that object in the scene
// stops drops from being recognised.
constexpr std::string_view kDropTarget = "实验试管";
constexpr Vec3 kPourOffset(-0.45f, 0.3f, 0);
constexpr Vec3 kPourTilt(0, 0, -100);
constexpr Vec3 kPutAway(1000, 0, 0);
constexpr float kTiltTime = 2.5f;
constexpr float kPourTime = 5;

} // namespace

void Drag2D::OnDrag(const PointerEvent& event) {
    ButtonsManage::Instance()->PostponeHint();
    ButtonsManage::Instance()->stop = true;

    // The last rectangle is kept while the finger is over something that has none; before any was
    // met, the dragged object's own serves.
    if (const Ref<SceneObject> under = event.currentHit.object;
        under && under->GetComponent<RectTransform>())
        m_DraggingPlane = under->GetComponent<RectTransform>();
    if (!m_DraggingPlane) m_DraggingPlane = RectTransform::Of(event.dragged);
    const Ref<SceneObject> plane = m_DraggingPlane->Owner();
    if (const auto point = ScreenToLocal(*plane, event.position, event.pressHit.camera)) {
        Owner()->SetPosition(plane->ToWorld(Vec3(*point, 0)));
        Owner()->SetRotation(plane->Rotation());
    }
}

void ExperimentPipe::Describe(TypeBuilder<ExperimentPipe>& type) {
    type.Field("dragedTexture", &ExperimentPipe::dragedTexture)
        .Field("testPipe", &ExperimentPipe::testPipe)
        .Field("particle", &ExperimentPipe::particle);
}

void ExperimentPipe::OnBeginDrag(const PointerEvent& event) {
    // Kept for OnEndDrag, which reads the pipe's number from it.
    name = Owner()->name;
    dragedTexture->sprite = GetComponent<SpriteImage>()->sprite;
    dragedTexture->Owner()->SetActive(true);
    dragedTexture->Owner()->SetPosition(Owner()->Position());
    OnDrag(event);
}

void ExperimentPipe::OnDrag(const PointerEvent& event) {
    dragedTexture->GetComponent<Drag2D>()->OnDrag(event);
}

void ExperimentPipe::OnEndDrag(const PointerEvent& event) {
    dragedTexture->Owner()->SetActive(false);
    const std::vector<PointerHit> hits = PointerDispatcher::HitsAt(event.position);
    const auto target = std::ranges::find_if(
        hits, [](const PointerHit& hit) { return hit.object->name == kDropTarget; });
    // A name that is no number becomes 0 and fails the range check. The name "3" passes and pours
    // pipe 2, as Manage counts from 0.
    const int number = Zandrel::Text::TryParseInt(name).value_or(0);
    if (target != hits.end() && number >= 1 && number <= kPipeCount) {
        StartRoutine(Pour(number - 1, target->worldPosition));
    } else {
        dragedTexture->sprite = nullptr;
    }
}

// Parameters are taken by value because the routine outlives the event that started it. The tube
// tilts for 2.5 s and pours for 5 s, so the pipe is chosen 7.5 s after the drop.
Routine ExperimentPipe::Pour(int pipe, Vec3 target) {
    testPipe->SetPosition(target + kPourOffset);
    Tweens::Rotate(testPipe, kPourTilt, kTiltTime);
    co_await Seconds(kTiltTime);

    particle->SetPosition(testPipe->Position());
    FeedScene::RestartEffect(particle);
    co_await Seconds(kPourTime);

    Manage::ChoosePipe(pipe);
    // The tube is moved out of the way, not switched off, and must be turned upright again for the
    // next pour to tilt it from there.
    testPipe->SetPosition(kPutAway);
    testPipe->SetRotation(kNoRotation);
    particle->SetActive(false);
}

// The look-up reports a scene that lacks the statistics.
void LeagueTotalCup::OnBeginDrag(const PointerEvent&) { Leaguestatistics::Instance(); }

} // namespace Vodevez3::PipeLab
