/// Motion over time, from a model file ("hub/clips.glb#wave") or from keys written in JSON. A clip
/// names what it moves; a `PoseBinding` finds those things under an object.
#pragma once

#include "engine/assets/assets.h"
#include "engine/reflect/type.h"
#include "engine/tween/ease.h"

#include <array>
#include <memory>

namespace Engine {

/// Something of a scene object that a track can move.
struct TrackProperty {
    enum class Kind { Position, Rotation, Scale, Active, Shape, MaterialValue, Field };

    auto operator<=>(const TrackProperty&) const = default;

    /// Whether it jumps from value to value: flags, pictures, names.
    bool IsDiscrete() const;

    Kind kind = Kind::Position;
    std::string name; ///< Of the blend shape or the material's property.
    const Type* component = nullptr;
    const FieldInfo* field = nullptr;
    int axis = -1; ///< The one element of a vector or colour that is moved, or all of them.
};

struct ClipTrack {
    /// A rotation is answered as the x, y, z and w of its quaternion.
    Vec4 Sample(float seconds) const;

    std::string node; ///< A name or path below the animator; empty for its own object.
    TrackProperty property;
    /// A model file may move things that this scene lacks; keys written by hand may not.
    bool isOptional = false;
    bool isStepped = false;
    bool isEuler = false;

    /// Seconds, rising. Tracks that are keyed at the same moments may share them.
    std::shared_ptr<const std::vector<float>> times;
    /// How many of the four elements of a value are kept; the others are 0.
    int width = 4;
    /// `width` numbers for each key, one key after another.
    std::vector<float> values;
    /// Empty, or for each key the ease that leads up to it.
    std::vector<Ease> eases;
    /// Empty, or for each key its in and then its out tangent, `width` numbers each.
    std::vector<float> tangents;
    /// For a discrete field: what `values` holds indices of.
    std::vector<Value> choices;
};

class AnimationClip : public Asset {
public:
    static constexpr std::array kExtensions = {".clip.json"};

    /// A model file with one animation needs no "#name".
    static std::shared_ptr<AnimationClip> Load(const AssetFile& file);
    static std::shared_ptr<AnimationClip> FromData(const Data& keys);

    float length = 0; ///< Seconds.
    std::vector<ClipTrack> tracks;
};

/// A number, vector or colour as a track's value, and back. A number fills all four elements.
Vec4 ToTrackValue(const Value& value);
inline Vec4 ToTrackValue(Quat rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
Value FromTrackValue(const Type& type, Vec4 value);
/// Blends two rotations, given as track values, the short way round.
Vec4 MixRotations(Vec4 from, Vec4 to, float weight);

} // namespace Engine
