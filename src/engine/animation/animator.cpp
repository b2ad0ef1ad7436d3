/*
 * Plays a graph on a scene object: a system steps the enabled animators, and calls from game code
 * leave parameters and state requests for that step to pick up. A step moves the state machines of
 * all layers, blends and writes the pose, and only then sends events and calls behaviours. What is
 * being played lives in a shared run, apart from the graph it was made from, so a callback may
 * reset or replace it while the step still holds on to it. States and parameters are found by
 * hash, and their positions in the graph also index the run's own arrays.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animator_graph.h"
#include "engine/animation/pose_binding.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

using Notice = StateMachine::Notice;

// OnEnable adds to this list and OnDisable takes out, so animators are stepped in the order in
// which they were enabled.
std::vector<Ref<Animator>> enabledAnimators;

float ClipTime(const GraphState& state, double time) {
    const double pass = state.loop ? time - std::floor(time) : std::clamp(time, 0.0, 1.0);
    return state.clip ? static_cast<float>(state.reversed ? 1 - pass : pass) * state.clip->length
                      : 0;
}

} // namespace

/// A graph as one animator plays it. Shared, so that it outlives a callback that replaces it.
struct Animator::Run {
    struct Layer {
        StateMachine machine;
        std::vector<Notice> notices;
        // The binding's number for the clip of state 0 in this layer; the other states follow in
        // order.
        std::size_t firstClip = 0;
        /// By state; made when the state is first entered.
        std::map<std::size_t, std::vector<std::shared_ptr<StateBehaviour>>> behaviours;
    };

    explicit Run(std::shared_ptr<AnimatorGraph> source) : graph(std::move(source)) {
        for (const GraphLayer& layer : graph->layers) layers.push_back({StateMachine(layer)});
        Reset();
    }

    // Raising the count ends a delivery that is under way. The notices are left alone, since Step
    // may be iterating over them, and the binding and the behaviours made so far are kept as well.
    void Reset() {
        ++resets;
        parameters.clear();
        for (const auto& parameter : graph->parameters) parameters.push_back(parameter.initial);
        for (std::size_t i = 0; i < layers.size(); ++i)
            layers[i].machine = StateMachine(graph->layers[i]);
    }

    // Adds an entry for each state, even one without a clip, so that firstClip plus the state's
    // index finds it. This relies on Add handing out consecutive numbers: if layer 0 has 3 states,
    // layer 1 starts at 3.
    void Bind(Ref<SceneObject> root) {
        binding.emplace(root);
        std::size_t clipCount = 0;
        for (std::size_t i = 0; i < layers.size(); ++i) {
            layers[i].firstClip = clipCount;
            for (const GraphState& state : graph->layers[i].states)
                clipCount = binding->Add(state.clip) + 1;
        }
    }

    // Needs a binding. Notices are only gathered here and delivered by Step after the pose is
    // written, so a behaviour cannot reset a machine halfway through the layers.
    void Advance(float seconds) {
        binding->BeginPose();
        for (std::size_t i = 0; i < layers.size(); ++i) {
            Layer& layer = layers[i];
            layer.notices.clear();
            layer.machine.Step(seconds, parameters, layer.notices);
            if (i > 0) binding->BeginLayer();
            for (const auto& playback : layer.machine.Playbacks()) {
                const GraphState& state = graph->layers[i].states[playback.state];
                binding->Blend(layer.firstClip + playback.state, ClipTime(state, playback.time),
                               playback.Weight(), state.keepPose && i == 0);
            }
        }
        binding->Write();
    }

    // Null for a layer out of range, kAnyLayer included.
    const StateMachine* Machine(int layer) const {
        return layer >= 0 && layer < std::ssize(layers) ? &layers[layer].machine : nullptr;
    }

    AnimatorStateInfo Info(int layer, std::size_t index, double time) const {
        const GraphState& state = graph->layers[layer].states[index];
        return {state.name,   state.nameHash,           state.fullPathHash, layer,
                state.length, static_cast<float>(time), state.loop};
    }

    /// `isLive` turns false once a callback has stopped, reset or replaced this run.
    void Deliver(Ref<Animator> animator, int layer, const Notice& notice, const auto& isLive) {
        const Ref<SceneObject> owner = animator->Owner();
        if (const GraphEvent* event = notice.event) {
            if (!owner->SendMessage(event->message,
                                    event->argument ? Value(*event->argument) : Value())) {
                Log::Missing(fmt::format("receiver of animation event {} on {}", event->message,
                                         owner->Path()));
            }
            return;
        }
        const GraphState& state = graph->layers[layer].states[notice.state];
        auto& behaviours = layers[layer].behaviours[notice.state];
        auto hook = notice.kind == Notice::Kind::Exit ? &StateBehaviour::OnStateExit
                                                      : &StateBehaviour::OnStateStay;
        if (notice.kind == Notice::Kind::Enter) {
            hook = &StateBehaviour::OnStateEnter;
            Trace::Emit(TraceKind::State, owner->name + ":" + state.name);
            // Instances are kept by state, so what a behaviour stores survives leaving the state
            // and a reset. On a later entry the sizes already match and nothing is made.
            while (behaviours.size() < state.behaviours.size())
                behaviours.push_back(state.behaviours[behaviours.size()]());
        }
        const AnimatorStateInfo info = Info(layer, notice.state, notice.time);
        for (const auto& behaviour : behaviours) {
            // Asked again before each behaviour, because the one before it may have reset or
            // replaced the run.
            if (isLive()) Guard([&] { ((*behaviour).*hook)(animator, info); }, state.name);
        }
    }

    std::shared_ptr<AnimatorGraph> graph;
    // One value for each graph parameter, in the same order. A double holds every int and float
    // exactly; bools and triggers are 0 or 1 when set through the animator.
    std::vector<double> parameters;
    std::vector<Layer> layers;
    std::optional<PoseBinding> binding;
    // Reveals a reset of the same run, which comparing run pointers alone would miss.
    int resets = 0;
};

// What a state search found. The machine belongs to the run, so use this at once and do not keep
// it across SetGraph.
struct Animator::Destination {
    StateMachine* machine;
    std::size_t state;
    float length;
    float lengthOfPresent;
};

bool AnimatorStateInfo::IsName(std::string_view nameOrPath) const {
    const int hash = Animator::Hash(nameOrPath);
    // Without the test for 0, an empty name would match a default-made info, whose hashes are both
    // 0.
    return hash != 0 && (hash == nameHash || hash == fullPathHash);
}

// Holds a view of the text and no copy, so a key must not outlive the string it was made from.
AnimatorKey::AnimatorKey(std::string_view keyName) : name(keyName), hash(Animator::Hash(keyName)) {}

void Animator::Describe(TypeBuilder<Animator>& type) {
    // The graph goes through its setter because a new graph also needs a new run.
    type.Property("graph", &Animator::Graph, &Animator::SetGraph)
        .Field("speed", &Animator::speed)
        .Field("useUnscaledTime", &Animator::useUnscaledTime);
}

int Animator::Hash(std::string_view name) {
    std::uint32_t hash = 2166136261; // FNV-1a
    // The unsigned type lets the product wrap, and the cast keeps bytes above 127 from being
    // sign-extended. Results can be negative: "a" gives -468965076.
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619;
    return name.empty() ? 0 : static_cast<int>(hash);
}

void Animator::Install() {
    World::AddSystem(Phase::Animation, [] {
        // One that another's step enables is posed in this frame too, but each only once.
        for (int round = 0; round < 2; ++round) {
            // Walks a copy, since callbacks may enable or disable animators and so change the
            // list. The test below then passes over those that have gone or been disabled since
            // the copy was made.
            for (const Ref<Animator>& animator : std::vector(enabledAnimators)) {
                if (animator && animator->IsActiveAndEnabled())
                    Guard([&] { animator->Step(); }, "Animator");
            }
        }
    });
}

void Animator::SetGraph(std::shared_ptr<AnimatorGraph> newGraph) {
    graph = std::move(newGraph);
    // The new run is bound later, in OnCreate or the next step. By then the old one has written an
    // empty pose, so the new binding does not take a half-played pose for the rest pose.
    const auto old = std::exchange(run, graph ? std::make_shared<Run>(graph) : nullptr);
    if (old && old->binding) {
        old->binding->BeginPose();
        old->binding->Write();
    }
}

void Animator::OnCreate() {
    // Now, so that the rest pose is the scene's and not what code has made of it by the first step.
    if (run) run->Bind(Owner());
}

void Animator::OnEnable() { enabledAnimators.emplace_back(this); }

void Animator::OnDisable() {
    std::erase(enabledAnimators, this);
    if (run && !Owner()->IsActive()) run->Reset();
}

void Animator::Step() {
    // The frame is recorded only if there is a run, so an animator that gets its graph during the
    // first round can still be stepped in the second.
    if (!run || std::exchange(steppedFrame, Time::Frame()) == Time::Frame()) return;
    const Ref<Animator> self = this;
    // Keeps the run and its notices alive if a callback sets another graph.
    const std::shared_ptr<Run> running = run;
    const auto isLive = [&, resets = run->resets] {
        // The order matters: run is read through the animator, so self comes first, and a run that
        // has become null fails the comparison before its count is read.
        return self && run == running && run->resets == resets;
    };

    // Still unbound if the graph was set after OnCreate.
    if (!running->binding) running->Bind(Owner());
    running->Advance(speed * (useUnscaledTime ? Time::UnscaledDelta() : Time::Delta()));
    for (int layer = 0; layer < std::ssize(running->layers); ++layer) {
        for (const Notice& notice : running->layers[layer].notices) {
            if (isLive()) running->Deliver(self, layer, notice, isLive);
        }
    }
}

void Animator::ReportMissing(std::string_view what, AnimatorKey key) const {
    // An empty name counts as "no state" or "no parameter" and is passed over without a report.
    if (key.hash == 0) return;
    const std::string name =
        key.name.empty() ? fmt::format("#{}", key.hash) : std::string(key.name);
    Log::Missing(fmt::format("animator {} {} of {}", what, name, Owner()->Path()));
}

// Returns a slot in the run, or null after a report. A trigger also answers to Bool, which is how
// GetBool sees a pending one. Without a run, every key with a non-zero hash is reported.
double* Animator::FindParameter(AnimatorKey key, ParameterKind kind) const {
    for (std::size_t i = 0; run && i < run->parameters.size(); ++i) {
        const GraphParameter& parameter = graph->parameters[i];
        const bool fits = parameter.kind == kind ||
                          (kind == ParameterKind::Bool && parameter.kind == ParameterKind::Trigger);
        if (parameter.hash == key.hash && fits) return &run->parameters[i];
    }
    // Must follow the order of ParameterKind, whose value is the index.
    constexpr std::array kNames = {"trigger", "bool", "int", "float"};
    ReportMissing(kNames.at(static_cast<std::size_t>(kind)), key);
    return nullptr;
}

void Animator::SetParameter(AnimatorKey key, ParameterKind kind, double value) {
    if (double* parameter = FindParameter(key, kind)) *parameter = value;
}

double Animator::GetParameter(AnimatorKey key, ParameterKind kind) const {
    const double* parameter = FindParameter(key, kind);
    return parameter ? *parameter : 0;
}

void Animator::SetTrigger(AnimatorKey trigger) { SetParameter(trigger, ParameterKind::Trigger, 1); }
void Animator::ResetTrigger(AnimatorKey trigger) {
    SetParameter(trigger, ParameterKind::Trigger, 0);
}
void Animator::SetBool(AnimatorKey parameter, bool value) {
    SetParameter(parameter, ParameterKind::Bool, value);
}
void Animator::SetInteger(AnimatorKey parameter, int value) {
    SetParameter(parameter, ParameterKind::Integer, value);
}
void Animator::SetFloat(AnimatorKey parameter, float value) {
    SetParameter(parameter, ParameterKind::Float, value);
}

bool Animator::GetBool(AnimatorKey parameter) const {
    return GetParameter(parameter, ParameterKind::Bool) != 0;
}
int Animator::GetInteger(AnimatorKey parameter) const {
    return static_cast<int>(GetParameter(parameter, ParameterKind::Integer));
}
float Animator::GetFloat(AnimatorKey parameter) const {
    return static_cast<float>(GetParameter(parameter, ParameterKind::Float));
}

// With kAnyLayer the layers are searched in order and the first match wins. Without a run, or with
// a layer out of range, nothing is found and nothing is reported.
std::optional<Animator::Destination> Animator::FindState(AnimatorKey state, int layer) const {
    for (int i = 0; run && i < std::ssize(run->layers); ++i) {
        if (layer != kAnyLayer && layer != i) continue;
        const auto& states = graph->layers[i].states;
        StateMachine& machine = run->layers[i].machine;
        for (std::size_t index = 0; index < states.size(); ++index) {
            if (states[index].nameHash != state.hash && states[index].fullPathHash != state.hash)
                continue;
            // The last playback is the one most recently started, so during a cross-fade the
            // present length is that of the state being faded to.
            return Destination{&machine, index, states[index].length,
                               states[machine.Playbacks().back().state].length};
        }
    }
    return std::nullopt;
}

std::optional<Animator::Destination> Animator::RequireState(AnimatorKey state, int layer) const {
    const auto found = FindState(state, layer);
    if (!found) ReportMissing("state", state);
    return found;
}

void Animator::Play(AnimatorKey state, int layer, std::optional<float> normalizedTime) {
    CrossFadeInFixedTime(state, 0, layer, normalizedTime);
}

void Animator::PlayInFixedTime(AnimatorKey state, int layer, std::optional<float> seconds) {
    if (const auto to = RequireState(state, layer)) {
        // Half a second into a state of 2 s becomes a normalised 0.25. The graph reader refuses
        // lengths that are not above 0, so the division holds.
        to->machine->Request(to->state, 0,
                             seconds ? std::optional(*seconds / to->length) : std::nullopt);
    }
}

void Animator::CrossFade(AnimatorKey state, float fraction, int layer,
                         std::optional<float> normalizedTime) {
    if (const auto to = RequireState(state, layer)) {
        // A fraction of 0.25 between states of 2 s and 0.8 s makes a fade of 0.2 s.
        to->machine->Request(to->state, fraction * std::min(to->length, to->lengthOfPresent),
                             normalizedTime);
    }
}

void Animator::CrossFadeInFixedTime(AnimatorKey state, float seconds, int layer,
                                    std::optional<float> normalizedTime) {
    if (const auto to = RequireState(state, layer))
        to->machine->Request(to->state, seconds, normalizedTime);
}

bool Animator::HasState(AnimatorKey state, int layer) const {
    return FindState(state, layer).has_value();
}

bool Animator::IsInTransition(int layer) const {
    return run && run->Machine(layer) && run->Machine(layer)->InTransition();
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
    // A missing run or layer gives an empty info, whose hashes are 0 and match no name.
    if (!run || !run->Machine(layer)) return {};
    const auto& current = run->Machine(layer)->Current();
    return run->Info(layer, current.state, current.time);
}

AnimatorStateInfo Animator::NextState(int layer) const {
    // This also makes sure that the run and the layer exist before they are used below.
    if (!IsInTransition(layer)) return {};
    const auto& next = run->Machine(layer)->Playbacks().back();
    return run->Info(layer, next.state, next.time);
}

} // namespace Engine
