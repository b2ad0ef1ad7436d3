/// Whole-file reading and writing.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// Nothing when the path is no readable file.
std::optional<std::string> ReadFile(const std::string& path);

/// Makes the folders, then replaces the file so that a crash or a full disk leaves either the old
/// content or the new. Answers whether it did.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);

/// A kept file has a copy of its previous good content beside it, under its name followed by this.
inline constexpr const char* kKeptCopySuffix = ".bak";

/// Replaces a kept file as `WriteFileAtomically` does; with `backUpFirst`, its present content
/// becomes the copy first. Pass false when that content is not known to be good: copying it could
/// destroy the only good one. A copy that fails stops nothing. When the file or its copy cannot be
/// written, the player is told once, with the cause (`Log::Tell`), and once when it is again.
/// Bytes that do not reach the file are kept until a later write of it succeeds: the store's next
/// change writes them too, and the end of the game writes them (`WriteUnwrittenKeptFiles`).
bool WriteKeptFile(const std::string& path, std::string_view bytes, bool backUpFirst);

/// The bytes that a write of the kept file failed to write, while no later one has succeeded: the
/// file's content as the game knows it. For a store that reads its file afresh at each change.
std::optional<std::string> UnwrittenKeptFile(const std::string& path);

/// At the end of the game, once the stores have made their last change: writes each kept file that
/// a failed write left unwritten, and tells the player of each that still cannot be written, with
/// the cause.
void WriteUnwrittenKeptFiles();
/// Forgets what failed writes left unwritten, as a restart would.
void ForgetUnwrittenKeptFiles();

struct KeptContent {
    /// The file's, or else its copy's; nothing when neither is there and good.
    std::optional<std::string> bytes;
    /// Whether the file may become the copy at the next write.
    bool isFileGood = false;
};

/// Reads a kept file, taking `isGood` to tell its content from damage. A file that is damaged or
/// unreadable is read from its copy instead; one that is missing, too, and is written again from
/// it at once. One file gone with its copy beside it is an accident far more often than a fresh
/// start, and its next write would otherwise make the fresh start the copy.
KeptContent ReadKeptFile(const std::string& path,
                         const std::function<bool(const std::string&)>& isGood);

enum class KeptFileFault { Missing, Damaged };

/// Names in the log a kept file that was not read as it stood, and says whether its copy was read
/// instead; each such news once a run. For stores that read their kept files in a way of their own.
void ReportKeptFile(const std::string& path, KeptFileFault fault, bool isCopyRead);

/// Whether a file can be written in the folder now; it leaves nothing behind.
bool CanWriteIn(const std::string& folder);

} // namespace Engine
