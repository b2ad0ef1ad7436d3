/*
 * Runs web requests end to end against a loopback server and local files, and checks what each
 * success and failure reports. A test registers replies by path on the server, Finished() starts a
 * request and waits for it, and the test then reads the reply from the request and what arrived
 * from the server's record. Failure() and Error() are checked side by side because an HTTP error
 * status sets the error while the failure stays None.
 */
#include "engine/core/files.h"
#include "engine/net/web_request.h"
#include "support/loopback_server.h"
#include "support/world.h"

#include <sys/stat.h>

namespace Engine {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using namespace Testing;

// ASSERT cannot be used in a function that returns a value, so a wait that runs out is only
// recorded and the caller may get a request that is not done.
std::unique_ptr<WebRequest> Finished(HttpRequest request) {
    auto started = std::make_unique<WebRequest>(std::move(request));
    EXPECT_TRUE(Eventually([&] { return started->IsDone(); }));
    return started;
}

TEST(WebRequest, PostsAFormAndFollowsARedirect) {
    LoopbackServer server;
    // A 307 keeps the method and the body, so the form must arrive at /new, the last request that
    // the server records.
    server.On("/old", {.body = "moved", .status = 307, .headers = {{"Location", "/new"}}});
    server.On("/new", {.body = "hello", .headers = {{"X-Mood", "calm"}}});

    const auto request = Finished(
        HttpRequest::PostForm(server.Url("/old"), {{"名", "a&b=c +"}}).SetHeader("X-Who", "Pello"));
    EXPECT_EQ(request->Error(), std::nullopt);
    EXPECT_EQ(request->Text(), "hello");
    EXPECT_EQ(request->ResponseHeader("x-mood"), "calm");
    // Location came with the 307, so its absence shows that the headers are those of the final
    // reply.
    EXPECT_EQ(request->ResponseHeader("Location"), std::nullopt);
    // Unescaped, & and = would split the value into further fields, and + would be read as a
    // space.
    EXPECT_THAT(server.Requests().back().fields, ElementsAre(Pair("名", "a&b=c +")));
    EXPECT_EQ(server.Requests().back().headers.at("x-who"), "Pello");
}

TEST(WebRequest, TellsItsFailuresApart) {
    LoopbackServer server;
    server.On("/cut", {.body = "0123456789", .cutAfter = 4});
    server.On("/stall", {.body = "0123456789", .cutAfter = 4, .stall = true});
    server.Hang("/hang");

    using enum HttpFailure;
    // An unregistered path is answered with 404, a complete reply and so no failure. The stalled
    // body goes silent after 4 of its 10 bytes and meets silenceTimeout, while the hanging request
    // runs into timeout. A header value with a line break ends as NoAnswer, like a URL without a
    // server.
    const std::pair<HttpRequest, HttpFailure> cases[] = {
        {{server.Url("/absent")}, None},
        {{server.Url("/cut")}, BrokenBody},
        {{.url = server.Url("/stall"), .silenceTimeout = 100ms}, TimedOut},
        {{.url = server.Url("/hang"), .timeout = 100ms}, TimedOut},
        {{"http://127.0.0.1:1/"}, NoAnswer},
        {{"/no/server"}, NoAnswer},
        {{.url = server.Url(), .headers = {{"A", "b\r\nC: d"}}}, NoAnswer},
    };
    for (const auto& [request, failure] : cases) {
        const auto finished = Finished(request);
        EXPECT_EQ(finished->Failure(), failure) << request.url;
        EXPECT_NE(finished->Error(), std::nullopt) << request.url;
    }

    WebRequest stalled({server.Url("/stall")});
    // 4 of 10 bytes make 0.4, so Abort() strikes in the middle of the body. Failure() is read
    // without a wait and must be settled by then.
    EXPECT_TRUE(Eventually([&] { return stalled.Progress() == 0.4f; }));
    stalled.Abort();
    EXPECT_EQ(stalled.Failure(), Aborted);
}

TEST(WebRequest, OpensALocalFileOnlyWhenAllowedAndNeverByRedirect) {
    // In a URL, a bare # or ? would begin a fragment or a query, yet this path must be found
    // whole.
    const std::string path = TempFolder() + "/gbundle#lang_zh 佩?.txt";
    WriteFileAtomically(path, "local");
    EXPECT_EQ(Finished({.url = "file://" + path, .schemes = UrlSchemes::HttpAndFile})->Text(),
              "local");
    EXPECT_EQ(Finished({"file://" + path})->Failure(), HttpFailure::NoAnswer);

    LoopbackServer server;
    // The request itself allows files, so this shows that the permission does not extend to where
    // a server redirects it.
    server.On("/", {.status = 302, .headers = {{"Location", "file://" + EscapeUrl(path, "/")}}});
    EXPECT_EQ(Finished({.url = server.Url("/"), .schemes = UrlSchemes::HttpAndFile})->Failure(),
              HttpFailure::NoAnswer);
}

TEST(WebRequest, AnswersForALocalFileAsAServerWould) {
    const std::string folder = TempFolder();
    const std::string path = folder + "/a b%.txt";
    WriteFileAtomically(path, "local");
    struct stat facts {};
    ASSERT_EQ(stat(path.c_str(), &facts), 0);
    // HTTP dates hold whole seconds, so the fraction is left out of the comparison.
    const std::int64_t changed = facts.st_mtim.tv_sec;
    const auto options = [](std::string url, std::string method = "GET") {
        return HttpRequest{
            .url = std::move(url), .method = method, .schemes = UrlSchemes::HttpAndFile};
    };
    // The same file by its raw path, its escaped path and with localhost as the host. In the raw
    // path the % starts no valid escape and must stand for itself.
    for (const std::string& url :
         {"file://" + path, "file://" + EscapeUrl(path, "/"), "file://localhost" + path}) {
        const auto request = Finished(options(url));
        EXPECT_EQ(request->Error(), std::nullopt) << url;
        EXPECT_EQ(request->Text(), "local") << url;
        EXPECT_EQ(request->Status(), 200);
        EXPECT_EQ(request->ResponseHeader("content-length"), "5");
        EXPECT_EQ(ParseHttpDate(request->ResponseHeader("Last-Modified").value_or("")), changed);
    }

    const auto head = Finished(options("file://" + path, "HEAD"));
    EXPECT_EQ(head->Error(), std::nullopt);
    EXPECT_EQ(head->ResponseHeader("Content-Length"), "5");
    EXPECT_EQ(head->Text(), "");

    // Longer than one read, and not text.
    std::string large(3 << 19, '\0');
    // The bytes begin 0, 247, 238, so a reader that stops at a zero or alters bytes above 127
    // would be caught.
    for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i * 7919 >> 5);
    WriteFileAtomically(folder + "/large.bin", large);
    const HttpReply reply = HttpFetch(options("file://" + folder + "/large.bin")).get();
    EXPECT_EQ(reply.outcome.failure, HttpFailure::None);
    EXPECT_EQ(reply.response.contentLength, std::ssize(large));
    // EXPECT_EQ would print both strings of 1.5 MiB on a mismatch.
    EXPECT_TRUE(reply.Text() == large);

    // Decoded into a C string, %00 would end the path at the name of the existing file, so that
    // URL has to fail as well.
    for (const std::string& url : {"file://" + folder + "/absent", "file://" + folder,
                                   "file://elsewhere" + path, "file://" + path + "%00.txt"}) {
        const auto failed = Finished(options(url));
        EXPECT_EQ(failed->Failure(), HttpFailure::NoAnswer) << url;
        EXPECT_NE(failed->Error(), std::nullopt) << url;
    }
}

TEST(WebRequest, RefusesAServerThatNobodyVouchesFor) {
    const LoopbackServer server(true);
    EXPECT_THAT(Finished({server.Url("/")})->Error(), Optional(HasSubstr("certificate")));
    // The handshake must fail before any request is sent.
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST(HttpTransfer, WaitsForAFreeConnection) {
    LoopbackServer server;
    server.Hang("/hang");
    HttpTransfer::SetConnectionsPerServer(1);
    const HttpTransfer first = HttpTransfer::Start({server.Url("/hang")}, {});
    // Until the server has seen the first request, the second could take the only connection. The
    // 404 at the end shows that the second was held back and then sent, not dropped.
    ASSERT_TRUE(Eventually([&] { return !server.Requests().empty(); }));

    std::future<HttpReply> second = HttpFetch({server.Url("/absent")});
    EXPECT_EQ(second.wait_for(100ms), std::future_status::timeout);
    first.Abort();
    EXPECT_EQ(second.get().response.status, 404);
}

} // namespace
} // namespace Engine
