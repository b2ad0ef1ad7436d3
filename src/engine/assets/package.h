/// The game's package, checked against the listing that the packer writes beside its files: the
/// size and checksum of each. Opening it looks at each file's size; a file that passes is checked
/// whole the first time that it is read in a run. A damaged one is logged once, by its path in the
/// package.
#pragma once

#include "engine/core/error.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Package {

/// The listing's name, in the package's folder.
inline constexpr std::string_view kListing = "package.sums";

/// A file of the package is not as it was packed. The text names it by its path in the package,
/// and `unreadable` by its path on disk.
struct DamagedFileError : ContentError {
    using ContentError::ContentError;
};

/// One file of a listing, by its path from the package's folder.
struct ListedFile {
    std::string path;
    std::uint64_t size = 0;
    std::uint32_t checksum = 0;
};

std::uint32_t ChecksumOf(std::string_view bytes);
/// The listing's text; the same files always give the same bytes. It ends with a line that lists
/// the lines before it, so that damage to the listing itself is known as such.
std::string Listing(const std::vector<ListedFile>& files);

/// From now on checks the files below `folder`, when it holds a listing. A damaged or missing
/// listing is logged, and then nothing is checked. What a look at each listed file's size finds
/// (nothing is read) is judged at once, and it and a lost listing are said on standard error.
void Open(const std::string& folder);
/// What the last `Open` found wrong, in the listing's order: the listing itself when it is
/// damaged or missing, else the listed files that are missing or of another size.
std::vector<UnreadableFile> FoundAtOpen();

/// Whether the listing holds this path, whatever now lies there.
bool Lists(const std::string& path);
/// Whether this path lies in the opened package, with or without its listing. The packer has
/// read every file that the package's own files ask for, so one there that is gone or makes no
/// sense has been lost from it since.
bool Holds(const std::string& path);
/// The paths below `folder` that the listing holds, relative to it and sorted; nothing when the
/// listing does not cover that folder.
std::optional<std::vector<std::string>> ListedBelow(const std::string& folder);

/// The file's bytes, or nothing when it cannot be read. A file that the listing holds is checked;
/// when it is damaged, or is missing or no file at all, this throws `DamagedFileError`.
std::optional<std::string> Read(const std::string& path);
/// For a file that a library opens by itself, which the game plays on without: false when it is
/// damaged, and then the player is told so (`SayPlayingOnWithout`).
bool Check(const std::string& path);

/// Says on standard error that the game plays on without this file of its own and should be
/// installed again; once a run for each file, and not for one that `Open` has named already, nor
/// for one outside the opened package, which installing again would not mend. Call it where a
/// stand-in or nothing takes the file's place, never for a file that then ends the game.
void SayPlayingOnWithout(const UnreadableFile& file);
/// As above for a file that a library could not open.
void SayPlayingOnWithout(const std::string& path);

} // namespace Engine::Package
