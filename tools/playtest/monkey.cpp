/*
 * Plays random input for a given time by drawing one weighted move after another from a table.
 * Each move acts on the session or on the host and microphone, and takes its chances from the one
 * random stream passed in, so the order of draws is part of what makes a run repeatable. Game time
 * advances through the session's waits, which also bring the loop to its end.
 */
#include "monkey.h"

#include "engine/audio/microphone.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "host/host.h"

namespace Playtest {

using namespace Engine;

namespace {

Vec2 AnyPoint(RandomStream& random) {
    // The braces fix the order of evaluation, x before y, so a given stream leads to the same
    // point with any compiler.
    return Vec2{random.Value(), random.Value()} * Screen::Size();
}

void Tap(Session& session, RandomStream& random) { session.Tap(AnyPoint(random)); }

void DoubleTap(Session& session, RandomStream& random) {
    const Vec2 point = AnyPoint(random);
    session.Tap(point);
    session.Wait(random.Range(0.0f, 0.25f));
    session.Tap(point);
}

void Drag(Session& session, RandomStream& random) {
    const float reach = random.Range(0.1f, 0.6f) * Screen::Size().x;
    std::vector<Vec2> points{AnyPoint(random)};
    for (int legs = random.Range(1, 9); legs > 0; --legs) {
        // Points are placed around the first one, not around the one before, so the stroke stays
        // within `reach` of its start instead of wandering off. They are not clamped to the
        // screen.
        points.push_back(points.front() + random.InsideUnitCircle() * reach);
    }
    // The time grows with the number of points, the start included: four legs make five points and
    // last 0.5 to 1.5 s.
    session.Stroke(points, random.Range(0.1f, 0.3f) * static_cast<float>(points.size()));
}

// Makes a tone of about 0.2 to 2 s. Its loudness swings four times a second between 0.2 and 0.5,
// well inside the range of a sample. Feeding it does not wait, so play goes on at once.
void Babble(Session&, RandomStream& random) {
    constexpr int kRate = 22050;
    const float pitch = random.Range(200.0f, 450.0f);
    std::vector<float> samples(random.Range(kRate / 5, kRate * 2));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float turn = 2 * kPi * static_cast<float>(i) / kRate;
        samples[i] = std::sin(turn * pitch) * (0.35f + 0.15f * std::sin(turn * 4));
    }
    Microphone::Feed(*AudioClip::FromSamples("babble", std::move(samples), 1, kRate));
}

void Stare(Session& session, RandomStream& random) { session.Wait(random.Range(1.0f, 6.0f)); }

void LeaveAndReturn(Session& session, RandomStream& random) {
    Host::SetInBackground(true);
    session.Wait(random.Range(0.0f, 1.0f));
    Host::SetInBackground(false);
}

void Back(Session& session, RandomStream&) { session.PressBack(); }

struct Move {
    int weight;
    void (*play)(Session&, RandomStream&);
};

// A weight is a share of the sum, 384 here, so a tap comes up in 220 of 384 draws.
constexpr Move kMoves[] = {{220, Tap}, {60, DoubleTap},     {80, Drag}, {12, Babble},
                           {8, Stare}, {3, LeaveAndReturn}, {1, Back}};

} // namespace

void PlayAtRandom(Session& session, RandomStream& random, float seconds) {
    int total = 0;
    for (const Move& move : kMoves) total += move.weight;
    Application::AllowQuitting(false);
    // The time is tested between moves, so a move that has begun is finished and play can run past
    // `seconds`. With 0 seconds no move is made.
    for (const double end = Time::Unscaled() + seconds;
         Time::Unscaled() < end && !Application::IsQuitting();) {
        const Move* move = kMoves;
        // Walks the table, taking off the weights passed. A draw of 300 becomes 80 after Tap and
        // 20 after DoubleTap, which is below 80 and picks Drag. The draw must stay below `total`,
        // or the walk would leave the table.
        for (int draw = random.Range(0, total); draw >= move->weight; ++move) draw -= move->weight;
        move->play(session, random);
        session.Wait(random.Range(0.02f, 0.3f));
    }
    Application::AllowQuitting(true);
}

} // namespace Playtest
