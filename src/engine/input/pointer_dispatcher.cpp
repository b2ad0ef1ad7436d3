/*
 * Turns each frame's touches into calls on the handlers of scene objects. Run keeps one Press per
 * finger from landing to lifting: Begin fixes who receives the press, Move renews what lies under
 * the finger and may drag, End sends the closing events. Receivers come from TopHit, the front of
 * the list that HitsAt builds, and a climb through the parents. Presses, selection and switches
 * live in one file-wide state that carries over between frames.
 */
#include "engine/input/pointer_dispatcher.h"

#include "engine/input/collider_rays.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/layers.h"
#include "engine/ui/canvas.h"

#include <map>

namespace Engine {
namespace {

struct Press {
    PointerEvent event;
    // Null once a drag on another object has taken the press over, so that End sends no click.
    Ref<SceneObject> clicked;
    std::vector<Ref<SceneObject>> entered; ///< Innermost first.
};

struct State {
    // A destroyed switch reads as null here; IsEnabled skips it and the next OnCreate drops it.
    std::vector<Ref<PointerSwitch>> switches;
    std::map<int, Press> presses;
    Ref<SceneObject> selected;
    // The event of the press that selected, kept because OnUpdateSelected is also sent in frames
    // without a touch.
    PointerEvent selection;
};

State state;

template <class Handler>
bool Listens(const Ref<Component>& component) {
    return component.As<Handler>() && component->IsActiveAndEnabled();
}

// A disabled handler does not stop the climb. Null when no ancestor listens, which Send accepts.
template <class Handler>
Ref<SceneObject> NearestHandler(Ref<SceneObject> object) {
    while (object && std::ranges::none_of(object->Components(), Listens<Handler>)) {
        object = object->Parent();
    }
    return object;
}

template <class Handler>
void Send(const Ref<SceneObject>& object, void (Handler::*method)(const PointerEvent&),
          const PointerEvent& event) {
    if (!object) return;
    for (const auto& component : object->Components()) {
        if (!Listens<Handler>(component)) continue;
        Guard([&] { (*component.As<Handler>().*method)(event); }, component->GetType().name);
    }
}

/// Adds what one camera shows. Its canvases keep their own order, and each collider goes before
/// the first graphic that it hides.
void AddCameraHits(const Ref<Camera>& camera, Vec2 position, std::vector<PointerHit>& hits) {
    const std::vector<PointerHit> graphics = Canvas::HitsAt(position, camera);
    // Without a ColliderRays component colliders are hit; just a disabled one leaves the graphics
    // alone.
    if (const auto rays = camera->GetComponent<ColliderRays>(); rays && !rays->IsEnabled()) {
        hits.insert(hits.end(), graphics.begin(), graphics.end());
        return;
    }
    auto graphic = graphics.begin();
    const Ray ray = camera->ScreenToRay(position);
    const LayerMask layers{camera->layerMask.bits & ~LayerMask::Of(Layers::kNoRays).bits};
    for (const RayHit& solid : Physics::RaycastAll(ray, camera->farClip, layers)) {
        // Graphics are not sorted again: with graphics at 5 and 2, in that order, and a collider
        // at 3, the result is collider, 5, 2. At equal distance the graphic goes first.
        while (graphic != graphics.end() && graphic->distance <= solid.distance) {
            hits.push_back(*graphic++);
        }
        hits.push_back({solid.object, solid.point, solid.distance, camera});
    }
    hits.insert(hits.end(), graphic, graphics.end());
}

PointerHit TopHit(Vec2 position) {
    const std::vector<PointerHit> hits = PointerDispatcher::HitsAt(position);
    return hits.empty() ? PointerHit() : hits.front();
}

// Compares the old and new chains of ancestors. Sliding from a child B to its sibling C sends exit
// to B and enter to C, while their shared parent hears nothing. A null object exits everything.
void Hover(Press& press, Ref<SceneObject> object) {
    std::vector<Ref<SceneObject>> under;
    for (; object; object = object->Parent()) under.push_back(object);
    const auto before = std::exchange(press.entered, under);
    for (const auto& left : before) {
        if (std::ranges::count(under, left) > 0) continue;
        Send(left, &IPointerExitHandler::OnPointerExit, press.event);
    }
    for (const auto& reached : under) {
        if (std::ranges::count(before, reached) > 0) continue;
        Send(reached, &IPointerEnterHandler::OnPointerEnter, press.event);
    }
}

// A press where nothing takes selection clears it silently. Pressing the selected object again
// renews the stored event but sends no second OnSelect.
void Select(const PointerEvent& event) {
    const auto chosen = NearestHandler<ISelectHandler>(event.pressHit.object);
    state.selection = event;
    if (std::exchange(state.selected, chosen) != chosen) {
        Send(chosen, &ISelectHandler::OnSelect, event);
    }
}

void Begin(Press& press, const Touch& touch) {
    const PointerDispatcher::Reach reach = PointerDispatcher::ReachAt(touch.position);
    press.event = {.finger = touch.finger,
                   .position = touch.position,
                   .pressPosition = touch.position,
                   .currentHit = reach.hit,
                   .pressHit = reach.hit,
                   .pressed = reach.pressed,
                   .dragged = reach.dragged};
    press.clicked = reach.clicked;
    Hover(press, reach.hit.object);
    Select(press.event);
    Send(reach.pressed, &IPointerDownHandler::OnPointerDown, press.event);
}

// Landing at (100, 100) and moving to (106, 108) is a way of exactly 10, so the drag begins, and
// OnDrag follows OnBeginDrag in the same frame.
void Drag(Press& press) {
    PointerEvent& event = press.event;
    if (!event.isDragging) {
        const float way = glm::distance(event.position, event.pressPosition);
        if (!event.dragged || way < PointerDispatcher::kDragThreshold) return;
        event.isDragging = true;
        Send(event.dragged, &IDragHandler::OnBeginDrag, event);
        if (event.pressed != event.dragged) {
            Send(event.pressed, &IPointerUpHandler::OnPointerUp, event);
            // The early up was the last event for the pressed object; with both cleared, End sends
            // it neither a second up nor a click.
            event.pressed = press.clicked = nullptr;
        }
    }
    Send(event.dragged, &IDragHandler::OnDrag, event);
}

void Move(Press& press, const Touch& touch) {
    press.event.position = touch.position;
    press.event.delta = touch.delta;
    press.event.currentHit = TopHit(touch.position);
    Hover(press, press.event.currentHit.object);
    // While switched off, TopHit is empty, so Hover has already sent the exits, and no drag starts
    // or goes on.
    if (touch.delta != Vec2(0) && PointerDispatcher::IsEnabled()) Drag(press);
}

void End(Press& press) {
    const PointerEvent& event = press.event;
    const Ref<SceneObject>& under = event.currentHit.object;
    Send(event.pressed, &IPointerUpHandler::OnPointerUp, event);
    // Compares handlers, not the objects hit, so lifting over another child of the same button
    // still clicks. Two nulls match too, but Send ignores null.
    if (press.clicked == NearestHandler<IPointerClickHandler>(under)) {
        Send(press.clicked, &IPointerClickHandler::OnPointerClick, event);
    }
    if (event.isDragging) {
        // The drop goes out before the end of the drag, so the target hears of it while the drag
        // still counts as under way.
        Send(NearestHandler<IDropHandler>(under), &IDropHandler::OnDrop, event);
        Send(event.dragged, &IDragHandler::OnEndDrag, event);
    }
    Hover(press, nullptr);
}

} // namespace

void PointerSwitch::OnCreate() {
    std::erase(state.switches, nullptr);
    state.switches.emplace_back(this);
}

namespace PointerDispatcher {

bool IsEnabled() {
    return std::ranges::all_of(
        state.switches, [](const auto& each) { return !each || each->IsActiveAndEnabled(); });
}

std::vector<PointerHit> HitsAt(Vec2 position) {
    if (!IsEnabled()) return {};
    std::vector<PointerHit> hits = Canvas::HitsAt(position, nullptr);
    std::vector<Ref<Camera>> cameras = Camera::All();
    std::ranges::reverse(cameras);
    for (const auto& camera : cameras) {
        // A camera that draws into a texture is not seen directly on the screen, so it is passed
        // over.
        if (!camera->targetTexture) AddCameraHits(camera, position, hits);
    }
    return hits;
}

Reach ReachAt(Vec2 position) {
    const PointerHit hit = TopHit(position);
    const auto down = NearestHandler<IPointerDownHandler>(hit.object);
    const auto click = NearestHandler<IPointerClickHandler>(hit.object);
    // An object that takes just clicks still counts as pressed, which lets it receive the up.
    return {hit, down ? down : click, click, NearestHandler<IDragHandler>(hit.object)};
}

void Run() {
    // Sent before the touches are handled, so an object selected in this frame gets its first
    // update in the next.
    if (IsEnabled()) Send(state.selected, &ISelectHandler::OnUpdateSelected, state.selection);
    const std::vector<Touch> touches(Input::Touches().begin(), Input::Touches().end());
    for (const Touch& touch : touches) {
        // Made on the finger's first touch. The reference stays valid while the map gains other
        // entries, and the erase comes after End is done with it.
        Press& press = state.presses[touch.finger];
        if (touch.phase == TouchPhase::Began) {
            Begin(press, touch);
        } else {
            Move(press, touch);
        }
        if (touch.phase == TouchPhase::Ended) {
            End(press);
            state.presses.erase(touch.finger);
        }
    }
}

} // namespace PointerDispatcher
} // namespace Engine
