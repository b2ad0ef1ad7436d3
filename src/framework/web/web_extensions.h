/// Helpers around the engine's HTTP requests: answers, header readers and multipart uploads.
#pragma once

#include "engine/net/web_request.h"
#include "framework/time/date_time.h"

#include <iosfwd>

namespace Zandrel {

namespace Orvo {

/// These block. An error status is answered like any other; only a transfer that broke off throws.
class WebRequestExtensions {
public:
    static Engine::HttpReply BetterGetResponse(Engine::HttpRequest request);
    static Engine::HttpReply BetterEndGetResponse(std::future<Engine::HttpReply> asyncResult);
};

} // namespace Orvo

class EngineWebRequestExtension {
public:
    /// 0 when the header is absent or no number.
    static int GetContentLength(const Engine::WebRequest& request);
    /// The earliest time when the header is absent or no date.
    static Orvo::DateTime GetLastModified(const Engine::WebRequest& request);
    static Orvo::DateTime GetLastModified(const Engine::HttpResponse& response);
    /// Empty after a success.
    static std::string GetDownloadError(const Engine::WebRequest& request);
};

struct UploadFileData {
    std::string fieldName;
    std::string filePath;
    std::string contentType = "application/octet-stream";
};

class HttpWebRequestExtensions {
public:
    /// Makes `req` a POST of a multipart form, ready to be started. Missing files are skipped. A
    /// content type with a line break throws `ArgumentError`.
    static void UploadFile(Engine::HttpRequest& req, const Engine::HttpFields& additionalFormData,
                           const std::vector<UploadFileData>& files);

    static std::iostream& StartReqStream(std::iostream& s) { return s; }
    /// Copies all of `op` into `target`, unless they are one stream, and flushes.
    static void EndReqStream(std::iostream& op, std::ostream& target);
};

class StreamExtensions {
public:
    enum class Encoding { Utf8, Utf16LittleEndian, Ascii };

    /// Writes no byte-order mark. What the encoding lacks becomes '?'.
    static void WriteString(std::ostream& stream, std::string_view str,
                            Encoding encoding = Encoding::Utf8);
};

} // namespace Zandrel
