/*
 * Copies one component's members onto another through reflection, and clones, colours and destroys
 * scene objects. Cloning either hands the parent straight to the engine or rebuilds the world pose
 * first and attaches the parent last. DestorySceneObject swaps a component for its owner and
 * leaves the choice between immediate and deferred destruction to DoDestroy.
 */
#include "framework/extensions/component_extension.h"

#include "engine/platform/application.h"
#include "engine/scene/template.h"
#include "engine/ui/graphic.h"

namespace Zandrel {

using Engine::Ref;
using Engine::Value;

Ref<Engine::RectTransform> ComponentExtension::GetRectTransform(Component component) {
    return component->GetComponent<Engine::RectTransform>();
}

ComponentExtension::Component ComponentExtension::GetCopyOf(Component component, Component other) {
    // With either side null nothing is copied, and the caller gets its own component back, which
    // may itself be null.
    if (!component || !other) return component;
    if (&component->GetType() != &other->GetType()) return nullptr;
    const Value to = Value::ViewObject(*component);
    const Value from = Value::ViewObject(*other);
    auto members = component->GetType().AllFields();
    // Properties go first, so the plain fields copied after them overwrite whatever a setter
    // changed as a side effect. Within each group the order of AllFields is kept.
    std::ranges::stable_partition(members, &Engine::FieldInfo::isProperty);
    for (const Engine::FieldInfo* member : members) {
        if (member->isStatic || !member->CanWrite()) continue;
        try {
            member->Set(to, member->Get(from));
        } catch (const std::exception&) {
            if (!member->isProperty) throw; // A setter may refuse; the other members still count.
        }
    }
    // Set after the loop, so that whatever the switch sets off finds the members already copied.
    component->SetEnabled(other->IsEnabled());
    return component;
}

void GraphicExtension::SetColor(Ref<Engine::Graphic> graphic, float r, float g, float b, float a) {
    graphic->color = {r, g, b, a};
}

EngineObjectExtensions::SceneObject EngineObjectExtensions::DoInstantiate(SceneObject source,
                                                                          SceneObject parent,
                                                                          bool worldPositionStays) {
    const SceneObject clone = Engine::Instantiate(source, worldPositionStays ? nullptr : parent);
    clone->name = source->name;
    if (worldPositionStays) {
        // The clone has no parent yet, so its local scale is also its world scale. Attaching it
        // with Keep::World afterwards preserves that pose: a source of world scale 2, cloned under
        // a parent of scale 4, stays at 2 in the world.
        clone->SetPosition(source->Position());
        clone->SetRotation(source->Rotation());
        clone->SetLocalScale(source->WorldScale());
        if (parent) clone->SetParent(parent, Engine::Keep::World);
    }
    return clone;
}

void EngineObjectExtensions::DoDestroy(Ref<Engine::Object> target) {
    if (!Engine::Application::Facts().isPlaying) return Engine::DestroyNow(target);
    Engine::Destroy(target);
}

void EngineObjectExtensions::DestorySceneObject(Ref<Engine::Object> o) {
    if (const auto component = o.As<Engine::Component>()) o = component->Owner();
    DoDestroy(o);
}

} // namespace Zandrel
