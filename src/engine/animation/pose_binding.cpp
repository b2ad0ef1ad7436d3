/*
 * Binding turns each clip track into slots, one for each object and property, which several clips
 * can share. The value vectors run parallel to the slots and hold the rest pose, the last written
 * pose and the poses being worked on. In a frame, Blend samples a clip into a full pose and mixes
 * it into the current one by weight; Write then passes to the scene only slots that were moved or
 * whose value differs from the last one written.
 */
#include "engine/animation/pose_binding.h"

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace Engine {
namespace {

using Kind = TrackProperty::Kind;

// Answers -1 also when there is no renderer or no mesh, so callers test a single number.
int ShapeIndex(const Ref<SkinnedMeshRenderer>& renderer, std::string_view name) {
    return renderer && renderer->mesh ? renderer->mesh->BlendShapeIndex(name) : -1;
}

Ref<Object> FindComponent(const SceneObject& object, const Type& type) {
    for (const auto& component : object.Components()) {
        if (component->GetType().IsA(type)) return component;
    }
    return nullptr;
}

} // namespace

PoseBinding::PoseBinding(Ref<SceneObject> rootObject) : root(rootObject) {
    for (const auto& object : root->Subtree()) {
        // The first object of a name in subtree order keeps it, as emplace does not overwrite. The
        // root is entered after its descendants, so one of them with the same name is preferred.
        if (object != root) objectsByName.emplace(object->name, object);
    }
    objectsByName.emplace(root->name, root);
    objectsByName[""] = root;
}

std::size_t PoseBinding::Add(std::shared_ptr<const AnimationClip> clip) {
    BoundClip& bound = clips.emplace_back(BoundClip{clip});
    // A null clip still takes a number, with no tracks, so the numbers of later clips stay in step
    // with the list.
    if (!clip) return clips.size() - 1;

    for (const ClipTrack& track : clip->tracks) {
        const std::vector<Slot> targets = FindTargets(track);
        if (targets.empty() && !track.isOptional) {
            Log::Missing(fmt::format("what clip {} moves of \"{}\" under {}", clip->name,
                                     track.node, root->Path()));
        }
        for (const Slot& target : targets) {
            // SlotFor may grow the slot list and move its elements, so the reference to the
            // choices is taken only afterwards.
            const std::size_t slot = SlotFor(target);
            auto& choices = slots[slot].choices;
            // Samples of a discrete track count from 0 within its own choices, while the slot
            // joins the choices of all its tracks. The size before appending is the shift: with
            // three choices present, sample 1 becomes 4. The track pointer stays valid because the
            // bound clip shares ownership of the clip.
            bound.tracks.push_back({&track, slot, static_cast<float>(choices.size())});
            choices.insert(choices.end(), track.choices.begin(), track.choices.end());
        }
    }
    return clips.size() - 1;
}

std::vector<PoseBinding::Slot> PoseBinding::FindTargets(const ClipTrack& track) const {
    const TrackProperty& property = track.property;
    const auto named = objectsByName.find(track.node);
    const auto object = named != objectsByName.end() ? named->second : root->FindChild(track.node);

    if (property.kind == Kind::Shape) {
        // A clip file may carry its shapes on a stand-in mesh: they then go to whoever has them.
        std::vector renderers{object ? object->GetComponent<SkinnedMeshRenderer>() : nullptr};
        if (ShapeIndex(renderers.front(), property.name) < 0) {
            renderers = root->GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include);
        }
        std::vector<Slot> targets;
        for (const auto& renderer : renderers) {
            const int shape = ShapeIndex(renderer, property.name);
            if (shape >= 0) targets.push_back({property, renderer->Owner(), renderer, shape});
        }
        return targets;
    }
    if (!object) return {};
    Ref<Object> part = object;
    if (property.kind == Kind::MaterialValue) part = object->GetComponent<Renderer>();
    if (property.kind == Kind::Field) part = FindComponent(*object, *property.component);
    if (!part) return {};
    return {{property, object, part}};
}

std::size_t PoseBinding::SlotFor(Slot slot) {
    // The size offered here is the index the new slot gets when it is pushed below. A known object
    // and property keep their old index, which is how clips come to share a slot.
    const auto [entry, isNew] =
        slotIndices.try_emplace({slot.object.Id(), slot.property}, slots.size());
    if (!isNew) return entry->second;

    slot.isDiscrete = slot.property.IsDiscrete();
    // Choice 0 is the field's value at binding time, so the zero rest value set below selects it.
    if (slot.isDiscrete && slot.property.kind == Kind::Field) {
        const FieldInfo& field = *slot.property.field;
        slot.choices.emplace_back(field.type().Create())
            .Assign(field.Get(Value::ViewObject(*slot.part)));
    }
    // Rest and written start equal, so a slot that no clip has moved yet is not written.
    rest.push_back(slot.choices.empty() ? Get(slot) : Vec4(0));
    written.push_back(rest.back());
    slots.push_back(std::move(slot));
    return entry->second;
}

Vec4 PoseBinding::Get(const Slot& slot) {
    switch (slot.property.kind) {
    case Kind::Position: return {slot.object->LocalPosition(), 0};
    case Kind::Rotation: return ToTrackValue(slot.object->LocalRotation());
    case Kind::Scale: return {slot.object->LocalScale(), 0};
    case Kind::Active: return Vec4(slot.object->IsActiveSelf() ? 1.0f : 0.0f);
    case Kind::Shape:
        return Vec4(static_cast<SkinnedMeshRenderer&>(*slot.part).BlendShapeWeight(slot.shape));
    case Kind::MaterialValue:
        return static_cast<Renderer&>(*slot.part).OwnMaterial()->GetVector(slot.property.name);
    case Kind::Field: return ToTrackValue(slot.property.field->Get(Value::ViewObject(*slot.part)));
    }
    return Vec4(0);
}

void PoseBinding::Set(const Slot& slot, Vec4 value) {
    // A slot with an axis owns one component only. The others are read back from the object, so
    // that slots for the other axes are not undone: axis 1 of (9, 5, 9) on an object at (1, 2, 3)
    // gives (1, 5, 3).
    if (const int axis = slot.property.axis; axis >= 0) {
        const float element = value[axis];
        value = Get(slot);
        value[axis] = element;
    }
    switch (slot.property.kind) {
    case Kind::Position: return slot.object->SetLocalPosition(value);
    case Kind::Rotation: return slot.object->SetLocalRotation({value.w, value.x, value.y, value.z});
    case Kind::Scale: return slot.object->SetLocalScale(value);
    case Kind::Active: return slot.object->SetActive(value.x != 0);
    case Kind::Shape:
        return static_cast<SkinnedMeshRenderer&>(*slot.part)
            .SetBlendShapeWeight(slot.shape, value.x);
    case Kind::MaterialValue:
        return static_cast<Renderer&>(*slot.part)
            .OwnMaterial()
            ->SetVector(slot.property.name, value);
    case Kind::Field: {
        const FieldInfo& field = *slot.property.field;
        // For a discrete field, x is an index into the joined choices, already shifted by Blend.
        return field.Set(Value::ViewObject(*slot.part),
                         slot.isDiscrete ? slot.choices.at(static_cast<std::size_t>(value.x))
                                         : FromTrackValue(field.type(), value));
    }
    }
}

// This also sizes the working poses to the slots bound so far, so after an Add it has to run
// before the next Blend or Write.
void PoseBinding::BeginPose() { pose = below = rest; }

void PoseBinding::BeginLayer() { below = pose; }

void PoseBinding::Blend(std::size_t clip, float seconds, float weight, bool keepPose) {
    // Starting from a full pose gives slots without a track a value too: they blend towards the
    // pose below the layer, or towards what was last written.
    sampled = keepPose ? written : below;
    for (const BoundTrack& bound : clips.at(clip).tracks) {
        sampled[bound.slot] = bound.track->Sample(seconds);
        sampled[bound.slot].x += bound.firstChoice;
        slots[bound.slot].isMoved = true;
    }
    // At full weight nothing of the earlier pose remains, so a swap is enough; the next Blend
    // refills sampled.
    if (weight >= 1) return pose.swap(sampled);

    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (pose[i] == sampled[i]) continue;
        // An index between two choices means nothing, so a discrete slot switches instead of
        // mixing: weight 0.4 keeps the old choice, 0.5 takes the new one.
        if (slots[i].isDiscrete) {
            if (weight >= 0.5f) pose[i] = sampled[i];
        } else if (slots[i].property.kind == Kind::Rotation) {
            pose[i] = MixRotations(pose[i], sampled[i], weight);
        } else {
            pose[i] = glm::mix(pose[i], sampled[i], weight);
        }
    }
}

void PoseBinding::Write() {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        Slot& slot = slots[i];
        // A moved value is written even when it is the same, to undo what late-frame code added.
        const bool isMoved = std::exchange(slot.isMoved, false);
        // Once clips stop moving a slot, its pose falls back to rest, is written one last time if
        // that differs, and then matches written.
        if ((isMoved || pose[i] != written[i]) && slot.part) Set(slot, written[i] = pose[i]);
    }
}

ClipSampler::ClipSampler(std::shared_ptr<const AnimationClip> clip, Ref<SceneObject> root)
    : binding(root) {
    binding.Add(std::move(clip));
}

void ClipSampler::Apply(float seconds) {
    binding.BeginPose();
    // Clip 0 is the constructor's single Add.
    binding.Blend(0, seconds);
    binding.Write();
}

} // namespace Engine
