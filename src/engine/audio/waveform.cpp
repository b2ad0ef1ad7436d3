/*
 * Turns WAV and Ogg Vorbis bytes into interleaved samples, and samples into 16-bit WAV. A WAV file
 * becomes floats at once. An Ogg file stays compressed: a short one is decoded as far as it is
 * read into a 16-bit cache that its readers share, a long one by each reader through a decoder of
 * its own. Samples() ends that by turning the whole sound into floats and dropping the file. Bad
 * formats throw at construction, while trouble during later decoding gives silence. The cache is
 * filled without a lock, so calls that may fill it must not overlap.
 */
#include "engine/audio/waveform.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <iterator>
#include <numeric>
#include <stdexcept>

namespace Engine {

namespace {

constexpr int kStreamedFromSeconds = 10;
// Together with the highest rate this bounds a sound to 192000 * 3600 = 691200000 frames, so frame
// counts, and stereo sample counts too, fit an int.
constexpr int kLongestSeconds = 3600;
constexpr int kHighestRate = 192000;

// Takes 64-bit values so that a bad count reaches the tests before it is narrowed. The rate is
// tested before it is used to limit the length.
void CheckFormat(int64_t channels, int64_t rate, int64_t frames) {
    if (channels < 1 || channels > 2) throw std::runtime_error("only mono and stereo are played");
    if (rate < 1 || rate > kHighestRate) throw std::runtime_error("impossible sample rate");
    if (frames < 0 || frames > rate * kLongestSeconds)
        throw std::runtime_error("impossible length");
}

// Throws rather than read past the end, so callers need not check a chunk's length first. Goes
// from the last byte to the first: 34 12 gives 0x1234.
uint32_t ReadLittleEndian(std::string_view bytes, size_t offset, size_t size) {
    if (offset + size > bytes.size()) throw std::runtime_error("the WAV file is cut short");
    uint32_t value = 0;
    for (size_t i = size; i-- > 0;) value = value << 8 | static_cast<uint8_t>(bytes[offset + i]);
    return value;
}

void AppendLittleEndian(std::string& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

// Starts after the 12 bytes of "RIFF", size and "WAVE". The view returned points into the file and
// stops at its end.
std::string_view FindWavChunk(std::string_view file, std::string_view id) {
    for (size_t offset = 12; offset + 8 <= file.size();) {
        const size_t size = ReadLittleEndian(file, offset + 4, 4);
        // Programs that write to a pipe cannot know the size, and claim more than there is.
        if (file.substr(offset, 4) == id) return file.substr(offset + 8, size);
        // Chunks are padded to an even length that their size leaves out: one of 5 bytes takes 8 +
        // 5 + 1 = 14.
        offset += 8 + size + size % 2;
    }
    throw std::runtime_error("the WAV file has no '" + std::string(id) + "' chunk");
}

std::shared_ptr<Waveform> DecodeWav(std::string_view file) {
    constexpr uint32_t kInteger = 1, kFloat = 3, kExtensible = 0xFFFE;
    const std::string_view format = FindWavChunk(file, "fmt ");
    uint32_t encoding = ReadLittleEndian(format, 0, 2);
    // The extensible format keeps the real encoding in the first two bytes of its sub-format, at
    // offset 24.
    if (encoding == kExtensible) encoding = ReadLittleEndian(format, 24, 2);
    const uint32_t channels = ReadLittleEndian(format, 2, 2);
    const uint32_t rate = ReadLittleEndian(format, 4, 4);
    const uint32_t width = ReadLittleEndian(format, 14, 2) / 8;
    const bool isInteger = encoding == kInteger && width >= 1 && width <= 4;
    if (!isInteger && !(encoding == kFloat && width == 4)) {
        throw std::runtime_error("unknown WAV sample format");
    }
    // Comes before the division by the channel count below, which could be zero. The length is
    // left to the constructor, so 0 stands in for it.
    CheckFormat(channels, rate, 0);

    const std::string_view data = FindWavChunk(file, "data");
    // Dividing first drops an unfinished frame at the end: 11 bytes of 16-bit stereo give 2
    // frames, 4 samples.
    std::vector<float> samples(data.size() / (width * channels) * channels);
    for (size_t i = 0; i < samples.size(); ++i) {
        // Moves the sample to the top of the word, so that its sign bit becomes the word's and one
        // divisor serves every width: 16-bit 0xC000 becomes 0xC0000000, which is -0.5. Floats are
        // 32 bits wide and do not move.
        uint32_t bits = ReadLittleEndian(data, i * width, width) << (32 - 8 * width);
        if (width == 1) bits ^= 0x80000000; // Eight-bit samples are unsigned.
        samples[i] = isInteger ? static_cast<float>(static_cast<int32_t>(bits)) / 2147483648.0f
                               : std::bit_cast<float>(bits);
    }
    return std::make_shared<Waveform>(std::move(samples), channels, rate);
}

/// Ogg pages do not say how long the stream is, and a file cut between two of them decodes without
/// a word; a whole file is pages from its first byte to its last, the last of which ends the
/// stream.
void CheckPagesRunToTheEnd(std::string_view file) {
    constexpr size_t kPageHeader = 27;
    constexpr uint8_t kEndOfStream = 4;
    uint8_t flags = 0;
    size_t offset = 0;
    while (file.size() - offset >= kPageHeader && file.substr(offset, 4) == "OggS") {
        flags = static_cast<uint8_t>(file[offset + 5]);
        // The header's last byte counts the segments, and a table of their lengths follows it.
        // Lengths of 255 and 10 make a page of 27 + 2 + 265 = 294 bytes.
        const size_t segments = static_cast<uint8_t>(file[offset + kPageHeader - 1]);
        if (file.size() - offset < kPageHeader + segments) break;
        size_t length = kPageHeader + segments;
        for (size_t i = 0; i < segments; ++i) {
            length += static_cast<uint8_t>(file[offset + kPageHeader + i]);
        }
        // Keeps the offset within the file, so the unsigned subtractions cannot wrap. A page that
        // is cut short leaves the offset before the end, which is refused below even if the page's
        // flags were read.
        if (length > file.size() - offset) break;
        offset += length;
    }
    if (offset != file.size() || !(flags & kEndOfStream)) {
        throw std::runtime_error("the Ogg Vorbis file is cut short or damaged");
    }
}

} // namespace

/// Decodes an Ogg Vorbis file in memory, which must outlive it.
class OggDecoder {
public:
    explicit OggDecoder(std::string_view bytes) : bytes(bytes) {
        // The library keeps this object's address for its callbacks, which is why the decoder
        // cannot be copied. There is no close callback, as the bytes belong to someone else.
        if (ov_open_callbacks(this, &file, nullptr, 0,
                              {ReadBytes, SeekBytes, nullptr, TellBytes})) {
            throw std::runtime_error("not a readable Ogg Vorbis file");
        }
    }
    ~OggDecoder() { ov_clear(&file); }
    OggDecoder(const OggDecoder&) = delete;
    OggDecoder& operator=(const OggDecoder&) = delete;

    int Channels() { return ov_info(&file, 0)->channels; }
    int64_t Rate() { return ov_info(&file, 0)->rate; }
    int64_t Frames() { return ov_pcm_total(&file, -1); }

    /// What is damaged or missing comes out as silence.
    void Decode(int firstFrame, std::span<float> out) {
        std::ranges::fill(out, 0.0f);
        const int channels = Channels();
        // Seeks only when the read does not follow on from the last one, so reading straight
        // through costs no seeks.
        if (firstFrame != nextFrame && ov_pcm_seek(&file, firstFrame) != 0) return;
        nextFrame = firstFrame + static_cast<int>(out.size()) / channels;
        while (!out.empty()) {
            float** planes = nullptr;
            int link = 0;
            const long count =
                ov_read_float(&file, &planes, static_cast<int>(out.size()) / channels, &link);
            // A hole is a gap in the data and not the end of the stream, so reading goes on after
            // it.
            if (count == OV_HOLE) continue;
            // Stops at the end, on an error, or where a chained stream changes its channel count,
            // which would not fit the interleaving. The rest of the output keeps its zeros.
            if (count <= 0 || ov_info(&file, link)->channels != channels) return;
            // The library gives one array per channel. In stereo, sample 5 is frame 2 of channel
            // 1.
            for (long i = 0; i < count * channels; ++i) out[i] = planes[i % channels][i / channels];
            out = out.subspan(count * channels);
        }
    }

private:
    static size_t ReadBytes(void* target, size_t size, size_t count, void* self) {
        auto& decoder = *static_cast<OggDecoder*>(self);
        const size_t copied =
            decoder.bytes.copy(static_cast<char*>(target), size * count, decoder.offset);
        decoder.offset += copied;
        return copied / size;
    }

    static int SeekBytes(void* self, ogg_int64_t distance, int origin) {
        auto& decoder = *static_cast<OggDecoder*>(self);
        const auto size = static_cast<int64_t>(decoder.bytes.size());
        const int64_t base = origin == SEEK_SET ? 0 : origin == SEEK_END ? size : TellBytes(self);
        // Compares without adding, so a wild distance cannot overflow. The offset stays between 0
        // and the size, which the copy in ReadBytes relies on, as it throws beyond the end.
        if (distance < -base || distance > size - base) return -1;
        decoder.offset = base + distance;
        return 0;
    }

    static long TellBytes(void* self) {
        return static_cast<long>(static_cast<OggDecoder*>(self)->offset);
    }

    std::string_view bytes;
    size_t offset = 0;
    int nextFrame = 0;
    OggVorbis_File file{};
};

// Whatever does not start as a RIFF file is taken for Ogg Vorbis, whose constructor throws if it
// is not.
std::shared_ptr<Waveform> Waveform::FromFile(std::string bytes) {
    if (bytes.starts_with("RIFF")) return DecodeWav(bytes);
    return std::make_shared<Waveform>(std::move(bytes));
}

Waveform::Waveform(std::vector<float> samples, int channels, int rate)
    : channels(channels), rate(rate), samples(std::move(samples)) {
    // The parameter has been moved from, hence `this->`. The max keeps a channel count of 0 from
    // dividing before CheckFormat can refuse it.
    CheckFormat(channels, rate, std::ssize(this->samples) / std::max(channels, 1));
    frames = static_cast<int>(std::ssize(this->samples) / channels);
}

Waveform::Waveform(std::string oggFile) : oggFile(std::move(oggFile)) {
    // Opened on the member, as the parameter is empty by now, and only for the length and format.
    // A failed length comes back negative and is refused by CheckFormat before anything is
    // narrowed to int.
    OggDecoder headers(this->oggFile);
    CheckPagesRunToTheEnd(this->oggFile);
    CheckFormat(headers.Channels(), headers.Rate(), headers.Frames());
    channels = headers.Channels();
    rate = static_cast<int>(headers.Rate());
    frames = static_cast<int>(headers.Frames());
}

Waveform::~Waveform() = default;

// At 44100 Hz, 441000 frames are still cached and one more is streamed. Once Samples() has dropped
// the file, this is false whatever the length.
bool Waveform::IsStreamed() const {
    return !oggFile.empty() && frames > rate * kStreamedFromSeconds;
}

// After the first call the floats are the only copy, and Reader::Read hands out views of them, so
// changes made through this span are heard.
std::span<float> Waveform::Samples() {
    if (oggFile.empty()) return samples;
    // Reaching the last frame also frees the shared decoder, which must be gone before the file it
    // views is dropped below.
    DecodeUpTo(frames);
    samples.resize(decoded.size());
    std::ranges::transform(decoded, samples.begin(), FromPcm16);
    std::vector<int16_t>().swap(decoded);
    // Swapping with an empty string gives the memory back, where clear() may keep it.
    std::string().swap(oggFile);
    return samples;
}

// Extends the cache from where it ends. With 100 stereo frames cached, asking for 150 decodes 100
// samples from frame 100. The frame must not exceed the sound's length.
void Waveform::DecodeUpTo(int frame) {
    const size_t have = decoded.size();
    const size_t want = static_cast<size_t>(frame) * channels;
    if (want <= have) return;
    if (!decoder) decoder = std::make_unique<OggDecoder>(oggFile);
    decoded.reserve(static_cast<size_t>(frames) * channels);
    std::vector<float> fresh(want - have);
    decoder->Decode(static_cast<int>(have / channels), fresh);
    std::ranges::transform(fresh, std::back_inserter(decoded), ToPcm16);
    if (frame == frames) decoder.reset();
}

void Waveform::ForgetDecoded() {
    // Without the file the floats could not be made again, so they stay. Otherwise the next read
    // decodes anew from frame 0.
    if (oggFile.empty()) return;
    decoder.reset();
    std::vector<int16_t>().swap(decoded);
}

Waveform::Reader::Reader(std::shared_ptr<Waveform> waveform) : waveform(std::move(waveform)) {}

Waveform::Reader::~Reader() = default;

// The span lasts until the next Read at most, as the block is reused. Unless the sound is
// streamed, the stretch must lie within it, since subspan does not check.
std::span<const float> Waveform::Reader::Read(int firstFrame, int frameCount) {
    Waveform& read = *waveform;
    const size_t first = static_cast<size_t>(firstFrame) * read.channels;
    const size_t count = static_cast<size_t>(frameCount) * read.channels;
    if (read.IsStreamed()) {
        // With a decoder each, readers at different places do not make one another seek.
        if (!decoder) decoder = std::make_unique<OggDecoder>(read.oggFile);
        block.resize(count);
        decoder->Decode(firstFrame, block);
        return block;
    }
    // Samples() may have dropped the file that this decoder views.
    decoder.reset();
    if (read.oggFile.empty()) return std::span(read.samples).subspan(first, count);
    read.DecodeUpTo(firstFrame + frameCount);
    block.resize(count);
    std::ranges::transform(std::span(read.decoded).subspan(first, count), block.begin(), FromPcm16);
    return block;
}

int16_t ToPcm16(float sample) {
    // NaN would pass through the clamp and has no integer to round to.
    if (std::isnan(sample)) return 0;
    // Full scale is lopsided: -1 gives -32768, but 1 would give 32768 and is held at 32767.
    return static_cast<int16_t>(std::lrint(std::clamp(sample * 32768.0f, -32768.0f, 32767.0f)));
}

std::string EncodeWav(std::span<const float> samples, int channels, int rate) {
    constexpr int kWidth = 2;
    const auto dataSize = static_cast<uint32_t>(samples.size() * kWidth);
    std::string file = "RIFF";
    // Counts all that follows this field: 4 bytes of "WAVE", 24 of format chunk, 8 of data header,
    // then the samples.
    AppendLittleEndian(file, 36 + dataSize, 4);
    file += "WAVEfmt ";
    AppendLittleEndian(file, 16, 4);
    AppendLittleEndian(file, 1, 2); // Integer samples.
    AppendLittleEndian(file, channels, 2);
    AppendLittleEndian(file, rate, 4);
    // Bytes per second, then bytes per frame: 48000 Hz stereo gives 192000 and 4.
    AppendLittleEndian(file, rate * channels * kWidth, 4);
    AppendLittleEndian(file, channels * kWidth, 2);
    AppendLittleEndian(file, 8 * kWidth, 2);
    file += "data";
    AppendLittleEndian(file, dataSize, 4);
    for (const float sample : samples) AppendLittleEndian(file, ToPcm16(sample), kWidth);
    return file;
}

std::vector<float> MixToMono(std::span<const float> samples, int channels) {
    std::vector<float> mono(samples.size() / channels);
    for (size_t i = 0; i < mono.size(); ++i) {
        const auto frame = samples.subspan(i * channels, channels);
        mono[i] = std::accumulate(frame.begin(), frame.end(), 0.0f) / static_cast<float>(channels);
    }
    return mono;
}

} // namespace Engine
