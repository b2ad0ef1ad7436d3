/// The components that show meshes.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Engine {

/// Something drawn with materials. The shared materials are the assets themselves, so changing one
/// changes every user; asking for the own ones first replaces them with private copies.
class Renderer : public Drawable {
public:
    static void Describe(TypeBuilder<Renderer>& type);

    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> shared);
    /// The first one; null when there is none.
    std::shared_ptr<Material> SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);

    /// Never empty, and holds no null.
    const std::vector<std::shared_ptr<Material>>& OwnMaterials();
    std::shared_ptr<Material> OwnMaterial() { return OwnMaterials().front(); }

    int sortingOrder = 0;

protected:
    /// What stands in for a material that was not given.
    virtual std::shared_ptr<Material> DefaultMaterial() const;
    /// Sub-meshes beyond the last material use that one.
    std::shared_ptr<Material> MaterialFor(size_t subMesh) const;

private:
    std::vector<std::shared_ptr<Material>> materials;
    std::vector<std::shared_ptr<Material>> copies;
};

class MeshRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<MeshRenderer>& type);

    /// The mesh after replacing it, once, with a private copy that is safe to edit.
    const std::shared_ptr<Mesh>& OwnMesh();
    virtual Bounds WorldBounds() const;
    void Submit(DrawList& list, const Camera& camera) override;

    std::shared_ptr<Mesh> mesh;

protected:
    void SubmitSubMeshes(DrawList& list, Draw draw) const;

private:
    std::shared_ptr<Mesh> meshCopy;
};

/// A mesh that bones and blend shapes deform. It needs neither: a head may have only shapes.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    static void Describe(TypeBuilder<SkinnedMeshRenderer>& type);

    /// Weights run from 0 to 100. A shape that the mesh lacks reads as 0 and ignores writes.
    float BlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

    /// The vertices in the world as they are drawn now. Worked out on the CPU: not for every frame.
    std::vector<Vec3> PosedPositions() const;
    Bounds WorldBounds() const override;
    void Submit(DrawList& list, const Camera& camera) override;

    /// One for each of the mesh's bind poses. Where one is missing, the object itself stands in.
    std::vector<Ref<SceneObject>> bones;

private:
    std::vector<Mat4> Skin() const;

    std::vector<float> blendShapeWeights;
};

/// Sends the message "OnBecameVisible" to its object when a camera starts to see the object's
/// mesh, or its position when it has none. Works whether or not frames are drawn.
class VisibilityNotifier : public Component {
protected:
    void OnLateFrame() override;

private:
    bool wasVisible = false;
};

} // namespace Engine
