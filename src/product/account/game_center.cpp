/*
 * Passes account questions to the host and keeps game data on the account server. Binary data
 * travels as Base64 through the same Upload and Fetch as text. Both need a login, whose ident is
 * held in a static and fetched from the host when empty, and both end in Post. Post puts the
 * exchange in a shared list and starts a frame timer, which polls the list, drops what has
 * finished and stops itself when nothing is left.
 */
#include "product/account/game_center.h"

#include "engine/core/log.h"
#include "framework/config/orvo_cfg.h"
#include "framework/log/attempt.h"
#include "framework/log/ulog.h"
#include "framework/platform/basic_entry.h"
#include "framework/text/base64.h"
#include "product/bridge/open_protocol.h"
#include "product/bridge/quib_android.h"
#include "product/startup/product_config.h"

namespace Zandrel::Product {

using namespace Orvo;
using Engine::Unowned;
namespace Log = Engine::Log;

namespace {

constexpr float kTimeout = 10;

using ByteList = std::vector<std::uint8_t>;

/// A member of the reply's first record, or JSON's null.
ZanJsonObject MemberOfFirst(const ZanJsonObject::List& data, const std::string& name) {
    return data.empty() ? ZanJsonObject(nullptr) : data.front()[name];
}

// Gives nothing for a null code and for one whose conversion throws, so the caller has a single
// case for an unreadable reply.
std::optional<int> CodeOf(const ZanJsonObject& code) {
    try {
        return code.IsNull() ? std::nullopt : std::optional(code.AsInt());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

void PluginGameCenter::ShowParentCenter() {
    Log::Error("家长中心展示");
    OpenProtocol::Invoke("business/showParentCenter");
}

bool PluginGameCenter::IsLogin() {
    Log::Error("是否已经注册");
    return OpenProtocol::AskFlag("account/isLogin");
}

void PluginGameCenter::setUserCallback(Engine::Callback<void(const std::string&)> callback) {
    userCallback = std::move(callback);
    userCallback(IsLogin() ? "1" : "0");
}

// The configuration is read once, on first use, so a missing ID is logged once and a later change
// is not seen.
const std::string& PluginGameCenterExt::GameID() {
    static const std::string _gameID = [] {
        std::string id = OrvoCfg::App().GetString("account_center_gameid").value_or("");
        if (id.empty()) ULog::Error("AccountCenter的重要参数gameID无法获取，请在config.ini中添加");
        return id;
    }();
    return _gameID;
}

void PluginGameCenterExt::ReadLoginStat() {
    const bool hasGameID = !GameID().empty();
    ULog::Info("AccountCenter:正在刷新登入状态");
    if (!hasGameID) return;
    // Cleared before the host is asked, so if the call throws, the previous user does not stay
    // logged in.
    _ident.clear();
    _ident = OpenProtocol::AskQuotedObject("account/getUserInfo")["ident"].ToString();
    if (IsLogedIn()) ULog::Info("_ident", "***");
}

std::string PluginGameCenterExt::BaseUrl() {
    return ServerAddresses::Account(BasicEntry::IsDebugBuild());
}

// Asks the host only while no ident is held; a held one is used without asking again.
bool PluginGameCenterExt::EnsureLogin() {
    if (!IsLogedIn()) ReadLoginStat();
    return IsLogedIn();
}

void PluginGameCenterExt::UploadGameDataBinary(std::span<const std::uint8_t> bytes,
                                               Engine::Action onSuccess, OnFailed onFailed) {
    Upload(Text::ToBase64(bytes), std::move(onSuccess), std::move(onFailed));
}

// A missing save goes through the decoder as empty text. When decoding fails, onData is still
// called, with nothing, rather than onFailed.
void PluginGameCenterExt::FetchGameDataBinary(OnData<ByteList> onData, OnFailed onFailed) {
    const auto decode = [onData](const std::optional<std::string>& text) {
        const auto bytes = Text::FromBase64(text.value_or(""));
        if (!bytes) Log::Exception("the stored game data is not Base64");
        onData(bytes);
    };
    Fetch(Unowned(decode), std::move(onFailed));
}

// Only code 1 is success. Any other readable code logs the account out at the host before onFailed
// gets the server's message or, without one, a text with the code, such as "逻辑执行错误，code:7". An
// unreadable code fails without logging out. Post gets onFailed too, for exchanges that fail
// before there is a reply to judge.
void PluginGameCenterExt::Upload(const std::string& text, Engine::Action onSuccess,
                                 OnFailed onFailed) {
    if (!EnsureLogin()) return;
    const auto onReply = [onSuccess, onFailed](const ZanJsonObject::List& data) {
        const auto code = CodeOf(MemberOfFirst(data, "code"));
        if (!code) return onFailed("服务器返回的信息无法解析");
        if (code == 1) return onSuccess();
        OpenProtocol::Invoke("account/loginOut");
        onFailed(MemberOfFirst(data, "msg")
                     .AsString()
                     .value_or(fmt::format("逻辑执行错误，code:{}", *code)));
    };
    // Here "ident" is the device and "uident" the user, whereas Fetch sends the user as "ident";
    // the two forms are not interchangeable.
    Post("sysgamedata",
         {{"ident", QuibAndroid::GetDeviceID().value_or("")},
          {"game_data", text},
          {"platform_id", GameID()},
          {"uident", _ident}},
         Unowned(onReply), onFailed);
}

void PluginGameCenterExt::Fetch(OnData<std::string> onData, OnFailed onFailed) {
    if (!EnsureLogin()) return;
    const auto onReply = [onData](const ZanJsonObject::List& data) {
        const std::string text = MemberOfFirst(data, "game_data").ToString();
        // Empty text counts as nothing stored. Unlike Upload, this reply's code is not looked at.
        onData(text.empty() ? std::nullopt : std::optional(text));
    };
    Post("getgamedata", {{"ident", _ident}, {"platform_id", GameID()}}, Unowned(onReply),
         std::move(onFailed));
}

// Missing and malformed text both end as an empty object, which FetchGameData turns into nothing;
// only malformed text is logged.
ZanJsonObject PluginGameCenterExt::ParseGameData(const std::optional<std::string>& text) {
    if (!text) return {};
    ZanJsonObject json;
    Attempt([&] { json = ZanJson::Deserialize(*text); });
    if (!json) ULog::Error("the stored game data is not JSON");
    return json;
}

void PluginGameCenterExt::Post(const std::string& path, const Engine::HttpFields& form,
                               ZanServerDataExchange::OnSuccess onReply, OnFailed onFailed) {
    // One timer serves all requests, so it is started only when none runs.
    if (!_timer) _timer = TimerSystem::FrameLoop(HoldRequest);
    const auto passOn = [onFailed](const ZanServerDataExchangeFailInfo& failure) {
        onFailed(failure.info);
    };
    _requestList.push_back(
        std::make_shared<ZanServerDataExchange>(BaseUrl(), path, ZanServerDataExchange::Form(form),
                                                std::move(onReply), Unowned(passOn), kTimeout));
}

// Walks a copy, newest first, because a push to the live list during the walk could invalidate its
// iterators. The copy's shared pointers also keep each exchange alive while it is polled.
void PluginGameCenterExt::HoldRequest() {
    const auto requests = _requestList; // A callback may post the next one.
    for (auto request = requests.rbegin(); request != requests.rend(); ++request) {
        // Starts as false so that a request whose poll fails inside Guard is dropped instead of
        // being polled again every frame.
        bool isWaiting = false;
        Engine::Guard([&] { isWaiting = (*request)->IsWaiting(); });
        if (!isWaiting) std::erase(_requestList, *request);
    }
    // Tests the live list, so a request posted by a callback keeps the timer running.
    if (_requestList.empty()) DisposeTimer();
}

void PluginGameCenterExt::DisposeTimer() {
    // Nulling the handle is what lets the next Post start a new timer.
    TimerSystem::RemoveTimer(std::exchange(_timer, nullptr));
}

void PluginGameCenterExtInitializer::Describe(
    Engine::TypeBuilder<PluginGameCenterExtInitializer>& type) {
    type.Base<IAppInitializer>();
}

// The reader needs an object with an "array" field, so the text is wrapped: [1,2] becomes
// {"array":[1,2]}, and a lone {"a":1} becomes {"array":[{"a":1}]}. Text under two characters can
// be neither an array nor an object and gives a null value, as does text that fails to convert,
// which is logged.
Engine::Value GCJsonHelper::Read(const std::string& json, const Engine::Type& listType) {
    if (json.size() < 2) return {};
    const bool isArray = json.starts_with('[') && json.ends_with(']');
    const std::string wrapped = arrayFront + (isArray ? json : "[" + json + "]") + arrayBottom;
    try {
        return ZanJson::Deserialize(wrapped).To(listType);
    } catch (const std::exception& error) {
        Log::Info("json = " + wrapped);
        Log::Exception(error);
        return {};
    }
}

} // namespace Zandrel::Product
