/// How the manifests and their kin are read from JSON and written to it. Every read answers
/// whether it got a record, and leaves `data` alone when it did not.
#pragma once

#include "engine/reflect/type.h"
#include "framework/files/zan_file_util.h"

namespace Zandrel::Orvo::AssetBundleManager {

/// The last listed class that implements this, other than the default one, does all the reading.
class IAssetBundleJsonReader {
public:
    static void Describe(Engine::TypeBuilder<IAssetBundleJsonReader>& type) { type.Interface(); }

    virtual ~IAssetBundleJsonReader() = default;
    /// A record of that type, or null. Worker threads call it.
    virtual Engine::Value Read(const Engine::Type& type, const std::string& text) = 0;
};

class DefaultAssetBundleJsonReader : public IAssetBundleJsonReader {
public:
    static void Describe(Engine::TypeBuilder<DefaultAssetBundleJsonReader>& type);

    Engine::Value Read(const Engine::Type& type, const std::string& text) override;
};

/// Files and bytes may be gzipped, and may start with a byte-order mark.
class AssetBundleJsonReader {
public:
    static IAssetBundleJsonReader& reader();

    template <class T>
    static bool ReadFromFile(T& data, const std::string& fileName) {
        return ZanFileUtil::IsFileExists(fileName) &&
               ReadFromBytes(data, ZanFileUtil::ReadAllBytes(fileName));
    }
    template <class T>
    static bool ReadFromBytes(T& data, ByteSpan bytes) {
        return ReadFromString(data, DecodeText(bytes));
    }
    template <class T>
    static bool ReadFromString(T& data, const std::string& text) {
        return ReadInto(Engine::Value::View(data), text);
    }

private:
    static std::string DecodeText(ByteSpan bytes);
    static bool ReadInto(const Engine::Value& data, const std::string& text);
};

/// An error is logged, and answers false.
class AssetBundleJsonWriter {
public:
    static bool WriteToString(const Engine::Value& record, std::string& text);
    static bool WriteToFile(const Engine::Value& record, const std::string& fileName);
};

/// Plain text through the default reader, whichever reader is chosen. It never throws.
class SimpleJsonReader {
public:
    template <class T>
    static bool ReadFromFile(T& data, const std::string& fileName) {
        return ReadFromString(data, ReadText(fileName));
    }
    template <class T>
    static bool ReadFromString(T& data, const std::string& text) {
        return ReadInto(Engine::Value::View(data), text);
    }

private:
    static std::string ReadText(const std::string& fileName);
    static bool ReadInto(const Engine::Value& data, const std::string& text);
};

} // namespace Zandrel::Orvo::AssetBundleManager
