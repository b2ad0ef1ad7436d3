#include "framework/resources/file_helper.h"

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/net/web_request.h"
#include "framework/files/android_streaming_asset_sync_loader.h"
#include "framework/files/path_util.h"
#include "framework/resources/worker_step.h"
#include "framework/text/string_extension.h"
#include "framework/text/unicode.h"

#include <filesystem>
#include <fstream>
#include <thread>

namespace Zandrel::Orvo::AssetBundleManager {
namespace {

namespace fs = std::filesystem;
namespace Log = Engine::Log;

bool IsListed(const FileHelper::Names& list, const std::string& name) {
    return std::ranges::find(list, name) != list.end();
}

int AttributesOf(const fs::directory_entry& entry) {
    const bool isWritable =
        (entry.symlink_status().permissions() & fs::perms::owner_write) != fs::perms::none;
    return (isWritable ? 0 : FileHelper::ReadOnly) |
           (entry.path().filename().native().starts_with('.') ? FileHelper::Hidden : 0) |
           (entry.is_directory() ? FileHelper::Directory : 0);
}

} // namespace

void FileHelper::CopyStreamingAssetsToFile(const std::string& src, const std::string& dest) {
    const auto bytes = AndroidStreamingAssetSyncLoader::LoadFile(src);
    if (bytes && !bytes->empty()) WriteBytesToFile(dest, *bytes);
}

Engine::Routine FileHelper::CopyStreamingAssetsToFileAsync(std::string src, std::string dest) {
    const auto file = std::make_shared<Fetched>();
    co_await Fetch(src, file);
    if (file->error) {
        Log::Error(src + "\n" + *file->error);
    } else {
        WriteBytesToFile(dest, file->bytes);
    }
}

Engine::Routine FileHelper::Fetch(std::string path, std::shared_ptr<Fetched> result) {
    const bool isAddress = path.find("://") != std::string::npos;
    const std::string url =
        StringExtension::ToWWWUrl(isAddress ? path : Engine::EscapeUrl(path, "/\\"));
    // Polled on a worker: playtests wait for workers, so start-up always takes the same frames.
    return OnWorker([url, result] {
        const Engine::WebRequest request({.url = url, .schemes = Engine::UrlSchemes::HttpAndFile});
        while (!request.IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        *result = {Bytes(request.Bytes().begin(), request.Bytes().end()), request.Error()};
    });
}

void FileHelper::WriteBytesToFile(const std::string& path, ByteSpan bytes, std::size_t length) {
    const std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!Engine::WriteFileAtomically(path, content.substr(0, length))) {
        throw Engine::IoError(path + ": cannot be written");
    }
}

void FileHelper::CreateAssetbundleFile(const std::string& path, ByteSpan bytes,
                                       std::size_t length) {
    if (!fs::is_directory(fs::absolute(path).parent_path())) {
        throw Engine::IoError(path + ": no such folder");
    }
    WriteBytesToFile(path, bytes, length);
}

void FileHelper::WriteTextToFile(const std::string& path, std::string_view text) {
    WriteBytesToFile(path, Text::AsBytes(text));
}

void FileHelper::WriteTextLineToFile(const std::string& path, std::string_view text) {
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);
    std::ofstream(path, std::ios::app) << text << '\n';
}

bool FileHelper::RenameFile(const std::string& src, const std::string& dest, bool overwrite) {
    if (!ZanFileUtil::IsFileExists(src) || dest.empty()) return false;
    ZanFileUtil::CreateParentDirectory(dest);
    if (ZanFileUtil::IsFileExists(dest)) {
        if (!overwrite) {
            Log::Error(dest + "文件已存在,移动文件 " + src + "失败");
            return false;
        }
        Log::Info("重命名：" + src + ", 文件 " + dest + " 被覆盖!");
    }
    fs::rename(src, dest);
    return true;
}

bool FileHelper::CopyFile(const std::string& src, const std::string& dest, bool overwrite) {
    if (!ZanFileUtil::IsFileExists(src)) return false;
    ZanFileUtil::CopyFile(src, dest, overwrite);
    return true;
}

bool FileHelper::IsIgnoreFile(const std::string& fileName, const Names& extensions) {
    return IsListed(extensions, PathUtil::GetExtension(fileName));
}

bool FileHelper::IsIgnoreFolder(const std::string& fullName, const Names& folders) {
    return IsListed(folders, PathUtil::GetFileName(fullName));
}

bool FileHelper::CopyDirectoryAllChildren(const std::string& src, const std::string& dest,
                                          const Names& ignoredExtensions,
                                          const Names& ignoredFolders, bool cover,
                                          const std::function<void(const std::string&)>& notify) {
    if (IsIgnoreFolder(src, ignoredFolders)) return true;
    try {
        std::vector<fs::path> subfolders;
        for (const fs::directory_entry& entry : fs::directory_iterator(src)) {
            const fs::path target = dest / entry.path().filename();
            if (entry.is_directory()) {
                subfolders.push_back(entry);
            } else if (!IsIgnoreFile(target, ignoredExtensions) && (cover || !fs::exists(target))) {
                ZanFileUtil::CopyFile(entry.path(), target, true);
                if (notify) notify(target);
            }
        }
        bool isComplete = true;
        for (const fs::path& folder : subfolders) {
            isComplete &= CopyDirectoryAllChildren(
                folder, dest / folder.filename(), ignoredExtensions, ignoredFolders, cover, notify);
        }
        return isComplete;
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return false;
    }
}

int FileHelper::GetAllFileSize(const std::string& folder) {
    if (!ZanFileUtil::IsDirectoryExists(folder)) return 0;
    std::int64_t kilobytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        kilobytes += GetFileSize(entry.path()) / 1024;
    }
    return static_cast<int>(kilobytes);
}

std::int64_t FileHelper::GetFileSize(const std::string& path) {
    return ZanFileUtil::IsFileExists(path) ? static_cast<std::int64_t>(fs::file_size(path)) : 0;
}

void FileHelper::DeleteFile(const std::string& path, const std::string& name) {
    ZanFileUtil::DeleteFile(path + name);
}

bool FileHelper::DeleteFiles(const std::string& path, const std::string& fileName) {
    if (!PathUtil::IsConfined(fileName)) return false;
    const fs::path file = fs::path(path) / fileName;
    std::error_code error;
    return fs::is_regular_file(file, error) && fs::remove(file, error);
}

void FileHelper::DeleteAllChild(const std::string& path, int filter) {
    if (!ZanFileUtil::IsDirectoryExists(path)) return;
    for (const auto& entry : std::vector(fs::directory_iterator(path), fs::directory_iterator())) {
        if ((AttributesOf(entry) & filter) == 0) fs::remove_all(entry);
    }
}

std::string FileHelper::AbsoluteToRelativePath(std::string_view root, std::string_view absolute) {
    std::string path = StringExtension::ReplaceAll(absolute, "\\", "/");
    const std::size_t found = path.rfind(root);
    if (found == std::string::npos) return path;
    path.erase(0, found + root.size());
    return path.starts_with('/') ? path.substr(1) : path;
}

std::string FileHelper::GetPathWithoutExtension(std::string_view fullName) {
    return std::string(fullName.substr(0, fullName.rfind('.')));
}

std::string FileHelper::GetMd5(const std::string& path) {
    try {
        if (const auto digest = ZanFileUtil::GetMD5HashFromFile(path)) return *digest;
        Log::Info("文件不存在,MD5值无法计算.");
    } catch (const std::exception& error) {
        Log::Error(path + "md5Log:" + error.what());
    }
    return {};
}

} // namespace Zandrel::Orvo::AssetBundleManager
