/// Whole-file reading and writing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// Nothing when the path is no readable file.
std::optional<std::string> ReadFile(const std::string& path);

/// Makes the folders, then replaces the file so that a crash or a full disk leaves either the old
/// content or the new. Answers whether it did.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);

} // namespace Engine
