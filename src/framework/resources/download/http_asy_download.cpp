/*
 * Downloads a file in up to three requests, each answer choosing the next step. `Start` asks with
 * the date of the bytes on disk: 200 brings the whole file, while 304 leads to a second request
 * for the range after them. If that range belongs to another version, a third request fetches
 * everything afresh. Accepted data goes block by block into the `DownloadContent`, and `OnEnd`
 * leads to `Finish` or `Fail`. Both clear `content`, which marks the end of a run, and raise
 * `requestNumber`, so that late steps of dropped requests do nothing.
 */
#include "framework/resources/download/http_asy_download.h"

#include "engine/core/log.h"
#include "framework/files/path_util.h"
#include "framework/resources/common.h"
#include "framework/resources/download/compress.h"
#include "framework/resources/download/download_content.h"
#include "framework/resources/file_helper.h"
#include "framework/resources/resources_manifest.h"
#include "framework/text/parse.h"
#include "framework/web/web_extensions.h"

namespace Zandrel::Orvo {
namespace {

using AssetBundleManager::Common;
using AssetBundleManager::FileHelper;
using Engine::HttpFailure;
using Engine::HttpResponse;
namespace Log = Engine::Log;

constexpr int kOk = 200;
constexpr int kPartialContent = 206;
constexpr int kNotModified = 304;
constexpr int kRangeNotSatisfiable = 416;

/// The manifest's digest is that of the unpacked bundle. Empty when the file does not unpack.
std::string BundleMd5(const std::string& path, bool isPacked) {
    if (!isPacked) return FileHelper::GetMd5(path);
    const std::string unpacked = path + ".check";
    if (!Compress::DecompressFile(path, unpacked)) return "";
    std::string md5 = FileHelper::GetMd5(unpacked);
    ZanFileUtil::DeleteFile(unpacked);
    return md5;
}

/// What the server's answer says of the version that it sends, whose length is `length`.
RemoteVersion VersionOf(const HttpResponse& response, std::int64_t length) {
    return {.lastModified = EngineWebRequestExtension::GetLastModified(response),
            .entityTag = response.Header("ETag").value_or(""),
            .length = length};
}

bool IsWeak(std::string_view entityTag) { return entityTag.starts_with("W/"); }

/// A range may only be asked of the version that a strong entity tag names, or else of the one
/// last modified at that date.
std::string RangeValidator(const RemoteVersion& version) {
    // A weak tag promises equivalent content, not equal bytes, so a range may not be joined on its
    // word.
    if (!version.entityTag.empty() && !IsWeak(version.entityTag)) return version.entityTag;
    return Engine::FormatHttpDate(version.lastModified.ToUnixSeconds());
}

/// Whether the rest that the server sends belongs to the bytes on disk. What the answer leaves
/// out proves nothing either way; but a partial file of an older game knows only its date, and
/// then the date must be there to prove it.
bool IsSameVersion(const RemoteVersion& began, bool isRecorded, const RemoteVersion& sent) {
    const DateTime unknown = DateTime::MinValue();
    // Each property is compared only when both sides have it, and one difference is enough to
    // refuse. A recorded length of 5000 against 6000 sent says no, even when dates and tags agree.
    const bool hasDates = began.lastModified != unknown && sent.lastModified != unknown;
    if (hasDates && began.lastModified != sent.lastModified) return false;
    // A range answer may carry the weak form of a strong tag; only the opaque part counts here.
    const auto opaque = [](std::string_view tag) { return IsWeak(tag) ? tag.substr(2) : tag; };
    const bool hasTags = !began.entityTag.empty() && !sent.entityTag.empty();
    if (hasTags && opaque(began.entityTag) != opaque(sent.entityTag)) return false;
    const bool hasLengths = began.length >= 0 && sent.length >= 0;
    if (hasLengths && began.length != sent.length) return false;
    return isRecorded || sent.lastModified != unknown;
}

} // namespace

void Describe(Engine::TypeBuilder<HttpAsyDownload::emErrorCode>& type) {
    using enum HttpAsyDownload::emErrorCode;
    type.Enumerator("None", None).Enumerator("Cancel", Cancel).Enumerator("NoResponse", NoResponse);
    type.Enumerator("DownloadError", DownloadError).Enumerator("TimeOut", TimeOut);
    type.Enumerator("Abort", Abort).Enumerator("Md5", Md5);
}

HttpAsyDownload::HttpAsyDownload(std::string address, bool isSingleUrl, Lock lock)
    : url(std::move(address)), isSingleUrl(isSingleUrl), lock(std::move(lock)) {
    if (!isSingleUrl && !url.ends_with('/') && !url.ends_with('\\')) url += '/';
}

HttpAsyDownload::~HttpAsyDownload() {
    // Still running only when the program ends: leave a file that the next run can resume.
    if (content) content->Fail();
}

std::string HttpAsyDownload::Root() const {
    const std::lock_guard guard(*lock);
    return root;
}

std::string HttpAsyDownload::LocalName() const {
    const std::lock_guard guard(*lock);
    return localName;
}

std::optional<std::string> HttpAsyDownload::FullName() const {
    const std::lock_guard guard(*lock);
    if (root.empty() || localName.empty()) return std::nullopt;
    return root + "/" + localName;
}

std::string HttpAsyDownload::DownloadUrl() const {
    if (isSingleUrl) return url;
    return url + (SpecialEscape ? Common::EscapeURL(LocalName()) : Engine::EscapeUrl(LocalName()));
}

void HttpAsyDownload::Start(const std::string& newRoot, const std::string& local_file_name,
                            NotifyCallback notify, ErrorCallback error_cb,
                            const BeginCallback& begin_cb) {
    // Checked before anything changes, so a bad argument leaves a running download as it was.
    if (newRoot.empty() || !PathUtil::IsConfined(local_file_name)) {
        throw Engine::ArgumentError(
            fmt::format("\"{}\" is no file inside \"{}\"", local_file_name, newRoot));
    }
    const std::lock_guard guard(*lock);
    // Ends an earlier run while its own callbacks are still in place, so its error callback hears
    // of the abort and not the new one.
    Abort();
    root = newRoot;
    localName = local_file_name;
    notifyCallback = std::move(notify);
    errorCallback = std::move(error_cb);
    errorCode = emErrorCode::None;
    length = completedLength = resumeOffset = 0;
    isDone = false;
    try {
        content = std::make_unique<DownloadContent>(*FullName(), !SpecialEscape);
    } catch (const std::exception& error) {
        return Fail(emErrorCode::DownloadError, error.what()); // Its folder cannot be made.
    }
    resumeOffset = content->LastTimeCompletedLength();

    // Without a partial file the date is the earliest there is, so a server should find its file
    // newer and send it whole.
    const std::string since = Engine::FormatHttpDate(content->LastModified().ToUnixSeconds());
    if (begin_cb) begin_cb(resumeOffset);
    // `begin_cb` may have called `Abort`, which clears `content`; then no request goes out.
    if (content) Send({{"If-Modified-Since", since}}, &HttpAsyDownload::OnFirstAnswer);
}

void HttpAsyDownload::Abort() {
    const std::lock_guard guard(*lock);
    if (content) Fail(emErrorCode::Abort);
    isDone = !content; // The error callback may have started it again.
}

void HttpAsyDownload::ClearCallback() {
    const std::lock_guard guard(*lock);
    notifyCallback = nullptr;
    errorCallback = nullptr;
}

void HttpAsyDownload::Send(Engine::HttpFields headers, AnswerStep onAnswer) {
    DropRequest();
    const auto self = shared_from_this();
    const int number = requestNumber;
    Engine::HttpHandlers handlers;
    handlers.onResponse = [self, number, onAnswer](const HttpResponse& response) {
        self->RunStep(number, [&] { std::invoke(onAnswer, self, response); });
    };
    handlers.onData = [self, number](std::span<const std::uint8_t> data) {
        // 2500 bytes go in steps of 1024, 1024 and 452. Each step takes the lock anew, so another
        // thread can abort in between, and the blocks left then carry an old number and are
        // skipped.
        while (!data.empty()) {
            const auto block = data.first(std::min(data.size(), DownloadContent::BUFFER_SIZE));
            self->RunStep(number, [&] { self->OnData(block); });
            data = data.subspan(block.size());
        }
    };
    handlers.onEnd = [self, number](const Engine::HttpOutcome& outcome) {
        self->RunStep(number, [&] { self->OnEnd(outcome); });
    };
    transfer = Engine::HttpTransfer::Start(
        {.url = DownloadUrl(), .headers = std::move(headers), .silenceTimeout = timeout},
        std::move(handlers));
}

void HttpAsyDownload::DropRequest() {
    // The number changes before the transfer is aborted, so a handler that runs during or after
    // the abort finds itself outdated.
    ++requestNumber;
    std::exchange(transfer, {}).Abort();
}

void HttpAsyDownload::RunStep(int ofRequest, const std::function<void()>& step) {
    const std::lock_guard guard(*lock);
    if (ofRequest != requestNumber) return;
    try {
        step();
    } catch (const std::exception& error) {
        if (!content) throw; // From a callback after the end; the transfer logs it.
        Fail(emErrorCode::DownloadError, error.what());
    }
}

void HttpAsyDownload::OnFirstAnswer(const HttpResponse& response) {
    if (response.status == kOk) return AcceptWholeFile(response);
    // Nothing has been accepted yet, so the partial file keeps its trailer and a later start can
    // still resume it.
    if (response.status != kNotModified) return Fail(emErrorCode::NoResponse);
    // "Not modified" goes by the date alone, which a file replaced by another may keep.
    Send({{"Range", fmt::format("bytes={}-", resumeOffset.load())},
          {"If-Range", RangeValidator(content->Version())}},
         &HttpAsyDownload::OnRangeAnswer);
}

void HttpAsyDownload::OnRangeAnswer(const HttpResponse& response) {
    switch (response.status) {
    case kOk: return AcceptWholeFile(response);
    case kPartialContent: return AcceptRest(response);
    case kNotModified: return Fail(emErrorCode::Abort);
    // The bytes on disk reach beyond the end of what the server has now: another version.
    case kRangeNotSatisfiable: return StartAfresh();
    default: Fail(emErrorCode::NoResponse);
    }
}

void HttpAsyDownload::StartAfresh() {
    content->StartOver();
    resumeOffset = 0;
    Send({}, &HttpAsyDownload::OnFreshAnswer);
}

void HttpAsyDownload::OnFreshAnswer(const HttpResponse& response) {
    if (response.status == kOk) return AcceptWholeFile(response);
    content->Discard();
    Fail(emErrorCode::NoResponse);
}

void HttpAsyDownload::AcceptWholeFile(const HttpResponse& response) {
    content->Accept(0, VersionOf(response, response.contentLength));
    resumeOffset = 0;
    length = response.contentLength;
}

void HttpAsyDownload::AcceptRest(const HttpResponse& response) {
    const std::string range = response.Header("Content-Range").value_or("");
    // The dash ends the number: with 1000 bytes on disk, `bytes 10000-` must not pass for `bytes
    // 1000-`. Data from another position would leave a gap or an overlap in the file.
    if (!range.empty() && !range.starts_with(fmt::format("bytes {}-", resumeOffset.load()))) {
        content->Discard();
        return Fail(emErrorCode::NoResponse);
    }
    const std::int64_t announced = response.contentLength;
    const bool isKnown = announced >= 0 && announced < INT64_MAX - resumeOffset;
    // `bytes 1000-4999/5000` gives 5000. With `*` as the total the text does not parse, and the
    // offset plus the announced length stands in: 1000 + 4000 = 5000. If that length is missing or
    // the sum would overflow, the total is -1, unknown.
    const std::int64_t total = Text::TryParseInt64(range.substr(range.rfind('/') + 1))
                                   .value_or(isKnown ? resumeOffset + announced : -1);

    const RemoteVersion& began = content->Version();
    RemoteVersion sent = VersionOf(response, total);
    if (!IsSameVersion(began, content->HasVersionRecord(), sent)) {
        // A server that ignores If-Range sends the rest of whatever it has now.
        return StartAfresh();
    }
    // What the answer leaves out is taken from the old version, so that the record written by the
    // next failure loses nothing. `began` refers into `content` and changes with `Accept`, so it
    // is read before.
    if (sent.lastModified == DateTime::MinValue()) sent.lastModified = began.lastModified;
    if (sent.entityTag.empty()) sent.entityTag = began.entityTag;
    if (sent.length < 0) sent.length = began.length;
    length = sent.length;
    content->Accept(resumeOffset, std::move(sent));
}

void HttpAsyDownload::OnData(std::span<const std::uint8_t> block) {
    // Written before it is counted: if the write throws, `RunStep` fails the download and the
    // block is not reported.
    content->Write(block);
    completedLength += std::ssize(block);
    Notify(std::ssize(block));
}

void HttpAsyDownload::OnEnd(const Engine::HttpOutcome& outcome) {
    switch (outcome.failure) {
    case HttpFailure::TimedOut:
        Log::Info("超时响应：" + DownloadUrl());
        return Fail(emErrorCode::TimeOut);
    case HttpFailure::Aborted: return Fail(emErrorCode::Abort);
    case HttpFailure::NoAnswer: return Fail(emErrorCode::NoResponse, outcome.message);
    // Breaks rather than returns, so that the owner also gets the closing notification of 0.
    case HttpFailure::BrokenBody: Fail(emErrorCode::DownloadError, outcome.message); break;
    case HttpFailure::None:
        // With 5000 expected, 1000 resumed and 3900 received make 4900, so the download fails and
        // its bytes are kept for resuming. A length below 1 is unknown and cannot be checked.
        length < 1 || LengthOnDisk() == length ? Finish() : Fail(emErrorCode::DownloadError);
    }
    // When the error callback has started a new run, `content` is set again, and the 0 would be
    // taken for the end of that run.
    if (!content) Notify(0);
}

void HttpAsyDownload::Notify(std::int64_t count) {
    // Called through a copy, since the callback may call `Start` or `ClearCallback`, which replace
    // the member while it runs.
    if (const NotifyCallback callback = notifyCallback) callback(*this, count);
}

void HttpAsyDownload::Finish() {
    try {
        if (!content->Complete()) return Fail(emErrorCode::DownloadError);
    } catch (const std::exception& error) {
        return Fail(emErrorCode::DownloadError, error.what()); // Something is in the target's way.
    }
    Log::Info(localName + " 下载完成");
    if (const emErrorCode verdict = CheckMd5 ? VerifyMd5() : emErrorCode::None;
        verdict != emErrorCode::None) {
        // The file already has its final name by now, so a refused one must be removed or it would
        // pass for a finished download.
        ZanFileUtil::DeleteFile(content->FileFullName());
        return Fail(verdict);
    }
    content.reset();
    DropRequest();
    isDone = true;
}

HttpAsyDownload::emErrorCode HttpAsyDownload::VerifyMd5() const {
    // `ui_main_12` is looked up as `ui_main`. A name without an underscore has no manifest key to
    // look up and passes unchecked.
    const std::size_t version = localName.rfind('_');
    if (version == std::string::npos) return emErrorCode::None;

    const auto manifest = Common::LoadResourcesManifestByPath(
        Common::GetInitialFileFullName(Common::RESOURCES_MANIFEST_FILE_NAME));
    const auto* entry = manifest->Find(localName.substr(0, version));
    if (!entry) return emErrorCode::DownloadError;

    const std::string md5 = BundleMd5(content->FileFullName(), Compress::IsCompressFile(localName));
    if (!md5.empty() && md5 == entry->Md5) return emErrorCode::None;
    Log::Error(localName + "md5 不匹配，下载失败");
    return emErrorCode::Md5;
}

void HttpAsyDownload::Fail(emErrorCode code, const std::string& message) {
    Log::Warning(
        fmt::format("HttpAsyDownload - \"{}\" download failed!\nMessage:{}", localName, message));
    Fail(code);
}

void HttpAsyDownload::Fail(emErrorCode code) {
    // Taking `content` out first makes a nested `Abort` find nothing to fail, so a run ends only
    // once.
    if (const auto ended = std::exchange(content, nullptr)) ended->Fail();
    DropRequest();
    errorCode = code;
    isDone = true;
    Log::Info(localName + " 下载失败,失败Code:" + Engine::EnumName(code));
    // Comes last, because the callback may start a new run, and any later assignment would
    // overwrite its state.
    if (const ErrorCallback callback = errorCallback) callback(*this);
}

} // namespace Zandrel::Orvo
