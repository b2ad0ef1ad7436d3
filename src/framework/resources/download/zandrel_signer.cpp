#include "framework/resources/download/zandrel_signer.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/config/orvo_cfg.h"
#include "framework/json/zan_json.h"
#include "framework/resources/common.h"
#include "framework/resources/key_value_list.h"
#include "framework/settings/app_settings.h"
#include "framework/text/base64.h"
#include "framework/text/string_extension.h"
#include "framework/text/unicode.h"
#include "framework/time/time_util.h"
#include "framework/web/web_extensions.h"

namespace Zandrel::Orvo::AssetBundleManager {
namespace {

using Engine::HttpRequest;

constexpr const char* kDomainSettingsKey = "q07本地存储的域名";
constexpr std::string_view kSignatureField = "Signature=";
constexpr std::string_view kUriReserved = ":/?#[]@!$&'()*+,;=";
/// Positions, and their count, travel as three digits each.
constexpr std::size_t kDigits = 3;
constexpr std::size_t kPlainTextLimit = 1000;
constexpr int kFewestExchanges = 24;
constexpr int kMostExchanges = 60;

std::string Setting(const char* key) { return OrvoCfg::App().GetString(key).value_or(""); }

std::string Credential(const char* key, const char* listKey) {
    return OrvoCfg::App().Has(key) ? Setting(key) : KeyValueList::GetValue(listKey, "");
}

std::string Marker() { return Setting("download_signature_marker"); }

std::string Scramble(std::string text, std::uint32_t seed) {
    Engine::RandomStream random(seed);
    const int count = random.Range(kFewestExchanges, kMostExchanges + 1);
    std::string positions;
    for (int i = 0; i < count; ++i) {
        const int a = random.Range(0, static_cast<int>(text.size()));
        const int b = random.Range(0, static_cast<int>(text.size()));
        std::swap(text[a], text[b]);
        positions += fmt::format("{:03}{:03}", a, b);
    }
    return fmt::format("{}{}{:03}", text, positions, count);
}

std::string Unscramble(std::string signature) {
    const auto require = [](bool condition) {
        if (!condition) throw Engine::FormatError("Malformed signature");
    };
    const auto takeNumber = [&] {
        require(signature.size() >= kDigits);
        const std::string digits = signature.substr(signature.size() - kDigits);
        require(digits.find_first_not_of("0123456789") == std::string::npos);
        signature.resize(signature.size() - kDigits);
        return std::stoul(digits);
    };
    std::vector<std::size_t> positions(2 * takeNumber());
    for (std::size_t& position : positions) position = takeNumber();
    for (std::size_t i = 0; i < positions.size(); i += 2) {
        require(std::max(positions[i], positions[i + 1]) < signature.size());
        std::swap(signature[positions[i]], signature[positions[i + 1]]);
    }
    return signature;
}

/// Anyone who reads the signature has the secret key, so it travels encrypted or not at all.
HttpRequest SignedRequest(const std::string& resourcePath, int seconds) {
    const std::string url = ZandrelSigner::getResRealUrl();
    if (!url.starts_with("https://") && !url.starts_with("http://127.0.0.1:")) {
        Engine::Log::Error("download_api_host must be an https address");
        return {};
    }
    std::string accessKey, signature;
    std::uint64_t expires = 0;
    ZandrelSigner::Encrypt(resourcePath, accessKey, expires, signature, seconds);
    HttpRequest request = HttpRequest::PostForm(
        url,
        {{"AccessKey", accessKey}, {"Expires", std::to_string(expires)}, {"Signature", signature}});
    request.followRedirects = false;
    return request;
}

WebRequestPtr AskForDomains(std::string url) {
    return std::make_shared<Engine::WebRequest>(
        HttpRequest::PostForm(std::move(url), {{"platform", "2"}}));
}

} // namespace

std::string ZandrelSigner::getDomainUrl() {
    return Setting("download_api_host") + "/api.php/v3/rs";
}

std::string ZandrelSigner::getResRealUrl() {
    return Setting("download_api_host") + "/api.php/v3/get_file_url";
}

std::string ZandrelSigner::getStandbyDomainUrl() {
    return Setting("download_data_center_host") + "/api.php/UserNet/bakDomain/flag/1";
}

std::string ZandrelSigner::getDomainJsonUrl() {
    return Setting("download_cache_host") + "/apijson/3d/resourse_2_0.json";
}

std::string ZandrelSigner::NowStandbyDomainUrl() {
    return AppSettings::Current().GetString(kDomainSettingsKey, Setting("download_default_domain"));
}

void ZandrelSigner::SetNowStandbyDomainUrl(const std::string& url) {
    AppSettings::Current().SetValue(kDomainSettingsKey, url);
}

std::string& ZandrelSigner::CommonMidUrl() {
    static std::string folder = Common::CalcAssetBundleDownloadURL(
        "Public/Qelfile/" + Common::EscapeURL(Setting("download_product_folder")));
    return folder;
}

std::string ZandrelSigner::Encrypt(const std::string& resourcePath, std::string& accessKey,
                                   std::uint64_t& expires, std::string& signature, int seconds) {
    const std::uint32_t expiry = TimeUtil::ToTimeStamp(DateTime::Now()) + seconds;
    const std::string plain =
        fmt::format("{}|{}|{}|{}", Marker(), expiry, Engine::EscapeUrl(resourcePath, kUriReserved),
                    Text::ToBase64(Text::AsBytes(Credential("download_secret_key", "secretKey"))));
    if (plain.size() >= kPlainTextLimit)
        throw Engine::ArgumentError("The path is too long to sign");

    accessKey = Credential("download_access_key", "accessKey");
    expires = expiry;
    signature = Scramble(plain, expiry);
    return fmt::format("{}?AccessKey={}&Expires={}&Signature={}", getResRealUrl(), accessKey,
                       expires, signature);
}

bool ZandrelSigner::Decrypt(const std::string& message) {
    bool hasMarker = false;
    Engine::Guard([&] {
        const std::size_t field = message.find(kSignatureField);
        if (field == std::string::npos) throw Engine::FormatError("The address is not signed");
        const std::string plain = Unscramble(message.substr(field + kSignatureField.size()));
        hasMarker = StringExtension::Split(plain, '|').front() == Marker();
    });
    return hasMarker;
}

std::string ZandrelSigner::GetTrueUrl(const std::string& resourcePath, int seconds) {
    try {
        const Engine::HttpReply reply =
            WebRequestExtensions::BetterGetResponse(SignedRequest(resourcePath, seconds));
        if (reply.response.status != 200) return "";
        std::string url = AnswerOf(reply.Text())["url"].ToString();
        if (url.empty()) Engine::Log::Error("资源地址解析出错：JSONNode解析出错");
        return url;
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("资源地址解析出错 ") + error.what());
        throw;
    }
}

WebRequestPtr ZandrelSigner::CreateWWW(const std::string& resourcePath, int seconds) {
    return std::make_shared<Engine::WebRequest>(SignedRequest(resourcePath, seconds));
}

WebRequestPtr ZandrelSigner::GetDomainUrl() { return AskForDomains(getDomainUrl()); }

WebRequestPtr ZandrelSigner::GetStandbyDomainUrl() { return AskForDomains(getStandbyDomainUrl()); }

ZanJsonObject ZandrelSigner::AnswerOf(const std::string& reply) {
    ZanJsonObject root;
    Engine::Guard([&] { root = ZanJson::Deserialize(Text::Decode(Text::AsBytes(reply))); });
    return root.IsDictionary() ? root["data"][0] : ZanJsonObject();
}

} // namespace Zandrel::Orvo::AssetBundleManager
