/*
 * Checks a stream that keeps a partly downloaded file as separate section files, each named after
 * the file with "+" and its first byte position. GenerateRequestRange opens a section and tells
 * which bytes to request, Write fills sections, Read stops at the first missing byte, and
 * MergeToDisk joins them into one file. A section must exist before bytes can be written to it.
 */
#include "framework/files/zan_file_util.h"
#include "framework/resources/download/sectioned_file_stream_debug_drawer.h"
#include "support/world.h"

#include <thread>

namespace Zandrel::Orvo::Downloading {
namespace {

using namespace testing;
using namespace Testing;

std::string Folder() { return TempFolder() + "/sections"; }
std::string Path(const std::string& suffix = "") { return Folder() + "/a.bin" + suffix; }

// Both ends are inclusive, as in (200, 499).
std::pair<std::int64_t, std::int64_t> Range(SectionedFileStream& stream, std::int64_t position) {
    const auto range = stream.GenerateRequestRange(position);
    return {range.A(), range.B()};
}

TEST(SectionedFileStream, AsksOnlyForWhatIsMissing) {
    // Sections left by an earlier download cover bytes 100 to 199 and 500 to 519. The file whose
    // suffix is no number is gone at the end.
    ZanFileUtil::WriteAllText(Path("+100"), std::string(100, 'a'));
    ZanFileUtil::WriteAllText(Path("+500"), std::string(20, 'b'));
    ZanFileUtil::WriteAllText(Path("+junk"), "");
    SectionedFileStream stream(Path(), 1000);
    stream.SmallestSectionGap = 10;

    // Byte 150 is present, so the request starts after its section and ends just before the next
    // one.
    EXPECT_THAT(Range(stream, 150), Pair(200, 499));
    EXPECT_THAT(Range(stream, 300), Pair(300, 499));
    EXPECT_THAT(Range(stream, 40), Pair(40, 99));
    EXPECT_THAT(Range(stream, 505), Pair(520, 999));
    // Byte 525 is only 5 past the section start at 520, less than the gap of 10, so no new section
    // is opened.
    EXPECT_THAT(Range(stream, 525), Pair(520, 999));
    EXPECT_THROW(Range(stream, 1000), Engine::ArgumentError);
    EXPECT_THAT(
        *ZanFileUtil::GetFilesName(Folder()),
        UnorderedElementsAre("a.bin+40", "a.bin+100", "a.bin+300", "a.bin+500", "a.bin+520"));
}

TEST(SectionedFileStream, ReadsAndWritesAcrossSectionsAndMerges) {
    ZanFileUtil::CreateParentDirectory(Path());
    SectionedFileStream stream(Path(), 12);
    Bytes buffer = {1, 2, 3, 4, 5, 6};
    EXPECT_THROW(stream.Write(buffer, 0, 1), Engine::IoError);

    // Sections may be opened in any order; here from back to front.
    for (const int start : {10, 4, 0}) stream.GenerateRequestRange(start);
    // A count of -1 writes the whole buffer. Four bytes go to the section at 0 and two to the
    // section at 4.
    stream.Write(buffer, 0, -1);
    // A write with an explicit position leaves Position alone, so it stays at 6.
    stream.Write(10, buffer, 4, 2);
    EXPECT_EQ(stream.Position, 6);
    EXPECT_EQ(ZanFileUtil::ReadAllBytes(Path("+4")), (Bytes{5, 6}));
    // The section at 4 ends before byte 6, so a write at 8 would leave a hole.
    EXPECT_THROW(stream.Write(8, buffer, 0, 1), Engine::IoError);
    EXPECT_THROW(stream.Read(0, buffer, 1, -1), Engine::ArgumentError);
    EXPECT_THROW(stream.Seek(1, SeekOrigin::End), Engine::RangeError);

    EXPECT_EQ(stream.Read(7, buffer, 0, 2), 0);
    // Only bytes 2 to 5 exist, so four are read and the last two of the buffer keep their 5 and 6.
    EXPECT_EQ(stream.Read(2, buffer, 0, 6), 4);
    EXPECT_THAT(buffer, ElementsAre(3, 4, 5, 6, 5, 6));
    EXPECT_TRUE(stream.HasData(5) && !stream.HasData(6));

    stream.MergeToDisk(false, false, 3);
    // Bytes 6 to 9 were never written. This call refuses them, while the next one leaves zeros
    // there and removes the sections.
    EXPECT_THROW(stream.MergeToDisk(true, false), Engine::IoError);
    stream.MergeToDisk(true, true);
    EXPECT_EQ(ZanFileUtil::ReadAllBytes(Path()), (Bytes{1, 2, 3, 4, 5, 6, 0, 0, 0, 0, 5, 6}));
    EXPECT_THAT(*ZanFileUtil::GetFilesName(Folder()), ElementsAre("a.bin"));
}

TEST(SectionedFileStream, ThreadsFillItWhileTheDebugViewWatches) {
    ZanFileUtil::CreateParentDirectory(Path());
    SectionedFileStream stream(Path(), 4000);
    stream.SmallestSectionGap = 1;
    const auto view = Spawn<SectionedFileStreamDebugDrawer>();
    stream.SetDebugger(view.Get());
    {
        // The inner block joins the writers before the content is read.
        std::vector<std::jthread> writers;
        for (const int start : {0, 1000, 2000, 3000}) {
            // The section is opened before its writer starts, while earlier writers are already
            // running.
            stream.GenerateRequestRange(start);
            writers.emplace_back([&stream, start] {
                for (int at = start; at < start + 1000; ++at) {
                    stream.Write(at, Bytes{static_cast<std::uint8_t>(at)}, 0, 1);
                }
            });
        }
        RunFrames(5);
    }
    Bytes all(4000);
    ASSERT_EQ(stream.Read(all, 0, -1), 4000);
    for (std::size_t at = 0; at < all.size(); ++at) ASSERT_EQ(all[at], at % 256);

    Engine::DestroyNow(view);
    EXPECT_EQ(stream.Debugger(), nullptr);
}

} // namespace
} // namespace Zandrel::Orvo::Downloading
