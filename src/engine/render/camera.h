/// A camera: looks along its object's forward axis and fills the screen, or a render texture.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

#include <memory>
#include <vector>

namespace Engine {

class RenderTexture;

enum class CameraClear { Color, Depth, Nothing };
void Describe(TypeBuilder<CameraClear>& type);

/// Screen points are pixels from the lower left and viewport points run from 0 to 1. In both, z
/// is the distance in front of the camera in world units.
class Camera : public Component {
public:
    static void Describe(TypeBuilder<Camera>& type);

    /// The first enabled camera whose object is tagged "MainCamera"; null when there is none.
    static Ref<Camera> Main();
    /// The enabled cameras in drawing order.
    static std::vector<Ref<Camera>> All();

    Vec2 SizeInPixels() const;
    /// Width over height.
    float Aspect() const;
    /// Half the width and height of what is seen at a distance.
    Vec2 HalfExtentAt(float distance) const;
    /// The object's pose without its scale.
    Mat4 CameraToWorld() const;
    Mat4 Projection() const;
    /// From the world to clip space: the projection after the view.
    Mat4 WorldToClip() const;

    Vec3 WorldToViewport(const Vec3& point) const;
    Vec3 ViewportToWorld(const Vec3& point) const;
    Vec3 ScreenToViewport(const Vec3& point) const { return point / Vec3(SizeInPixels(), 1); }
    Vec3 ViewportToScreen(const Vec3& point) const { return point * Vec3(SizeInPixels(), 1); }
    Vec3 WorldToScreen(const Vec3& point) const { return ViewportToScreen(WorldToViewport(point)); }
    Vec3 ScreenToWorld(const Vec3& point) const { return ViewportToWorld(ScreenToViewport(point)); }
    /// Rays start on the near plane.
    Ray ViewportToRay(Vec2 point) const;
    Ray ScreenToRay(Vec2 point) const { return ViewportToRay(point / SizeInPixels()); }

    /// False only when the box is wholly outside the view.
    bool Sees(const Bounds& worldBounds) const;

    bool orthographic = false;
    float fieldOfView = 60;     ///< Vertical, in degrees.
    float orthographicSize = 5; ///< Half the view's height.
    float nearClip = 0.3f;
    float farClip = 1000;
    float depth = 0; ///< A camera draws over those of lower depth.
    LayerMask layerMask;
    CameraClear clear = CameraClear::Color;
    Color background{0.66f, 0.88f, 1, 1};
    std::shared_ptr<RenderTexture> targetTexture;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
