/*
 * Plays one graph layer as a list of playbacks, oldest first, the last being the state most
 * recently entered. A step settles on at most one jump, from a pending request or else from a due
 * transition, and adds a playback for it. It then advances every playback and drops those hidden
 * behind one that has fully faded in. What happens on the way is appended to the caller's notices
 * in order.
 */
#include "engine/animation/state_machine.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

using Kind = StateMachine::Notice::Kind;
using Test = GraphCondition::Test;

bool Holds(const GraphCondition& condition, double value) {
    switch (condition.test) {
    case Test::Consume: return value != 0;
    case Test::Equal: return value == condition.value;
    case Test::NotEqual: return value != condition.value;
    case Test::Less: return value < condition.value;
    case Test::LessOrEqual: return value <= condition.value;
    case Test::Greater: return value > condition.value;
    case Test::GreaterOrEqual: return value >= condition.value;
    }
    return false;
}

/// When every condition holds, clears the triggers among them.
bool TryConditions(const GraphTransition& transition, std::span<double> parameters) {
    for (const GraphCondition& condition : transition.conditions) {
        if (!Holds(condition, parameters[condition.parameter])) return false;
    }
    // Triggers are cleared in a second pass, so none is spent when a later condition fails.
    for (const GraphCondition& condition : transition.conditions) {
        if (condition.test == Test::Consume) parameters[condition.parameter] = 0;
    }
    return true;
}

void Report(Kind kind, const StateMachine::Playback& playback,
            std::vector<StateMachine::Notice>& notices, const GraphEvent* event = nullptr) {
    notices.push_back({kind, playback.state, static_cast<float>(playback.time), event});
}

void Exit(StateMachine::Playback& playback, std::vector<StateMachine::Notice>& notices) {
    // Both a cut-short fade and DropOldest can end a playback; the flag lets only the first of
    // them report it.
    if (!std::exchange(playback.exited, true)) Report(Kind::Exit, playback, notices);
}

} // namespace

// Only a pointer to the layer is kept, and event notices point into it, so the layer must outlive
// both.
StateMachine::StateMachine(const GraphLayer& graphLayer)
    : layer(&graphLayer), playbacks{{.state = graphLayer.start}} {}

void StateMachine::Request(std::size_t state, float fadeSeconds, std::optional<float> offset) {
    // Callers that have no start time to give may pass minus infinity.
    if (offset && !std::isfinite(*offset)) offset.reset();
    request = Jump{state, fadeSeconds, offset};
}

void StateMachine::Step(float seconds, std::span<double> parameters, std::vector<Notice>& notices) {
    std::optional<Jump> jump = std::exchange(request, std::nullopt);
    if (jump && !jump->offset && jump->state == playbacks.back().state) jump.reset();

    if (!playbacks.front().started) {
        // A state asked for before the first step stands in for the start state.
        if (jump) {
            // The start state has not reported Enter, so it goes without an Exit, and there is
            // nothing left to fade from.
            playbacks.clear();
            jump->fade = 0;
        } else {
            Report(Kind::Enter, playbacks.front(), notices);
        }
    }
    if (!jump) jump = TakeTransition(parameters);
    if (jump) Begin(*jump, notices);

    for (Playback& playback : playbacks) Advance(playback, seconds, notices);
    // The newest playback at full weight hides all before it: weights 1, 1 and 0.4 drop only the
    // first. Stopping above index 0 means the last playback is never dropped here.
    for (std::size_t i = playbacks.size() - 1; i > 0; --i) {
        if (playbacks[i].Weight() < 1) continue;
        DropOldest(i, notices);
        break;
    }
}

std::optional<StateMachine::Jump> StateMachine::TakeTransition(std::span<double> parameters) const {
    const std::size_t state = playbacks.back().state;
    for (const GraphTransition& transition : layer->anyState) {
        if (transition.to == state && !transition.toSelf) continue;
        if (IsDue(transition) && TryConditions(transition, parameters)) {
            return Jump{transition.to, transition.fade, transition.offset};
        }
    }
    // During a fade only the any-state transitions above can interrupt; the state's own wait until
    // one playback is left.
    if (InTransition()) return std::nullopt;
    for (const GraphTransition& transition : layer->states[state].transitions) {
        if (IsDue(transition) && TryConditions(transition, parameters)) {
            return Jump{transition.to, transition.fade, transition.offset};
        }
    }
    return std::nullopt;
}

bool StateMachine::IsDue(const GraphTransition& transition) const {
    if (!transition.exitTime) return true;
    const Playback& playback = playbacks.back();
    const double exitTime = *transition.exitTime;
    if (playback.time < exitTime) return false;
    if (!layer->states[playback.state].loop || transition.conditions.empty()) return true;
    // A loop that waits for a condition offers its exit once in every pass.
    return std::floor(playback.time - exitTime) > std::floor(playback.previousTime - exitTime);
}

void StateMachine::Begin(const Jump& jump, std::vector<Notice>& notices) {
    if (jump.fade <= 0) {
        DropOldest(playbacks.size(), notices);
    } else if (InTransition()) {
        // The state being left exits now but stays in the list to blend out, while the state that
        // was fading in becomes the one being left.
        Exit(playbacks[playbacks.size() - 2], notices);
    }
    playbacks.push_back({.state = jump.state, .time = jump.offset.value_or(0), .fade = jump.fade});
    Report(Kind::Enter, playbacks.back(), notices);
}

void StateMachine::Advance(Playback& playback, float seconds, std::vector<Notice>& notices) const {
    const GraphState& state = layer->states[playback.state];
    const bool first = !std::exchange(playback.started, true);
    const double from = playback.previousTime = playback.time;
    playback.time += seconds / state.length;
    // The age counts real seconds whatever their sign, so a fade also completes when time runs
    // backwards.
    playback.age += std::abs(seconds);
    // An exited playback still moves, as it has a share in the pose, but reports nothing more.
    if (playback.exited) return;

    if (!state.events.empty()) {
        const int lastPass = state.loop ? static_cast<int>(playback.time) : 0;
        // A long step can cross several passes. From 0.9 to 2.1, a looping state with an event at
        // 0.5 visits passes 0 to 2 and reports only the one at 1.5.
        for (int pass = state.loop ? static_cast<int>(from) : 0; pass <= lastPass; ++pass) {
            for (const GraphEvent& event : state.events) {
                const double at = pass + static_cast<double>(event.at);
                // The start of the interval is left out because the previous step covered it; only
                // a first step includes it, so an event right at the starting time is not lost.
                if ((at > from || (first && at == from)) && at <= playback.time) {
                    Report(Kind::Event, playback, notices, &event);
                }
            }
        }
    }
    // In its first step a state has just reported Enter, so Stay begins with the second.
    if (!first && !state.behaviours.empty()) Report(Kind::Stay, playback, notices);
}

void StateMachine::DropOldest(std::size_t count, std::vector<Notice>& notices) {
    // Exits are reported before the playbacks are erased. When count is the whole list, Begin
    // pushes a new playback right after, so the list is not left empty.
    for (Playback& playback : std::span(playbacks).first(count)) Exit(playback, notices);
    playbacks.erase(playbacks.begin(), playbacks.begin() + static_cast<std::ptrdiff_t>(count));
}

} // namespace Engine
