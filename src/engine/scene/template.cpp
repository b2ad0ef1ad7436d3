/*
 * Builds scene objects from content data and copies live ones. Both work in two passes: the
 * objects and their components are made first and the component fields are filled in afterwards,
 * because a reference can point to something made later. `Instantiate` and `BuildScene` fill roots
 * that are still under construction, and a throw during the build destroys those roots before the
 * error goes on. `Instantiate` ends with `Lifecycle::Finish`, while `BuildScene` hands its roots
 * back without it.
 */
#include "engine/scene/template.h"

#include "engine/reflect/read.h"
#include "engine/scene/layers.h"
#include "engine/scene/lifecycle.h"

#include <fmt/format.h>

#include <map>

namespace Engine {
namespace {

using Objects = std::vector<Ref<SceneObject>>;

// Made on first use, so `AddFormat` also works while the statics of other source files are still
// being set up.
std::map<std::string, Template::Loader>& Formats() {
    static std::map<std::string, Template::Loader> formats;
    return formats;
}

// The first part of the path may match at any depth, but the rest must lead down from there: for
// "Boat/Oar", a Boat without an Oar is passed over and the search goes on to the next Boat.
// Without a slash, `substr(0, npos)` is the whole path.
Ref<SceneObject> FindAtOrBelow(const Ref<SceneObject>& start, std::string_view path) {
    const std::size_t slash = path.find('/');
    for (const auto& object : start->Subtree()) {
        if (object->name != path.substr(0, slash)) continue;
        if (slash == path.npos) return object;
        if (const auto found = object->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

/// Builds the objects of one file. Fields are read last, so a reference may point anywhere in it.
class Builder {
public:
    void AddRoot(const Ref<SceneObject>& root, const Data& node) {
        roots.push_back(root);
        Apply(root, node);
    }

    // Call it after the last `AddRoot`. A path is resolved from the object that owns the
    // component, so the same text can mean different objects for two components. "type" and
    // "enabled" were already used by `AddComponent`.
    void ReadComponents() {
        for (const auto& [component, node] : pending) {
            const Ref<SceneObject> from = component->Owner();
            const ReferenceScope scope([&](const Data& path) { return Resolve(from, path); });
            ReadFields(Value::ViewObject(*component), *node, {"type", "enabled"});
        }
    }

private:
    // "from" comes first, so that the other keys override what the template gave. "parts" comes
    // last, so that it can also change objects that "children" has just added.
    void Apply(const Ref<SceneObject>& object, const Data& node) {
        node.AllowOnly({"name", "from", "position", "rotation", "scale", "active", "layer", "tag",
                        "components", "children", "parts"});
        if (const Data* from = node.Find("from")) BuildFrom(object, *from);
        if (const Data* name = node.Find("name")) object->name = name->String();
        if (const Data* at = node.Find("position")) object->SetLocalPosition(Read<Vec3>(*at));
        if (const Data* turn = node.Find("rotation")) object->SetLocalRotation(Read<Quat>(*turn));
        if (const Data* scale = node.Find("scale")) object->SetLocalScale(Read<Vec3>(*scale));
        if (const Data* active = node.Find("active")) object->SetActive(active->Bool());
        if (const Data* tag = node.Find("tag")) object->tag = tag->String();
        // Reaches what "from" brought, but not the children described here, which are made further
        // down; they start with this layer and may then set their own.
        if (const Data* layer = node.Find("layer")) {
            for (const auto& each : object->Subtree()) each->layer = Layers::Read(*layer);
        }
        if (const Data* components = node.Find("components")) {
            // Taken before the first entry is handled, so that an entry cannot match a component
            // that an earlier entry of the same list added.
            auto inherited = object->Components();
            for (const Data& entry : components->Items()) AddComponent(object, entry, inherited);
        }
        if (const Data* children = node.Find("children")) {
            for (const Data& child : children->Items()) {
                const auto made = SceneObject::Create("", object);
                made->layer = object->layer;
                Apply(made, child);
            }
        }
        if (const Data* parts = node.Find("parts")) {
            for (const Data& part : parts->Members()) Apply(FindPart(object, part), part);
        }
    }

    // The template's name only fills an empty one, and a "name" key still replaces it. Whatever
    // the template left on the default layer moves to the layer the object had before: under an
    // object on layer 5, a default part goes to 5 and a part on layer 7 stays.
    static void BuildFrom(const Ref<SceneObject>& object, const Data& from) {
        const auto source = Read<std::shared_ptr<Template>>(from);
        if (!source) from.Fail("expected a template or a model");
        const int layer = object->layer;
        if (object->name.empty()) object->name = source->name;
        source->Build(object);
        for (const auto& each : object->Subtree()) {
            if (each->layer == Layers::kDefault) each->layer = layer;
        }
    }

    // Starts at the children, so an object cannot match as its own part.
    static Ref<SceneObject> FindPart(const Ref<SceneObject>& object, const Data& part) {
        for (const auto& child : object->Children()) {
            if (const auto found = FindAtOrBelow(child, part.Key())) return found;
        }
        part.Fail(fmt::format("{} has no such part", object->name));
    }

    /// An entry changes the component of its class that came with "from", if there is one.
    void AddComponent(const Ref<SceneObject>& object, const Data& entry,
                      std::vector<Ref<Component>>& inherited) {
        const Type& type = ReadType(entry.IsString() ? entry : entry["type"]);
        // Only the exact class matches, not a base or derived one. Taking the component empties
        // its slot, so when one was inherited, the first entry of that class changes it and a
        // second entry adds another.
        const auto same = std::ranges::find_if(
            inherited, [&](const auto& each) { return each && &each->GetType() == &type; });
        Ref<Component> component;
        try {
            component = same != inherited.end() ? std::exchange(*same, nullptr)
                                                : object->AddComponent(type);
        } catch (const ArgumentError& error) {
            // Turns the refusal to add into a content error at this entry.
            entry.Fail(error.what());
        }
        if (entry.IsString()) return;
        if (const Data* enabled = entry.Find("enabled")) component->SetEnabled(enabled->Bool());
        pending.emplace_back(component, &entry);
    }

    // A plain path is looked for below `from`, then below its parent, and so on up to one of the
    // roots, and at last below all roots in order. From an oar in Pool/Boat, "Flag" finds the
    // boat's flag before the pool's. "./" follows children only, while "../" moves up one object
    // and starts over with the rest.
    Ref<SceneObject> Locate(Ref<SceneObject> from, std::string_view path) const {
        if (path == ".") return from;
        if (path == "..") return from->Parent();
        if (path.starts_with("./")) return from->FindChild(path.substr(2));
        if (path.starts_with("../")) {
            const std::string_view rest = path.substr(3);
            return from->Parent() ? Locate(from->Parent(), rest) : nullptr;
        }
        for (; std::ranges::count(roots, from) == 0; from = from->Parent()) {
            if (const auto found = FindAtOrBelow(from, path)) return found;
        }
        if (const auto found = FindAtOrBelow(from, path)) return found;
        for (const auto& root : roots) {
            if (const auto found = FindAtOrBelow(root, path)) return found;
        }
        return nullptr;
    }

    /// "Path" stands for an object and its components, "Path:1" for its second component alone.
    std::vector<Object*> Resolve(const Ref<SceneObject>& from, const Data& reference) const {
        std::string_view path = reference.String();
        // "Boat:1" has its colon second to last, so the index is '1' - '0' = 1 and the path is
        // "Boat". The index is one digit, and something must stand before the colon, as in ".:0"
        // for the first component of the same object.
        const bool isIndexed = path.size() > 2 && path[path.size() - 2] == ':';
        const int index = isIndexed ? path.back() - '0' : 0;
        const auto object = Locate(from, path.substr(0, path.size() - (isIndexed ? 2 : 0)));
        if (!object) reference.Fail(fmt::format("there is no object \"{}\"", path));
        std::vector<Object*> candidates;
        if (!isIndexed) candidates.push_back(object.Get());
        // An index past the last component leaves the list empty.
        for (int i = 0; const auto& component : object->Components()) {
            if (!isIndexed || i++ == index) candidates.push_back(component.Get());
        }
        return candidates;
    }

    Objects roots;
    // Points into the content, which must therefore outlive `ReadComponents`.
    std::vector<std::pair<Ref<Component>, const Data*>> pending;
};

/// Runs `build`, which makes objects of a file's content. A content error that names no file
/// that cannot be read is one of the content itself, or of what it asks of the files that it
/// names and they lack, such as a property that a shader does not have: then the player is told
/// of `file`, which asks for it.
template <class Build>
void BuildFromFile(const std::optional<UnreadableFile>& file, Build build) {
    try {
        build();
    } catch (ContentError& error) {
        // With nested templates the innermost one that has a file sets it, and the outer ones
        // leave it alone.
        if (!error.unreadable) error.unreadable = file;
        throw;
    }
}

class TemplateFile : public Template {
public:
    TemplateFile(Data data, std::optional<UnreadableFile> file)
        : data(std::move(data)), file(std::move(file)) {}

    void Build(Ref<SceneObject> root) const override {
        BuildFromFile(file, [&] {
            // If A holds B and B holds this same A, the second build of A stops here. The check
            // stands outside the inner `try`, so the nested call does not clear a flag that the
            // outer one set; the outer `catch` clears it, and A can be built again.
            if (isBuilding) data.Fail("the template contains itself");
            isBuilding = true;
            try {
                Builder builder;
                builder.AddRoot(root, data);
                builder.ReadComponents();
            } catch (...) {
                isBuilding = false;
                throw;
            }
            isBuilding = false;
        });
    }

private:
    Data data;
    /// As the player is told of it.
    std::optional<UnreadableFile> file;
    mutable bool isBuilding = false;
};

/// Copies a subtree, then turns the references within it to the copy.
class Cloner {
public:
    // Fills `copies` on the way down: the id of an original object or component leads to its copy.
    // Names are not set here, because `Create` was already given them.
    void CopyObjects(const Ref<SceneObject>& from, const Ref<SceneObject>& to) {
        copies[from.Id()] = to.Get();
        to->tag = from->tag;
        to->layer = from->layer;
        to->SetActive(from->IsActiveSelf());
        to->SetLocalPosition(from->LocalPosition());
        to->SetLocalRotation(from->LocalRotation());
        to->SetLocalScale(from->LocalScale());
        for (const auto& component : from->Components()) {
            const auto copy = to->AddComponent(component->GetType());
            copy->SetEnabled(component->IsEnabled());
            copies[component.Id()] = copy.Get();
            components.emplace_back(component, copy);
        }
        for (const auto& child : from->Children()) {
            // The copy itself may have been put below the original.
            if (child != root) CopyObjects(child, SceneObject::Create(child->name, to));
        }
    }

    // Needs the finished `copies`, since a field may point to a component further down the
    // subtree.
    void CopyFields() const {
        for (const auto& [from, to] : components) {
            for (const FieldInfo* field : from->GetType().AllFields()) {
                const Type& type = field->type();
                if (field->isStatic || !field->CanWrite() || !type.assign || !type.construct)
                    continue;
                // A separate value, because `Redirect` changes what it is given and must not turn
                // the original's own references.
                const Value value = type.Create();
                value.Assign(field->Get(Value::ViewObject(*from)));
                Redirect(value);
                field->Set(Value::ViewObject(*to), value);
            }
        }
    }

    // Set it before `CopyObjects`, which compares children with it.
    Ref<SceneObject> root;

private:
    // Goes down through lists, maps and stored fields until it meets references. One to something
    // within the copied subtree is turned to the copy; a null one, or one to an object outside,
    // stays as it is.
    void Redirect(const Value& value) const {
        const Type& type = *value.GetType();
        void* address = value.Address();
        if (type.kind == Type::Kind::Ref) {
            const Object* target = type.object(address);
            const auto copy = target ? copies.find(target->Life().Id()) : copies.end();
            if (copy != copies.end()) type.pointAt(address, copy->second);
        } else if (type.kind == Type::Kind::List) {
            for (std::size_t i = 0; i < type.count(address); ++i) {
                Redirect(Value::View(type.element(), type.at(address, i)));
            }
        } else if (type.kind == Type::Kind::Map) {
            for (const std::string& key : type.keys(address)) {
                Redirect(Value::View(type.element(), type.atKey(address, key)));
            }
        } else {
            for (const FieldInfo* field : type.AllFields()) {
                if (!field->isProperty && !field->isStatic) Redirect(field->Get(value));
            }
        }
    }

    std::map<std::uint64_t, Object*> copies;
    std::vector<std::pair<Ref<Component>, Ref<Component>>> components;
};

/// Runs `build`; when it throws, nothing half built stays in the scene.
template <class Build>
void BuildOrDiscard(const Objects& roots, Build build) {
    try {
        build();
    } catch (...) {
        // `roots` is a reference that the caller may still be filling: `BuildScene` passes an
        // empty list and adds each root before building it, so if the third fails, all three are
        // destroyed.
        Lifecycle::DestroyNow({roots.begin(), roots.end()});
        throw;
    }
}

} // namespace

// Added formats are tried in the sorted order of their extensions, and the first that ends the
// path wins. Other files are read as template data.
std::shared_ptr<Template> Template::Load(const AssetFile& file) {
    for (const auto& [extension, loader] : Formats()) {
        if (file.path.ends_with(extension)) return loader(file);
    }
    return std::make_shared<TemplateFile>(file.ReadData(), file.Unreadable("damaged"));
}

// Adding an extension again replaces its loader.
void Template::AddFormat(std::string extension, Loader loader) {
    Formats()[std::move(extension)] = loader;
}

Ref<SceneObject> Instantiate(const std::shared_ptr<Template>& source, Ref<SceneObject> parent) {
    if (!source) throw NullReferenceError("there is no template to instantiate");
    const auto root = Lifecycle::Create(source->name, parent, true);
    BuildOrDiscard({root}, [&] { source->Build(root); });
    // Reached only when the build went through, so a half-built object is not finished.
    Lifecycle::Finish({root});
    return root;
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent) {
    Cloner cloner;
    cloner.root = Lifecycle::Create(original->name, parent, true);
    BuildOrDiscard({cloner.root}, [&] {
        cloner.CopyObjects(original, cloner.root);
        cloner.CopyFields();
    });
    Lifecycle::Finish({cloner.root});
    return cloner.root;
}

// One `Builder` serves all roots, and fields are read after the last is made, so objects under
// different roots can refer to each other.
std::vector<Ref<SceneObject>> BuildScene(const Data& scene,
                                         const std::optional<UnreadableFile>& file) {
    Objects roots;
    BuildFromFile(file, [&] {
        scene.AllowOnly({"objects"});
        BuildOrDiscard(roots, [&] {
            Builder builder;
            for (const Data& node : scene["objects"].Items()) {
                builder.AddRoot(roots.emplace_back(Lifecycle::Create("", nullptr, true)), node);
            }
            builder.ReadComponents();
        });
    });
    return roots;
}

} // namespace Engine
