/*
 * Rewrites a file and its copy under each file size limit from 0 bytes to the longer text's 302,
 * and checks that neither is ever left half written.
 */
#include "engine/core/files.h"
#include "support/user_disk.h"
#include "support/world.h"

#include <csignal>
#include <sys/resource.h>

namespace {

using namespace Engine;
using namespace testing;

TEST(KeptFiles, AWriteCutOffAnywhereLeavesTheFileAndItsCopyEachAsTheyWereOrWereToBe) {
    const std::string file = Testing::TempFolder() + "/kept.json";
    const std::string copy = file + kKeptCopySuffix;
    const std::string older = "{}", shorter = R"({"a": 1})", longer = std::string(300, ' ') + "{}";
    // Left at its default action, the signal would end the test process; ignored, it lets a write
    // past the limit fail with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    // The copy may be written and the file not, or the file and not the copy.
    for (const auto& [present, next] : {std::pair(longer, shorter), std::pair(shorter, longer)}) {
        for (rlim_t room = 0; room <= longer.size(); ++room) {
            SCOPED_TRACE(fmt::format("{} bytes of {}, then {}", room, present.size(), next.size()));
            WriteFileAtomically(copy, older);
            WriteFileAtomically(file, present);
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            // Only the soft limit moves, so it can be raised again below, before the next round's
            // setup writes.
            const rlim_t unlimited = std::exchange(limit.rlim_cur, room);
            setrlimit(RLIMIT_FSIZE, &limit);
            const bool isWritten = WriteKeptFile(file, next, true);
            limit.rlim_cur = unlimited;
            setrlimit(RLIMIT_FSIZE, &limit);

            // With 100 bytes of room, going from 302 to 8 writes the file but not the copy; going
            // from 8 to 302 does the reverse.
            EXPECT_EQ(isWritten, next.size() <= room);
            EXPECT_EQ(ReadFile(file), isWritten ? next : present);
            EXPECT_EQ(ReadFile(copy), present.size() <= room ? present : older);
            EXPECT_THAT(Testing::Drafts(Testing::TempFolder()), IsEmpty());
        }
    }
}

} // namespace
