/*
 * Turns the animations of model files and keys written in JSON into one form, the ClipTrack, and
 * samples it. AnimationClip::Load chooses by extension: JSON goes through FromData, ReadTrack and
 * AddKey, while a model file becomes a ClipLibrary whose channels AddChannel and ReadChannel
 * flatten into tracks. Both ways store `width` floats for each key, one run after another, and
 * ValueAt widens a run to a Vec4. ClipTrack::Sample leaves the blending to Interpolate and turns
 * angles into a quaternion only afterwards.
 */
#include "engine/animation/animation_clip.h"

#include "engine/animation/curve.h"
#include "engine/reflect/read.h"
#include "engine/reflect/registry.h"
#include "engine/render/gltf.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {
namespace {

using Kind = TrackProperty::Kind;

/// Model files give blend-shape weights from 0 to 1, renderers take them from 0 to 100.
constexpr float kShapeScale = 100;

/// 0 for a type that cannot be blended.
int ElementCount(const Type& type) {
    if (type.kind == Type::Kind::Float) return 1;
    // Types are compared by address, so this relies on TypeOf giving one object for each type.
    if (&type == &TypeOf<Vec2>()) return 2;
    if (&type == &TypeOf<Vec3>()) return 3;
    return &type == &TypeOf<Vec4>() || &type == &TypeOf<Color>() ? 4 : 0;
}

/// The `index`th run of `width` numbers, as a value whose other elements are 0.
Vec4 ValueAt(const std::vector<float>& numbers, std::size_t index, int width) {
    Vec4 value(0);
    // Writes through the first element, so `width` must not be above 4.
    std::copy_n(numbers.begin() + static_cast<std::ptrdiff_t>(index * width), width, &value[0]);
    return value;
}

// Model files.

/// The times of a track that holds still.
const std::shared_ptr<const std::vector<float>>& AtStart() {
    static const auto times = std::make_shared<const std::vector<float>>(1, 0.0f);
    return times;
}

/// The track for `count` floats, from `first` on, of each of a channel's values.
ClipTrack ReadChannel(const Gltf::Channel& channel, std::size_t first, int count, float scale) {
    // `index` counts runs of channel.width floats. With a width of 5 and `first` 2, run 3 starts
    // at element 3 * 5 + 2 = 17. A channel with fewer values than its keys call for throws in
    // at().
    const auto copy = [&](std::size_t index, std::vector<float>& numbers) {
        for (int i = 0; i < count; ++i)
            numbers.push_back(channel.values.at(index * channel.width + first + i) * scale);
    };
    ClipTrack track{.isOptional = true,
                    .isStepped = channel.interpolation == Gltf::Interpolation::Step,
                    .times = channel.times,
                    .width = count};
    const bool isCubic = channel.interpolation == Gltf::Interpolation::Cubic;
    const std::size_t keys = channel.times->size();
    track.values.reserve(keys * count);
    if (isCubic) track.tangents.reserve(2 * keys * count);
    for (std::size_t key = 0; key < keys; ++key) {
        // A cubic channel holds three runs for each key: in tangent, value, out tangent. Key 2 has
        // them at runs 6, 7 and 8.
        copy(isCubic ? 3 * key + 1 : key, track.values);
        if (isCubic) {
            copy(3 * key, track.tangents);
            copy(3 * key + 2, track.tangents);
        }
    }
    // Many bones of many clips stand still.
    bool isStill = !isCubic;
    // Compares every later key with the first, element by element: with a count of 3, element 7 is
    // held against element 1. Cubic tracks are left out, since their tangents can cause motion
    // between equal keys.
    for (std::size_t i = count; isStill && i < track.values.size(); ++i)
        isStill = track.values[i] == track.values[i % count];
    if (isStill) {
        track.times = AtStart();
        track.values.resize(count);
        track.values.shrink_to_fit();
    }
    return track;
}

// Adds one track for a position, rotation or scale, and for weights one for each blend shape that
// is not 0 throughout.
void AddChannel(AnimationClip& clip, const Gltf::Document& document, const Gltf::Channel& channel) {
    if (channel.node == Gltf::kNone || !channel.times || channel.times->empty()) return;
    // Taken from the channel and not from the tracks, so that a clip keeps its length when a still
    // track shrinks to one key or an unused shape is skipped.
    clip.length = std::max(clip.length, channel.times->back());
    const Gltf::Node& node = document.nodes.at(channel.node);
    const auto add = [&](ClipTrack track, TrackProperty property) {
        track.node = node.name;
        track.property = std::move(property);
        clip.tracks.push_back(std::move(track));
    };
    switch (channel.path) {
    case Gltf::Path::Position: return add(ReadChannel(channel, 0, 3, 1), {Kind::Position});
    case Gltf::Path::Rotation: return add(ReadChannel(channel, 0, 4, 1), {Kind::Rotation});
    case Gltf::Path::Scale: return add(ReadChannel(channel, 0, 3, 1), {Kind::Scale});
    case Gltf::Path::Weights: break;
    }
    const auto& shapes = document.meshes.at(node.mesh).data.blendShapes;
    // Each key has channel.width weights, one for each shape; the smaller count keeps `i` inside
    // both lists.
    for (std::size_t i = 0; i < std::min(shapes.size(), channel.width); ++i) {
        ClipTrack track = ReadChannel(channel, i, 1, kShapeScale);
        // The file keys all of a mesh's shapes at once; one that stays at 0 is left to game code.
        if (std::ranges::all_of(track.values, [](float weight) { return weight == 0; })) continue;
        add(std::move(track), {Kind::Shape, shapes[i].name});
    }
}

/// All the clips of one model file, so that it is read only once. Each clip that it hands out
/// shares its lifetime, so that it stays while any of them is in use.
struct ClipLibrary : Asset {
    static std::shared_ptr<ClipLibrary> Load(const AssetFile& file) {
        const Gltf::Document document = Gltf::Read(file.Read());
        auto library = std::make_shared<ClipLibrary>();
        for (const Gltf::Animation& animation : document.animations) {
            const auto& clip = library->clips.emplace_back(std::make_shared<AnimationClip>());
            clip->name = animation.name;
            for (const auto& channel : animation.channels) AddChannel(*clip, document, channel);
            clip->tracks.shrink_to_fit();
        }
        return library;
    }

    std::vector<std::shared_ptr<AnimationClip>> clips;
};

// Keys written by hand.

TrackProperty ReadProperty(std::string text, const Data& place) {
    TrackProperty property;
    const std::size_t lastDot = text.rfind('.');
    // A last part of one letter picks an element: "position.y" becomes "position" with axis 1, and
    // in "material.tint.g" the g is found at 5, and 5 % 4 is 1. Shapes are left out, so that
    // "shape.x" still names a shape.
    if (lastDot != std::string::npos && lastDot + 2 == text.size() && !text.starts_with("shape.")) {
        if (const auto axis = std::string_view("xyzwrgba").find(text.back());
            axis != std::string::npos) {
            property.axis = static_cast<int>(axis % 4);
            text.resize(lastDot);
        }
    }
    constexpr std::pair<std::string_view, Kind> kBuiltIn[] = {
        {"position", Kind::Position}, {"rotation", Kind::Rotation},
        {"scale", Kind::Scale},       {"active", Kind::Active},
        {"shape.", Kind::Shape},      {"material.", Kind::MaterialValue}};
    for (const auto& [word, kind] : kBuiltIn) {
        // A word that ends in a dot is a prefix, and what follows it becomes the name, as "smile"
        // in "shape.smile". The others must match the whole text, which leaves the name empty.
        if (word.ends_with('.') ? !text.starts_with(word) : text != word) continue;
        property.kind = kind;
        property.name = text.substr(word.size());
        return property;
    }
    const std::size_t dot = text.rfind('.');
    property.kind = Kind::Field;
    // Split at the last dot, so the class name may hold dots itself. Without a dot the component
    // stays null, and the check below fails.
    if (dot != std::string::npos) property.component = Registry::Find(text.substr(0, dot));
    if (property.component) property.field = property.component->FindField(text.substr(dot + 1));
    if (!property.field || !property.field->CanWrite() || !property.field->type().assign) {
        place.Fail("expected position, rotation, scale, active, shape.NAME, material.NAME or a "
                   "component's CLASS.FIELD");
    }
    return property;
}

/// The type that the whole property is written as.
const Type& TypeOfKey(const TrackProperty& property, const Data& value) {
    switch (property.kind) {
    case Kind::Active: return TypeOf<bool>();
    case Kind::Shape: return TypeOf<float>();
    case Kind::Field: return property.field->type();
    case Kind::MaterialValue:
        // With an axis the value is one number of a colour, so the number alone must not make the
        // type Float: "material.tint.a" has axis 3, which needs four elements.
        return value.IsNumber() && property.axis < 0 ? TypeOf<float>() : TypeOf<Color>();
    default: return TypeOf<Vec3>();
    }
}

/// Adds to `times` and to the track's other lists, which are written as one value for each key.
void AddKey(ClipTrack& track, std::vector<float>& times, float time, const Data& data, Ease ease) {
    // Equal times are refused too, so that Interpolate never divides by a span of 0.
    if (time < 0 || (!times.empty() && time <= times.back()))
        data.Fail("keys must be in order of time");
    const TrackProperty& property = track.property;
    const Type& type = TypeOfKey(property, data);
    // An axis of -1 always passes. "position.w" has axis 3 and fails against 3 elements;
    // "active.x" fails because a flag has none.
    if (property.axis >= ElementCount(type)) data.Fail("the property has no such element");

    Vec4 value(0);
    if (property.axis >= 0) {
        // A rotation about one axis leaves the other two angles at 0.
        value[property.axis] = data.Float();
    } else {
        const Value read = type.Create();
        ReadInto(read, data);
        if (property.kind == Kind::Field && property.IsDiscrete()) {
            // The track keeps the position in `choices` instead of the value: the third key stores
            // 2.
            value.x = static_cast<float>(track.choices.size());
            track.choices.push_back(read);
        } else {
            value = ToTrackValue(read);
        }
    }
    times.push_back(time);
    // Keys written by hand always store four floats, which matches the track's default width of 4.
    track.values.insert(track.values.end(), &value[0], &value[0] + 4);
    track.eases.push_back(ease);
}

ClipTrack ReadTrack(const Data& data, Ease usualEase) {
    const std::size_t colon = data.Key().rfind(':');
    ClipTrack track;
    if (colon != std::string::npos) track.node = data.Key().substr(0, colon);
    // Without a colon, npos + 1 wraps round to 0, so the whole key is the property and the node
    // stays empty. "arm/hand:rotation.z" splits into "arm/hand" and "rotation.z".
    track.property = ReadProperty(data.Key().substr(colon + 1), data);
    track.isStepped = track.property.IsDiscrete();
    track.isEuler = track.property.kind == Kind::Rotation;

    std::vector<float> times;
    // Anything but a list of lists is one value held from 0 on, so [1, 2, 3] is a single vector,
    // while [[0, 1], [2, 5]] is two keys.
    if (!data.IsArray() || data.Items().empty() || !data.Items().front().IsArray()) {
        AddKey(track, times, 0, data, usualEase);
    } else {
        for (const Data& key : data.Items()) {
            const auto& parts = key.Items();
            if (parts.size() < 2 || parts.size() > 3)
                key.Fail("expected [seconds, value] or [seconds, value, ease]");
            AddKey(track, times, parts[0].Float(), parts[1],
                   parts.size() == 3 ? Read<Ease>(parts[2]) : usualEase);
        }
    }
    track.times = std::make_shared<const std::vector<float>>(std::move(times));
    // AddKey needed the axis to place the angle. Sample answers with a whole quaternion, so from
    // here on the track moves all of the rotation.
    if (track.isEuler) track.property.axis = -1;
    return track;
}

Vec4 Interpolate(const ClipTrack& track, float seconds) {
    const auto& times = *track.times;
    const auto valueAt = [&](std::size_t key) { return ValueAt(track.values, key, track.width); };
    // Finds the first key after `seconds`. With keys at 0, 1 and 2, a time of 1 gives next = 2 and
    // so key 1. Before the first key its value holds, and from the last key on the last one does.
    const std::size_t next = std::ranges::upper_bound(times, seconds) - times.begin();
    if (next == 0) return valueAt(0);
    const std::size_t key = next - 1;
    if (next == times.size() || track.isStepped) return valueAt(key);

    const float span = times[next] - times[key];
    const float u = (seconds - times[key]) / span;
    const Vec4 from = valueAt(key);
    const Vec4 to = valueAt(next);
    // Rotations kept as angles are blended as plain numbers here; Sample converts them.
    const bool isQuaternion = track.property.kind == Kind::Rotation && !track.isEuler;
    if (!track.tangents.empty()) {
        const auto tangent = [&](std::size_t index, int side) {
            return ValueAt(track.tangents, 2 * index + side, track.width);
        };
        // Runs from the out tangent of this key to the in tangent of the next. Tangents are per
        // second, while `u` runs from 0 to 1, hence the factor `span`.
        const Vec4 value = Hermite(from, tangent(key, 1) * span, to, tangent(next, 0) * span, u);
        // The curve is worked out for each element alone, so the result is not of unit length by
        // itself.
        return isQuaternion ? glm::normalize(value) : value;
    }
    if (isQuaternion) return MixRotations(from, to, u);
    // The ease belongs to the key that is being approached, hence `next`. Tracks from model files
    // have no eases and blend evenly.
    return glm::mix(from, to, track.eases.empty() ? u : ApplyEase(track.eases[next], u));
}

} // namespace

bool TrackProperty::IsDiscrete() const {
    return kind == Kind::Active || (kind == Kind::Field && ElementCount(field->type()) == 0);
}

Vec4 ClipTrack::Sample(float seconds) const {
    // Blending before converting keeps turns that quaternions cannot tell apart: keys of 0 and 360
    // degrees make a full turn, not a standstill.
    const Vec4 value = Interpolate(*this, seconds);
    return isEuler ? ToTrackValue(FromEuler(value)) : value;
}

std::shared_ptr<AnimationClip> AnimationClip::Load(const AssetFile& file) {
    if (file.path.ends_with(".json")) return FromData(file.ReadData());
    // Asks for the path without the part, so that all clips of a file come from the same library.
    // A file with a source is read directly instead.
    const auto library =
        file.source ? ClipLibrary::Load(file) : Assets::Load<ClipLibrary>(file.path);
    std::string names;
    for (const auto& clip : library->clips) {
        // The pointer returned below points at the clip but owns the library. An empty part is
        // enough only when there is a single clip, or for a clip without a name.
        if (clip->name == file.part || (file.part.empty() && library->clips.size() == 1))
            return {library, clip.get()};
        names += " " + clip->name;
    }
    file.Fail(fmt::format("no clip \"{}\"; it has{}", file.part, names));
}

std::shared_ptr<AnimationClip> AnimationClip::FromData(const Data& keys) {
    auto clip = std::make_shared<AnimationClip>();
    // The ease for keys that give none. It is looked up before the loop, so its place among the
    // members does not matter, and it is skipped there by address.
    const Data* ease = keys.Find("ease");
    for (const Data& member : keys.Members()) {
        if (&member == ease) continue;
        clip->tracks.push_back(ReadTrack(member, ease ? Read<Ease>(*ease) : Ease::Linear));
        // ReadTrack always leaves at least one key, so back() has something to read.
        clip->length = std::max(clip->length, clip->tracks.back().times->back());
    }
    return clip;
}

Vec4 ToTrackValue(const Value& value) {
    if (const auto* vector = value.TryGet<Vec2>()) return {*vector, 0, 0};
    if (const auto* vector = value.TryGet<Vec3>()) return {*vector, 0};
    if (const auto* vector = value.TryGet<Vec4>()) return *vector;
    if (const auto* color = value.TryGet<Color>()) return color->ToVec4();
    return Vec4(static_cast<float>(value.ToDouble()));
}

Value FromTrackValue(const Type& type, Vec4 value) {
    // A type that cannot be blended also reaches the default and comes back as a plain Vec4, so a
    // discrete field's value has to come from `choices`.
    switch (ElementCount(type)) {
    case 1: return value.x;
    case 2: return Vec2(value);
    case 3: return Vec3(value);
    default: return &type == &TypeOf<Color>() ? Value(Color::FromVec4(value)) : Value(value);
    }
}

Vec4 MixRotations(Vec4 from, Vec4 to, float weight) {
    // A quaternion and its negative are the same rotation, and a negative dot product means that
    // `to` is given the long way round. For (0, 0, 0, 1) and (0, 0, 0, -1) the flip leaves nothing
    // to turn; without it the halfway mix would be all zeros, which cannot be normalised.
    return glm::normalize(glm::mix(from, glm::dot(from, to) < 0 ? -to : to, weight));
}

} // namespace Engine
