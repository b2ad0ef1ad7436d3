/*
 * Checks downloads and uploads against a local server and temporary files. Fetcher plays a
 * component that loads something: its callbacks and its routine write into events, and last keeps
 * the request for later checks. Start clears events and begins a fetch; Finish runs the world
 * until two entries are there, for a single fetch the callback's and then the routine's.
 */
#include "framework/files/zan_file_util.h"
#include "framework/web/web_extensions.h"
#include "framework/web/web_loaders.h"
#include "support/loopback_server.h"
#include "support/world.h"

namespace Zandrel::Orvo {
namespace {

using Engine::TraceKind;
using namespace testing;
using namespace Testing;

struct Fetcher : Engine::Component {
    std::vector<std::string> events;
    WebRequestPtr last;

    WebCallback Note(std::string word) {
        return {this, [this, word](const WebRequestPtr& request) {
                    events.push_back(word + request->Text());
                    last = request;
                }};
    }

    // The url is taken by value, as the routine outlives the call that starts it.
    Engine::Routine Fetch(std::string url, float timeout, Engine::UrlSchemes schemes) {
        co_await BetterWWW(url, Note("got "), Note("failed"), timeout, schemes);
        events.push_back("went on");
    }

    void Start(std::string url, float timeout = 1000,
               Engine::UrlSchemes schemes = Engine::UrlSchemes::HttpAndFile) {
        events.clear();
        StartRoutine(Fetch(std::move(url), timeout, schemes));
    }

    std::vector<std::string> Finish() {
        RunUntil([this] { return events.size() == 2; });
        return events;
    }
};

TEST(BetterWWW, ReportsOnceAndLetsTheRoutineGoOn) {
    const auto fetcher = Spawn<Fetcher>();
    const std::string path = TempFolder() + "/a.txt";
    ZanFileUtil::WriteAllText(path, "local");

    fetcher->Start(path);
    EXPECT_THAT(fetcher->Finish(), ElementsAre("got local", "went on"));
    // The request stays open after success, so its content can still be used; after a failure it
    // is already disposed.
    EXPECT_FALSE(fetcher->last->IsDisposed());

    fetcher->Start(path, 1000, Engine::UrlSchemes::HttpOnly);
    EXPECT_THAT(fetcher->Finish(), ElementsAre("failed", "went on"));
    EXPECT_TRUE(fetcher->last->IsDisposed());
    // A plain path has become a file URL, and only the refused fetch is logged.
    EXPECT_THAT(Traced(TraceKind::Log), ElementsAre(StartsWith("file://" + path + "\n")));
}

TEST(BetterWWW, TimesOutInGameTime) {
    LoopbackServer server;
    server.Hang("/hang");
    const auto fetcher = Spawn<Fetcher>();
    fetcher->Start(server.Url("/hang"), 1);
    RunSeconds(0.9f);
    Engine::Time::SetScale(0);
    // At scale 0 game time stands still, so these 5 seconds do not count. The timeout of 1 is
    // passed by 0.9 + 0.2 alone.
    RunSeconds(5);
    EXPECT_THAT(fetcher->events, IsEmpty());

    Engine::Time::SetScale(1);
    RunSeconds(0.2f);
    EXPECT_THAT(fetcher->events, ElementsAre("failed", "went on"));
    EXPECT_THAT(Traced(TraceKind::Log), ElementsAre("加载超时:" + server.Url("/hang")));
}

TEST(ResLoader, DownloadsByFrameOrBlocking) {
    // The header's GMT time is compared with a DateTime that names no zone, so local time has to
    // be UTC.
    setenv("TZ", "UTC", 1);
    LoopbackServer server;
    server.On("/echo", [](const ServerRequest& request) {
        return ServerReply{.body = request.method + request.body,
                           .headers = {{"Last-Modified", "Sun, 06 Nov 1994 08:49:37 GMT"}}};
    });
    server.Hang("/hang");

    const auto fetcher = Spawn<Fetcher>();
    ResLoader::Download(fetcher, server.Url("/echo"), fetcher->Note(""), {{{"a", "1"}}});
    ResLoader::Download(fetcher, server.Url("/absent"), fetcher->Note(""), {}, {},
                        {fetcher, [fetcher] { fetcher->events.push_back("failed"); }});
    // Form fields turn the request into a POST with the body a=1. The two downloads run side by
    // side, so their order is open.
    EXPECT_THAT(fetcher->Finish(), UnorderedElementsAre("POSTa=1", "failed"));

    const WebRequestPtr request = ResLoader::DownloadSync(server.Url("/echo"));
    // Without fields it is a GET, and the body is the method's name alone: 3 bytes.
    EXPECT_EQ(EngineWebRequestExtension::GetContentLength(*request), 3);
    EXPECT_EQ(EngineWebRequestExtension::GetLastModified(*request),
              DateTime(1994, 11, 6, 8, 49, 37));
    EXPECT_EQ(
        ResLoader::DownloadSync(server.Url("/hang"), {}, std::chrono::milliseconds(30))->Error(),
        "Request timed out");
}

TEST(UploadFile, WritesFieldsAndFilesThatCannotBreakOutOfTheirHeaders) {
    // The length is given because the content starts with a zero byte, which would end a C string.
    const std::string path = TempFolder() + "/a\"b.bin", content("\0\r\n--x", 6);
    ZanFileUtil::WriteAllText(path, content);

    Engine::HttpRequest request;
    HttpWebRequestExtensions::UploadFile(request, {{"who\r\n", "佩洛"}},
                                         {{"skipped", "/absent"}, {"file", path}});
    const std::string type = request.headers.at(0).second;
    ASSERT_THAT(type, MatchesRegex("multipart/form-data; boundary=-{27}[0-9a-f]+"));
    // The absent file has no part in the body. Line breaks and quotes in names become %0D%0A and
    // %22, so each header stays on its own line, while the file's bytes go in unchanged.
    EXPECT_EQ(
        std::string(request.body.begin(), request.body.end()),
        fmt::format("\r\n--{0}\r\nContent-Disposition: form-data; name=\"who%0D%0A\"\r\n\r\n佩洛"
                    "\r\n--{0}\r\nContent-Disposition: form-data; name=\"file\"; "
                    "filename=\"a%22b.bin\"\r\nContent-Type: application/octet-stream\r\n\r\n{1}"
                    "\r\n--{0}--",
                    type.substr(type.find('=') + 1), content));

    // A line break in the content type is refused, not encoded.
    EXPECT_THROW(HttpWebRequestExtensions::UploadFile(request, {}, {{"file", path, "a\r\nb: c"}}),
                 Engine::ArgumentError);
}

TEST(WebRequestExtensions, AnErrorStatusIsAnAnswerButSilenceIsNot) {
    const LoopbackServer server;
    // A 404 comes back as a response; a failed connection throws.
    EXPECT_EQ(WebRequestExtensions::BetterGetResponse({server.Url("/absent")}).response.status,
              404);
    EXPECT_THROW(WebRequestExtensions::BetterGetResponse({"http://127.0.0.1:1/"}), Engine::IoError);
}

} // namespace
} // namespace Zandrel::Orvo
