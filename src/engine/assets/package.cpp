#include "engine/assets/package.h"

#include "engine/core/files.h"
#include "engine/core/log.h"

#include <charconv>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <zlib.h>

namespace Engine::Package {
namespace {

namespace fs = std::filesystem;

struct State {
    std::mutex mutex;
    /// Empty while nothing is checked.
    std::string folder;
    /// The package's folder, checked or not; empty before one is opened.
    std::string opened;
    std::map<std::string, ListedFile, std::less<>> listed;
    /// What is wrong with each file checked so far: nothing, for most.
    std::map<std::string, std::string, std::less<>> verdicts;
    /// What the last opening found, already said.
    std::vector<UnreadableFile> foundAtOpen;
    /// The files on disk that the player has been told of.
    std::set<std::string, std::less<>> told;
};

State& TheState() {
    static auto* state = new State; // Files may be read while static objects are destroyed.
    return *state;
}

std::string Normal(const std::string& path) {
    std::error_code error;
    std::string normal = fs::absolute(path, error).lexically_normal().string();
    if (normal.size() > 1 && normal.ends_with('/')) normal.pop_back();
    return normal;
}

bool IsBelow(const std::string& normal, const std::string& folder) {
    return !folder.empty() && normal.size() > folder.size() && normal.starts_with(folder) &&
           normal[folder.size()] == '/';
}

/// The path from the package's folder, when `path` lies below it.
std::optional<std::string> InPackage(const State& state, const std::string& path) {
    const std::string normal = Normal(path);
    if (!IsBelow(normal, state.folder)) return std::nullopt;
    return normal.substr(state.folder.size() + 1);
}

template <class Number>
bool ParseNumber(std::string_view text, Number& number, int base) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number, base);
    return !text.empty() && error == std::errc() && end == text.end();
}

/// "checksum size path", the checksum in eight hexadecimal digits.
std::optional<ListedFile> ParseLine(std::string_view line) {
    constexpr std::size_t kDigits = 8;
    const std::size_t gap = line.find(' ', kDigits + 1);
    ListedFile file;
    if (line.size() <= kDigits || line[kDigits] != ' ' || gap == std::string_view::npos ||
        !ParseNumber(line.substr(0, kDigits), file.checksum, 16) ||
        !ParseNumber(line.substr(kDigits + 1, gap - kDigits - 1), file.size, 10) ||
        gap + 1 == line.size()) {
        return std::nullopt;
    }
    file.path = line.substr(gap + 1);
    return file;
}

std::string LineOf(const ListedFile& file) {
    return fmt::format("{:08x} {} {}\n", file.checksum, file.size, file.path);
}

/// Nothing when the listing is damaged.
std::optional<std::vector<ListedFile>> Parse(std::string_view text) {
    if (!text.ends_with('\n')) return std::nullopt;
    const std::size_t last = text.rfind('\n', text.size() - 2);
    const std::size_t start = last == std::string_view::npos ? 0 : last + 1;
    const auto itself = ParseLine(text.substr(start, text.size() - 1 - start));
    const std::string_view before = text.substr(0, start);
    if (!itself || itself->path != kListing || itself->size != before.size() ||
        itself->checksum != ChecksumOf(before)) {
        return std::nullopt;
    }
    std::vector<ListedFile> files;
    for (std::size_t at = 0; at < before.size();) {
        const std::size_t end = before.find('\n', at);
        auto file = ParseLine(before.substr(at, end - at));
        if (!file) return std::nullopt;
        files.push_back(std::move(*file));
        at = end + 1;
    }
    return files;
}

constexpr auto kMissing = "it is missing";

/// What is wrong with a listed file of `size` bytes on disk, or of no size when it cannot be read:
/// nothing when the size is as packed.
std::string ProblemOfSize(const ListedFile& listed, std::optional<std::uintmax_t> size,
                          const std::string& path) {
    std::error_code error;
    if (!size && fs::is_directory(path, error)) return "a folder stands where the file was";
    if (!size) return fs::exists(path, error) ? "it cannot be read" : kMissing;
    if (*size != listed.size) {
        return fmt::format("it has {} bytes where {} were packed", *size, listed.size);
    }
    return {};
}

/// What is wrong with a listed file, given what it holds now: nothing when it is as packed.
std::string ProblemOf(const ListedFile& listed, const std::optional<std::string>& bytes,
                      const std::string& path) {
    std::string problem =
        ProblemOfSize(listed, bytes ? std::optional(bytes->size()) : std::nullopt, path);
    if (problem.empty() && ChecksumOf(*bytes) != listed.checksum) {
        return "its bytes are not those that were packed";
    }
    return problem;
}

/// What a look at its size, without reading it, finds wrong with a listed file. One look at a
/// whole file; only one that cannot be measured is looked at again, to say why.
std::string ProblemOnDisk(const ListedFile& listed, const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    return ProblemOfSize(listed, error ? std::nullopt : std::optional(size), path);
}

/// The file on disk as the player is told of it.
UnreadableFile Unreadable(const std::string& path, const std::string& problem) {
    return {path, problem == kMissing ? "missing" : "damaged"};
}

std::string Describe(const std::string& path, const std::string& problem) {
    return fmt::format("{}: damaged: {}", path, problem);
}

DamagedFileError Damaged(const ListedFile& file, const std::string& problem,
                         const std::string& path) {
    return {Describe(file.path, problem), Unreadable(Normal(path), problem)};
}

/// The listed file that `path` is, with what is known to be wrong with it, if it has been checked.
struct Lookup {
    std::optional<ListedFile> file;
    std::optional<std::string> problem;
};

Lookup Find(const std::string& path) {
    State& state = TheState();
    const std::lock_guard lock(state.mutex);
    const auto relative = InPackage(state, path);
    if (!relative) return {};
    const auto listed = state.listed.find(*relative);
    if (listed == state.listed.end()) return {};
    const auto verdict = state.verdicts.find(*relative);
    if (verdict == state.verdicts.end()) return {listed->second, std::nullopt};
    return {listed->second, verdict->second};
}

/// Checks a file of the listing, once; a damaged one is logged by the first to find it.
std::string Judge(const ListedFile& file, const std::optional<std::string>& bytes,
                  const std::string& path) {
    std::string problem = ProblemOf(file, bytes, path);
    State& state = TheState();
    bool isFirst = false;
    {
        const std::lock_guard lock(state.mutex);
        const auto [verdict, isNew] = state.verdicts.emplace(file.path, problem);
        isFirst = isNew;
        problem = verdict->second;
    }
    if (isFirst && !problem.empty()) Log::Error(Describe(file.path, problem));
    return problem;
}

} // namespace

std::uint32_t ChecksumOf(std::string_view bytes) {
    return static_cast<std::uint32_t>(
        crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

std::string Listing(const std::vector<ListedFile>& files) {
    std::string text;
    for (const ListedFile& file : files) text += LineOf(file);
    return text + LineOf({std::string(kListing), text.size(), ChecksumOf(text)});
}

void Open(const std::string& folder) {
    const std::string normal = Normal(folder);
    const std::string path = normal + "/" + std::string(kListing);
    std::optional<std::vector<ListedFile>> files;
    std::vector<UnreadableFile> found;
    std::error_code error;
    if (fs::exists(path, error)) {
        const auto text = ReadFile(path);
        if (text) files = Parse(*text);
        if (!files) {
            Log::Error(Describe(std::string(kListing),
                                "so nothing that the package holds can be checked"));
            found.push_back({path, "damaged"});
        }
    } else if (fs::is_directory(normal, error)) {
        // Every package is made with one, so a folder without it has lost it.
        Log::Error(Describe(
            std::string(kListing),
            fmt::format("{}, so nothing that the package holds can be checked", kMissing)));
        found.push_back({path, "missing"});
    }
    std::map<std::string, std::string, std::less<>> verdicts;
    for (const ListedFile& file : files.value_or(std::vector<ListedFile>{})) {
        const std::string onDisk = normal + "/" + file.path;
        std::string problem = ProblemOnDisk(file, onDisk);
        if (problem.empty()) continue;
        Log::Error(Describe(file.path, problem));
        found.push_back(Unreadable(onDisk, problem));
        verdicts.emplace(file.path, std::move(problem));
    }
    for (const UnreadableFile& file : found) {
        // Whether the game can do without the file is known only where it is needed.
        Log::Tell(file.path == path
                      ? fmt::format("cannot read {} ({}), so no file of the game can be checked; "
                                    "the game plays on, but install the game again",
                                    file.path, file.problem)
                      : fmt::format("cannot read {} ({}); the game plays on without it where it "
                                    "can, but install the game again",
                                    file.path, file.problem));
    }
    State& state = TheState();
    const std::lock_guard lock(state.mutex);
    state.folder = files ? normal : "";
    state.opened = normal;
    state.listed.clear();
    state.verdicts = std::move(verdicts);
    state.told.clear();
    for (const UnreadableFile& file : found) state.told.insert(file.path);
    state.foundAtOpen = std::move(found);
    for (ListedFile& file : files.value_or(std::vector<ListedFile>{})) {
        state.listed.emplace(file.path, std::move(file));
    }
}

std::vector<UnreadableFile> FoundAtOpen() {
    State& state = TheState();
    const std::lock_guard lock(state.mutex);
    return state.foundAtOpen;
}

bool Lists(const std::string& path) { return Find(path).file.has_value(); }

bool Holds(const std::string& path) {
    State& state = TheState();
    const std::lock_guard lock(state.mutex);
    return IsBelow(Normal(path), state.opened);
}

std::optional<std::vector<std::string>> ListedBelow(const std::string& folder) {
    State& state = TheState();
    const std::lock_guard lock(state.mutex);
    if (state.folder.empty()) return std::nullopt;
    const std::string normal = Normal(folder);
    std::string prefix;
    if (normal != state.folder) {
        const auto relative = InPackage(state, normal);
        if (!relative) return std::nullopt;
        prefix = *relative + "/";
    }
    std::vector<std::string> paths;
    for (const auto& [path, file] : state.listed) {
        if (path.starts_with(prefix)) paths.push_back(path.substr(prefix.size()));
    }
    return paths;
}

std::optional<std::string> Read(const std::string& path) {
    const Lookup found = Find(path);
    if (!found.file) return ReadFile(path);
    if (found.problem && !found.problem->empty()) throw Damaged(*found.file, *found.problem, path);
    auto bytes = ReadFile(path);
    if (found.problem) return bytes;
    const std::string problem = Judge(*found.file, bytes, path);
    if (!problem.empty()) throw Damaged(*found.file, problem, path);
    return bytes;
}

bool Check(const std::string& path) {
    const Lookup found = Find(path);
    if (!found.file) return true;
    const std::string problem =
        found.problem ? *found.problem : Judge(*found.file, ReadFile(path), path);
    if (!problem.empty()) SayPlayingOnWithout(Unreadable(path, problem));
    return problem.empty();
}

void SayPlayingOnWithout(const UnreadableFile& file) {
    const std::string path = Normal(file.path);
    State& state = TheState();
    {
        const std::lock_guard lock(state.mutex);
        // Installing again mends only what the install holds: not a download, say.
        if (!IsBelow(path, state.opened) || !state.told.insert(path).second) return;
    }
    Log::Tell(fmt::format("cannot read {} ({}); the game plays on without it, but install the "
                          "game again",
                          path, file.problem));
}

void SayPlayingOnWithout(const std::string& path) {
    const Lookup found = Find(path);
    std::error_code error;
    const bool isMissing = found.problem ? *found.problem == kMissing : !fs::exists(path, error);
    SayPlayingOnWithout(UnreadableFile{path, isMissing ? "missing" : "damaged"});
}

} // namespace Engine::Package
