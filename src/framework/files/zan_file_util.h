/// The framework's toolbox for files and folders. Reads, copies, moves and deletes throw on a file
/// error; the two `WriteAll` operations log it instead. Any thread may call it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Zandrel::Orvo {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

class ZanFileUtil {
public:
    /// A test on a full path; an empty one accepts everything.
    using Filter = std::function<bool(const std::string& path)>;
    /// Each with its dot, compared exactly: ".png".
    using Extensions = std::vector<std::string>;
    /// One folder level; nothing when the folder does not exist.
    using Listing = std::optional<std::vector<std::string>>;

    enum class FileAction { Move = 0, Copy = 1 };

    static bool IsFileExists(const std::string& path);
    static bool IsDirectoryExists(const std::string& path);

    /// A file that ships inside the package, by its path below the assets folder.
    static std::optional<Bytes> ReadFromStreamingAssets(const std::string& path);
    static std::string StreamingAssetsParsePath(const std::string& path,
                                                bool& isAndroidStreamingAssets);

    /// Empty when the file does not exist.
    static std::string LoadTextFile(const std::string& path);
    static std::string ReadAllText(const std::string& path);
    static Bytes ReadAllBytes(const std::string& path);

    static void CreateParentDirectory(const std::string& path);
    /// These create the parent folder, and answer whether the content was written.
    static bool WriteAllText(const std::string& path, std::string_view content);
    static bool WriteAllBytes(const std::string& path, ByteSpan bytes);
    /// Only iOS backs up an application's files, so there is nothing to exclude here.
    static void SetNoBackupFlag(const std::string& /*path*/) {}

    /// A file or a folder. A missing source is logged, not thrown; it answers false.
    static bool Move(const std::string& src, const std::string& dest);
    /// The same; leaves out what ends in ".meta" inside a folder.
    static void Copy(const std::string& src, const std::string& dest, bool overwrite);
    static void CopyFile(const std::string& sourceFileName, const std::string& destFileName,
                         bool overwrite);

    /// No form copies a subfolder with ".svn" in its path, or one that would end up empty.
    static void CopyDirectory(const std::string& src, const std::string& dest, bool overwrite,
                              const std::string& excludeExtension);
    static void CopyDirectory(const std::string& src, const std::string& dest,
                              const Extensions& includeFileExtensions);
    static void CopyDirectory(const std::string& src, const std::string& dest,
                              const Extensions& excludeFileExtensions,
                              const Extensions& excludeDirectoryExtensions, bool overwrite);
    static void CopyDirectory(const std::string& src, const std::string& dest,
                              const Extensions& excludeFileExtensions,
                              const Filter& filterDirectory, bool overwrite);
    static void CopyDirectory(const std::string& src, const std::string& dest,
                              const Filter& filterFile,
                              const Extensions& excludeDirectoryExtensions, bool overwrite);
    static void CopyDirectory(const std::string& src, const std::string& dest,
                              const Filter& filterFile, const Filter& filterDirectory,
                              bool overwrite);

    /// These merge into `to`; without `overwrite` a file that is already there is left alone.
    static void RecursiveMove(const std::string& from, const std::string& to, bool overwrite);
    static void RecursiveCopy(const std::string& from, const std::string& to, bool overwrite);
    static void RecursiveFileAction(const std::string& from, const std::string& to, FileAction mode,
                                    bool overwrite);

    static Listing GetFiles(const std::string& path, const Filter& filter = {});
    static Listing GetFiles(const std::string& path, const Extensions& includeExtensions);
    static Listing GetFilesName(const std::string& path, const Filter& filter = {});
    static Listing GetFilesName(const std::string& path, const Extensions& includeExtensions);
    static Listing GetFilesNameWithoutExtension(const std::string& path, const Filter& filter = {});
    static Listing GetFilesNameWithoutExtension(const std::string& path,
                                                const Extensions& includeExtensions);
    static Listing GetDirectories(const std::string& path, const Filter& filter = {});
    static Listing GetDirectoriesName(const std::string& path, const Filter& filter = {});

    static void DeleteFile(const std::string& path);
    static void DeleteDirectory(const std::string& path, bool recursive);
    /// False when nothing is there.
    static bool DeleteFileOrDirectory(const std::string& path);
    static void CreateOrCleanDirectory(const std::string& directoryName);

    static std::string GetFullPathWithoutExtension(const std::string& path);
    /// The low 32 bits of the length; 0 for a missing file.
    static int GetFileSize(const std::string& path);
    static Bytes GetBytes(std::string_view text);

    /// 32 upper-case hexadecimal digits.
    static std::string GetMD5Hash(ByteSpan buffer);
    static std::string GetMD5Hash(std::string_view text);
    static std::optional<std::string> GetMD5HashFromFile(const std::string& path);
};

} // namespace Zandrel::Orvo
