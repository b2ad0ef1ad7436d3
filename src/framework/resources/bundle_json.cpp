/*
 * Turns text or bytes into reflected records, and records back into text or files. Bytes are
 * unpacked if they carry the gzip mark, decoded to text and parsed into a fresh record, which is
 * assigned to the caller's object only if the parse gave one. One reader is picked by reflection
 * on first use and serves the later reads, while `SimpleJsonReader` goes straight to the default
 * one.
 */
#include "framework/resources/bundle_json.h"

#include "engine/core/log.h"
#include "framework/json/zan_json.h"
#include "framework/resources/file_helper.h"
#include "framework/startup/reflection_util.h"
#include "framework/text/unicode.h"

#define ZLIB_CONST
#include <zlib.h>

namespace Zandrel::Orvo::AssetBundleManager {
namespace {

namespace Log = Engine::Log;

// 64 MiB of unpacked text, or 67,108,864 bytes. The size is tested before each step, so the buffer
// can pass this by less than one step.
constexpr std::size_t kLargestText = 64 << 20;

/// Empty when the data is damaged, cut short or absurdly large.
Bytes Gunzip(ByteSpan packed) {
    // Adding 16 to the window bits makes zlib accept a gzip header and trailer only, not a bare
    // zlib stream.
    constexpr int kGzipOnly = 16 + MAX_WBITS;
    constexpr std::size_t kStep = 64 << 10;
    z_stream stream{.next_in = packed.data(), .avail_in = static_cast<uInt>(packed.size())};
    int status = inflateInit2(&stream, kGzipOnly);
    Bytes bytes;
    // A failed init skips the loop. Input that is cut short ends it too, since `inflate` stops
    // answering `Z_OK` when it can make no progress.
    while (status == Z_OK && bytes.size() < kLargestText) {
        bytes.resize(stream.total_out + kStep);
        // Set anew on each pass, because the resize may have moved the buffer.
        stream.next_out = bytes.data() + stream.total_out;
        stream.avail_out = kStep;
        status = inflate(&stream, Z_NO_FLUSH);
    }
    // Cuts off the unused tail: 70,000 bytes of text fill a buffer of 131,072, which shrinks back
    // to 70,000. Any end other than `Z_STREAM_END`, the size limit included, drops the partial
    // output.
    bytes.resize(status == Z_STREAM_END ? stream.total_out : 0);
    inflateEnd(&stream);
    if (status != Z_STREAM_END) Log::Error("The gzip data is damaged.");
    return bytes;
}

bool ReadWith(IAssetBundleJsonReader& reader, const Engine::Value& data, const std::string& text) {
    // Empty text is how `ReadText` reports a file it could not load, so it fails here without a
    // second error from the parser.
    if (text.empty()) return false;
    const Engine::Value record = reader.Read(*data.GetType(), text);
    if (!record.IsNull()) data.Assign(record);
    return !record.IsNull();
}

std::shared_ptr<IAssetBundleJsonReader> ChooseReader() {
    std::shared_ptr<IAssetBundleJsonReader> chosen =
        std::make_shared<DefaultAssetBundleJsonReader>();
    for (const auto& each :
         ReflectionUtil::FindSubClassesInAllAssemblies<IAssetBundleJsonReader>()) {
        const IAssetBundleJsonReader& candidate = *each;
        // `typeid` on the reference gives the class of the object itself. The default reader is
        // passed over so that it cannot replace a custom one found earlier.
        if (typeid(candidate) != typeid(DefaultAssetBundleJsonReader)) chosen = each;
    }
    return chosen;
}

} // namespace

void DefaultAssetBundleJsonReader::Describe(
    Engine::TypeBuilder<DefaultAssetBundleJsonReader>& type) {
    type.Base<IAssetBundleJsonReader>();
}

Engine::Value DefaultAssetBundleJsonReader::Read(const Engine::Type& type,
                                                 const std::string& text) {
    // Stands for the case where nothing is thrown but the record is null; an exception overwrites
    // it.
    std::string problem = "it holds no JSON value";
    try {
        Engine::Value record = ZanJson::Deserialize(text).To(type);
        if (!record.IsNull()) return record;
    } catch (const std::exception& error) {
        problem = error.what();
    }
    Log::Error(fmt::format("The text is no {}: {}", type.name, problem));
    return {};
}

IAssetBundleJsonReader& AssetBundleJsonReader::reader() {
    // The language runs this initializer once, even when several threads arrive together. The
    // choice then holds until the program ends.
    static const auto chosen = ChooseReader();
    return *chosen;
}

std::string AssetBundleJsonReader::DecodeText(ByteSpan bytes) {
    // 0x1F 0x8B opens every gzip stream. The size test comes first, so short input is not read
    // past its end and counts as text.
    const bool isGzip = bytes.size() > 2 && bytes[0] == 0x1F && bytes[1] == 0x8B;
    return isGzip ? Text::Decode(Gunzip(bytes)) : Text::Decode(bytes);
}

bool AssetBundleJsonReader::ReadInto(const Engine::Value& data, const std::string& text) {
    return ReadWith(reader(), data, text);
}

bool AssetBundleJsonWriter::WriteToString(const Engine::Value& record, std::string& text) {
    // Cleared first, so a failed write leaves no old text behind.
    text.clear();
    try {
        text = ZanJson::Serialize(record);
        return true;
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return false;
    }
}

bool AssetBundleJsonWriter::WriteToFile(const Engine::Value& record, const std::string& fileName) {
    std::string text;
    // The record is serialized in full before the file is touched, so a record that cannot be
    // written leaves an existing file as it was.
    if (!WriteToString(record, text)) return false;
    try {
        FileHelper::WriteTextToFile(fileName, text);
        return true;
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return false;
    }
}

std::string SimpleJsonReader::ReadText(const std::string& fileName) {
    try {
        return ZanFileUtil::LoadTextFile(fileName);
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return {};
    }
}

bool SimpleJsonReader::ReadInto(const Engine::Value& data, const std::string& text) {
    try {
        // A reader of its own, so this path does not depend on `ChooseReader`. `Read` already
        // catches parse errors; the catch below is for what is thrown around it, such as by the
        // assignment.
        DefaultAssetBundleJsonReader reader;
        return ReadWith(reader, data, text);
    } catch (const std::exception& error) {
        Log::Error(text);
        Log::Error(error.what());
        return false;
    }
}

} // namespace Zandrel::Orvo::AssetBundleManager
