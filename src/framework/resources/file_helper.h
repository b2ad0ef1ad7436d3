/// The file operations of bundle delivery. They throw on a file error, unless they say otherwise.
#pragma once

#include "engine/core/routine.h"
#include "framework/files/zan_file_util.h"

namespace Zandrel::Orvo::AssetBundleManager {

class FileHelper {
public:
    using Names = std::vector<std::string>;

    struct Fetched {
        Bytes bytes;
        std::optional<std::string> error;
    };

    /// What `DeleteAllChild` can be told to spare; they may be combined.
    enum Attributes { NoAttributes = 0, ReadOnly = 1, Hidden = 2, Directory = 16 };

    /// Both log a source that cannot be read, and then write nothing.
    static void CopyStreamingAssetsToFile(const std::string& src, const std::string& dest);
    static Engine::Routine CopyStreamingAssetsToFileAsync(std::string src, std::string dest);
    /// Reads a file of the package, or an address, in the background.
    static Engine::Routine Fetch(std::string path, std::shared_ptr<Fetched> result);

    /// Makes the folder. A write that fails leaves the file as it was.
    static void WriteBytesToFile(const std::string& path, ByteSpan bytes,
                                 std::size_t length = SIZE_MAX);
    /// The same, into a folder that must exist.
    static void CreateAssetbundleFile(const std::string& path, ByteSpan bytes,
                                      std::size_t length = SIZE_MAX);
    static void WriteTextToFile(const std::string& path, std::string_view text);
    /// Appends; an error is swallowed.
    static void WriteTextLineToFile(const std::string& path, std::string_view text);

    /// Both answer false for a missing source.
    static bool RenameFile(const std::string& src, const std::string& dest, bool overwrite);
    static bool CopyFile(const std::string& src, const std::string& dest, bool overwrite);

    /// Extensions include their dot.
    static bool IsIgnoreFile(const std::string& fileName, const Names& extensions);
    static bool IsIgnoreFolder(const std::string& fullName, const Names& folders);
    /// `notify` gets the path of each copy. An error is logged, and answers false.
    static bool
    CopyDirectoryAllChildren(const std::string& src, const std::string& dest,
                             const Names& ignoredExtensions = {}, const Names& ignoredFolders = {},
                             bool cover = false,
                             const std::function<void(const std::string&)>& notify = {});

    /// In kilobytes, each file rounded down.
    static int GetAllFileSize(const std::string& folder);
    /// 0 for a missing file.
    static std::int64_t GetFileSize(const std::string& path);

    /// `name` is appended without a separator.
    static void DeleteFile(const std::string& path, const std::string& name = {});
    /// Never throws; answers whether it deleted the file.
    static bool DeleteFiles(const std::string& path, const std::string& fileName);
    static void DeleteAllChild(const std::string& path, int filter);

    /// What follows the last `root` in the path, or all of it.
    static std::string AbsoluteToRelativePath(std::string_view root, std::string_view absolute);
    static std::string GetPathWithoutExtension(std::string_view fullName);

    /// Empty, and logged, when the file cannot be read.
    static std::string GetMd5(const std::string& path);
    static std::string ToMd5(ByteSpan bytes) { return ZanFileUtil::GetMD5Hash(bytes); }
    static std::string ToMd5(std::string_view text) { return ZanFileUtil::GetMD5Hash(text); }
};

} // namespace Zandrel::Orvo::AssetBundleManager
