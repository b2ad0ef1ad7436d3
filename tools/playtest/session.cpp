/*
 * Runs the game one fixed step at a time and keeps every traced event in memory and, when a path
 * is given, in a tab-separated file. Taps, strokes and key presses feed a change to the input and
 * then go through Step, the one place that runs a frame. Events arrive through the listener, also
 * from worker threads, so the mutex guards the list, the clock, the file and the first fault. Step
 * rethrows such a fault on the thread that drives the game.
 */
#include "session.h"

#include "app/fatal.h"
#include "engine/core/error.h"
#include "engine/core/thread_pool.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/scene/world.h"

namespace Playtest {

using namespace Engine;

namespace {

constexpr float kPressSeconds = 0.05f;
constexpr double kLongestJobSeconds = 10;

// Rounds to the nearest frame: 0.05 s gives 3, and less than half a step gives 0, for which Wait
// does nothing.
int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds / Session::kStep)); }

} // namespace

// Tries each value from 0 up to Missing, so a kind declared after that one would not be
// recognised.
TraceKind ParseKind(std::string_view name) {
    for (int kind = 0; kind <= static_cast<int>(TraceKind::Missing); ++kind) {
        if (NameOf(TraceKind(kind)) == name) return TraceKind(kind);
    }
    throw Error(fmt::format("\"{}\" is no kind of event", name));
}

std::string Session::Event::Line() const {
    // A tab or line break in the text would split the record; with spaces instead, one event stays
    // one line of three fields.
    std::string flat = text;
    std::ranges::replace_if(
        flat, [](char c) { return c == '\n' || c == '\r' || c == '\t'; }, ' ');
    return fmt::format("{:.3f}\t{}\t{}\n", time, NameOf(kind), flat);
}

// The listener is the last member declared, so all that Record touches exists before the first
// event can arrive.
Session::Session(const std::string& tracePath)
    : runFrame(World::Step),
      listener([this](TraceKind kind, std::string_view text) { Record(kind, text); }) {
    if (tracePath.empty()) return;
    traceFile = std::fopen(tracePath.c_str(), "w");
    if (!traceFile) throw Error("cannot write " + tracePath);
}

Session::~Session() {
    // The listener is still there while this body runs; the null left behind makes Record skip the
    // closed file.
    const std::lock_guard lock(mutex);
    if (traceFile) std::fclose(std::exchange(traceFile, nullptr));
}

void Session::Record(TraceKind kind, std::string_view text) {
    const std::lock_guard lock(mutex);
    events.push_back({time, kind, std::string(text)});
    if (traceFile) {
        std::fputs(events.back().Line().c_str(), traceFile);
        std::fflush(traceFile); // The trace matters most when the game crashes.
    }
    // Only the first fault is kept, and it is not cleared, so each later Step throws it again.
    if (fault.empty() && (kind == TraceKind::Exception || kind == TraceKind::Missing)) {
        fault = fmt::format("{}: {}", NameOf(kind), text);
    }
}

void Session::ThrowOnFault() {
    const std::lock_guard lock(mutex);
    if (!fault.empty()) throw Error(fault);
}

void Session::ThrowOnFailure() {
    if (const auto& failure = Application::Failure()) throw Error(App::Describe(*failure));
}

void Session::Step() {
    ThrowOnFailure();
    if (Application::IsQuitting()) return;
    // A job then ends in the same frame on every machine.
    ThreadPool::WaitUntilIdle(kLongestJobSeconds);
    {
        // The lock must end before the frame runs: Record takes the same mutex on this thread, and
        // it is not recursive. Events of the frame are stamped with the clock plus one step.
        const std::lock_guard lock(mutex);
        time = Time::Unscaled() + kStep;
    }
    runFrame(kStep);
    ThrowOnFailure();
    ThrowOnFault();
}

void Session::Wait(float seconds) {
    for (int frames = FramesIn(seconds); frames > 0; --frames) Step();
}

// Looks at each event once and moves past it, so a second call for the same text needs a new
// event. What was traced earlier but not yet passed counts at once, without a step.
void Session::Await(std::string_view kind, std::string_view text, float seconds) {
    const TraceKind wanted = ParseKind(kind);
    const auto hasHappened = [&] {
        const std::lock_guard lock(mutex);
        while (firstUnawaited < events.size()) {
            const Event& event = events[firstUnawaited++];
            if (event.kind == wanted && event.text.find(text) != text.npos) return true;
        }
        return false;
    };
    for (int frames = FramesIn(seconds); !hasHappened(); --frames) {
        if (Application::IsQuitting()) throw Error("the game has quit");
        if (frames <= 0) throw Error(fmt::format("it did not happen within {} s", seconds));
        Step();
    }
}

// Searches the whole record, including what Await has passed, and does not move its place.
int Session::Count(std::string_view kind, std::string_view text) {
    const TraceKind wanted = ParseKind(kind);
    const std::lock_guard lock(mutex);
    return static_cast<int>(std::ranges::count_if(events, [&](const Event& event) {
        return event.kind == wanted && event.text.find(text) != text.npos;
    }));
}

void Session::Tap(Vec2 point) { Stroke({&point, 1}, kPressSeconds); }

void Session::Stroke(std::span<const Vec2> points, float seconds) {
    // Path length up to each point, of which there must be at least one: (0,0), (3,4), (3,10) give
    // 0, 5, 11.
    std::vector<float> distances{0};
    for (std::size_t i = 1; i < points.size(); ++i) {
        distances.push_back(distances.back() + glm::distance(points[i - 1], points[i]));
    }
    Input::FeedPointerDown(points.front());
    Step();
    const int frames = std::max(1, FramesIn(seconds));
    std::size_t leg = 0;
    for (int frame = 1; frame <= frames; ++frame) {
        // With lengths 0, 5, 11 and 10 frames, frame 5 is at 5.5: the loop moves on to leg 1, a
        // twelfth of the way along it. The bound on `leg` keeps its end point within the list.
        const float along =
            distances.back() * static_cast<float>(frame) / static_cast<float>(frames);
        while (leg + 2 < points.size() && distances[leg + 1] < along) ++leg;
        if (points.size() > 1) {
            Input::FeedPointerMove(Lerp(points[leg], points[leg + 1],
                                        InverseLerp(distances[leg], distances[leg + 1], along)));
        }
        Step();
    }
    Input::FeedPointerUp(points.back());
    Step();
}

void Session::PressBack() {
    Input::FeedKeyDown(Key::Escape);
    Wait(kPressSeconds);
    Input::FeedKeyUp(Key::Escape);
    Step();
}

void Session::PrintLastEvents(std::size_t count) {
    const std::lock_guard lock(mutex);
    for (std::size_t i = events.size() - std::min(count, events.size()); i < events.size(); ++i) {
        std::fputs(events[i].Line().c_str(), stderr);
    }
}

} // namespace Playtest
