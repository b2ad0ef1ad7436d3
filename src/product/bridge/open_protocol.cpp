#include "product/bridge/open_protocol.h"

#include "engine/core/log.h"
#include "framework/json/zan_json.h"
#include "framework/platform/basic_entry.h"
#include "framework/settings/app_settings.h"
#include "product/bridge/native_entry.h"
#include "product/bridge/plugins.h"
#include "product/bridge/quib_android.h"

namespace Zandrel::Product {

using namespace Orvo;
using Engine::Value;
namespace Log = Engine::Log;

namespace {

constexpr std::string_view kScheme = "zandrel://";

/// The replies to these hold the parent's login.
bool HasSecretReply(std::string_view request) {
    return request.ends_with("account/getHeaderInfo") || request.ends_with("account/getUserInfo");
}

ZanJsonObject ParseOrNothing(const std::string& text) {
    try {
        return ZanJson::Deserialize(text);
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return {};
    }
}

bool IsOn(const std::string& key) { return NativeEntry::GetStringForKey(key) != "0"; }

} // namespace

void KeyValueArgs::Describe(Engine::TypeBuilder<KeyValueArgs>& type) {
    type.Field("key", &KeyValueArgs::key).Field("value", &KeyValueArgs::value);
}

void KeyArgs::Describe(Engine::TypeBuilder<KeyArgs>& type) { type.Field("key", &KeyArgs::key); }

OpenProtocolReturnData OpenProtocolReturnData::From(const ZanJsonObject::Dictionary& reply) {
    const auto member = [&](const char* name, const char* lowerName) {
        const ZanJsonObject* found =
            reply.contains(name) ? reply.Find(name) : reply.Find(lowerName);
        return found && *found ? *found : ZanJsonObject(nullptr);
    };
    return {member("Status", "status").To<int>(), member("Message", "message").ToString(),
            member("Data", "data").ToString()};
}

bool OpenProtocol::Invoke(const std::string& url, const Value& keyValueObject,
                          ZanJsonObject& data) {
    data = {};
    if (url.empty()) {
        Log::Error("url is empty");
        return false;
    }
    std::string request = url.starts_with(kScheme) ? url : std::string(kScheme) + url;
    try {
        if (!keyValueObject.IsNull()) request += "?" + ZanJson::Serialize(keyValueObject);
    } catch (const std::exception& error) {
        Log::Error("序列化json失败");
        Log::Exception(error);
        return false;
    }
    const std::string text = QuibAndroid::OpenProtocol(request).value_or("");
    Log::Info(request);
    Log::Info(HasSecretReply(request) ? "***" : text);
    if (text.empty()) {
        Log::Error("应用层openprotocol接口返回有误！");
        return false;
    }
    const ZanJsonObject json = ParseOrNothing(text);
    if (!json.IsDictionary()) return false;
    const auto reply = OpenProtocolReturnData::From(*json.AsDictionary());
    if (reply.Status != 1) return false;
    if (!reply.Data.empty()) data = ParseOrNothing(reply.Data);
    return true;
}

bool OpenProtocol::Invoke(const std::string& url, const Value& keyValueObject) {
    ZanJsonObject data;
    return Invoke(url, keyValueObject, data);
}

ZanJsonObject OpenProtocol::InvokeDirectly(const std::string& url, const Value& keyValueObject) {
    ZanJsonObject data;
    Invoke(url, keyValueObject, data);
    return data;
}

std::optional<std::string> OpenProtocol::AskText(const std::string& url,
                                                 const Value& keyValueObject) {
    const ZanJsonObject data = InvokeDirectly(url, keyValueObject);
    return data ? data.AsString() : std::nullopt;
}

bool OpenProtocol::AskFlag(const std::string& url) {
    const ZanJsonObject data = InvokeDirectly(url);
    return data && data.To<bool>();
}

ZanJsonObject OpenProtocol::AskQuotedObject(const std::string& url) {
    ZanJsonObject data = InvokeDirectly(url);
    if (!data.IsString()) return {};
    // Each round strips a pair of quotes, so this ends.
    while (data.IsString()) data = ParseOrNothing(data.ToString());
    return data.IsDictionary() ? data : ZanJsonObject();
}

void KeyChainPrefs::SetKeyChain(const std::string& key, const std::string& value) {
    if (BasicEntry::IsEditor()) return AppSettings::Current().SetValue(key, value);
    SetKeychainValue(key, value);
}

std::optional<std::string> KeyChainPrefs::GetKeyChain(const std::string& key) {
    return BasicEntry::IsEditor() ? AppSettings::Current().GetString(key) : GetKeychainValue(key);
}

void KeyChainPrefs::DeleteKeyChain(const std::string& key) {
    if (BasicEntry::IsEditor()) return AppSettings::Current().DeleteKey(key);
    DeleteKeychain(key);
}

void KeyChainPrefs::SetKeychainValue(const std::string& key, const std::string& value) {
    if (BasicEntry::IsAndroidPlatform()) QuibAndroid::SetKeyChain(key, value);
}

std::optional<std::string> KeyChainPrefs::GetKeychainValue(const std::string& key) {
    return BasicEntry::IsIOSPlatform() ? QuibIOS::GetKeychainValue(key)
                                       : QuibAndroid::GetKeyChain(key);
}

void KeyChainPrefs::DeleteKeychain(const std::string& key) {
    if (BasicEntry::IsAndroidPlatform()) QuibAndroid::DeleteKeyChain(key);
}

bool SharedPreferences::GetPushState() { return IsOn("push_state"); }
bool SharedPreferences::GetNaturalState() { return IsOn("natural_state"); }
bool SharedPreferences::GetBannerState() { return IsOn("banner"); }
bool SharedPreferences::GetStartupState() { return IsOn("startup_state"); }
bool SharedPreferences::GetShutdownState() { return IsOn("shutdown_state"); }
bool SharedPreferences::GetInfixState() { return IsOn("infix_state"); }
bool SharedPreferences::GetGameReState() { return IsOn("game_re_state"); }

std::string SharedPreferences::GetMVState() {
    return BasicEntryInternalExt::IsChineseInternational()
               ? "0"
               : NativeEntry::GetStringForKey("mv_state");
}

std::string SharedPreferences::GetYoutubeState() {
    return NativeEntry::GetStringForKey("youtube_state");
}

bool SharedPreferences::GetBoxState() {
    return !BasicEntryInternalExt::IsChineseInternational() && IsOn("box_state");
}

bool SharedPreferences::GetIntroductionState() {
    return !BasicEntryInternalExt::IsChineseInternational() && IsOn("introduction_state");
}

std::string SharedPreferences::GetWelcomReState() {
    if (BasicEntryInternalExt::IsChineseInternational()) return "0";
    if (BasicEntry::IsIOSPlatform() && BasicEntryInternalExt::GetLanguage() != "zh") return "2";
    return NativeEntry::GetStringForKey("welcome_re_state");
}

} // namespace Zandrel::Product
