/// Ties the tracks of clips to the objects below a root, and blends them into one pose.
#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/scene/scene_object.h"

#include <map>

namespace Engine {

/// Each frame: `BeginPose`, one `Blend` for each clip that has a share, then `Write`. What no clip
/// moves any longer goes back to the value it had when it was bound, and is then left to game code.
class PoseBinding {
public:
    explicit PoseBinding(Ref<SceneObject> root);

    /// Answers the number to blend it by. A null clip moves nothing.
    std::size_t Add(std::shared_ptr<const AnimationClip> clip);

    void BeginPose();
    /// The clips that follow are laid over the pose so far, instead of over the rest pose.
    void BeginLayer();
    /// With `keepPose`, what this clip does not move stays as it was last written.
    void Blend(std::size_t clip, float seconds, float weight = 1, bool keepPose = false);
    void Write();

private:
    /// One property of one object.
    struct Slot {
        TrackProperty property;
        Ref<SceneObject> object;
        Ref<Object> part; ///< The component that has the property.
        int shape = 0;
        std::vector<Value> choices;
        bool isDiscrete = false;
        bool isMoved = false;
    };
    struct BoundTrack {
        const ClipTrack* track;
        std::size_t slot;
        float firstChoice;
    };
    struct BoundClip {
        std::shared_ptr<const AnimationClip> clip;
        std::vector<BoundTrack> tracks;
    };

    std::vector<Slot> FindTargets(const ClipTrack& track) const;
    std::size_t SlotFor(Slot slot);
    static Vec4 Get(const Slot& slot);
    static void Set(const Slot& slot, Vec4 value);

    Ref<SceneObject> root;
    std::map<std::string, Ref<SceneObject>> objectsByName;
    std::map<std::pair<std::uint64_t, TrackProperty>, std::size_t> slotIndices;
    std::vector<Slot> slots;
    std::vector<BoundClip> clips;
    // A value for each slot.
    std::vector<Vec4> rest, written, pose, below, sampled;
};

/// Poses an object by one clip, without an animator.
class ClipSampler {
public:
    ClipSampler(std::shared_ptr<const AnimationClip> clip, Ref<SceneObject> root);

    void Apply(float seconds);

private:
    PoseBinding binding;
};

} // namespace Engine
