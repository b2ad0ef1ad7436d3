/*
 * Keeps the list of enabled cameras and converts between world, viewport and clip space.
 * `OnEnable` and `OnDisable` maintain the list in enabling order, and `Main` and `All` read it.
 * The viewport conversions and rays measure against `HalfExtentAt`, which must agree with
 * `Projection`, or picking would miss what is drawn. The view looks along positive z and leaves
 * out the object's scale.
 */
#include "engine/render/camera.h"

#include "engine/platform/application.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Engine {
namespace {

/// Keeps the conversions finite for a point in the camera's own plane.
constexpr float kLeastExtent = 1e-9f;

std::vector<Ref<Camera>> enabledCameras;

} // namespace

void Describe(TypeBuilder<CameraClear>& type) {
    type.Enumerator("Color", CameraClear::Color)
        .Enumerator("Depth", CameraClear::Depth)
        .Enumerator("Nothing", CameraClear::Nothing);
}

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Field("orthographic", &Camera::orthographic)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("depth", &Camera::depth)
        .Field("layerMask", &Camera::layerMask)
        .Field("clear", &Camera::clear)
        .Field("background", &Camera::background);
}

void Camera::OnEnable() { enabledCameras.emplace_back(this); }

void Camera::OnDisable() { std::erase(enabledCameras, this); }

Ref<Camera> Camera::Main() {
    const auto isMain = [](const Ref<Camera>& camera) {
        return camera->Owner()->tag == "MainCamera";
    };
    const auto enabled = std::ranges::find_if(enabledCameras, isMain);
    if (enabled != enabledCameras.end()) return *enabled;
    // While a scene is being created, its camera may not have had its turn yet.
    for (const auto& camera : SceneObject::FindAllOfType<Camera>()) {
        if (camera->IsEnabled() && isMain(camera)) return camera;
    }
    return nullptr;
}

std::vector<Ref<Camera>> Camera::All() {
    // Sorts a copy, as the list itself must stay in enabling order: `Main` takes its first match,
    // and the stable sort settles equal depths by it.
    auto cameras = enabledCameras;
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
    return cameras;
}

Vec2 Camera::SizeInPixels() const {
    return targetTexture ? Vec2(targetTexture->Width(), targetTexture->Height()) : Screen::Size();
}

float Camera::Aspect() const { return SizeInPixels().x / SizeInPixels().y; }

// An orthographic view is as large at every distance. In perspective, 60 degrees at distance 10
// give a half height of 10 * tan(30°), about 5.77; a negative distance gives negative extents.
Vec2 Camera::HalfExtentAt(float distance) const {
    const float height =
        orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
    return {height * Aspect(), height};
}

Mat4 Camera::CameraToWorld() const {
    return ComposeMatrix(Owner()->Position(), Owner()->Rotation(), Vec3(1));
}

Mat4 Camera::Projection() const {
    const Vec2 half = HalfExtentAt(nearClip);
    return orthographic
               ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
               : glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearClip, farClip);
}

Vec3 Camera::WorldToViewport(const Vec3& point) const {
    // The conjugate undoes the rotation only while the quaternion has unit length.
    const Vec3 seen = glm::conjugate(Owner()->Rotation()) * (point - Owner()->Position());
    const Vec2 half = HalfExtentAt(seen.z);
    // With a half extent of (2, 1), a seen point (1, 0.5) becomes (0.25, 0.25) + 0.5, so (0.75,
    // 0.75).
    return {Vec2(seen) / (std::abs(half.y) < kLeastExtent ? Vec2(kLeastExtent) : half * 2.0f) +
                0.5f,
            seen.z};
}

Vec3 Camera::ViewportToWorld(const Vec3& point) const {
    return CameraToWorld() * Vec4((Vec2(point) * 2.0f - 1.0f) * HalfExtentAt(point.z), point.z, 1);
}

Ray Camera::ViewportToRay(Vec2 point) const {
    const Vec2 slope = orthographic ? Vec2(0) : (point * 2.0f - 1.0f) * HalfExtentAt(1);
    return {ViewportToWorld({point, nearClip}), Owner()->Rotation() * Normalized(Vec3(slope, 1))};
}

Mat4 Camera::WorldToClip() const { return Projection() * glm::inverse(CameraToWorld()); }

bool Camera::Sees(const Bounds& worldBounds) const {
    const Mat4 toClip = WorldToClip();
    glm::bvec3 allBelow(true), allAbove(true);
    for (const Vec3& corner : CornersOf(worldBounds)) {
        const Vec4 clip = toClip * Vec4(corner, 1);
        // Compared with w, not divided by it, so a corner in the camera's own plane causes no
        // division by zero. A box is rejected only when all its corners lie beyond the same plane,
        // so some boxes just outside the view still count as seen.
        allBelow = allBelow && glm::lessThan(Vec3(clip), Vec3(-clip.w));
        allAbove = allAbove && glm::greaterThan(Vec3(clip), Vec3(clip.w));
    }
    return !glm::any(allBelow) && !glm::any(allAbove);
}

} // namespace Engine
