/// The request channel to the host, and the key chain and feature switches that rest on it.
#pragma once

#include "engine/reflect/type.h"
#include "framework/json/zan_json_object.h"

namespace Zandrel::Product {

struct KeyValueArgs {
    static void Describe(Engine::TypeBuilder<KeyValueArgs>& type);

    std::string key;
    std::string value;
};

struct KeyArgs {
    static void Describe(Engine::TypeBuilder<KeyArgs>& type);

    std::string key;
};

struct OpenProtocolReturnData {
    /// Each member may also start in lower case.
    static OpenProtocolReturnData From(const Orvo::ZanJsonObject::Dictionary& reply);

    int Status = 0; ///< 1 is success.
    std::string Message;
    std::string Data; ///< JSON text.
};

/// `url` is "group/action". The argument is a described record, a `JsonRecord`, or null.
class OpenProtocol {
public:
    /// `data` is no value after a failure, and after a success without data.
    static bool Invoke(const std::string& url, const Engine::Value& keyValueObject,
                       Orvo::ZanJsonObject& data);
    static bool Invoke(const std::string& url, const Engine::Value& keyValueObject = {});
    static Orvo::ZanJsonObject InvokeDirectly(const std::string& url,
                                              const Engine::Value& keyValueObject = {});

    /// The data as text, or as a flag; nothing and false without data.
    static std::optional<std::string> AskText(const std::string& url,
                                              const Engine::Value& keyValueObject = {});
    static bool AskFlag(const std::string& url);
    /// For data that is a text holding a JSON object, perhaps quoted several times over.
    static Orvo::ZanJsonObject AskQuotedObject(const std::string& url);
};

/// Values that survive a reinstallation.
class KeyChainPrefs {
public:
    static void SetKeyChain(const std::string& key, const std::string& value);
    /// On Android an absent key reads as the empty text.
    static std::optional<std::string> GetKeyChain(const std::string& key);
    static void DeleteKeyChain(const std::string& key);

private:
    static void SetKeychainValue(const std::string& key, const std::string& value);
    static std::optional<std::string> GetKeychainValue(const std::string& key);
    static void DeleteKeychain(const std::string& key);
};

/// The host's feature switches.
class SharedPreferences {
public:
    static bool GetPushState();
    static std::string GetMVState();
    static std::string GetYoutubeState();
    static bool GetNaturalState();
    static bool GetBannerState();
    static bool GetStartupState();
    static bool GetShutdownState();
    static bool GetInfixState();
    static bool GetGameReState();
    static bool GetBoxState();
    static bool GetIntroductionState();
    static std::string GetWelcomReState();
};

} // namespace Zandrel::Product
