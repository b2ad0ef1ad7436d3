/// The parent's account, which the host keeps, and the cloud save of game data that goes with it.
#pragma once

#include "framework/json/zan_json.h"
#include "framework/routines/timer_system.h"
#include "framework/startup/app_initializer.h"
#include "product/services/server_data_exchange.h"

namespace Zandrel::Product {

class PluginGameCenter {
public:
    struct LaunchMode {
        static constexpr auto GAMECENTER = "";
        static constexpr auto CONTACT_US = "-1";
    };

    static void ShowParentCenter();
    /// The host has one page for all of these.
    static void Launch(const std::string& /*mode*/) { ShowParentCenter(); }
    static void ShowUserInfo() { Launch(LaunchMode::GAMECENTER); }
    static void ShowContactUs() { Launch(LaunchMode::CONTACT_US); }

    static bool IsLogin();
    /// Called at once with "1" or "0", then with the host's text whenever the user changes.
    static void setUserCallback(Engine::Callback<void(const std::string&)> callback);
    static void UserCallback(const std::string& message) { userCallback(message); }

private:
    static inline Engine::Callback<void(const std::string&)> userCallback;
};

/// While no parent is logged in, uploads and fetches do nothing and call nothing back.
class PluginGameCenterExt {
public:
    using OnFailed = Engine::Callback<void(const std::string&)>;
    template <class T>
    using OnData = Engine::Callback<void(const std::optional<T>&)>;

    static void ReadLoginStat();
    static bool IsLogedIn() { return !_ident.empty(); }
    static std::string BaseUrl();

    template <class T>
    static void UploadGameData(const T& data, Engine::Action onSuccess, OnFailed onFailed) {
        Upload(Orvo::ZanJson::Serialize(data), std::move(onSuccess), std::move(onFailed));
    }
    static void UploadGameDataBinary(std::span<const std::uint8_t> bytes, Engine::Action onSuccess,
                                     OnFailed onFailed);

    /// `onData` gets nothing when nothing is stored, or what is stored cannot be read.
    template <class T>
    static void FetchGameData(OnData<T> onData, OnFailed onFailed) {
        const auto convert = [onData](const std::optional<std::string>& text) {
            const Orvo::ZanJsonObject json = ParseGameData(text);
            onData(json ? json.To<std::optional<T>>() : std::nullopt);
        };
        Fetch(Engine::Unowned(convert), std::move(onFailed));
    }
    static void FetchGameDataBinary(OnData<std::vector<std::uint8_t>> onData, OnFailed onFailed);

private:
    static const std::string& GameID();
    static bool EnsureLogin();
    static void Upload(const std::string& text, Engine::Action onSuccess, OnFailed onFailed);
    static void Fetch(OnData<std::string> onData, OnFailed onFailed);
    static Orvo::ZanJsonObject ParseGameData(const std::optional<std::string>& text);
    static void Post(const std::string& path, const Engine::HttpFields& form,
                     ZanServerDataExchange::OnSuccess onReply, OnFailed onFailed);
    static void HoldRequest();
    static void DisposeTimer();

    static inline std::string _ident;
    static inline std::vector<std::shared_ptr<ZanServerDataExchange>> _requestList;
    static inline Orvo::TimerSystem::Timer _timer;
};

class PluginGameCenterExtInitializer : public Orvo::IAppInitializer {
public:
    static void Describe(Engine::TypeBuilder<PluginGameCenterExtInitializer>& type);
    void Initialize() override { PluginGameCenterExt::ReadLoginStat(); }
};

template <class T>
struct NativeDataList {
    static void Describe(Engine::TypeBuilder<NativeDataList>& type) {
        type.Field("array", &NativeDataList::array);
    }

    std::vector<T> array;
};

class GCJsonHelper {
public:
    /// The records of a JSON array, or a lone record; empty when there are none or on bad text.
    template <class T>
    static std::vector<T> FromJson(const std::string& json) {
        const Engine::Value list = Read(json, Engine::TypeOf<NativeDataList<T>>());
        return list.IsNull() ? std::vector<T>() : list.Get<NativeDataList<T>>().array;
    }

private:
    static constexpr auto arrayFront = "{\"array\":";
    static constexpr auto arrayBottom = "}";

    static Engine::Value Read(const std::string& json, const Engine::Type& listType);
};

} // namespace Zandrel::Product
