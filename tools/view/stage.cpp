/*
 * Builds the inputs into the world, lets them run and photographs them with a camera that fits
 * itself to their bounds. Objects are made asleep and, unless the stage is live, lose their game
 * components before Lifecycle::Finish gets them. IncludePose gathers box corners in `seen`, from
 * which Photograph works out its distance; it gathers them itself only when there are none yet. A
 * stage has the world to itself, since its destructor destroys all root objects.
 */
#include "stage.h"

#include "engine/reflect/data.h"
#include "engine/render/particles/particles.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace View {
namespace {

using namespace Engine;

constexpr float kFrame = 1.0f / 60;
constexpr float kDefaultFieldOfView = 30;
constexpr float kMargin = 1.08f;
/// What is framed when there is no mesh, as for a particle effect.
const Bounds kEmptyStage{{0, 0.5f, 0}, Vec3(2.5f)};

// A scene may bring several roots; an effect or template is built under a single new one.
std::vector<Ref<SceneObject>> BuildAsleep(const std::string& input) {
    if (input.ends_with(".scene.json")) return BuildScene(AssetFile{input}.ReadData());
    const auto root = Lifecycle::Create(input, nullptr, true);
    if (input.ends_with(".particles.json")) {
        root->AddComponent<Particles>()->effect = Assets::Load<ParticleEffect>(input);
    } else {
        Assets::Load<Template>(input)->Build(root);
    }
    return {root};
}

void RemoveGameComponents(const SceneObject& root) {
    // Inactive objects are included, since the caller may activate them later.
    for (const auto& component : root.GetComponentsInChildren<Component>(Inactive::Include)) {
        if (!component->GetType().fullName.starts_with("Engine.")) DestroyNow(component);
    }
}

} // namespace

Stage::Stage(const std::vector<std::string>& inputs, const Framing& framing, bool live)
    : framing(framing) {
    for (const std::string& input : inputs)
        std::ranges::copy(BuildAsleep(input), std::back_inserter(roots));
    for (const auto& root : roots) {
        if (!live) RemoveGameComponents(*root);
    }
    Lifecycle::Finish(roots);
    World::Step(0);

    // Without a camera in the inputs, the stage makes its own. With one, it takes that over only
    // when an eye or target is given; otherwise `camera` stays null and the picture is what the
    // inputs' cameras show.
    if (Camera::All().empty()) {
        camera = SceneObject::Create("Viewer")->AddComponent<Camera>();
        camera->fieldOfView = kDefaultFieldOfView;
        camera->background = framing.background;
    } else if (framing.eye || framing.target) {
        camera = Camera::Main() ? Camera::Main() : Camera::All().front();
    }
    if (camera && framing.fieldOfView) camera->fieldOfView = *framing.fieldOfView;
}

Stage::~Stage() {
    for (const auto& root : SceneObject::Roots()) DestroyNow(root);
    Lifecycle::CollectGarbage();
}

Ref<SceneObject> Stage::Find(const std::string& name) const {
    for (const auto& root : roots) {
        for (const auto& object : root->Subtree()) {
            // "Arm" matches "Body/Arm" but not "Body/LeftArm". The first match in tree order wins.
            if (("/" + object->Path()).ends_with("/" + name)) return object;
        }
    }
    throw ArgumentError(fmt::format("there is no object \"{}\"", name));
}

std::vector<std::string> Stage::ShapeNames() const {
    std::vector<std::string> names;
    for (const auto& renderer : SceneObject::FindAllOfType<SkinnedMeshRenderer>()) {
        if (!renderer->mesh) continue;
        for (const auto& shape : renderer->mesh->Data().blendShapes) {
            if (std::ranges::count(names, shape.name) == 0) names.push_back(shape.name);
        }
    }
    return names;
}

void Stage::SetShape(const std::string& name, float weight) const {
    if (std::ranges::count(ShapeNames(), name) == 0) {
        throw ArgumentError(fmt::format("there is no blend shape \"{}\"", name));
    }
    for (const auto& renderer : SceneObject::FindAllOfType<SkinnedMeshRenderer>()) {
        if (renderer->mesh)
            renderer->SetBlendShapeWeight(renderer->mesh->BlendShapeIndex(name), weight);
    }
}

size_t Stage::TriangleCount() const {
    size_t count = 0;
    for (const auto& renderer : SceneObject::FindAllOfType<MeshRenderer>()) {
        if (renderer->IsEnabled() && renderer->mesh)
            count += renderer->mesh->Data().TriangleCount();
    }
    return count;
}

void Stage::Run(float seconds) const {
    // Rounds to whole frames: 0.5 s is 30 steps, and a negative span is none.
    for (long i = 0; i < std::lround(seconds / kFrame); ++i) World::Step(kFrame);
}

void Stage::IncludePose() {
    for (const auto& renderer : SceneObject::FindAllOfType<MeshRenderer>()) {
        const Bounds bounds = renderer->WorldBounds();
        // A box of no size would stretch the view towards a point where nothing shows.
        if (renderer->IsEnabled() && bounds.size != Vec3(0))
            seen.insert(seen.end(), {bounds.Min(), bounds.Max()});
    }
}

Image Stage::Photograph(float yaw) {
    if (!camera) return CaptureScreen();
    if (seen.empty()) IncludePose();
    const Bounds bounds = seen.empty() ? kEmptyStage : BoundsOf(seen);
    const Vec3 target = framing.target.value_or(bounds.center);
    const Quat turn = FromEuler({framing.pitch, 180 + yaw, 0});

    float distance = 0;
    for (const Vec3& corner : CornersOf(bounds)) {
        // The corner as the camera sees it: x and y across the picture, z in depth, negative
        // towards the camera.
        const Vec3 offset = glm::conjugate(turn) * (corner - bounds.center);
        // The extent at distance 1 tells how far away the corner just fits, with 8 percent to
        // spare. A corner that needs 4 and has z = -1 asks for 4.5, as only half its depth is
        // counted.
        const Vec2 needed = glm::abs(Vec2(offset)) * kMargin / camera->HalfExtentAt(1);
        // Round things do not reach the near corners of their boxes.
        distance = std::max(distance, std::max(needed.x, needed.y) - offset.z / 2);
    }
    // A zoom of 2 halves the distance. A given eye replaces all of this, so pitch, yaw and zoom
    // then have no effect.
    const Vec3 eye = framing.eye.value_or(target - turn * kForward * distance / framing.zoom);
    // Grows with the distance, 0.2 at 4 units, so that tiny subjects are not cut off and large
    // ones keep their depth precision.
    camera->nearClip = glm::distance(eye, target) / 20;
    // The position comes first, because the direction to the target depends on it.
    camera->Owner()->SetPosition(eye);
    camera->Owner()->LookAt(target);
    return CaptureScreen();
}

} // namespace View
