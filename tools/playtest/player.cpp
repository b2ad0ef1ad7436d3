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

constexpr float kAwaitSeconds = 30;

void Wait(Player& player, const Words& words) { player.session.Wait(ParseNumber(words[1])); }

void Await(Player& player, const Words& words) {
    player.session.Await(words[1], words[2],
                         words.size() > 3 ? ParseNumber(words[3]) : kAwaitSeconds);
}

void Count(Player& player, const Words& words) {
    const int count = player.session.Count(words[1], words[2]);
    if (static_cast<float>(count) != ParseNumber(words[3])) {
        throw Error(fmt::format("there were {}", count));
    }
}

void Tap(Player& player, const Words& words) { player.session.Tap(PointOn(words[1])); }

void Drag(Player& player, const Words& words) {
    const Vec2 from = PointOn(words[1]);
    const Vec2 by = Vec2(ParseNumber(words[2]), ParseNumber(words[3])) * Screen::Size();
    player.session.Stroke(std::array{from, from + by}, ParseNumber(words[4]));
}

void Scribble(Player& player, const Words& words) {
    player.session.Stroke(ScribbleOver(words[1]), ParseNumber(words[2]));
}

void Back(Player& player, const Words&) { player.session.PressBack(); }

void Say(Player&, const Words& words) {
    const auto read = [bytes = ReadOrThrow(words[1])] { return bytes; };
    Microphone::Feed(*AudioClip::Load({words[1], "", read}));
}

void SwitchMicrophone(Player&, const Words& words) {
    if (words[1] != "on" && words[1] != "off") throw Error("it is either on or off");
    Microphone::SetRoomNoise(words[1] == "on" ? Microphone::kQuietRoom : 0);
}

void SendHostMessage(Player& player, const Words& words) {
    if (words[1] == "pause" || words[1] == "resume") {
        Host::SetInBackground(words[1] == "pause");
    } else {
        Host::PostMessage(words[1], words.size() > 2 ? words[2] : "");
    }
    player.session.Step();
}

void Monkey(Player& player, const Words& words) {
    PlayAtRandom(player.session, player.random, ParseNumber(words[1]));
}

void Shot(Player&, const Words& words) { CaptureScreen().SavePng(words[1]); }

struct Verb {
    std::string_view name;
    std::size_t minArguments, maxArguments;
    void (*run)(Player&, const Words&);
};

constexpr Verb kVerbs[] = {
    {"wait", 1, 1, Wait},     {"await", 2, 3, Await}, {"count", 3, 3, Count},
    {"tap", 1, 1, Tap},       {"drag", 4, 4, Drag},   {"scribble", 2, 2, Scribble},
    {"back", 0, 0, Back},     {"say", 1, 1, Say},     {"host", 1, 2, SendHostMessage},
    {"monkey", 1, 1, Monkey}, {"shot", 1, 1, Shot},   {"microphone", 1, 1, SwitchMicrophone},
};

void Run(Player& player, const Command& command) {
    const Verb* verb = std::ranges::find(kVerbs, command.words[0], &Verb::name);
    if (verb == std::end(kVerbs)) throw Error("there is no such command");
    const std::size_t arguments = command.words.size() - 1;
    if (arguments < verb->minArguments || arguments > verb->maxArguments) {
        throw Error("wrong number of arguments");
    }
    verb->run(player, command.words);
    player.session.ThrowOnFault();
}

} // namespace

std::string ReadOrThrow(const std::string& path) {
    auto bytes = ReadFile(path);
    if (!bytes) throw Error("cannot read " + path);
    return std::move(*bytes);
}

std::string RunScript(Player& player, const std::vector<Command>& script) {
    for (const Command& command : script) {
        try {
            Run(player, command);
        } catch (const std::exception& error) {
            return fmt::format("line {}: {}: {}", command.line, command.text, error.what());
        }
    }
    return {};
}

} // namespace Playtest
