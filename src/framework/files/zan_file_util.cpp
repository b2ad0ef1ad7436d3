#include "framework/files/zan_file_util.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <filesystem>

#include "engine/assets/package.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "framework/files/android_streaming_asset_sync_loader.h"
#include "framework/files/file_stream.h"
#include "framework/files/path_util.h"
#include "framework/text/string_extension.h"
#include "framework/text/unicode.h"

namespace Zandrel::Orvo {
namespace {

namespace fs = std::filesystem;
using Extensions = ZanFileUtil::Extensions;
using Filter = ZanFileUtil::Filter;
using Listing = ZanFileUtil::Listing;

Filter Including(Extensions extensions) {
    return [extensions = std::move(extensions)](const std::string& path) {
        return std::ranges::count(extensions, PathUtil::GetExtension(path)) > 0;
    };
}

Filter Excluding(Extensions extensions) { return std::not_fn(Including(std::move(extensions))); }

Listing List(const std::string& folder, bool (*isWanted)(const std::string&),
             const Filter& filter) {
    if (!ZanFileUtil::IsDirectoryExists(folder)) return std::nullopt;
    std::vector<std::string> paths;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string path = entry.path();
        if (isWanted(path) && (!filter || filter(path))) paths.push_back(path);
    }
    return paths;
}

Listing Project(Listing listing, std::string (*projection)(std::string_view)) {
    if (listing) std::ranges::transform(*listing, listing->begin(), projection);
    return listing;
}

/// Where `path` goes when it is put into `folder`.
std::string Inside(const std::string& folder, const std::string& path) {
    return PathUtil::Combine(folder, PathUtil::GetFileName(path));
}

bool SourceExists(const std::string& src) {
    if (ZanFileUtil::IsFileExists(src) || ZanFileUtil::IsDirectoryExists(src)) return true;
    Engine::Log::Error("找不到源文件(夹):" + src);
    return false;
}

bool IsSameEntry(const std::string& a, const std::string& b) {
    std::error_code missing;
    return a == b || fs::equivalent(a, b, missing);
}

/// Whether `path` is `folder` or lies anywhere below it.
bool IsWithin(const std::string& path, const std::string& folder) {
    const fs::path way = fs::relative(fs::absolute(path), fs::absolute(folder));
    return !way.empty() && *way.begin() != "..";
}

/// `fs::rename`, but also from one file system to another.
void Rename(const std::string& src, const std::string& dest) {
    std::error_code error;
    fs::rename(src, dest, error);
    if (!error) return;
    if (error != std::errc::cross_device_link) {
        throw fs::filesystem_error("cannot move", src, dest, error);
    }
    fs::copy(src, dest, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::remove_all(src);
}

class Md5 {
public:
    Md5() {
        if (!EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr)) {
            throw Engine::InvalidOperationError("MD5 is not available");
        }
    }

    void Add(ByteSpan bytes) { EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()); }

    std::string Finish() {
        std::array<std::uint8_t, 16> digest{};
        EVP_DigestFinal_ex(context.get(), digest.data(), nullptr);
        return fmt::format("{:02X}", fmt::join(digest, ""));
    }

private:
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context{EVP_MD_CTX_new(),
                                                                    EVP_MD_CTX_free};
};

} // namespace

bool ZanFileUtil::IsFileExists(const std::string& path) {
    std::error_code unreachable;
    return fs::exists(path, unreachable) && !IsDirectoryExists(path);
}

bool ZanFileUtil::IsDirectoryExists(const std::string& path) {
    std::error_code unreachable;
    return fs::is_directory(path, unreachable);
}

std::optional<Bytes> ZanFileUtil::ReadFromStreamingAssets(const std::string& path) {
    bool inArchive = false;
    const std::string parsed = StreamingAssetsParsePath(
        PathUtil::Build(Engine::Application::Facts().packageFolder, path), inArchive);
    if (inArchive) return AndroidStreamingAssetSyncLoader::LoadFile(parsed);
    if (!Engine::Package::Check(parsed) || !IsFileExists(parsed)) return std::nullopt;
    return ReadAllBytes(parsed);
}

std::string ZanFileUtil::StreamingAssetsParsePath(const std::string& path,
                                                  bool& isAndroidStreamingAssets) {
    constexpr std::string_view kArchiveRoot = "!/assets/";
    std::string address =
        StringExtension::ReplaceAll(StringExtension::ToWWWUrl(path), "!assets/", kArchiveRoot);
    const std::size_t root = address.find(kArchiveRoot);
    isAndroidStreamingAssets = root != std::string::npos;
    if (isAndroidStreamingAssets) address.erase(0, root + kArchiveRoot.size());
    return StringExtension::ReplaceAll(address, StringExtension::FileProtocol, "");
}

std::string ZanFileUtil::LoadTextFile(const std::string& path) {
    return IsFileExists(path) ? ReadAllText(path) : "";
}

std::string ZanFileUtil::ReadAllText(const std::string& path) {
    return Text::Decode(ReadAllBytes(path));
}

Bytes ZanFileUtil::ReadAllBytes(const std::string& path) {
    FileStream file(path, FileStream::Mode::Read);
    Bytes bytes(static_cast<std::size_t>(file.Length()));
    bytes.resize(file.Read(bytes));
    return bytes;
}

void ZanFileUtil::CreateParentDirectory(const std::string& path) {
    const std::string folder = PathUtil::GetDirectoryName(path);
    if (!folder.empty()) fs::create_directories(folder);
}

bool ZanFileUtil::WriteAllText(const std::string& path, std::string_view content) {
    return WriteAllBytes(path, Text::AsBytes(content));
}

bool ZanFileUtil::WriteAllBytes(const std::string& path, ByteSpan bytes) {
    if (path.empty()) return false;
    try {
        CreateParentDirectory(path);
        FileStream(path, FileStream::Mode::Create).Write(bytes);
        return true;
    } catch (const std::exception& error) {
        Engine::Log::Exception(error);
        return false;
    }
}

bool ZanFileUtil::Move(const std::string& src, const std::string& dest) {
    if (IsSameEntry(src, dest)) return IsFileExists(src) || IsDirectoryExists(src);
    if (!SourceExists(src)) return false;
    if (IsDirectoryExists(src)) {
        // Clearing the destination would delete what is to be moved.
        if (IsWithin(src, dest) || IsWithin(dest, src)) {
            throw Engine::IoError(
                fmt::format("Cannot move {} to {}: one holds the other", src, dest));
        }
        DeleteDirectory(dest, true);
    }
    CreateParentDirectory(dest);
    Rename(src, dest);
    return true;
}

void ZanFileUtil::Copy(const std::string& src, const std::string& dest, bool overwrite) {
    if (IsSameEntry(src, dest) || !SourceExists(src)) return;
    if (IsDirectoryExists(src)) {
        CopyDirectory(src, dest, overwrite, ".meta");
    } else {
        CopyFile(src, dest, overwrite);
    }
}

void ZanFileUtil::CopyFile(const std::string& sourceFileName, const std::string& destFileName,
                           bool overwrite) {
    if (IsSameEntry(sourceFileName, destFileName)) return;
    if (!IsFileExists(sourceFileName)) {
        Engine::Log::Error("!IsFileExists(" + sourceFileName + ")");
        return;
    }
    CreateParentDirectory(destFileName);
    fs::copy_file(sourceFileName, destFileName,
                  overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none);
}

void ZanFileUtil::CopyDirectory(const std::string& src, const std::string& dest, bool overwrite,
                                const std::string& excludeExtension) {
    const Filter filter = Excluding({excludeExtension});
    CopyDirectory(src, dest, filter, filter, overwrite);
}

void ZanFileUtil::CopyDirectory(const std::string& src, const std::string& dest,
                                const Extensions& includeFileExtensions) {
    CopyDirectory(src, dest, Including(includeFileExtensions), Filter(), true);
}

void ZanFileUtil::CopyDirectory(const std::string& src, const std::string& dest,
                                const Extensions& excludeFileExtensions,
                                const Extensions& excludeDirectoryExtensions, bool overwrite) {
    CopyDirectory(src, dest, Excluding(excludeFileExtensions),
                  Excluding(excludeDirectoryExtensions), overwrite);
}

void ZanFileUtil::CopyDirectory(const std::string& src, const std::string& dest,
                                const Extensions& excludeFileExtensions,
                                const Filter& filterDirectory, bool overwrite) {
    CopyDirectory(src, dest, Excluding(excludeFileExtensions), filterDirectory, overwrite);
}

void ZanFileUtil::CopyDirectory(const std::string& src, const std::string& dest,
                                const Filter& filterFile,
                                const Extensions& excludeDirectoryExtensions, bool overwrite) {
    CopyDirectory(src, dest, filterFile, Excluding(excludeDirectoryExtensions), overwrite);
}

void ZanFileUtil::CopyDirectory(const std::string& src, const std::string& dest,
                                const Filter& filterFile, const Filter& filterDirectory,
                                bool overwrite) {
    const Listing folders = GetDirectories(src, filterDirectory);
    if (!folders) {
        Engine::Log::Error(src + " 文件不存在！");
        return;
    }
    fs::create_directories(dest);
    const Listing files = GetFiles(src, filterFile);
    for (const std::string& file : files.value()) CopyFile(file, Inside(dest, file), overwrite);
    for (const std::string& folder : *folders) {
        if (folder.find(".svn") != std::string::npos) continue;
        const std::string copy = Inside(dest, folder);
        CopyDirectory(folder, copy, filterFile, filterDirectory, overwrite);
        if (fs::is_empty(copy)) fs::remove(copy);
    }
}

void ZanFileUtil::RecursiveMove(const std::string& from, const std::string& to, bool overwrite) {
    if (!IsFileExists(from)) {
        RecursiveFileAction(from, to, FileAction::Move, overwrite);
    } else if (overwrite || !IsFileExists(to)) {
        Move(from, to);
    }
}

void ZanFileUtil::RecursiveCopy(const std::string& from, const std::string& to, bool overwrite) {
    if (IsFileExists(from)) {
        Copy(from, to, overwrite);
    } else {
        RecursiveFileAction(from, to, FileAction::Copy, overwrite);
    }
}

void ZanFileUtil::RecursiveFileAction(const std::string& from, const std::string& to,
                                      FileAction mode, bool overwrite) {
    const Listing files = GetFiles(from);
    const Listing folders = GetDirectories(from);
    if (!files || !folders) return;

    for (const std::string& file : *files) {
        fs::create_directories(to);
        const std::string target = Inside(to, file);
        const bool replacing = IsFileExists(target);
        if (replacing && !overwrite) continue;
        try {
            if (mode == FileAction::Move) Move(file, target);
            if (mode == FileAction::Copy) CopyFile(file, target, true);
        } catch (const std::exception& error) {
            if (!replacing) throw;
            Engine::Log::Exception(error);
        }
    }
    for (const std::string& folder : *folders) {
        RecursiveFileAction(folder, Inside(to, folder), mode, overwrite);
    }
}

Listing ZanFileUtil::GetFiles(const std::string& path, const Filter& filter) {
    return List(path, IsFileExists, filter);
}

Listing ZanFileUtil::GetFiles(const std::string& path, const Extensions& includeExtensions) {
    return GetFiles(path, Including(includeExtensions));
}

Listing ZanFileUtil::GetFilesName(const std::string& path, const Filter& filter) {
    return Project(GetFiles(path, filter), PathUtil::GetFileName);
}

Listing ZanFileUtil::GetFilesName(const std::string& path, const Extensions& includeExtensions) {
    return GetFilesName(path, Including(includeExtensions));
}

Listing ZanFileUtil::GetFilesNameWithoutExtension(const std::string& path, const Filter& filter) {
    return Project(GetFiles(path, filter), PathUtil::GetFileNameWithoutExtension);
}

Listing ZanFileUtil::GetFilesNameWithoutExtension(const std::string& path,
                                                  const Extensions& includeExtensions) {
    return GetFilesNameWithoutExtension(path, Including(includeExtensions));
}

Listing ZanFileUtil::GetDirectories(const std::string& path, const Filter& filter) {
    return List(path, IsDirectoryExists, filter);
}

Listing ZanFileUtil::GetDirectoriesName(const std::string& path, const Filter& filter) {
    return Project(GetDirectories(path, filter), PathUtil::GetFileName);
}

void ZanFileUtil::DeleteFile(const std::string& path) {
    if (IsFileExists(path)) fs::remove(path);
}

void ZanFileUtil::DeleteDirectory(const std::string& path, bool recursive) {
    if (!IsDirectoryExists(path)) return;
    if (recursive) {
        fs::remove_all(path);
    } else {
        fs::remove(path);
    }
}

bool ZanFileUtil::DeleteFileOrDirectory(const std::string& path) {
    return fs::remove_all(path) > 0;
}

void ZanFileUtil::CreateOrCleanDirectory(const std::string& directoryName) {
    fs::create_directories(directoryName);
    for (const auto& entry : fs::directory_iterator(directoryName)) fs::remove_all(entry);
}

std::string ZanFileUtil::GetFullPathWithoutExtension(const std::string& path) {
    return path.substr(0, path.size() - PathUtil::GetExtension(path).size());
}

int ZanFileUtil::GetFileSize(const std::string& path) {
    return IsFileExists(path) ? static_cast<int>(fs::file_size(path)) : 0;
}

Bytes ZanFileUtil::GetBytes(std::string_view text) { return {text.begin(), text.end()}; }

std::string ZanFileUtil::GetMD5Hash(ByteSpan buffer) {
    Md5 digest;
    digest.Add(buffer);
    return digest.Finish();
}

std::string ZanFileUtil::GetMD5Hash(std::string_view text) {
    return GetMD5Hash(Text::AsBytes(text));
}

std::optional<std::string> ZanFileUtil::GetMD5HashFromFile(const std::string& path) {
    if (!IsFileExists(path)) return std::nullopt;
    FileStream file(path, FileStream::Mode::Read);
    Md5 digest;
    Bytes block(std::size_t{1} << 16);
    while (const std::size_t count = file.Read(block)) digest.Add(ByteSpan(block).first(count));
    return digest.Finish();
}

} // namespace Zandrel::Orvo
