/// One resumable GET of one file into a local folder. The target appears only when it is whole.
#pragma once

#include <atomic>
#include <mutex>

#include "engine/net/http.h"
#include "engine/reflect/type.h"

namespace Zandrel::Orvo {

class DownloadContent;

/// Must be owned by a `std::shared_ptr`; a running download keeps itself alive. Any thread may use
/// it. Every step runs under its lock, and so do the callbacks, mostly on a transfer's thread.
class HttpAsyDownload : public std::enable_shared_from_this<HttpAsyDownload> {
public:
    enum class emErrorCode { None, Cancel, NoResponse, DownloadError, TimeOut, Abort, Md5 };

    using Lock = std::shared_ptr<std::recursive_mutex>;
    /// After every block with its size, and with 0 when the body has ended.
    using NotifyCallback = std::function<void(HttpAsyDownload&, std::int64_t count)>;
    using ErrorCallback = std::function<void(HttpAsyDownload&)>;
    using BeginCallback = std::function<void(std::int64_t resumeOffset)>;

    static constexpr std::chrono::milliseconds TIMEOUT_TIME{300000};

    /// Set these before any download starts. `SpecialEscape` escapes names with
    /// `Common::EscapeURL` and never resumes; `CheckMd5` compares with the package's manifest.
    static inline bool SpecialEscape = false;
    static inline bool CheckMd5 = false;

    /// An owner that keeps state of its own in the callbacks passes the lock that guards it: with
    /// one lock for both there is no order to get wrong.
    explicit HttpAsyDownload(std::string url, bool isSingleUrl = false,
                             Lock lock = std::make_shared<std::recursive_mutex>());
    ~HttpAsyDownload();

    /// How long the server may stay silent, before its answer or inside the body.
    std::chrono::milliseconds timeout = TIMEOUT_TIME;

    /// Throws `ArgumentError` for an empty `root`, or a name that does not stay inside it. A
    /// folder that cannot be made fails the download at once, through the error callback.
    void Start(const std::string& root, const std::string& local_file_name,
               NotifyCallback notify = {}, ErrorCallback error_cb = {},
               const BeginCallback& begin_cb = {});
    void Abort();
    void ClearCallback();

    const std::string& URL() const { return url; }
    std::string Root() const;
    std::string LocalName() const;
    std::optional<std::string> FullName() const;
    std::string DownloadUrl() const;

    bool IsDone() const { return isDone; }
    emErrorCode ErrorCode() const { return errorCode; }
    /// The whole file's size; below 1 while it is unknown.
    std::int64_t Length() const { return length; }
    /// Received by this start.
    std::int64_t CompletedLength() const { return completedLength; }
    /// Those, and the bytes of an earlier start unless the server began afresh.
    std::int64_t LengthOnDisk() const { return resumeOffset + completedLength; }

private:
    using AnswerStep = void (HttpAsyDownload::*)(const Engine::HttpResponse&);

    void Send(Engine::HttpFields headers, AnswerStep onAnswer);
    void RunStep(int ofRequest, const std::function<void()>& step);
    void OnFirstAnswer(const Engine::HttpResponse& response);
    void OnRangeAnswer(const Engine::HttpResponse& response);
    /// Drops the bytes on disk, which belong to another version, and asks for the whole file.
    void StartAfresh();
    /// After a range of another version: only the whole file will do.
    void OnFreshAnswer(const Engine::HttpResponse& response);
    void AcceptWholeFile(const Engine::HttpResponse& response);
    void AcceptRest(const Engine::HttpResponse& response);
    void OnData(std::span<const std::uint8_t> block);
    void OnEnd(const Engine::HttpOutcome& outcome);
    void Notify(std::int64_t count);
    void Finish();
    emErrorCode VerifyMd5() const;
    void Fail(emErrorCode code);
    void Fail(emErrorCode code, const std::string& message);
    void DropRequest();

    std::string url;
    const bool isSingleUrl;
    const Lock lock;
    std::string root;
    std::string localName;
    NotifyCallback notifyCallback;
    ErrorCallback errorCallback;
    std::unique_ptr<DownloadContent> content; ///< Only while running.
    Engine::HttpTransfer transfer;
    int requestNumber = 0; ///< Steps of a request with another number come too late.

    std::atomic<bool> isDone = false;
    std::atomic<emErrorCode> errorCode = emErrorCode::None;
    std::atomic<std::int64_t> length = 0;
    std::atomic<std::int64_t> completedLength = 0;
    std::atomic<std::int64_t> resumeOffset = 0;
};

void Describe(Engine::TypeBuilder<HttpAsyDownload::emErrorCode>& type);

} // namespace Zandrel::Orvo
