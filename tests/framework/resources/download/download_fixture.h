/// A content server on loopback, and a folder to download into.
#pragma once

#include "framework/files/zan_file_util.h"
#include "framework/resources/download/compress.h"
#include "support/loopback_server.h"
#include "support/world.h"

#include <random>

namespace Zandrel::Orvo {

// Tests register handlers on the server, download into root, and read the outcome back through
// Local and LocalNames.
class DownloadFixture : public testing::Test {
protected:
    static constexpr const char* kMonday = "Mon, 15 Jul 2024 10:00:00 GMT";
    static constexpr const char* kTuesday = "Tue, 16 Jul 2024 10:00:00 GMT";

    // The date kept in a partial file is in local time, so the zone is fixed: 10:00 GMT in July is
    // 12:00 in Berlin.
    DownloadFixture() { setenv("TZ", "Europe/Berlin", 1); }

    // The same size and seed give the same bytes, so a test can rebuild what it served; another
    // seed stands for another version.
    static std::string Noise(std::size_t size, unsigned seed = 1) {
        std::minstd_rand random(seed);
        std::string bytes(size, ' ');
        for (char& byte : bytes) byte = static_cast<char>('a' + random() % 7);
        return bytes;
    }

    static std::string Packed(const std::string& content) {
        // The scratch file lies beside root, not in it, so LocalNames does not list it.
        const std::string path = Testing::TempFolder() + "/to-pack";
        ZanFileUtil::WriteAllText(path, content);
        Compress::CompressFile(path);
        return ZanFileUtil::ReadAllText(path + ".7z");
    }

    /// A well-behaved server's file: it honours If-Modified-Since, Range and If-Range, and names
    /// the version by `tag` when that is given.
    static Testing::LoopbackServer::Handler File(std::string content, std::string date = kMonday,
                                                 std::string tag = "") {
        return [content, date, tag](Testing::ServerRequest request) -> Testing::ServerReply {
            std::map<std::string, std::string> headers = {{"Last-Modified", date}};
            if (!tag.empty()) headers["ETag"] = tag;
            // Only the identical date text counts as unchanged. A header that was not sent reads
            // as an empty string.
            if (request.headers["if-modified-since"] == date) return {.status = 304};
            const std::string& range = request.headers["range"];
            const std::string& ifRange = request.headers["if-range"];
            // A weak tag, one that starts with W/, does not match here, so the whole file is sent
            // instead of a range.
            const bool isSameVersion =
                ifRange.empty() || ifRange == date || (ifRange == tag && !tag.starts_with("W/"));
            if (range.empty() || !isSameVersion) return {content, 200, headers};
            // The conversion stops at the dash: "bytes=500-" gives 500, and a file of 1000 bytes
            // is then answered with "bytes 500-999/1000".
            const std::size_t first = std::stoul(range.substr(range.find('=') + 1));
            if (first >= content.size()) return {.status = 416};
            headers["Content-Range"] =
                fmt::format("bytes {}-{}/{}", first, content.size() - 1, content.size());
            return {content.substr(first), 206, headers};
        };
    }

    // Announces all of the content but sends only the first size bytes, then drops the connection,
    // or keeps it open and silent when stall is set.
    static Testing::ServerReply CutAfter(std::size_t size, std::string content,
                                         bool stall = false) {
        return {std::move(content), 200, {{"Last-Modified", kMonday}}, size, stall};
    }

    std::string Local(const std::string& name) const {
        return ZanFileUtil::LoadTextFile(root + "/" + name);
    }
    std::vector<std::string> LocalNames() const {
        return ZanFileUtil::GetFilesName(root).value_or(std::vector<std::string>());
    }

    Testing::LoopbackServer server;
    std::string root = Testing::TempFolder() + "/downloads";
};

} // namespace Zandrel::Orvo
