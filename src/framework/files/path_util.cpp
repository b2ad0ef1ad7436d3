#include "framework/files/path_util.h"

#include <algorithm>

#include "engine/core/error.h"

namespace Zandrel::Orvo {
namespace {

constexpr auto npos = std::string_view::npos;

bool HasNul(std::string_view path) { return path.find('\0') != npos; }

} // namespace

std::string PathUtil::Build(std::string_view path, std::span<const std::string> paths) {
    std::string joined(path);
    for (const std::string& part : paths) joined = Combine(joined, part);
    if (!paths.empty()) std::ranges::replace(joined, '\\', '/');
    return joined;
}

std::string PathUtil::Combine(std::string_view path1, std::string_view path2) {
    if (!path1.empty() && !path2.empty()) {
        if (HasNul(path1)) throw Engine::ArgumentError("Illegal characters in path1.");
        if (HasNul(path2)) throw Engine::ArgumentError("Illegal characters in path2.");
    }
    return CombinePathNoCheck(path1, path2);
}

std::string PathUtil::CombinePathNoCheck(std::string_view path1, std::string_view path2) {
    if (path1.empty() || path2.starts_with('/')) return std::string(path2);
    std::string joined(path1);
    if (!path2.empty() && !path1.ends_with('/')) joined += '/';
    return joined.append(path2);
}

bool PathUtil::IsConfined(std::string_view name) {
    std::string enclosed = "/" + std::string(name) + "/";
    std::ranges::replace(enclosed, '\\', '/');
    return !HasNul(name) && !enclosed.starts_with("//") && enclosed.find("/../") == npos;
}

std::string PathUtil::GetDirectoryName(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == npos ? "" : std::string(path.substr(0, std::max<std::size_t>(slash, 1)));
}

std::string PathUtil::GetFileName(std::string_view path) {
    return std::string(path.substr(path.rfind('/') + 1));
}

std::string PathUtil::GetFileNameWithoutExtension(std::string_view path) {
    const std::string name = GetFileName(path);
    return name.substr(0, name.rfind('.'));
}

std::string PathUtil::GetExtension(std::string_view path) {
    return GetFileName(path).substr(GetFileNameWithoutExtension(path).size());
}

} // namespace Zandrel::Orvo
