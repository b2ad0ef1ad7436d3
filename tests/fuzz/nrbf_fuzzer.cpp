/// Any bytes are either refused, or settings that are written and read back unchanged. Start from
/// real files: ./run fuzz nrbf_fuzzer SCRATCH_FOLDER tests/fixtures/settings
#include "engine/core/error.h"
#include "framework/settings/nrbf.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Zandrel::Orvo;
    std::vector<std::uint8_t> written;
    try {
        written = Nrbf::Write(Nrbf::Read({data, size}));
    } catch (const Engine::FormatError&) {
        return 0;
    }
    if (Nrbf::Write(Nrbf::Read(written)) != written) std::abort();
    return 0;
}
