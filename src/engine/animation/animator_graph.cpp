/*
 * Builds a graph from parsed JSON, checking names, keys and conditions on the way so that mistakes
 * surface at load. Declared parameters are read first, then the base layer from the top level of
 * the file, then any further layers. Each layer is read in two passes: all its states, then the
 * transitions, which refer to states by index. The layers share one parameter list, and it grows
 * as conditions name triggers that were not declared.
 */
#include "engine/animation/animator_graph.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/reflect/read.h"

#include <fmt/format.h>

#include <charconv>

namespace Engine {
namespace {

using Kind = ParameterKind;
using Test = GraphCondition::Test;

// The last resort for a fade: a transition's own "fade" comes first, then that of the state it
// leads to or the layer's defaults, then the graph's.
constexpr float kUsualFade = 0.15f;
// Stands for the name of the state it is written in, so that one entry under "defaults" can serve
// all states.
constexpr std::string_view kStateName = "$state";
// As a key in a transition table: a row that needs no condition.
constexpr std::string_view kNoCondition = "else";

/// Longer signs first, so that "<=" is not taken for "<".
constexpr std::pair<std::string_view, Test> kComparisons[] = {
    {"==", Test::Equal},          {"!=", Test::NotEqual}, {"<=", Test::LessOrEqual},
    {">=", Test::GreaterOrEqual}, {"<", Test::Less},      {">", Test::Greater}};

// Takes off spaces only, not tabs. The result is a view into the text passed in.
std::string_view Trim(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

/// The items of a list, or the one value that stands for such a list.
std::span<const Data> OneOrMany(const Data* data) {
    // A missing setting becomes an empty span, so callers can loop without a test. The span points
    // into the data and lives no longer than it.
    if (!data) return {};
    return data->IsArray() ? std::span<const Data>(data->Items()) : std::span(data, 1);
}

template <class T>
T ReadOr(const Data* data, T fallback) {
    return data ? Read<T>(*data) : fallback;
}

// Accepts a list of names, which all start at 0, or an object of names with first values. The
// check for duplicates spans all kinds, because each call adds to the same list.
void ReadParameters(const Data* data, Kind kind, std::vector<GraphParameter>& parameters) {
    if (!data) return;
    const bool hasValues = data->IsObject();
    for (const Data& item : hasValues ? data->Members() : data->Items()) {
        const std::string& name = hasValues ? item.Key() : item.String();
        if (std::ranges::count(parameters, name, &GraphParameter::name) > 0)
            item.Fail("declared twice");
        const double initial = !hasValues ? 0 : kind == Kind::Bool ? item.Bool() : item.Number();
        parameters.push_back({name, Animator::Hash(name), kind, initial});
    }
}

// Makes one instance from a type name, or from an object with "type" and field values. A field
// given as "$state" receives the state's name: for state "idle", a string field gets "idle" and an
// enum field its enumerator idle.
std::shared_ptr<StateBehaviour> MakeBehaviour(const Data& data, const std::string& stateName) {
    const Data& typeName = data.IsString() ? data : data["type"];
    const Type& type = ReadType(typeName);
    const Value value = type.construct ? type.Create() : Value();
    auto* behaviour = dynamic_cast<StateBehaviour*>(value.AsObject());
    if (!behaviour) typeName.Fail("is no state behaviour");

    if (!data.IsString()) {
        // Only the first member that holds "$state" and names a field is treated this way.
        const auto named = std::ranges::find_if(data.Members(), [&type](const Data& member) {
            return member.IsString() && member.String() == kStateName &&
                   type.FindField(member.Key());
        });
        const bool takesName = named != data.Members().end();
        // That member is left out here, since its text is a placeholder and not a value for the
        // field; it is set below.
        ReadFields(value, data, {"type", takesName ? named->Key() : ""});
        if (takesName) {
            const FieldInfo& field = *type.FindField(named->Key());
            const Type::Enumerator* id = field.type().FindEnumerator(stateName);
            // With no enumerator of that name, only a string field can take it.
            if (!id && field.type().kind != Type::Kind::String) {
                named->Fail(fmt::format("the state \"{}\" is no {}", stateName, field.type().name));
            }
            const Value name = id ? field.type().Create() : Value(stateName);
            if (id) name.SetInteger(id->value);
            field.Set(value, name);
        }
    }
    // Shares ownership of the Value while pointing at the behaviour inside it, so the object lives
    // as long as the returned pointer.
    return {std::make_shared<Value>(value), behaviour};
}

GraphEvent ReadEvent(const Data& data) {
    const auto& parts = data.Items();
    // The size is tested first, so parts[0] is not touched in an empty list.
    if (parts.size() < 2 || parts.size() > 3 || parts[0].Float() < 0 || parts[0].Float() > 1) {
        data.Fail("expected [normalised time, message] or [normalised time, message, argument]");
    }
    return {parts[0].Float(), parts[1].String(),
            parts.size() == 3 ? std::optional(parts[2].String()) : std::nullopt};
}

// Reads one layer and is then spent, as Read moves the result out. It keeps references to the data
// and to the graph's parameters, so both must outlive it.
class LayerReader {
public:
    LayerReader(const Data& graphData, const Data& layerData, std::vector<GraphParameter>& known)
        : data(layerData), states(layerData["states"].Members()),
          defaults(layerData.Find("defaults")),
          clipFile(ReadOr<std::string>(graphData.Find("clips"), "")),
          usualFade(ReadOr(graphData.Find("fade"), kUsualFade)), parameters(known) {}

    GraphLayer Read(std::string_view layerName) {
        if (states.empty()) data["states"].Fail("there must be at least one state");
        if (defaults) CheckKeys(*defaults);
        // All states must be in place, in file order, before any transition is added: IndexOf
        // gives positions in the file's list, which are used as indices into this one.
        for (const Data& state : states) layer.states.push_back(ReadState(state, layerName));
        if (const Data* start = data.Find("start")) layer.start = IndexOf(*start);

        // This fixes the order within the lists. For any state, the "any" rows precede the "on"
        // entries; for a single state, entries that name it in "from" precede its own "go" and
        // "then".
        AddTransitions(data.Find("any"), std::nullopt, layer.anyState);
        for (const Data& state : states) AddEntries(state);
        for (std::size_t i = 0; i < states.size(); ++i) {
            GraphState& state = layer.states[i];
            AddTransitions(Setting(states[i], "go"), std::nullopt, state.transitions);
            // A loop has no end, so it leaves by "then" only when it says so itself.
            if (!state.loop || states[i].Find("then")) {
                // An exit time of 1 is the end of the state; a row can replace it with "at".
                AddTransitions(Setting(states[i], "then"), 1.0f, state.transitions);
            }
        }
        return std::move(layer);
    }

private:
    static void CheckKeys(const Data& state) {
        // Serves states and "defaults" alike, so a misspelt key fails in either place.
        state.AllowOnly({"clip", "keys", "length", "speed", "loop", "keepPose", "fade", "on",
                         "from", "go", "then", "events", "behaviours"});
    }

    /// A state's own value, else the default. Null switches a default off.
    const Data* Setting(const Data& state, std::string_view key) const {
        // A null in the state is found and so hides the default. With a default fade of 0.3, a
        // state with "fade": null falls back to the graph's fade.
        const Data* value = state.Find(key);
        if (!value && defaults) value = defaults->Find(key);
        return value && !value->IsNull() ? value : nullptr;
    }

    std::size_t IndexOf(const Data& name) const {
        const auto found = std::ranges::find(states, name.String(), &Data::Key);
        if (found == states.end())
            name.Fail(fmt::format("there is no state \"{}\"", name.String()));
        return found - states.begin();
    }

    GraphState ReadState(const Data& data, std::string_view layerName) const {
        CheckKeys(data);
        GraphState state{.name = data.Key(),
                         .nameHash = Animator::Hash(data.Key()),
                         .fullPathHash =
                             Animator::Hash(fmt::format("{}.{}", layerName, data.Key())),
                         .clip = ReadClip(data),
                         .loop = ReadOr(Setting(data, "loop"), false),
                         .keepPose = ReadOr(Setting(data, "keepPose"), false)};
        // A state with no clip, or with one of length 0, counts as 1 s long.
        const float clipLength = state.clip && state.clip->length > 0 ? state.clip->length : 1;
        const float speed = ReadOr(Setting(data, "speed"), 1.0f);
        state.reversed = speed < 0;
        // A clip of 3 s at speed -2 plays backwards in 1.5 s. If "length" is given it wins, and
        // only the sign of the speed still matters.
        state.length = ReadOr(Setting(data, "length"), clipLength / std::abs(speed));
        // Written as a negation so that NaN fails too. A speed of 0 without a "length" gives
        // infinity and is caught by the second test.
        if (!(state.length > 0) || !std::isfinite(state.length))
            data.Fail("its length must be above 0");

        for (const Data& event : OneOrMany(Setting(data, "events")))
            state.events.push_back(ReadEvent(event));
        // Stable, so events at the same time keep their order from the file.
        std::ranges::stable_sort(state.events, {}, &GraphEvent::at);
        for (const Data& behaviour : OneOrMany(Setting(data, "behaviours"))) {
            MakeBehaviour(behaviour, state.name); // Only so that a mistake is found at load.
            // Holds copies, because it is called when an animator first enters the state, after
            // this reader is gone.
            state.behaviours.emplace_back(
                [behaviour, name = state.name] { return MakeBehaviour(behaviour, name); });
        }
        return state;
    }

    std::shared_ptr<const AnimationClip> ReadClip(const Data& state) const {
        const Data* named = Setting(state, "clip");
        const Data* keys = Setting(state, "keys");
        std::shared_ptr<AnimationClip> clip;
        // Without a "clip" setting, the state's own name is looked up in the graph's clip file.
        // Having "keys" prevents that, and so does "clip": null in the state itself.
        if (named || (!clipFile.empty() && !keys && !state.Find("clip"))) {
            const std::string& name = named ? named->String() : state.Key();
            // With "hero.glb" as the clip file, "run" loads "hero.glb#run", while "other.glb#run"
            // is taken as it stands.
            const bool isPath = name.find(".glb") != std::string::npos || name.ends_with(".json");
            try {
                clip = Assets::Load<AnimationClip>(isPath ? name : clipFile + "#" + name);
            } catch (const ContentError& error) {
                // Reported at the state, so that the message leads to the place in the graph file.
                state.Fail(error.what());
            }
        }
        if (!keys) return clip;

        auto merged = AnimationClip::FromData(*keys);
        merged->name = state.Key();
        if (clip) {
            // The tracks are copied into the new clip, ahead of the state's own keys, and the
            // loaded clip stays unchanged. The longer of the two sets the length.
            merged->tracks.insert(merged->tracks.begin(), clip->tracks.begin(), clip->tracks.end());
            merged->length = std::max(merged->length, clip->length);
        }
        return merged;
    }

    /// The transitions that a state's "on" asks for.
    void AddEntries(const Data& state) {
        const Data* sources = Setting(state, "from");
        for (const Data& on : OneOrMany(Setting(state, "on"))) {
            // With "on": "$state", a state named "jump" is entered by the parameter jump. The
            // subtraction gives the state's index, as state is an element of states.
            const GraphTransition entry = MakeTransition(
                &state - states.data(), on.String() == kStateName ? state.Key() : on.String(), on);
            // Without "from" the entry holds for any state; otherwise each source gets its own
            // copy. An empty "from" list yields no transition.
            if (!sources) layer.anyState.push_back(entry);
            for (const Data& source : OneOrMany(sources))
                layer.states[IndexOf(source)].transitions.push_back(entry);
        }
    }

    /// From a state's name, or an object that gives a destination for each condition.
    void AddTransitions(const Data* table, std::optional<float> exitTime,
                        std::vector<GraphTransition>& list) {
        if (!table) return;
        for (const Data& row :
             table->IsString() ? std::span(table, 1) : std::span<const Data>(table->Members())) {
            const bool hasDetails = row.IsObject();
            // Comparing addresses singles out the bare name, where the row is the table itself and
            // its key is no condition. Otherwise the key holds the conditions, as in "speed >
            // 0.1": "run".
            GraphTransition transition =
                MakeTransition(IndexOf(hasDetails ? row["to"] : row),
                               &row == table ? kNoCondition : row.Key(), row);
            transition.exitTime = exitTime;
            if (hasDetails) {
                row.AllowOnly({"to", "at", "fade", "offset", "self"});
                transition.exitTime = ReadOr(row.Find("at"), exitTime);
                transition.fade = ReadOr(row.Find("fade"), transition.fade);
                transition.offset = ReadOr(row.Find("offset"), 0.0f);
                transition.toSelf = ReadOr(row.Find("self"), transition.toSelf);
            }
            list.push_back(std::move(transition));
        }
    }

    GraphTransition MakeTransition(std::size_t to, std::string_view conditions, const Data& place) {
        GraphTransition transition{.to = to,
                                   .fade = ReadOr(Setting(states[to], "fade"), usualFade)};
        // "speed > 0.1 && jump" splits at 12 into "speed > 0.1" and "jump". The <= lets an empty
        // piece after a trailing "&&" through to ReadCondition, which refuses it.
        for (std::size_t from = 0; conditions != kNoCondition && from <= conditions.size();) {
            const std::size_t end = std::min(conditions.find("&&", from), conditions.size());
            transition.conditions.push_back(
                ReadCondition(Trim(conditions.substr(from, end - from)), place));
            from = end + 2;
        }
        // Without a trigger to use up, it would restart its destination on every frame.
        transition.toSelf =
            std::ranges::count(transition.conditions, Test::Consume, &GraphCondition::test) > 0;
        return transition;
    }

    // Reads a comparison such as "speed >= 2", a bool such as "grounded" or "!grounded", or a bare
    // trigger name. May add to the parameters.
    GraphCondition ReadCondition(std::string_view text, const Data& place) {
        for (const auto& [sign, test] : kComparisons) {
            const std::size_t at = text.find(sign);
            if (at == std::string_view::npos) continue;
            const std::string_view number = Trim(text.substr(at + sign.size()));
            GraphCondition condition{FindParameter(Trim(text.substr(0, at))), test};
            const auto [end, error] =
                std::from_chars(number.begin(), number.end(), condition.value);
            const bool isFloat = HasKind(condition.parameter, Kind::Float);
            // The whole remainder must be a number, so "2x" is refused. An undeclared name fails
            // as well, since it has no kind.
            if (error != std::errc() || end != number.end() ||
                !(isFloat || HasKind(condition.parameter, Kind::Integer))) {
                place.Fail(
                    fmt::format("\"{}\" must compare a declared int or float with a number", text));
            }
            // SetFloat stores a float, and 0.1f differs from 0.1 as a double, so without this
            // "speed == 0.1" would not hold after SetFloat(0.1f).
            if (isFloat) condition.value = static_cast<float>(condition.value);
            return condition;
        }
        const bool isNegated = text.starts_with('!');
        const std::size_t parameter = FindParameter(text.substr(isNegated ? 1 : 0));
        if (HasKind(parameter, Kind::Bool)) return {parameter, Test::Equal, isNegated ? 0.0 : 1.0};
        // Refuses an empty condition, a negated name that is no bool, and an int or float without
        // a comparison.
        if (text.empty() || isNegated ||
            (parameter < parameters.size() && !HasKind(parameter, Kind::Trigger))) {
            place.Fail(fmt::format("\"{}\" is neither a trigger nor a declared bool", text));
        }
        // An unknown name is added here and becomes a trigger. The index found above, the old
        // size, is then that of the new entry, and later layers find it by name.
        if (parameter == parameters.size())
            parameters.push_back({std::string(text), Animator::Hash(text)});
        return {parameter, Test::Consume};
    }

    /// The number of parameters when there is none of that name.
    std::size_t FindParameter(std::string_view name) const {
        // Conditions keep this index and no pointer, since the list can still grow.
        return std::ranges::find(parameters, name, &GraphParameter::name) - parameters.begin();
    }

    // The bound matters because FindParameter returns the size for an unknown name.
    bool HasKind(std::size_t parameter, Kind kind) const {
        return parameter < parameters.size() && parameters[parameter].kind == kind;
    }

    const Data& data;
    const std::vector<Data>& states;
    const Data* defaults;
    std::string clipFile;
    float usualFade;
    std::vector<GraphParameter>& parameters;
    GraphLayer layer;
};

} // namespace

std::shared_ptr<AnimatorGraph> AnimatorGraph::Load(const AssetFile& file) {
    return FromData(file.ReadData());
}

std::shared_ptr<AnimatorGraph> AnimatorGraph::FromData(const Data& data) {
    data.AllowOnly({"clips", "fade", "triggers", "bools", "ints", "floats", "start", "defaults",
                    "states", "any", "layers"});
    auto graph = std::make_shared<AnimatorGraph>();
    // Must come before the layers, whose conditions look up the kinds declared here.
    ReadParameters(data.Find("triggers"), Kind::Trigger, graph->parameters);
    ReadParameters(data.Find("bools"), Kind::Bool, graph->parameters);
    ReadParameters(data.Find("ints"), Kind::Integer, graph->parameters);
    ReadParameters(data.Find("floats"), Kind::Float, graph->parameters);
    // The layer name becomes part of each full path, as in "Base.idle".
    graph->layers.push_back(LayerReader(data, data, graph->parameters).Read("Base"));
    if (const Data* layers = data.Find("layers")) {
        for (const Data& layer : layers->Members()) {
            // "clips" and "fade" are not accepted here, as they hold for the whole graph.
            layer.AllowOnly({"start", "defaults", "states", "any"});
            graph->layers.push_back(LayerReader(data, layer, graph->parameters).Read(layer.Key()));
        }
    }
    return graph;
}

} // namespace Engine
