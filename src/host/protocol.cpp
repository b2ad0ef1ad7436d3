/*
 * Turns a request's text into a reply's text: the path picks a handler from kHandlers, and the
 * JSON after the question mark becomes its argument. Handlers give back an Answer and leave the
 * reply's shape to AnswerProtocol. They do not check their argument either: a missing key or a
 * wrong type throws a JSON exception, which is caught in that one place. Handlers with more to
 * tell the game post messages, which reach it apart from the reply.
 */
#include "host/protocol.h"

#include "engine/core/thread_pool.h"
#include "engine/platform/application.h"
#include "host/host.h"
#include "host/storage.h"

#include <nlohmann/json.hpp>

namespace Host {
namespace {

using Json = nlohmann::json;

/// Without data it is a failure, for the reason given; JSON's null is a success without data.
struct Answer {
    // Handlers return std::nullopt or a Json as it stands, which works only while these two
    // constructors are implicit.
    Answer(std::nullopt_t) {}
    Answer(Json data) : data(std::move(data)) {}

    static Answer Failed(std::string_view reason) {
        Answer answer(std::nullopt);
        answer.reason = reason;
        return answer;
    }

    std::optional<Json> data;
    // This is a view and not a copy, so a reason must outlive its Answer, as a string literal
    // does.
    std::string_view reason = "not available";
};
using Handler = Answer (*)(const Json& argument);

// Success is an Answer that holds JSON's null, so its reply has status 1 and no "Data". Failure
// keeps the default reason.
Answer Done(bool hasWorked) { return hasWorked ? Answer(Json()) : std::nullopt; }
Answer Stored(bool isStored) { return isStored ? Answer(Json()) : Answer::Failed("not stored"); }
Answer Noted(const Json&) { return Done(true); }
// This is a success whose data is false, so the reply has status 1; Done(false) would give status
// 0.
Answer No(const Json&) { return Json(false); }

Answer Quit(const Json&) {
    Engine::Application::Quit();
    return Done(true);
}

// Throws if the argument is missing, is no object, or has no text under "key"; the request is then
// answered as malformed.
std::string KeyOf(const Json& argument) { return argument.at("key").get<std::string>(); }

// The store is a template argument, so that each use is a plain function that fits the Handler
// pointer. A key without a value is a success without data, not a failure.
template <TextStore (*Store)()>
Answer Get(const Json& argument) {
    const auto value = Store().Get(KeyOf(argument));
    return value ? Json(*value) : Json();
}

template <TextStore (*Store)()>
Answer Set(const Json& argument) {
    // The "value" has to be there even to remove an entry: null removes it, while leaving it out
    // makes the request malformed.
    const Json& value = argument.at("value");
    return Stored(Store().Set(
        KeyOf(argument), value.is_null() ? std::nullopt : std::optional(value.get<std::string>())));
}

Answer DeleteFromKeyChain(const Json& argument) {
    return Stored(KeyChain().Set(KeyOf(argument), std::nullopt));
}

Answer GetMetaData(const Json& argument) {
    const auto found = TheProfile().metaData.find(KeyOf(argument));
    if (found == TheProfile().metaData.end()) return std::nullopt;
    const Engine::JavaValue& value = found->second;
    // A value that is not text, such as a number, is sent in its text form, so the game gets a
    // string either way.
    return Json(value.Is<std::string>() ? value.As<std::string>() : value.ToString());
}

Answer GetVersionCode(const Json& argument) {
    const auto found = TheProfile().installedApps.find(argument.at("appKey").get<std::string>());
    // An app that is not installed is a failure, not version 0.
    return found == TheProfile().installedApps.end() ? std::nullopt : Answer(found->second);
}

Answer RefuseRewardVideo(const Json&) {
    // The result is posted before the closing, and the request itself is refused as well.
    PostMessage("REWARD_INCENTIVE_VIDEO_BACK", "0");
    PostMessage("REWARD_CALLBACK_CLOSE_NAME");
    return Done(false);
}

/// No store, link or other app is ever opened. The game waits to come back from one all the same,
/// so it is sent to the background and straight back.
Answer RefuseToLeave(const Json&) {
    // The task runs after this handler has returned. The "pause" and "resume" that it causes are
    // queued in turn, and the world ends up unpaused.
    Engine::ThreadPool::PostToMainThread([] {
        SetInBackground(true);
        SetInBackground(false);
    });
    return Done(false);
}

// The keys are matched exactly, without the scheme and the question mark. An action that is not
// listed gets "not available".
const std::map<std::string_view, Handler> kHandlers = {
    {"base/getKeyChain", Get<KeyChain>},
    {"base/setKeyChain", Set<KeyChain>},
    {"base/deleteKeyChain", DeleteFromKeyChain},
    {"base/getSharedPreferences", Get<SharedPreferences>},
    {"base/setSharedPreferences", Set<SharedPreferences>},
    {"base/getMetaData", GetMetaData},
    {"base/getLanguage", [](const Json&) { return Answer(Language()); }},
    {"base/exit", Quit},
    {"base/exitGameForSuperApp", Quit},
    {"util/getSDAvailableSizeByte", [](const Json&) { return Answer(DiskSpace().available); }},
    {"file/assetsPathFiles", [](const Json&) { return Answer(PackageFolder().List()); }},
    {"apk/getApkVersionCode", GetVersionCode},
    {"apk/openLink", RefuseToLeave},
    {"apk/openMarketOrTip", RefuseToLeave},
    {"apk/openOtherMarket", RefuseToLeave},
    {"analysis/caughtu3dError", Noted},
    {"business/getSoundPath", Noted},
    {"business/addWelcomeUI", Noted},
    {"business/removeWelcomeUI", Noted},
    {"business/allowInspireVideo", Noted},
    {"business/rejectedInspireVideo", Noted},
    {"business/showInspireVideo", RefuseRewardVideo},
    {"business/isInspireOpen", No},
    {"business/isPlayInspireVideo", No},
    {"account/isLogin", No},
    {"account/loginOut", Noted},
    {"soundevaluation/isEnable", No},
    {"super_app/getLaunchAppParams", [](const Json&) { return Answer(TheProfile().launchParams); }},
    {"super_app/launchAppWithParams", RefuseToLeave},
};

std::string Dump(const Json& json) {
    // By default dump throws on text that is not valid UTF-8; with replace the bad bytes become
    // U+FFFD and the reply still goes out.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string Failure(std::string_view message) {
    return Dump({{"Status", 0}, {"Message", message}});
}

} // namespace

std::string AnswerProtocol(const std::string& request) {
    constexpr std::string_view kScheme = "zandrel://";
    if (!request.starts_with(kScheme)) return Failure("malformed request");
    const std::size_t question = request.find('?');
    const auto handler =
        kHandlers.find(std::string_view(request).substr(0, question).substr(kScheme.size()));
    if (handler == kHandlers.end()) return Failure("not available");
    try {
        const Answer answer = handler->second(
            question == request.npos ? Json() : Json::parse(request.substr(question + 1)));
        if (!answer.data) return Failure(answer.reason);
        Json reply = {{"Status", 1}};
        // The data is JSON text inside a JSON string, so a stored abc goes out with its own
        // quotation marks and the game has to parse twice.
        if (!answer.data->is_null()) reply["Data"] = Dump(*answer.data);
        return Dump(reply);
    } catch (const Json::exception&) {
        return Failure("malformed argument");
    }
}

} // namespace Host
