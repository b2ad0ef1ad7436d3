#include "framework/web/web_extensions.h"

#include "framework/files/path_util.h"
#include "framework/files/zan_file_util.h"
#include "framework/log/ulog.h"
#include "framework/text/parse.h"
#include "framework/text/unicode.h"

#include <fmt/format.h>

#include <sstream>

namespace Zandrel {
namespace {

using Orvo::DateTime;
using Orvo::ZanFileUtil;

constexpr std::size_t kCopyPieceSize = 1048576;

DateTime ReadDate(const std::optional<std::string>& header) {
    const std::optional<std::int64_t> seconds = Engine::ParseHttpDate(header.value_or(""));
    try {
        return seconds ? DateTime::FromUnixSeconds(*seconds) : DateTime::MinValue();
    } catch (const Engine::RangeError&) {
        return DateTime::MinValue();
    }
}

/// A name as it may stand between the quotes of a part's header.
std::string Quotable(std::string_view name) {
    std::string escaped;
    for (const char c : name) {
        const std::string_view character(&c, 1);
        escaped += c == '"' || c == '\r' || c == '\n' ? Engine::EscapeUrl(character) : character;
    }
    return escaped;
}

} // namespace

Engine::HttpReply Orvo::WebRequestExtensions::BetterGetResponse(Engine::HttpRequest request) {
    return BetterEndGetResponse(Engine::HttpFetch(std::move(request)));
}

Engine::HttpReply
Orvo::WebRequestExtensions::BetterEndGetResponse(std::future<Engine::HttpReply> asyncResult) {
    if (!asyncResult.valid()) throw Engine::NullReferenceError("No request was started");
    Engine::HttpReply reply = asyncResult.get();
    if (reply.outcome.failure != Engine::HttpFailure::None) {
        throw Engine::IoError(reply.outcome.message);
    }
    return reply;
}

int EngineWebRequestExtension::GetContentLength(const Engine::WebRequest& request) {
    return Text::TryParseInt(request.ResponseHeader("Content-Length").value_or("")).value_or(0);
}

DateTime EngineWebRequestExtension::GetLastModified(const Engine::WebRequest& request) {
    return ReadDate(request.ResponseHeader("Last-Modified"));
}

DateTime EngineWebRequestExtension::GetLastModified(const Engine::HttpResponse& response) {
    return ReadDate(response.Header("Last-Modified"));
}

std::string EngineWebRequestExtension::GetDownloadError(const Engine::WebRequest& request) {
    return request.Error().value_or(request.Status() >= 400 ? request.Text() : "");
}

void HttpWebRequestExtensions::UploadFile(Engine::HttpRequest& req,
                                          const Engine::HttpFields& additionalFormData,
                                          const std::vector<UploadFileData>& files) {
    const std::string boundary =
        fmt::format("---------------------------{:x}", DateTime::Now().Ticks());
    const std::string separator = "\r\n--" + boundary + "\r\n";
    std::stringstream body;
    std::iostream& stream = StartReqStream(body);
    const auto write = [&](std::string_view text) { StreamExtensions::WriteString(stream, text); };

    for (const auto& [key, value] : additionalFormData) {
        write(separator);
        write(fmt::format("Content-Disposition: form-data; name=\"{0}\"\r\n\r\n{1}", Quotable(key),
                          value));
    }
    for (const UploadFileData& file : files) {
        if (file.contentType.find_first_of("\r\n") != std::string::npos) {
            throw Engine::ArgumentError("Line break in a content type");
        }
        if (!ZanFileUtil::IsFileExists(file.filePath)) continue;
        Engine::Guard([&] {
            const Orvo::Bytes content = ZanFileUtil::ReadAllBytes(file.filePath);
            ULog::Info(content.size());
            write(separator);
            write(fmt::format("Content-Disposition: form-data; name=\"{0}\"; "
                              "filename=\"{1}\"\r\nContent-Type: {2}\r\n\r\n",
                              Quotable(file.fieldName),
                              Quotable(Orvo::PathUtil::GetFileName(file.filePath)),
                              file.contentType));
            stream.write(reinterpret_cast<const char*>(content.data()), std::ssize(content));
        });
    }
    write("\r\n--" + boundary + "--");
    EndReqStream(stream, body);

    req.SetHeader("Content-Type", "multipart/form-data; boundary=" + boundary);
    req.method = "POST";
    req.body = ZanFileUtil::GetBytes(body.view());
}

void HttpWebRequestExtensions::EndReqStream(std::iostream& op, std::ostream& target) {
    if (&op != &target) {
        std::vector<char> piece(kCopyPieceSize);
        for (op.seekg(0); op.read(piece.data(), std::ssize(piece)).gcount() > 0;) {
            target.write(piece.data(), op.gcount());
        }
    }
    if (!target.flush()) throw Engine::IoError("Cannot write the request");
}

void StreamExtensions::WriteString(std::ostream& stream, std::string_view str, Encoding encoding) {
    switch (encoding) {
    case Encoding::Utf8: stream << str; break;
    case Encoding::Ascii:
        for (const char32_t c : Text::ToUtf32(str))
            stream.put(c < 0x80 ? static_cast<char>(c) : '?');
        break;
    case Encoding::Utf16LittleEndian:
        for (const char16_t unit : Text::ToUtf16(str)) {
            stream.put(static_cast<char>(unit)).put(static_cast<char>(unit >> 8));
        }
        break;
    }
}

} // namespace Zandrel
