/*
 * Streams a file through liblzma into another file, in either direction. The public functions
 * supply a default output name where none is given and end in `Convert`, which opens both files,
 * lets `Pack` or `Unpack` do the work, and then renames the result. Those two set up a `Coder` and
 * leave the block loop to its `Run`. Errors travel up as exceptions as far as `Convert`, which
 * turns them into false.
 */
#include "framework/resources/download/compress.h"

#include <fmt/format.h>
#include <lzma.h>

#include <array>
#include <cstdio>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "framework/files/file_stream.h"
#include "framework/files/zan_file_util.h"
#include "framework/text/string_extension.h"

namespace Zandrel::Orvo {
namespace {

constexpr std::uint32_t kDictionarySize = 1u << 22;
// 256 MiB. A file whose header asks for a dictionary beyond this is refused with an error instead
// of being given the memory.
constexpr std::uint64_t kDecoderMemoryLimit = std::uint64_t{256} << 20;
constexpr std::size_t kBlockSize = std::size_t{1} << 16;
constexpr std::size_t kPropertiesSize = 5;

struct Coder {
    lzma_stream stream = LZMA_STREAM_INIT;

    // Frees the library's state on the error path too; on a stream that was never set up it does
    // nothing.
    ~Coder() { lzma_end(&stream); }

    static void Check(lzma_ret result) {
        // Anything else throws, including the error for no progress, which is how a truncated file
        // ends the loop in `Run`.
        if (result == LZMA_OK || result == LZMA_STREAM_END) return;
        throw Engine::FormatError(fmt::format("Bad LZMA data (code {})", static_cast<int>(result)));
    }

    void Run(FileStream& input, FileStream& output) {
        Bytes source(kBlockSize), target(kBlockSize);
        for (lzma_ret result = LZMA_OK; result != LZMA_STREAM_END;) {
            // Refilled only when used up, or input that the coder has not yet taken would be
            // overwritten.
            if (stream.avail_in == 0) {
                stream.next_in = source.data();
                stream.avail_in = input.Read(source);
            }
            stream.next_out = target.data();
            stream.avail_out = target.size();
            // An empty read means the end of the input. From then on the coder is told to finish,
            // over as many rounds as its remaining output needs.
            result = lzma_code(&stream, stream.avail_in == 0 ? LZMA_FINISH : LZMA_RUN);
            Check(result);
            // Only the filled part is written: with 65000 of the 65536 bytes still free, that is
            // 536.
            output.Write(ByteSpan(target).first(target.size() - stream.avail_out));
        }
    }
};

/// The library's own stand-alone encoder leaves the size unknown, so the header is written here.
void Pack(FileStream& input, FileStream& output) {
    lzma_options_lzma options{};
    lzma_lzma_preset(&options, LZMA_PRESET_DEFAULT);
    options.dict_size = kDictionarySize;
    // The extended LZMA1 filter with its flags left at zero writes no end marker, so the decoder
    // relies on the size in the header to know where to stop.
    const lzma_filter filters[] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};

    std::array<std::uint8_t, kPropertiesSize + sizeof(std::int64_t)> header{};
    Coder::Check(lzma_properties_encode(filters, header.data()));
    std::int64_t size = input.Length();
    // Lowest byte first: a size of 300 becomes 44, 1 and six zeros.
    for (std::uint8_t& byte : std::span(header).subspan(kPropertiesSize)) {
        byte = static_cast<std::uint8_t>(size);
        size >>= 8;
    }
    output.Write(header);

    Coder coder;
    Coder::Check(lzma_raw_encoder(&coder.stream, filters));
    coder.Run(input, output);
}

void Unpack(FileStream& input, FileStream& output) {
    Coder coder;
    Coder::Check(lzma_alone_decoder(&coder.stream, kDecoderMemoryLimit));
    coder.Run(input, output);
}

/// The output takes its name only when it is whole: a bundle that exists counts as good.
bool Convert(const std::string& inFile, const std::string& outFile,
             void (*convert)(FileStream&, FileStream&)) {
    // Equal names also arise by default, when a file to unpack has no ".7z" in its name.
    if (inFile == outFile || !ZanFileUtil::IsFileExists(inFile)) return false;
    const std::string unfinished = outFile + ".unfinished";
    try {
        FileStream input(inFile, FileStream::Mode::Read);
        FileStream output(unfinished, FileStream::Mode::Create);
        convert(input, output);
        return ZanFileUtil::Move(unfinished, outFile);
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
        // Both streams are already closed here, as they went out of scope with the exception.
        std::remove(unfinished.c_str());
        return false;
    }
}

} // namespace

bool Compress::IsCompressFile(const std::string& file_name) {
    return StringExtension::Contains(file_name, EXTENSION);
}

std::string Compress::GetCompressFileName(const std::string& file_name) {
    return file_name + EXTENSION;
}

std::string Compress::GetDefaultFileName(const std::string& compress_file_name) {
    // Takes out every occurrence, so both "a.7z" and "a.7z.7z" give "a".
    return StringExtension::ReplaceAll(compress_file_name, EXTENSION, "");
}

bool Compress::CompressFile(const std::string& in_file,
                            const std::optional<std::string>& out_file) {
    return CompressFileLZMA(in_file, out_file.value_or(GetCompressFileName(in_file)));
}

bool Compress::DecompressFile(const std::string& in_file,
                              const std::optional<std::string>& out_file) {
    return DecompressFileLZMA(in_file, out_file.value_or(GetDefaultFileName(in_file)));
}

bool Compress::CompressFileLZMA(const std::string& inFile, const std::string& outFile) {
    return Convert(inFile, outFile, Pack);
}

bool Compress::DecompressFileLZMA(const std::string& inFile, const std::string& outFile) {
    return Convert(inFile, outFile, Unpack);
}

} // namespace Zandrel::Orvo
