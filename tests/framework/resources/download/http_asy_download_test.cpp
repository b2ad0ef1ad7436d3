/*
 * Drives HttpAsyDownload, and FileDownloader on top of the same server, through resumed, refused,
 * cut, stalled and undiskable transfers, and checks error codes, callbacks, requests and files. A
 * run writes to "name.download", whose body is followed by a 32-character trailer holding the
 * date, with a version record in a file beside it; success leaves only "name". Resuming takes two
 * requests: one with If-Modified-Since, and after a 304 one with Range and If-Range. Most tests
 * first leave half a file behind, then change what the server answers and run again.
 */
#include "download_fixture.h"
#include "engine/platform/application.h"
#include "framework/resources/common.h"
#include "framework/resources/download/file_downloader.h"
#include "framework/resources/resources_manifest.h"
#include "support/small_disk.h"

#include <filesystem>

namespace Zandrel::Orvo {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using namespace Testing;
using enum HttpAsyDownload::emErrorCode;

// One download object serves all runs of a test, so these tests also check that each Start begins
// with fresh counters and error state.
class Download : public DownloadFixture {
protected:
    void Start(const std::string& name = "a") {
        // Callbacks append to this list without a lock, so it is cleared before the run starts and
        // read only after Finish.
        calls.clear();
        download->Start(
            root, name,
            [this](auto&, std::int64_t count) { calls.push_back(std::to_string(count)); },
            [this](auto&) { calls.push_back("error"); },
            [this](std::int64_t offset) { calls.push_back(fmt::format("begin {}", offset)); });
    }

    HttpAsyDownload::emErrorCode Finish() {
        // This has to be EXPECT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(Eventually([&] { return download->IsDone(); }));
        download->ClearCallback(); // Also waits for the last callback.
        return download->ErrorCode();
    }

    HttpAsyDownload::emErrorCode Run(const std::string& name = "a") {
        Start(name);
        return Finish();
    }

    // The folder goes first, so that neither a finished "a" nor an older partial file affects the
    // run. The server then announces 1000 bytes and closes after 500, which leaves "a.download" to
    // resume from.
    void LeaveHalfAFile() {
        ZanFileUtil::DeleteDirectory(root, true);
        server.On("/a", CutAfter(500, content));
        ASSERT_EQ(Run(), DownloadError);
    }

    const std::string content = Noise(1000);
    const std::shared_ptr<HttpAsyDownload> download =
        std::make_shared<HttpAsyDownload>(server.Url());
    std::vector<std::string> calls;
};

TEST_F(Download, ResumesWhereTheConnectionWasCut) {
    LeaveHalfAFile();
    // The offset comes first, then the size of each block; a failure adds "error", and a closing 0
    // follows on success and failure alike.
    EXPECT_THAT(calls, ElementsAre("begin 0", "500", "error", "0"));
    // With no partial file there is no date to send, so the request carries one in the year 1,
    // which no served file matches.
    EXPECT_EQ(server.Requests()[0].headers.at("if-modified-since").substr(0, 16),
              "Mon, 01 Jan 0001");
    // Noon on that Monday, Berlin time.
    EXPECT_EQ(Local("a.download"), content.substr(0, 500) + "00000000000000638566416000000000");

    server.On("/a", File(content));
    EXPECT_EQ(Run(), None);
    EXPECT_THAT(calls, ElementsAre("begin 500", "500", "0"));
    // Request 0 was the cut one. Request 1 asks whether the file changed and gets a 304, and only
    // then does request 2 ask for the rest.
    EXPECT_EQ(server.Requests()[1].headers.at("if-modified-since"), kMonday);
    EXPECT_EQ(server.Requests()[2].headers.at("range"), "bytes=500-");
    EXPECT_EQ(download->Length(), 1000);
    EXPECT_EQ(Local("a"), content);
    EXPECT_THAT(LocalNames(), ElementsAre("a"));
    EXPECT_THAT(Traced(Engine::TraceKind::Log),
                ElementsAre("a 下载失败,失败Code:DownloadError", "a 下载完成"));
}

// The file is replaced under the same date, as copies that keep dates leave it, while half of it
// waits on disk: the download must never join the two.
TEST_F(Download, ResumesOnlyTheVersionItBegan) {
    struct Case {
        const char* server;
        const char* before;
        const char* after;
        std::size_t size;
        const char* asked; ///< The If-Range of the range request.
    };
    // A changed version has to be noticed by different means. With a strong tag the server itself
    // refuses the range. With dates only, 1500 and 700 show in the total of Content-Range, while
    // 300 is shorter than the 500 bytes held and gives a 416. A server that ignores If-Range sends
    // a fitting range of the same total, and only its new tag tells.
    const Case cases[] = {
        {"names versions", R"("v1")", R"("v2")", 1000, R"("v1")"},
        {"names versions", R"("v1")", R"("v2")", 1500, R"("v1")"},
        {"names versions", R"("v1")", R"("v1")", 1000, R"("v1")"},
        {"dates only", "", "", 1500, kMonday},
        {"dates only", "", "", 700, kMonday},
        {"dates only", "", "", 300, kMonday},
        {"names versions weakly", R"(W/"v1")", R"(W/"v2")", 1500, kMonday},
        {"ignores If-Range", R"("v1")", R"("v2")", 1000, R"("v1")"},
    };
    for (const auto& [kind, before, after, size, asked] : cases) {
        const std::string what = fmt::format("{}: {} to {}, {} bytes", kind, before, after, size);
        // Same size and same tag mean the same file here; the view compares the text of the tags,
        // not their pointers.
        const bool isSame = size == content.size() && std::string_view(before) == after;
        const std::string now = isSame ? content : Noise(size, 2);

        ZanFileUtil::DeleteDirectory(root, true);
        ServerReply cut = CutAfter(500, content);
        if (*before) cut.headers["ETag"] = before;
        server.On("/a", cut);
        ASSERT_EQ(Run(), DownloadError);

        // The next request has the index size(), and it only asks whether the file changed; the
        // range request follows one later.
        const std::size_t asking = server.Requests().size() + 1;
        auto file = File(now, kMonday, after);
        if (std::string_view(kind) == "ignores If-Range") {
            file = [file](ServerRequest request) {
                // Without the header, File takes the version as matching and answers with a part
                // of the new file.
                request.headers.erase("if-range");
                return file(request);
            };
        }
        server.On("/a", file);
        EXPECT_EQ(Run(), None) << what;
        EXPECT_EQ(server.Requests().at(asking).headers["if-range"], asked) << what;
        EXPECT_EQ(Local("a"), now) << what;
        // Only bytes fetched by this run count: 500 for a true resume, the full new size after
        // starting over.
        EXPECT_EQ(download->CompletedLength(), isSame ? 500 : std::ssize(now)) << what;
        EXPECT_THAT(LocalNames(), ElementsAre("a")) << what;
    }
}

// One that an older game left knows only the date, which the server's answer must then carry. So
// does one whose record belongs to another trailer.
TEST_F(Download, APartialFileWithoutItsVersionResumesOnlyOnTheSameDate) {
    const std::string other = Noise(1000, 2);
    // Its range answer fits the partial file in offset and total but carries neither date nor tag,
    // so nothing proves the version. The download must then ask again without either header, which
    // is the only request that gets the whole file.
    const auto forgetful = [&](const ServerRequest& request) -> ServerReply {
        if (request.headers.contains("if-modified-since")) return {.status = 304};
        if (!request.headers.contains("range")) return {other};
        return {other.substr(500), 206, {{"Content-Range", "bytes 500-999/1000"}}};
    };
    const std::tuple<std::string, LoopbackServer::Handler, std::string> cases[] = {
        {"", File(content), content},
        {"", forgetful, other},
        {"1\n1000\n\n", forgetful, other},
    };
    for (const auto& [record, handler, result] : cases) {
        LeaveHalfAFile();
        std::filesystem::remove(root + "/a.download.version");
        if (!record.empty()) ZanFileUtil::WriteAllText(root + "/a.download.version", record);
        server.On("/a", handler);
        EXPECT_EQ(Run(), None);
        // Resuming is tried in all three cases; the last two start over only after the range
        // answer has come.
        EXPECT_EQ(calls.front(), "begin 500");
        EXPECT_EQ(download->CompletedLength(), result == content ? 500 : 1000);
        EXPECT_EQ(Local("a"), result);
        EXPECT_THAT(LocalNames(), ElementsAre("a"));
    }
}

TEST_F(Download, StartsAfreshWhenThePartialFileCannotBeContinued) {
    // Shorter than the 500 bytes on disk, so any old bytes left past the new end would show.
    const std::string other = Noise(300, 2);
    LeaveHalfAFile();
    server.On("/a", File(other, kTuesday));
    EXPECT_EQ(Run(), None);
    EXPECT_EQ(Local("a"), other) << "the file changed";

    LeaveHalfAFile();
    // A 200 to a range request holds the file from its first byte, so it must replace the 500
    // bytes, not follow them.
    server.On("/a", [&](const ServerRequest& request) {
        return request.headers.contains("range") ? ServerReply{content}
                                                 : ServerReply{.status = 304};
    });
    EXPECT_EQ(Run(), None);
    EXPECT_EQ(Local("a"), content) << "the server ignores ranges";

    server.On("/a", File(content));
    // None of these can be continued: letters where the trailer should be, a trailer with no body
    // before it, and a trailer of nines, which is all digits but far too large for a date.
    for (const std::string& leftover :
         {Noise(700, 3), std::string(32, '0'), std::string(99, '9')}) {
        ZanFileUtil::WriteAllText(root + "/a.download", leftover);
        EXPECT_EQ(Run(), None);
        EXPECT_EQ(calls.front(), "begin 0");
        EXPECT_EQ(Local("a"), content);
    }
}

TEST_F(Download, FailsWhenThePartialFileIsDeletedBeforeItsEnd) {
    // The partial file loses its name while the request is being answered. The body still arrives
    // in full, so the failure must be noticed when the file is put in its place.
    server.On("/a", [&](const ServerRequest&) {
        std::filesystem::remove(root + "/a.download");
        return ServerReply{content};
    });
    EXPECT_EQ(Run(), DownloadError);
    EXPECT_THAT(calls, Contains("error"));
    EXPECT_THAT(LocalNames(), IsEmpty());
    EXPECT_THAT(Traced(Engine::TraceKind::Log), Not(Contains("a 下载完成")));
}

// The disk's own reasons, each said in the log; none of them leaves `Start` as an exception.
TEST_F(Download, AFileThatCannotBeKeptFails) {
    const std::string plain = TempFolder() + "/plain";
    ZanFileUtil::WriteAllText(plain, "");
    server.On("/a", File(content));
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"its folder cannot be made", plain + "/downloads", "Not a directory"},
        {"a folder holds the target's place", root, "Is a directory"},
    };
    // The file inside makes "a" a folder that is not empty, so the finished download cannot be
    // moved onto that name.
    ZanFileUtil::WriteAllText(root + "/a/in the way", "");
    for (const auto& [what, folder, reason] : cases) {
        // Start reads root anew on each run. The case with the usual folder is last, so the checks
        // after the loop see its calls and its files.
        root = folder;
        EXPECT_NO_THROW(Start()) << what;
        EXPECT_EQ(Finish(), DownloadError) << what;
        EXPECT_THAT(calls, Contains("error")) << what;
        EXPECT_THAT(Traced(Engine::TraceKind::Warning),
                    Contains(AllOf(StartsWith("HttpAsyDownload - \"a\" download failed!\nMessage:"),
                                   HasSubstr(reason))))
            << what;
    }
    EXPECT_THAT(calls, ElementsAre("begin 0", "1000", "error", "0")) << "at the end of the body";
    EXPECT_THAT(Traced(Engine::TraceKind::Log),
                AllOf(Each(Ne("a 下载完成")), Contains("a 下载失败,失败Code:DownloadError")));
    EXPECT_EQ(ZanFileUtil::ReadAllText(root + "/a/in the way"), "");

    FileDownloader downloader(server.Url(), plain + "/downloads", "a");
    EXPECT_NO_THROW(downloader.Start());
    ASSERT_TRUE(Eventually([&] { return downloader.IsDone(); }));
    EXPECT_EQ(downloader.ErrorCode(), DownloadError);
    // That one request comes from the second case; the two runs whose folder cannot be made end
    // before asking.
    EXPECT_THAT(server.Requests(), SizeIs(1)) << "nothing is asked for a file that has no place";
}

TEST_F(Download, AFullDiskFailsIt) {
    // 16384 bytes cannot hold the 100000 that are sent, so writing fails partway through the body.
    const SmallDisk disk(root, 16384);
    if (!disk.IsMounted()) GTEST_SKIP() << "this process may not mount a disk";
    server.On("/a", File(Noise(100000)));
    EXPECT_EQ(Run(), DownloadError);
    EXPECT_THAT(calls, Contains("error"));
    EXPECT_THAT(Traced(Engine::TraceKind::Warning),
                Contains(AllOf(StartsWith("HttpAsyDownload - \"a\" download failed!"),
                               HasSubstr("No space left on device"))));
    EXPECT_THAT(LocalNames(), Not(Contains("a")));
    // Each also accepts an empty list: an exception need not be reported, but one that is must
    // name the full disk.
    EXPECT_THAT(TakeExceptions(), Each(HasSubstr("No space left on device")));
}

TEST_F(Download, ABodyThatEndsShortOfTheAnnouncedLengthFailsAndIsKeptToResume) {
    LeaveHalfAFile();
    const std::string trailer = Local("a.download").substr(500);
    // A complete answer of its own 300 bytes, which still leaves 200 of the file unsent.
    server.On("/a", [&](const ServerRequest& request) {
        if (!request.headers.contains("range")) return ServerReply{.status = 304};
        return ServerReply{content.substr(500, 300),
                           206,
                           {{"Content-Range", "bytes 500-799/1000"}, {"Last-Modified", kMonday}}};
    });
    EXPECT_EQ(Run(), DownloadError);
    // The body may arrive in a varying number of blocks, so only the last two calls are compared.
    EXPECT_THAT(std::vector(calls.end() - 2, calls.end()), ElementsAre("error", "0"));
    EXPECT_EQ(download->Length(), 1000);
    // The trailer moves behind the new bytes: 500 + 300 = 800 bytes of body, then the same 32
    // characters, ready for the next resume.
    EXPECT_EQ(Local("a.download"), content.substr(0, 800) + trailer);
    EXPECT_THAT(LocalNames(), UnorderedElementsAre("a.download", "a.download.version"));
}

TEST_F(Download, ARangeAnswerThatDoesNotFitFailsAndDropsThePartialFile) {
    // In turn: no such range, a range that starts at 0 though 500 was asked for, and a range that
    // fits but has another date.
    const ServerReply answers[] = {
        {.status = 416},
        {content, 206, {{"Content-Range", "bytes 0-999/1000"}}},
        {Noise(500, 2),
         206,
         {{"Content-Range", "bytes 500-999/1000"}, {"Last-Modified", kTuesday}}},
    };
    for (const ServerReply& answer : answers) {
        LeaveHalfAFile();
        server.On("/a", [answer](const ServerRequest& request) {
            // Requests without a range get a 304, so falling back to the whole file brings nothing
            // either and the run ends in NoResponse.
            return request.headers.contains("range") ? answer : ServerReply{.status = 304};
        });
        EXPECT_EQ(Run(), NoResponse);
        EXPECT_THAT(LocalNames(), IsEmpty());
    }
}

TEST_F(Download, AsksForRangesBeyondTwoGibibytes) {
    LeaveHalfAFile();
    const std::string trailer = Local("a.download").substr(500);
    // Growing the file fills it with zeros and buries the old trailer in the body, so the trailer
    // is appended again to make the last 32 bytes valid. An offset of 5000000000 does not fit in
    // 32 bits.
    std::filesystem::resize_file(root + "/a.download", 5'000'000'000);
    std::FILE* partial = std::fopen((root + "/a.download").c_str(), "a");
    std::fputs(trailer.c_str(), partial);
    std::fclose(partial);

    // Answering 304 to everything moves no data. A 304 to the range request itself ends the run
    // with Abort, and nothing more is asked.
    server.On("/a", {.status = 304});
    EXPECT_EQ(Run(), Abort);
    EXPECT_EQ(server.Requests().back().headers.at("range"), "bytes=5000000000-");
}

TEST_F(Download, SilenceAndAbortEndItAndKeepWhatArrived) {
    download->timeout = 300ms;
    server.Hang("/mute");
    EXPECT_EQ(Run("mute"), TimeOut);
    EXPECT_THAT(Traced(Engine::TraceKind::Log), Contains("超时响应：" + server.Url("/mute")));

    server.On("/a", CutAfter(500, content, true));
    EXPECT_EQ(Run(), TimeOut);
    // 500 bytes of body and the 32 of the trailer, which is written after a timeout too, so the
    // file can be resumed.
    EXPECT_THAT(Local("a.download"), SizeIs(532));

    // Long enough that the stalled transfer ends through Abort and not through the timeout.
    download->timeout = 1min;
    server.On("/b", CutAfter(100, content, true));
    Start("b");
    ASSERT_TRUE(Eventually([&] { return download->CompletedLength() == 100; }));
    download->Abort();
    EXPECT_EQ(Finish(), Abort);
    // Unlike a failed transfer, an aborted one has no closing 0 after "error".
    EXPECT_THAT(calls, ElementsAre("begin 0", "100", "error"));
    EXPECT_THAT(Local("b.download"), SizeIs(132));
}

TEST_F(Download, RefusesWhatIsNotAFileOfAWebServer) {
    EXPECT_EQ(Run("absent"), NoResponse);
    // A name that leads out of the folder throws from Start itself instead of ending in an error
    // code.
    EXPECT_THROW(Start("../outside"), Engine::ArgumentError);

    const auto local = std::make_shared<HttpAsyDownload>("file:///etc/passwd", true);
    local->Start(root, "passwd");
    ASSERT_TRUE(Eventually([&] { return local->IsDone(); }));
    EXPECT_EQ(local->ErrorCode(), NoResponse);
}

TEST_F(Download, ChecksTheUnpackedBytesAgainstTheManifest) {
    using AssetBundleManager::Common;
    // Set before the manifest is saved, because the path it is saved to depends on the package
    // folder.
    Engine::Application::Facts().packageFolder = TempFolder() + "/package";
    AssetBundleManager::ResourcesManifest manifest;
    manifest.Data.AssetBundles["toy_box"] = {.AssetBundleName = "toy_box",
                                             .Md5 = ZanFileUtil::GetMD5Hash(content)};
    manifest.Save(Common::GetInitialFileFullName("ResourcesManifest.cfg"));
    HttpAsyDownload::CheckMd5 = true;

    // The bundle is looked up by the name before its last underscore: "toy_box_1" gives "toy_box".
    // A name without one is not checked, and "stranger" is not in the manifest, which is a
    // DownloadError and not Md5. For archives the hash is that of the unpacked content.
    const std::tuple<std::string, std::string, HttpAsyDownload::emErrorCode> cases[] = {
        {"toy_box_1", content, None},        {"toy_box_2.7z", Packed(content), None},
        {"unversioned", "anything", None},   {"toy_box_3", "tampered", Md5},
        {"toy_box_4.7z", "no archive", Md5}, {"stranger_1", content, DownloadError},
    };
    for (const auto& [name, body, result] : cases) {
        server.On("/" + name, {body});
        EXPECT_EQ(Run(name), result) << name;
    }
    // Files that fail the check are removed, and an archive that passes stays packed, with no
    // unpacked copy beside it.
    EXPECT_THAT(LocalNames(), UnorderedElementsAre("toy_box_1", "toy_box_2.7z", "unversioned"));
}

TEST_F(Download, AFileDownloaderEndsWithoutAnAnnouncedLength) {
    const std::string large = Noise(100000);
    // With no length announced, only the end of the connection marks the end of the file. The name
    // must be escaped in the request, since a bare # would cut the path there.
    server.On("/icons/图 #1", {.body = large, .announceLength = false});
    FileDownloader downloader(server.Url("/icons"), root, "图 #1");
    // Atomic because the callback runs on another thread; the unary plus reads it as a plain
    // number, so that max gets two arguments of one type.
    std::atomic<std::int64_t> largestBlock = 0;
    downloader.Start(
        [&](auto&, std::int64_t count) { largestBlock = std::max(count, +largestBlock); });
    ASSERT_TRUE(Eventually([&] { return downloader.IsDone(); }));
    EXPECT_FALSE(downloader.IsFailed());
    EXPECT_EQ(downloader.CompletedSizeTotal(), 100000);
    // Blocks are at most 1024 bytes: 100000 is 97 full ones and a rest of 672.
    EXPECT_EQ(largestBlock, 1024);
    EXPECT_EQ(Local("图 #1"), large);
}

TEST_F(Download, PackedFilesAreThoseOfTheXzProgram) {
    const std::string large = Noise(300000), packed = Packed(large);
    // The length is given because the literal contains zero bytes, and without it the string would
    // end at the first.
    EXPECT_EQ(packed.substr(0, 13), std::string("\x5D\0\0\x40\0\xE0\x93\x04\0\0\0\0\0", 13));
    ZanFileUtil::WriteAllText(root + "/ours.7z", packed);
    // The shell returns the status of the last xz only, so a failure of the first one shows in the
    // comparison of "plain" below.
    ASSERT_EQ(std::system(fmt::format("cd {} && xz --format=lzma -dc ours.7z | tee plain | "
                                      "xz --format=lzma > theirs.7z",
                                      root)
                              .c_str()),
              0);
    EXPECT_EQ(Local("plain"), large);
    EXPECT_TRUE(Compress::DecompressFile(root + "/theirs.7z"));
    EXPECT_EQ(Local("theirs"), large);

    // The first call fails because the name does not end in ".7z". The second has half an archive
    // that would unpack onto the existing "plain", which must keep its content.
    EXPECT_FALSE(Compress::DecompressFile(root + "/plain"));
    ZanFileUtil::WriteAllText(root + "/plain.7z", packed.substr(0, packed.size() / 2));
    EXPECT_FALSE(Compress::DecompressFile(root + "/plain.7z"));
    EXPECT_EQ(Local("plain"), large);
}

} // namespace
} // namespace Zandrel::Orvo
