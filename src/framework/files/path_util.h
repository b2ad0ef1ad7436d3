/// Joins and splits paths with '/'. A rooted later part wins and ".." is kept, so a name from
/// outside must pass `IsConfined` before it is joined to a folder.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Zandrel::Orvo {

class PathUtil {
public:
    /// Combines the parts in turn and turns backslashes into '/'. A lone `path` stays as it is.
    template <class... Parts>
        requires(std::is_convertible_v<Parts, std::string_view> && ...)
    static std::string Build(std::string_view path, const Parts&... paths) {
        const std::initializer_list<std::string> parts = {std::string(paths)...};
        return Build(path, std::span(parts.begin(), parts.size()));
    }
    static std::string Build(std::string_view path, std::span<const std::string> paths);

    /// Throws `ArgumentError` for a part that holds a NUL.
    static std::string Combine(std::string_view path1, std::string_view path2);
    static std::string CombinePathNoCheck(std::string_view path1, std::string_view path2);

    /// Whether `name`, joined to any folder, names something inside that folder.
    static bool IsConfined(std::string_view name);

    static std::string GetDirectoryName(std::string_view path);
    static std::string GetFileName(std::string_view path);
    static std::string GetFileNameWithoutExtension(std::string_view path);
    /// From the file name's last '.' on; empty when it has none.
    static std::string GetExtension(std::string_view path);
};

} // namespace Zandrel::Orvo
