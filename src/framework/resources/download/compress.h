/// Packs and unpacks whole files. Despite the extension, a ".7z" file here is a stand-alone LZMA
/// stream: 5 property bytes, the unpacked size in 8 bytes, the data.
#pragma once

#include <optional>
#include <string>

namespace Zandrel::Orvo {

class Compress {
public:
    static constexpr const char* EXTENSION = ".7z";

    /// The extension counts anywhere in the name.
    static bool IsCompressFile(const std::string& file_name);
    static std::string GetCompressFileName(const std::string& file_name);
    static std::string GetDefaultFileName(const std::string& compress_file_name);

    /// All four answer false, and leave both files as they were, when anything goes wrong.
    static bool CompressFile(const std::string& in_file,
                             const std::optional<std::string>& out_file = {});
    static bool DecompressFile(const std::string& in_file,
                               const std::optional<std::string>& out_file = {});
    static bool CompressFileLZMA(const std::string& inFile, const std::string& outFile);
    static bool DecompressFileLZMA(const std::string& inFile, const std::string& outFile);
};

} // namespace Zandrel::Orvo
