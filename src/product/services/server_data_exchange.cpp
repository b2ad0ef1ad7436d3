#include "product/services/server_data_exchange.h"

#include "engine/core/log.h"
#include "engine/net/web_request.h"
#include "framework/files/path_util.h"
#include "framework/json/zan_json.h"
#include "framework/log/ulog.h"
#include "framework/platform/basic_entry.h"
#include "framework/text/unicode.h"
#include "product/bridge/open_protocol.h"
#include "product/startup/product_config.h"

namespace Zandrel::Product {

using namespace Orvo;
using Engine::HttpRequest;
namespace Log = Engine::Log;

namespace {

constexpr int kTimedOut = 408;
constexpr int kNoEnvelope = 999;
constexpr auto kFormType = "application/x-www-form-urlencoded";

using Outcome = std::variant<ZanJsonObject::List, ZanServerDataExchangeFailInfo>;

std::string BaseUrlFor(std::optional<bool> beta) {
    return ZanServerDataExchange::GetServerBaseUrl(beta.value_or(BasicEntry::IsDebugBuild()));
}

std::string JoinUrl(const std::string& baseUrl, const std::string& apiUrl) {
    return PathUtil::Build(baseUrl, apiUrl.substr(apiUrl.starts_with('/') ? 1 : 0));
}

/// The form as it is sent, but without the fields that identify the parent.
std::string FormForLog(Engine::HttpFields form) {
    for (auto& [name, value] : form) {
        if (name.ends_with("ident")) value = "hidden";
    }
    const auto body = HttpRequest::PostForm("", form).body;
    return {body.begin(), body.end()};
}

void AddHostHeaders(HttpRequest& request) {
    const ZanJsonObject headers = OpenProtocol::AskQuotedObject("account/getHeaderInfo");
    if (!headers) return;
    for (const auto& [name, json] : *headers.AsDictionary()) {
        const std::string value = json ? json.ToString() : "";
        if ((name + value).find_first_of("\r\n") == std::string::npos)
            request.SetHeader(name, value);
    }
}

Outcome ReadEnvelope(const std::string& text) {
    Log::Info(text);
    ZanJsonObject envelope;
    try {
        envelope = ZanJson::Deserialize(text);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    const auto* members = envelope.AsDictionary();
    if (!members) return ZanServerDataExchangeFailInfo{kNoEnvelope, "服务器返回了一个非json数据"};

    ZanServerDataExchangeFailInfo report{kNoEnvelope, "无法获取状态及信息"};
    if (const ZanJsonObject* info = members->Find("info"); info && *info)
        report.info = info->ToString();
    try {
        if (members->contains("status")) report.status = members->at("status").AsInt();
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
    const ZanJsonObject* data = members->Find("data");
    if (report.status != 1 || !data) return report;
    return data->IsList() ? *data->AsList() : ZanJsonObject::List();
}

} // namespace

ZanServerDataExchange::ZanServerDataExchange(const std::string& apiUrl, const std::string& json,
                                             OnSuccess onSuccess, OnFail onFailed,
                                             std::optional<bool> beta, float timeout)
    : ZanServerDataExchange(BaseUrlFor(beta), apiUrl, json, std::move(onSuccess),
                            std::move(onFailed), timeout) {}

ZanServerDataExchange::ZanServerDataExchange(const std::string& apiUrl, const Form& formData,
                                             OnSuccess onSuccess, OnFail onFailed,
                                             std::optional<bool> beta, float timeout)
    : ZanServerDataExchange(BaseUrlFor(beta), apiUrl, formData, std::move(onSuccess),
                            std::move(onFailed), timeout) {}

ZanServerDataExchange::ZanServerDataExchange(const std::string& baseUrl, const std::string& apiUrl,
                                             const std::string& json, OnSuccess onSuccess,
                                             OnFail onFailed, float timeout)
    : url(JoinUrl(baseUrl, apiUrl)), timeout(timeout), onSuccess(std::move(onSuccess)),
      onFail(std::move(onFailed)) {
    ULog::Info("请求zan服务器：", url, "发送内容", json);
    Send(baseUrl, HttpRequest::Post(url, Text::AsBytes(json), "application/json"));
}

ZanServerDataExchange::ZanServerDataExchange(const std::string& baseUrl, const std::string& apiUrl,
                                             const Form& formData, OnSuccess onSuccess,
                                             OnFail onFailed, float timeout)
    : url(JoinUrl(baseUrl, apiUrl)), timeout(timeout), onSuccess(std::move(onSuccess)),
      onFail(std::move(onFailed)) {
    if (!formData) {
        ULog::Info("请求zan服务器：", url);
    } else if (!formData->empty()) {
        ULog::Info("请求zan服务器：", url, "发送内容", FormForLog(*formData));
    }
    HttpRequest request = HttpRequest::PostForm(url, formData.value_or(Engine::HttpFields()));
    AddHostHeaders(request);
    request.SetHeader("Content-Type", kFormType);
    Send(baseUrl, std::move(request));
}

ZanServerDataExchange::~ZanServerDataExchange() = default;

void ZanServerDataExchange::Send(const std::string& baseUrl, HttpRequest request) {
    if (!baseUrl.empty()) req = std::make_unique<Engine::WebRequest>(std::move(request));
}

bool ZanServerDataExchange::IsWaiting() {
    if (isOver) return false;
    Outcome outcome;
    if (!req) {
        outcome =
            ZanServerDataExchangeFailInfo{0, "无法连接:" + url + "\nno server address is set"};
    } else if (!req->IsDone()) {
        if (timeout <= 0) return true;
        timeout -= Engine::Time::Delta();
        if (timeout > 0) return true;
        outcome = ZanServerDataExchangeFailInfo{kTimedOut, "请求超时:" + url};
    } else if (const auto error = req->Error()) {
        outcome = ZanServerDataExchangeFailInfo{req->Status(), "无法连接:" + url + "\n" + *error};
    } else {
        outcome = ReadEnvelope(req->Text());
    }

    // The exchange is over before the callback runs, which may destroy it.
    const OnSuccess succeed = onSuccess;
    const OnFail fail = onFail;
    Abort();
    if (const auto* failure = std::get_if<ZanServerDataExchangeFailInfo>(&outcome)) {
        Log::Error(
            fmt::format("status: {}\ninfo: {}\nurl: {}", failure->status, failure->info, url));
        fail(*failure);
    } else {
        Log::Info("请求成功：" + url);
        succeed(std::get<ZanJsonObject::List>(outcome));
    }
    return false;
}

void ZanServerDataExchange::Abort() {
    isOver = true;
    req.reset();
    onSuccess = nullptr;
    onFail = nullptr;
}

std::string ZanServerDataExchange::ServerBaseUrl() { return BaseUrlFor(std::nullopt); }

std::string ZanServerDataExchange::GetServerBaseUrl(bool beta) {
    return ServerAddresses::AppApi(beta);
}

int ZanServerDataExchange::GetPlatformNumber() {
    if (!BasicEntry::IsAndroidPlatform()) return 1;
    return BasicEntryInternalExt::Channel() == Internal::QuibChannel::A005 ? 3 : 2;
}

} // namespace Zandrel::Product
