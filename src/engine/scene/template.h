/// Templates: objects described in a content file, to be placed in scenes or made at run time.
/// docs/content.md has the format.
#pragma once

#include "engine/assets/assets.h"
#include "engine/scene/scene_object.h"

#include <array>

namespace Engine {

class Template : public Asset {
public:
    static constexpr std::array kExtensions = {".template.json", ".glb"};
    using Loader = std::shared_ptr<Template> (*)(const AssetFile&);

    static std::shared_ptr<Template> Load(const AssetFile& file);
    /// Lets another kind of file, such as a model, serve as a template.
    static void AddFormat(std::string extension, Loader loader);

    /// Gives `root` the template's pose, components and children. No hook runs meanwhile.
    virtual void Build(Ref<SceneObject> root) const = 0;
};

/// A new object with the template's name and local pose, under `parent` or at the root of the
/// active scene. Its components are created inside this call. Throws for a null template.
Ref<SceneObject> Instantiate(const std::shared_ptr<Template>& source,
                             Ref<SceneObject> parent = nullptr);

/// A copy of an object and all below it, with the described fields of its components. References
/// within the original point into the copy.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent = nullptr);

/// Builds a scene file's root objects, still under construction, into the active scene. An error
/// of its content that names no file that cannot be read names `file`, the scene's own, as a
/// template's names the template's.
std::vector<Ref<SceneObject>> BuildScene(const Data& scene,
                                         const std::optional<UnreadableFile>& file = {});

} // namespace Engine
