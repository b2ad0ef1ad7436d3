/// Plays an animator graph on its object and everything below it, between the frame and the late
/// frame. Parameters and requests take effect then, not inside the call.
///
/// Disabling the component freezes it. Deactivating its object puts it back at the start, with the
/// parameters' first values, and no state hears of an exit.
#pragma once

#include "engine/scene/component.h"

namespace Engine {

class Animator;
class AnimatorGraph;
enum class ParameterKind;

struct AnimatorStateInfo {
    /// By its name ("idle") or its full path ("Base.idle").
    bool IsName(std::string_view nameOrPath) const;

    std::string name;
    int nameHash = 0;
    int fullPathHash = 0;
    int layer = 0;
    float length = 0;         ///< Seconds.
    float normalizedTime = 0; ///< Runs past 1, whether or not the state loops.
    bool loop = false;
};

/// Code that a graph attaches to a state; each animator has its own for each such state. Entry is
/// reported when the cross-fade into the state starts, exit when the one out of it ends.
class StateBehaviour : public Object {
public:
    virtual void OnStateEnter(Ref<Animator> /*animator*/, const AnimatorStateInfo& /*state*/) {}
    /// On every frame after the first.
    virtual void OnStateStay(Ref<Animator> /*animator*/, const AnimatorStateInfo& /*state*/) {}
    virtual void OnStateExit(Ref<Animator> /*animator*/, const AnimatorStateInfo& /*state*/) {}
};

/// A state or parameter as an argument: its name, or the `Animator::Hash` of that. One that the
/// graph lacks is reported as missing and otherwise ignored.
struct AnimatorKey {
    AnimatorKey(std::string_view keyName);
    AnimatorKey(const char* keyName) : AnimatorKey(std::string_view(keyName)) {}
    AnimatorKey(const std::string& keyName) : AnimatorKey(std::string_view(keyName)) {}
    AnimatorKey(int keyHash) : hash(keyHash) {}

    std::string_view name;
    int hash;
};

class Animator : public Component {
public:
    /// As a layer: the first one that has the state.
    static constexpr int kAnyLayer = -1;

    static void Describe(TypeBuilder<Animator>& type);
    /// 0 for an empty name.
    static int Hash(std::string_view name);
    /// Adds the system that steps the enabled animators.
    static void Install();

    const std::shared_ptr<AnimatorGraph>& Graph() const { return graph; }
    /// Starts afresh with another graph, or with none.
    void SetGraph(std::shared_ptr<AnimatorGraph> newGraph);
    /// Starts afresh and looks again for what the clips move: for when children have changed.
    void Rebind() { SetGraph(graph); }

    /// A trigger stays set until a transition uses it up.
    void SetTrigger(AnimatorKey trigger);
    void ResetTrigger(AnimatorKey trigger);
    void SetBool(AnimatorKey parameter, bool value);
    void SetInteger(AnimatorKey parameter, int value);
    void SetFloat(AnimatorKey parameter, float value);
    /// Also answers whether a trigger is pending.
    bool GetBool(AnimatorKey parameter) const;
    int GetInteger(AnimatorKey parameter) const;
    float GetFloat(AnimatorKey parameter) const;

    /// Without a start time, a state that is already playing just goes on.
    void Play(AnimatorKey state, int layer = kAnyLayer, std::optional<float> normalizedTime = {});
    void PlayInFixedTime(AnimatorKey state, int layer = kAnyLayer,
                         std::optional<float> seconds = {});
    /// The fade lasts that fraction of the shorter of the two states.
    void CrossFade(AnimatorKey state, float fraction, int layer = kAnyLayer,
                   std::optional<float> normalizedTime = {});
    void CrossFadeInFixedTime(AnimatorKey state, float seconds, int layer = kAnyLayer,
                              std::optional<float> normalizedTime = {});

    bool HasState(AnimatorKey state, int layer = kAnyLayer) const;
    bool IsInTransition(int layer = 0) const;
    /// During a cross-fade, the state being left.
    AnimatorStateInfo CurrentState(int layer = 0) const;
    /// The state being faded to; empty outside a cross-fade.
    AnimatorStateInfo NextState(int layer = 0) const;

    float speed = 1;
    bool useUnscaledTime = false;

private:
    struct Run;
    struct Destination;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Step();
    void SetParameter(AnimatorKey key, ParameterKind kind, double value);
    double GetParameter(AnimatorKey key, ParameterKind kind) const;
    double* FindParameter(AnimatorKey key, ParameterKind kind) const;
    std::optional<Destination> FindState(AnimatorKey state, int layer) const;
    std::optional<Destination> RequireState(AnimatorKey state, int layer) const;
    void ReportMissing(std::string_view what, AnimatorKey key) const;

    std::shared_ptr<AnimatorGraph> graph;
    std::shared_ptr<Run> run;
    std::int64_t steppedFrame = -1;
};

} // namespace Engine
