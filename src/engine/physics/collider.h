/// The shapes that rays hit and rigid bodies bump into. A collider takes part while it is enabled,
/// its object is active and no axis of its scale is 0.
#pragma once

#include "engine/scene/component.h"

namespace Engine {

class Collider;
class Mesh;

struct RayHit {
    Ref<Collider> collider;
    Ref<SceneObject> object;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
    Vec2 uv{0}; ///< Only a mesh collider gives one.
};

class Collider : public Component {
public:
    /// A point's distance from the surface, negative inside, and the way out.
    struct Gap {
        float distance;
        Vec3 normal;
    };

    static void Describe(TypeBuilder<Collider>& type);
    /// Those that are enabled on active objects, oldest first.
    static const std::vector<Ref<Collider>>& Enabled();

    /// Casts at this collider alone. A ray that starts inside a solid does not hit it.
    std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = INFINITY);
    /// False while a scale of 0 has flattened it.
    bool HasVolume() const;

    // In the world.
    Bounds WorldBounds() const;
    Vec3 WorldCenter() const { return Owner()->ToWorld(LocalBounds().center); }
    virtual Gap GapTo(Vec3 point) const = 0;
    /// How far the shape extends from its centre along a unit direction.
    virtual float Reach(Vec3 direction) const;

    /// Reports what enters it instead of stopping it. Rays hit it all the same.
    bool isTrigger = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual Bounds LocalBounds() const = 0;
    /// Fills distance, normal and uv, for a ray in the object's space whose direction keeps the
    /// world's unit of length.
    virtual std::optional<RayHit> CastLocal(const Ray& ray) const = 0;
};

class BoxCollider : public Collider {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);
    Gap GapTo(Vec3 point) const override;

    Vec3 center{0};
    Vec3 size{1};

private:
    Bounds LocalBounds() const override { return {center, size}; }
    std::optional<RayHit> CastLocal(const Ray& ray) const override;
};

/// Rays see it stretched with its object; bodies see the radius along the largest scale.
class SphereCollider : public Collider {
public:
    static void Describe(TypeBuilder<SphereCollider>& type);
    Gap GapTo(Vec3 point) const override;
    float Reach(Vec3 direction) const override;

    Vec3 center{0};
    float radius = 0.5f;

protected:
    /// From the centre to the centre of either round end.
    virtual Vec3 HalfAxis() const { return Vec3(0); }

private:
    Bounds LocalBounds() const override;
    std::optional<RayHit> CastLocal(const Ray& ray) const override;
    float WorldRadius() const;
    Vec3 WorldHalfAxis() const;
};

/// A sphere drawn out along one of its object's axes.
class CapsuleCollider : public SphereCollider {
public:
    static void Describe(TypeBuilder<CapsuleCollider>& type);

    float height = 2; ///< From tip to tip.
    Vec3 axis = kUp;

private:
    Vec3 HalfAxis() const override;
};

/// The triangles of a mesh at rest, from either side.
class MeshCollider : public Collider {
public:
    static void Describe(TypeBuilder<MeshCollider>& type);
    Gap GapTo(Vec3 point) const override;

    /// When empty, the mesh that the object's renderer shows.
    std::shared_ptr<Mesh> mesh;

private:
    Bounds LocalBounds() const override;
    std::optional<RayHit> CastLocal(const Ray& ray) const override;
    const Mesh* Shape() const;
};

} // namespace Engine
