/// The errors that game code throws, and the guard that stops one callback without stopping the
/// game.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace Engine {

struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};
struct NullReferenceError : Error {
    using Error::Error;
};
struct ArgumentError : Error {
    using Error::Error;
};
struct RangeError : Error {
    using Error::Error;
};
struct FormatError : Error {
    using Error::Error;
};
struct OverflowError : Error {
    using Error::Error;
};
struct InvalidCastError : Error {
    using Error::Error;
};
struct InvalidOperationError : Error {
    using Error::Error;
};
struct NotSupportedError : Error {
    using Error::Error;
};
struct IoError : Error {
    using Error::Error;
};
/// A file of the game's own that cannot be read, as the player is told of it.
struct UnreadableFile {
    /// Where it lies on disk.
    std::string path;
    /// "missing" or "damaged".
    std::string problem;

    bool operator==(const UnreadableFile&) const = default;
};

/// A content file is missing or damaged. The text names the file and, where known, the key.
struct ContentError : Error {
    using Error::Error;
    ContentError(const std::string& text, std::optional<UnreadableFile> unreadable)
        : Error(text), unreadable(std::move(unreadable)) {}

    /// Set when what went wrong is a file of the game's own that cannot be read, rather than
    /// what a file says. An error that gives this one a larger place keeps it.
    std::optional<UnreadableFile> unreadable;
};

/// The unreadable file behind the exception being handled, if it is a `ContentError` that names
/// one. Outside a catch block, nothing.
std::optional<UnreadableFile> UnreadableCause();

/// A C++ type's name with dots between its namespaces: "Zandrel.Orvo.Notifier".
std::string DottedName(const std::type_info& type);

[[noreturn]] void ThrowNullReference(const std::type_info& pointerType);

/// Logs the exception being handled. Call it only inside a catch block.
void ReportCurrentException(std::string_view where = {});

/// Runs `work`; logs what it throws and answers whether it ran to its end.
template <class Work>
bool Guard(Work&& work, std::string_view where = {}) {
    try {
        work();
        return true;
    } catch (...) {
        ReportCurrentException(where);
        return false;
    }
}

} // namespace Engine
