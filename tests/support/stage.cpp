/*
 * Finds scene objects by name and events in the trace. ScreenPointOf and StateOf use what Named
 * finds without a check, so the object must exist.
 */
#include "support/stage.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"

namespace Testing {

using namespace Engine;

Ref<SceneObject> Named(std::string_view name) {
    for (const auto& root : SceneObject::Roots()) {
        if (root->name == name) return root;
        if (const auto found = root->FindDescendant(name)) return found;
    }
    return nullptr;
}

Vec2 ScreenPointOf(std::string_view name) {
    return Camera::Main()->WorldToScreen(Named(name)->Position());
}

std::string StateOf(std::string_view name) {
    return Named(name)->GetComponent<Animator>()->CurrentState().name;
}

int Count(TraceKind kind, std::string_view text) {
    const auto has = [&](const std::string& line) { return line.find(text) != line.npos; };
    return static_cast<int>(std::ranges::count_if(Traced(kind), has));
}

void Await(TraceKind kind, std::string_view text) {
    // Matching events from before the call do not count: only a further one ends the wait.
    const int before = Count(kind, text);
    for (int frame = 0; Count(kind, text) == before; ++frame) {
        // A failure returns from Await only; the calling test goes on unless it checks.
        ASSERT_LT(frame * kFrame, 60) << text;
        RunFrames(1);
    }
}

} // namespace Testing
