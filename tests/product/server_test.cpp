/*
 * Covers the two ways the product posts to its server: cloud saves through PluginGameCenterExt and
 * single exchanges through ZanServerDataExchange. A loopback server gives scripted replies and
 * ProtocolHost stands in for the host, which supplies device, user and extra headers. Results
 * arrive in callbacks, which the tests collect and wait for by running frames. A server that
 * hangs, together with a game clock run by frames, brings out the time limits.
 */
#include "engine/core/time.h"
#include "product/account/game_center.h"
#include "product/device.h"
#include "product/services/server_data_exchange.h"
#include "support/loopback_server.h"

namespace {

using namespace Engine;
using namespace Testing;
using namespace Zandrel::Orvo;
using namespace Zandrel::Product;
using namespace testing;

struct CloudSave : Test {
    CloudSave() {
        host.configuration = "account_center_gameid = 77\naccount_server_url = " + server.Url();
        host.Answer("getDeviceId", "device");
        // The host answers with a JSON string that itself holds JSON, so the object has to be
        // parsed out of the text.
        host.Reply("account/getUserInfo", R"("{\"ident\":\"secret-user\"}")");
        // The second value holds a line break, which would start a header of its own if it were
        // sent.
        host.Reply("account/getHeaderInfo",
                   R"("{\"Token\":\"secret-token\",\"Bad\":\"a\\r\\nb: c\"}")");
    }

    /// "saved", or the failure's text.
    static std::string Upload() {
        std::string outcome;
        PluginGameCenterExt::UploadGameDataBinary(
            std::vector<std::uint8_t>{255, 254}, Unowned([&] { outcome = "saved"; }),
            Unowned([&](const std::string& failure) { outcome = failure; }));
        // If no callback comes, the outcome stays empty and the caller's comparison fails.
        RunUntil([&] { return !outcome.empty(); });
        return outcome;
    }

    LoopbackServer server;
    ProtocolHost host;
};

TEST_F(CloudSave, PostsTheFormWithTheHostsHeadersAndLogsNoSecret) {
    server.On("/sysgamedata", {R"({"status":1,"data":[{"code":1}]})"});
    EXPECT_EQ(Upload(), "saved");
    const ServerRequest request = server.Requests().at(0);
    // The bytes 255 and 254 are "//4=" in base64, and the form escapes the slashes and the equals
    // sign.
    EXPECT_EQ(request.body, "ident=device&game_data=%2F%2F4%3D&platform_id=77&uident=secret-user");
    EXPECT_THAT(request.headers,
                AllOf(Contains(Pair("token", "secret-token")), Not(Contains(Key("bad")))));
    // Both the user and the token contain this word, so a single search covers them.
    EXPECT_THAT(Traced(TraceKind::Log), Each(Not(HasSubstr("secret"))));

    // Here the status is the text "1" where the upload had the number; both count as success.
    server.On("/getgamedata", {R"({"status":"1","data":[{"game_data":"//4="}]})"});
    std::optional<std::vector<std::uint8_t>> fetched;
    PluginGameCenterExt::FetchGameDataBinary(Unowned([&](const auto& bytes) { fetched = bytes; }),
                                             {});
    ASSERT_TRUE(RunUntil([&] { return fetched.has_value(); }));
    EXPECT_THAT(*fetched, ElementsAre(255, 254));
}

TEST_F(CloudSave, TheFormKeepsItsTypeWhateverHeadersTheHostAdds) {
    host.Reply("account/getHeaderInfo", R"("{\"Content-Type\":\"text/plain\"}")");
    server.On("/sysgamedata", {R"({"status":1,"data":[{"code":1}]})"});
    EXPECT_EQ(Upload(), "saved");
    EXPECT_EQ(server.Requests().at(0).headers.at("content-type"),
              "application/x-www-form-urlencoded");
}

TEST_F(CloudSave, EveryBadReplyIsReportedOnce) {
    // The cases go deeper one by one: transport, JSON object, status, data, shape of the data,
    // type of the code, value of the code. A reply with status 1 but no data is a failure that
    // carries the server's own info.
    const std::pair<ServerReply, const char*> cases[] = {
        {{"", 503}, "无法连接:"},
        {{"[1]"}, "服务器返回了一个非json数据"},
        {{R"({"status":"soon"})"}, "无法获取状态及信息"},
        {{R"({"status":1,"info":"no data"})"}, "no data"},
        {{R"({"status":1,"data":{}})"}, "服务器返回的信息无法解析"},
        {{R"({"status":1,"data":[{"code":"x"}]})"}, "服务器返回的信息无法解析"},
        {{R"({"status":1,"data":[{"code":2}]})"}, "逻辑执行错误，code:2"},
    };
    for (const auto& [reply, failure] : cases) {
        server.On("/sysgamedata", reply);
        EXPECT_THAT(Upload(), StartsWith(failure)) << reply.body;
    }
    // Counted over all seven replies: the host is told to log out a single time.
    EXPECT_THAT(host.requests, Contains("account/loginOut").Times(1));

    server.Hang("/sysgamedata");
    const double start = Time::Now();
    EXPECT_THAT(Upload(), StartsWith("请求超时:"));
    // The limit is ten seconds of game time, with room for a few frames.
    EXPECT_NEAR(Time::Now() - start, 10, 0.1);
}

TEST_F(CloudSave, StoredTextThatIsNoRecordIsFetchedAsNothing) {
    using Numbers = std::optional<std::vector<int>>;
    const std::pair<const char*, Numbers> cases[] = {
        {"[4,2]", std::vector{4, 2}}, {"", std::nullopt}, {"oops", std::nullopt}};
    for (const auto& [stored, expected] : cases) {
        // Doubled braces are literal ones for fmt; the single pair takes the stored text.
        server.On("/getgamedata",
                  {fmt::format(R"({{"status":1,"data":[{{"game_data":"{}"}}]}})", stored)});
        std::vector<Numbers> answers;
        PluginGameCenterExt::FetchGameData<std::vector<int>>(
            Unowned([&](const Numbers& numbers) { answers.push_back(numbers); }), {});
        ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }));
        // Comparing the whole list also shows that the callback ran once, with nothing rather than
        // not at all.
        EXPECT_EQ(answers, std::vector{expected}) << stored;
    }
    // Text that cannot be parsed may leave exceptions in the trace; how many does not matter here.
    TakeExceptions();
}

TEST_F(CloudSave, ACallbackThatThrowsIsNotCalledAgain) {
    server.On("/sysgamedata", {R"({"status":1,"data":[{"code":1}]})"});
    PluginGameCenterExt::UploadGameData(1, [] { throw Error("spilt"); }, {});
    ASSERT_TRUE(RunUntil([] { return !Traced(TraceKind::Exception).empty(); }));
    // Gives a second call the time to happen, which would show as a second exception.
    RunFrames(3);
    EXPECT_THAT(TakeExceptions(), SizeIs(1));
}

TEST_F(CloudSave, AccountDataThatNeverBecomesAnObjectMeansLoggedOut) {
    // A string holding a number, a string holding another string, a bare value, and an object that
    // is not wrapped in a string as the host's answers are.
    for (const char* data : {R"("5")", R"("\"[]\"")", "true", R"({"ident":"plain"})"}) {
        host.Reply("account/getUserInfo", data);
        PluginGameCenterExt::ReadLoginStat();
        EXPECT_FALSE(PluginGameCenterExt::IsLogedIn()) << data;
    }
}

/// An exchange with the loopback server, polled once a frame as a routine would.
struct Exchange : Test {
    // The callbacks write to the fixture, so the exchange must not outlive it; the tests hold it
    // in a local.
    std::unique_ptr<ZanServerDataExchange> Post(float timeout) {
        return std::make_unique<ZanServerDataExchange>(
            server.Url(), "/v4/news", "{}", Unowned([this](const ZanJsonObject::List& list) {
                outcome = fmt::format("{} entries", list.size());
            }),
            Unowned([this](const ZanServerDataExchangeFailInfo& failure) {
                outcome = fmt::format("{} {}", failure.status, failure.info);
            }),
            timeout);
    }

    /// Whether it still waits after so many seconds of frames.
    static bool WaitsAfter(ZanServerDataExchange& exchange, float seconds) {
        bool waits = true;
        // Asking IsWaiting is what moves the exchange on, so it is asked once a frame and no more
        // after it has ended.
        for (int frame = 0; frame < std::lround(seconds / kFrame) && waits; ++frame) {
            RunFrames(1);
            waits = exchange.IsWaiting();
        }
        return waits;
    }

    const ProtocolHost host;
    LoopbackServer server;
    std::string outcome;
};

TEST_F(Exchange, OnlyAnEnvelopeWithStatusOneAndDataSucceeds) {
    // A status that is missing shows as 999. The info text of the reply is used where there is
    // one, and a fixed text where there is none. List entries that are no objects are still
    // counted, as in the second case.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"status":"1","data":[]})", "0 entries"},
        {R"({"status":1.0,"data":[{"a":1},2]})", "2 entries"},
        {R"({"data":[{"code":1}]})", "999 无法获取状态及信息"},
        {R"({"info":"later","data":[]})", "999 later"},
        {R"({"status":1,"info":"no data"})", "1 no data"},
        {R"({"status":2,"data":[]})", "2 无法获取状态及信息"},
        {R"({"status":0,"info":"busy","data":[]})", "0 busy"},
        {R"([{"status":1,"data":[]}])", "999 服务器返回了一个非json数据"},
        {"<html>", "999 服务器返回了一个非json数据"},
    };
    for (const auto& [reply, expected] : cases) {
        server.On("/v4/news", {reply});
        outcome.clear();
        // A limit of 0 does not end the exchange, since the replies still arrive.
        const auto exchange = Post(0);
        ASSERT_TRUE(RunUntil([&] { return !exchange->IsWaiting(); }));
        EXPECT_EQ(outcome, expected) << reply;
    }
    TakeExceptions();
}

TEST_F(Exchange, ItsTimeOutStandsStillWhileTheGameIsPaused) {
    server.Hang("/v4/news");
    const auto exchange = Post(10);
    Time::SetScale(0);
    EXPECT_TRUE(WaitsAfter(*exchange, 30));
    Time::SetScale(1);
    EXPECT_TRUE(WaitsAfter(*exchange, 9.9f));
    // 9.9 and 0.2 seconds together pass the limit of 10; the 30 paused seconds before them do not
    // count.
    EXPECT_FALSE(WaitsAfter(*exchange, 0.2f));
    EXPECT_EQ(outcome, "408 请求超时:" + server.Url() + "/v4/news");
}

TEST(ServerExchange, WithoutAnAddressFailsAtOnceAndMayBeDroppedInItsCallback) {
    const ProtocolHost host;
    std::unique_ptr<ZanServerDataExchange> exchange;
    // Destroys the exchange from inside its own callback.
    const auto drop = [&](const ZanServerDataExchangeFailInfo&) { exchange.reset(); };
    exchange = std::make_unique<ZanServerDataExchange>("/v4/news", "{}", nullptr, Unowned(drop),
                                                       std::nullopt, 10);
    // The failure is reported by this call and not by the constructor, or the exchange assigned
    // above would still be there on the next line. IsWaiting must therefore not touch its object
    // once the callback has returned.
    EXPECT_FALSE(exchange->IsWaiting());
    EXPECT_FALSE(exchange);
}

} // namespace
