/// The resource servers' endpoints, and the signing of resource addresses. Hosts and keys come from
/// the configuration's "download_" keys; they are empty as shipped, so every request fails at once.
/// Main thread only.
#pragma once

#include "framework/json/zan_json_object.h"
#include "framework/web/web_loaders.h"

namespace Zandrel::Orvo::AssetBundleManager {

struct DomainItemData {
    std::vector<std::string> domains;
};

struct DomainJsonData {
    std::optional<DomainItemData> datas;
};

class ZandrelSigner {
public:
    static constexpr int kDefaultValidSeconds = 1800;

    /// The domain list in memory.
    static inline std::optional<DomainJsonData> jsonData;

    static std::string getDomainUrl();
    static std::string getResRealUrl();
    static std::string getStandbyDomainUrl();
    static std::string getDomainJsonUrl();

    /// The remembered domain, kept in the settings store.
    static std::string NowStandbyDomainUrl();
    static void SetNowStandbyDomainUrl(const std::string& url);
    /// The server folder in which package icons are looked for.
    static std::string& CommonMidUrl();

    /// Answers the signed address. The signature holds the secret key, merely scrambled: never log
    /// either. Throws `ArgumentError` for a path so long that it could not be unscrambled.
    static std::string Encrypt(const std::string& resourcePath, std::string& accessKey,
                               std::uint64_t& expires, std::string& signature,
                               int seconds = kDefaultValidSeconds);
    /// Whether a signed address unscrambles to our marker. That proves nothing about its sender.
    static bool Decrypt(const std::string& message);

    /// Blocks. Empty when the server refuses; a failed transfer is logged and thrown.
    static std::string GetTrueUrl(const std::string& resourcePath,
                                  int seconds = kDefaultValidSeconds);

    /// These answer requests that have already started.
    static WebRequestPtr CreateWWW(const std::string& resourcePath,
                                   int seconds = kDefaultValidSeconds);
    static WebRequestPtr GetDomainUrl();
    static WebRequestPtr GetStandbyDomainUrl();

    /// The first element of a reply's "data", which is where every endpoint puts its answer. It is
    /// null when the reply has none, and no value when the reply is no JSON object.
    static ZanJsonObject AnswerOf(const std::string& reply);
};

} // namespace Zandrel::Orvo::AssetBundleManager
