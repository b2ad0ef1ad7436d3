/*
 * Maps the words of a script line to actions on the session, the host and the microphone. A table
 * of verbs holds the function for each command and the kinds of its arguments, and the same check
 * against that table serves twice: for the whole script before the game starts, and again for a
 * line just before it runs. The functions therefore index their words without testing the count.
 * Errors travel as exceptions up to RunScript or CheckScript, which turn the first one into a
 * message with its line.
 */
#include "player.h"

#include "engine/audio/microphone.h"
#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/platform/application.h"
#include "engine/render/frame.h"
#include "host/host.h"
#include "monkey.h"
#include "targets.h"

namespace Playtest {

using namespace Engine;

namespace {

using Words = std::vector<std::string>;

// Applies when an await line gives no time of its own.
constexpr float kAwaitSeconds = 30;

void Wait(Player& player, const Words& words) { player.session.Wait(ParseSeconds(words[1])); }

void Await(Player& player, const Words& words) {
    player.session.Await(words[1], words[2],
                         words.size() > 3 ? ParseSeconds(words[3]) : kAwaitSeconds);
}

void Count(Player& player, const Words& words) {
    const int count = player.session.Count(words[1], words[2]);
    // The expected number is parsed as a float, so the count is converted to match. A fraction
    // such as 2.5 passes the check of the script but equals no count.
    if (static_cast<float>(count) != ParseNumber(words[3])) {
        throw Error(fmt::format("there were {}", count));
    }
}

void Tap(Player& player, const Words& words) { player.session.Tap(PointOn(words[1])); }

void Drag(Player& player, const Words& words) {
    const Vec2 from = PointOn(words[1]);
    // The offset is in fractions of the screen: 0.25 and 0 on a 720x1280 screen move 180 pixels
    // along x. Just the start is given as a target, and the end may lie off the screen.
    const Vec2 by = Vec2(ParseNumber(words[2]), ParseNumber(words[3])) * Screen::Size();
    player.session.Stroke(std::array{from, from + by}, ParseSeconds(words[4]));
}

void Scribble(Player& player, const Words& words) {
    player.session.Stroke(ScribbleOver(words[1]), ParseSeconds(words[2]));
}

void Back(Player& player, const Words&) { player.session.PressBack(); }

void Say(Player&, const Words& words) {
    // The file is read once, before loading, so an unreadable path fails here with a clear
    // message. The lambda owns the bytes and returns a copy, so it can be called more than once.
    const auto read = [bytes = ReadOrThrow(words[1])] { return bytes; };
    Microphone::Feed(*AudioClip::Load({words[1], "", read}));
}

void SwitchMicrophone(Player&, const Words& words) {
    Microphone::SetRoomNoise(words[1] == "on" ? Microphone::kQuietRoom : 0);
}

// "pause" and "resume" change the background state, and a second word is ignored for them. Other
// names are posted as messages, with an empty text when none is given. The step at the end lets
// the game run once before the next line.
void SendHostMessage(Player& player, const Words& words) {
    if (words[1] == "pause" || words[1] == "resume") {
        Host::SetInBackground(words[1] == "pause");
    } else {
        Host::PostMessage(words[1], words.size() > 2 ? words[2] : "");
    }
    player.session.Step();
}

void Monkey(Player& player, const Words& words) {
    // The stream belongs to the player, so a second monkey line carries on with new draws instead
    // of repeating the first.
    PlayAtRandom(player.session, player.random, ParseSeconds(words[1]));
}

void Shot(Player&, const Words& words) { CaptureScreen().SavePng(words[1]); }

/// What an argument must be for its line to be played at all.
enum class Argument { Word, Number, Seconds, Target, Kind, OnOrOff };

// Parses just for the exceptions and drops the values, which the commands parse again when they
// run. A target that is a name gives no point and passes.
void Check(Argument argument, const std::string& word) {
    switch (argument) {
    case Argument::Word: break;
    case Argument::Number: ParseNumber(word); break;
    case Argument::Seconds: ParseSeconds(word); break;
    case Argument::Target: ParseScreenFractions(word); break;
    case Argument::Kind: ParseKind(word); break;
    case Argument::OnOrOff:
        if (word != "on" && word != "off") throw Error("it is either on or off");
        break;
    }
}

// A new command needs a function and a row in the table. The rows must give the arguments in the
// order in which the function reads `words`, starting at index 1.
struct Verb {
    std::string_view name;
    void (*run)(Player&, const Words&);
    std::vector<Argument> arguments;
    std::size_t optionalArguments = 0; ///< The last ones.
};

const Verb kVerbs[] = {
    {"wait", Wait, {Argument::Seconds}},
    {"await", Await, {Argument::Kind, Argument::Word, Argument::Seconds}, 1},
    {"count", Count, {Argument::Kind, Argument::Word, Argument::Number}},
    {"tap", Tap, {Argument::Target}},
    {"drag", Drag, {Argument::Target, Argument::Number, Argument::Number, Argument::Seconds}},
    {"scribble", Scribble, {Argument::Target, Argument::Seconds}},
    {"back", Back, {}},
    {"say", Say, {Argument::Word}},
    {"host", SendHostMessage, {Argument::Word, Argument::Word}, 1},
    {"monkey", Monkey, {Argument::Seconds}},
    {"shot", Shot, {Argument::Word}},
    {"microphone", SwitchMicrophone, {Argument::OnOrOff}},
};

/// Throws at what is wrong with the line itself, whatever the game does.
const Verb& Check(const Command& command) {
    // `words[0]` exists because ParseScript drops lines without words.
    const Verb* verb = std::ranges::find(kVerbs, command.words[0], &Verb::name);
    if (verb == std::end(kVerbs)) throw Error("there is no such command");
    const std::size_t given = command.words.size() - 1;
    // With "await", which takes three arguments of which one is optional, two pass because 2 + 1
    // is not below 3, one is too few and four are too many. Adding on the left avoids a
    // subtraction of unsigned numbers.
    if (given > verb->arguments.size() ||
        given + verb->optionalArguments < verb->arguments.size()) {
        throw Error("wrong number of arguments");
    }
    for (std::size_t i = 0; i < given; ++i) Check(verb->arguments[i], command.words[i + 1]);
    return *verb;
}

void Run(Player& player, const Command& command) {
    Check(command).run(player, command.words);
    // Looking for faults after each command ties a fault to the line that was being played, even
    // when the command itself succeeded.
    player.session.ThrowOnFault();
}

std::string Failure(const Command& command, const std::exception& error) {
    return fmt::format("line {}: {}: {}", command.line, command.text, error.what());
}

} // namespace

std::string ReadOrThrow(const std::string& path) {
    auto bytes = ReadFile(path);
    if (!bytes) throw Error("cannot read " + path);
    return std::move(*bytes);
}

// Stops at the first failure, since later lines count on the state that the failed one should have
// reached.
std::string RunScript(Player& player, const std::vector<Command>& script) {
    for (const Command& command : script) {
        try {
            Run(player, command);
        } catch (const std::exception& error) {
            return Failure(command, error);
        }
    }
    return {};
}

std::string CheckScript(const std::vector<Command>& script) {
    for (const Command& command : script) {
        try {
            Check(command);
        } catch (const std::exception& error) {
            return Failure(command, error);
        }
    }
    return {};
}

} // namespace Playtest
