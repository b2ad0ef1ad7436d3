/*
 * Recommends another app in the window that opens on the back key, using a record and picture from
 * the server. On creation it requests a fresh record and loads the cached pair, and a timer
 * repeats the request while there is nothing to show. An answer passes from HandleEscapeData to
 * SaveEscapeImage, which stores the picture before the record is adopted. Record and picture are
 * kept apart, in the settings and in a file, so the order of these steps keeps them matched.
 */
#include "product/superapp/escape.h"

#include "engine/core/files.h"
#include "engine/render/texture.h"
#include "framework/files/path_util.h"
#include "framework/json/zan_json.h"
#include "framework/log/attempt.h"
#include "framework/log/ulog.h"
#include "framework/platform/basic_entry.h"
#include "framework/routines/timer_system.h"
#include "framework/settings/app_settings.h"
#include "framework/web/web_loaders.h"
#include "product/bridge/open_protocol.h"
#include "product/services/server_data_exchange.h"
#include "product/superapp/escape_window.h"

namespace Zandrel::Product {

using namespace Engine;
using namespace Orvo;
using Internal::QuibChannel;

namespace {

constexpr float kCheckInterval = 30;
constexpr float kRequestTimeout = 10;
constexpr float kDownloadTimeout = 30;

// Needs a channel other than A000, the stored shutdown state and a non-empty "plugin_admanager"
// entry from the host; a missing entry counts as empty.
bool MayRecommend() {
    return BasicEntryInternalExt::Channel() != QuibChannel::A000 &&
           SharedPreferences::GetShutdownState() &&
           !OpenProtocol::AskText("base/getMetaData", KeyArgs{"plugin_admanager"})
                .value_or("")
                .empty();
}

/// Throws when the bytes are no picture.
std::shared_ptr<Texture> DecodePicture(std::string_view bytes) {
    return std::make_shared<Texture>(Image::Decode(bytes), true);
}

} // namespace

void SuperAppEscapeData::Describe(TypeBuilder<SuperAppEscapeData>& type) {
    type.Field("image", &SuperAppEscapeData::image)
        .Field("vertical_image", &SuperAppEscapeData::vertical_image)
        .Field("open_url", &SuperAppEscapeData::open_url)
        .Field("logo", &SuperAppEscapeData::logo)
        .Field("app_name", &SuperAppEscapeData::app_name)
        .Field("app_key", &SuperAppEscapeData::app_key)
        .Field("app_a005_key", &SuperAppEscapeData::app_a005_key)
        .Field("oppo_app_key", &SuperAppEscapeData::oppo_app_key);
}

// Prefers the key made for the channel and falls back to the general one: on A016 without
// oppo_app_key the result is app_key. It is empty when that is absent too.
std::string SuperAppEscapeData::AppKey() const {
    const QuibChannel channel = BasicEntryInternalExt::Channel();
    std::string key;
    if (channel == QuibChannel::A016) key = oppo_app_key.value_or("");
    if (channel == QuibChannel::A005) key = app_a005_key.value_or("");
    return key.empty() ? app_key.value_or("") : key;
}

void SuperAppEscape::Describe(TypeBuilder<SuperAppEscape>& type) {
    type.Base<QuibEscapeModuleBase>();
}

std::string SuperAppEscape::EscapeImagePath() {
    return PathUtil::Build(Application::Facts().dataFolder,
                           "zan-product/super-app-escape-image.png");
}

void SuperAppEscape::OnCreate() {
    if (!MayRecommend()) return;
    // Requested even when the cache is good, so a newer recommendation can replace the cached one.
    StartRoutine(GetEscapeData());
    // The timer is set only when the cache was read without an exception and held no
    // recommendation.
    if (!Attempt([this] { LoadCache(); }) || HasRecommendation()) return;
    TimerSystem::Interval(this, kCheckInterval, {this, &SuperAppEscape::TimerCheckData});
}

void SuperAppEscape::OnDestroy() {
    // The exchange reports to a method of this object, so it is aborted before the object goes.
    if (sde) sde->Abort();
    QuibEscapeModuleBase::OnDestroy();
}

/// A damaged record throws; a damaged picture only counts as missing.
void SuperAppEscape::LoadCache() {
    const std::string json = AppSettings::Current().GetString(APP_SETTINGS_KEY).value_or("");
    if (!json.empty()) {
        escapeData = ZanJson::Deserialize(json)
                         .To(TypeOf<SuperAppEscapeData>())
                         .As<std::optional<SuperAppEscapeData>>();
    }
    if (const auto bytes = ReadFile(EscapeImagePath())) {
        // Has its own Attempt so that a bad picture does not escape LoadCache and count as a
        // damaged record.
        Attempt([&] { escapeImage = DecodePicture(*bytes); });
    }
}

void SuperAppEscape::TimerCheckData(int) {
    // The timer removes itself once a recommendation has arrived; until then each tick sends a new
    // request.
    if (HasRecommendation()) {
        TimerSystem::RemoveTimer(this);
    } else {
        StartRoutine(GetEscapeData());
    }
}

Routine SuperAppEscape::GetEscapeData() {
    // Only one exchange is kept at a time, so a repeated request replaces one that is still
    // pending.
    if (sde) sde->Abort();
    const int platform = BasicEntry::IsEditor() ? 2 : ZanServerDataExchange::GetPlatformNumber();
    const JsonRecord body{{"app_key", BasicEntry::Identifier()},
                          {"platform", platform},
                          {"lang", BasicEntryInternalExt::GetLanguage()}};
    // The local pointer keeps the exchange alive for the wait below, because HandleEscapeData
    // clears the member while this routine may still be awaiting it.
    const auto exchange = sde = std::make_shared<ZanServerDataExchange>(
        "api.php/v4/getCloseImage", ZanJson::Serialize(body),
        ZanServerDataExchange::OnSuccess(this, &SuperAppEscape::HandleEscapeData), nullptr,
        std::nullopt, kRequestTimeout);
    co_await *exchange;
}

// Uses only the first record of the list. If "a.png" is held and the record names "a.png" too, its
// other fields, such as a changed open_url, apply at once. If it names "b.png", the old pair stays
// until SaveEscapeImage has the new picture.
void SuperAppEscape::HandleEscapeData(const ZanJsonObject::List& list) {
    sde = nullptr;
    if (list.empty()) return;
    const auto record = list.front().To<std::optional<SuperAppEscapeData>>();
    if (!record) return;
    // The picture that is held must never lead to another app than the one it shows.
    if (!HasRecommendation() || record->image == escapeData->image) Adopt(*record);
    // An older download that finished late would otherwise put its picture and record over the
    // newer ones.
    download.Stop();
    download = StartRoutine(SaveEscapeImage(*record));
}

// The record is taken by value because the caller's copy ends while the download runs. The
// callbacks refer to this routine's own variables, which live on until the wait is over.
Routine SuperAppEscape::SaveEscapeImage(SuperAppEscapeData record) {
    const auto save = [&](const WebRequestPtr& request) {
        const auto received = request->Bytes();
        const std::string bytes(received.begin(), received.end());
        // Decoded before writing, so bytes that are no picture never replace the cached file.
        const auto picture = DecodePicture(bytes);
        const std::string path = EscapeImagePath();
        // A failed write throws before the picture and record are switched, which leaves the old
        // pair in use. The Attempt around save catches it.
        if (!WriteFileAtomically(path, bytes)) throw IoError("cannot write " + path);
        ULog::Info("File Saved to: ", path);
        escapeImage = picture;
        Adopt(record);
    };
    BetterWWW www(record.image.value_or(""),
                  {this, [&](const WebRequestPtr& request) { Attempt([&] { save(request); }); }},
                  nullptr, kDownloadTimeout, UrlSchemes::HttpOnly);
    co_await www;
}

void SuperAppEscape::Adopt(const SuperAppEscapeData& record) {
    escapeData = record;
    // Stored under the key that LoadCache reads, so the record is found again on the next run.
    AppSettings::Current().SetValue(APP_SETTINGS_KEY, ZanJson::Serialize(record));
}

void SuperAppEscape::OnEscapeClick() {
    // A second press of the back key closes the window instead of opening it again.
    if (SuperAppEscapeWindow::IsOpen()) return SuperAppEscapeWindow::Close();
    SuperAppEscapeWindow::Open();
    if (HasRecommendation()) {
        SuperAppEscapeWindow::Ins()->SetInfo(escapeData, escapeImage);
    } else {
        SuperAppEscapeWindow::Ins()->ChangeToNoInfoMode();
    }
}

void SuperAppEscapeNotZh::Describe(TypeBuilder<SuperAppEscapeNotZh>& type) {
    type.Base<QuibEscapeModuleBase>();
}

void GoogleChannelBackExample::Describe(TypeBuilder<GoogleChannelBackExample>& type) {
    type.Base<QuibEscapeInternationalModuleBase>();
}

} // namespace Zandrel::Product
