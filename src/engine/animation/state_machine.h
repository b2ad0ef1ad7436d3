/// The states of an animator graph, and the walk through them. Nothing here touches the scene: a
/// step only lists what happened, so that callbacks never find the machine half changed.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class AnimationClip;
class StateBehaviour;

enum class ParameterKind { Trigger, Bool, Integer, Float };

struct GraphParameter {
    std::string name;
    int hash = 0;
    ParameterKind kind = ParameterKind::Trigger;
    double initial = 0;
};

struct GraphCondition {
    enum class Test { Consume, Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

    std::size_t parameter = 0;
    Test test = Test::Consume;
    double value = 0;
};

struct GraphTransition {
    std::size_t to = 0;
    std::vector<GraphCondition> conditions;
    std::optional<float> exitTime; ///< Normalised time of the state being left.
    float fade = 0;                ///< Seconds.
    float offset = 0;              ///< Normalised time at which the destination starts.
    bool toSelf = true;            ///< Whether an any-state transition restarts its destination.
};

struct GraphEvent {
    float at = 0; ///< Normalised time.
    std::string message;
    std::optional<std::string> argument;
};

struct GraphState {
    std::string name;
    int nameHash = 0;
    int fullPathHash = 0;
    std::shared_ptr<const AnimationClip> clip;
    float length = 1; ///< Seconds for one pass, the state's own speed included.
    bool loop = false;
    bool reversed = false;
    bool keepPose = false;
    std::vector<GraphTransition> transitions;
    std::vector<GraphEvent> events; ///< In order of time.
    std::vector<std::function<std::shared_ptr<StateBehaviour>()>> behaviours;
};

struct GraphLayer {
    std::vector<GraphState> states;
    std::vector<GraphTransition> anyState;
    std::size_t start = 0;
};

/// One layer of a playing animator.
class StateMachine {
public:
    /// A state that has a share in the pose.
    struct Playback {
        std::size_t state = 0;
        double time = 0; ///< Normalised; runs past 1.
        double previousTime = 0;
        float fade = 0;
        float age = 0;
        bool started = false;
        bool exited = false; ///< Cut short by a later cross-fade, and only blending out.

        /// How much this playback covers the ones before it.
        float Weight() const { return age >= fade ? 1 : age / fade; }
    };

    struct Notice {
        enum class Kind { Enter, Stay, Exit, Event };

        Kind kind;
        std::size_t state;
        float time;
        const GraphEvent* event = nullptr;
    };

    explicit StateMachine(const GraphLayer& layer);

    /// Goes to a state at the next step; the last request wins. Without an offset, a request for
    /// the state that is already playing changes nothing.
    void Request(std::size_t state, float fadeSeconds, std::optional<float> offset);

    /// Takes at most one transition, then lets time pass. Game code so sees the time that ends a
    /// state for one frame before the state is left.
    void Step(float seconds, std::span<double> parameters, std::vector<Notice>& notices);

    bool InTransition() const { return playbacks.size() > 1; }
    /// During a cross-fade, the state being left.
    const Playback& Current() const {
        return playbacks[playbacks.size() - (InTransition() ? 2 : 1)];
    }
    /// Oldest first; never empty.
    std::span<const Playback> Playbacks() const { return playbacks; }

private:
    struct Jump {
        std::size_t state;
        float fade;
        std::optional<float> offset;
    };

    std::optional<Jump> TakeTransition(std::span<double> parameters) const;
    bool IsDue(const GraphTransition& transition) const;
    void Begin(const Jump& jump, std::vector<Notice>& notices);
    void Advance(Playback& playback, float seconds, std::vector<Notice>& notices) const;
    void DropOldest(std::size_t count, std::vector<Notice>& notices);

    const GraphLayer* layer;
    std::vector<Playback> playbacks;
    std::optional<Jump> request;
};

} // namespace Engine
