/*
 * Gives the product tests a game to drive: a package with its own configuration, the start-up,
 * taps and key presses, and a fake host. ProtocolHost notes each open-protocol request and looks
 * up its reply at the time of the call, so a test may change replies between calls.
 */
#include "product/device.h"

#include "engine/core/files.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "framework/json/zan_json.h"
#include "framework/startup/app_initializer.h"
#include "support/pointer.h"

namespace Testing {

using namespace Engine;
using namespace Zandrel::Orvo;

void Configure(const std::string& lines) {
    const std::string package = TempFolder() + "/package";
    WriteFileAtomically(package + "/orvo.cfg", "[app]\ncode_name = morrow\n" + lines);
    // Links the current app folder into the new package, so its content is still found there.
    // create_symlink throws if the link exists, so call this once per temporary folder.
    std::filesystem::create_symlink(Application::Facts().packageFolder + "/app", package + "/app");
    Application::Facts().packageFolder = package;
}

void StartUp() {
    AppInitializer::Initialize();
    // A failed assert leaves only this function; the calling test runs on.
    ASSERT_TRUE(RunUntil(AppInitializer::Initialized));
}

std::vector<std::string> HostCalls(std::string_view text) {
    auto calls = Traced(TraceKind::Host);
    std::erase_if(calls, [text](const std::string& call) { return call.find(text) == call.npos; });
    return calls;
}

void PressBack() {
    Input::FeedKeyDown(Key::Escape);
    Input::FeedKeyUp(Key::Escape);
    RunFrames(2);
}

void TapOn(const std::string& name) { Tap(Vec2(SceneObject::Find(name)->Position())); }

ProtocolHost::ProtocolHost() {
    Answer("getLanguage", "en");
    On("readFromAssets", [this](const JavaArgs&) {
        const std::string text = "[app]\ncode_name = morrow\n" + configuration;
        return JavaBytes(text.begin(), text.end());
    });
    On("openProtocol", [this](const JavaArgs& args) {
        const auto request = args.at(0).As<std::string>().substr(std::strlen("zandrel://"));
        requests.push_back(request);
        // Looks up by the part before the question mark, a/b in a/b?{}; a path without a reply is
        // refused with status 0.
        const auto reply = replies.find(request.substr(0, request.find('?')));
        return reply == replies.end() ? R"({"Status":0})" : reply->second;
    });
}

void ProtocolHost::Reply(const std::string& path, const std::string& data) {
    replies[path] = ZanJson::Serialize(JsonRecord{{"Status", 1}, {"Data", data}});
}

} // namespace Testing
