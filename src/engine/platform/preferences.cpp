/*
 * Keeps the preferences as one flat JSON object in memory, read from the file at first use.
 * Getters and setters work on that object alone; setters only mark that something changed, and
 * `Save` writes the whole object when the mark is set. The config folder must therefore be chosen
 * before the first access, or `Reload` called after it changes.
 */
#include "engine/platform/preferences.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace Engine::Preferences {
namespace {

using Json = nlohmann::json;

std::optional<Json> loaded;
bool hasChanges = false;
/// Whether the file may become the copy at the next save.
bool isFileGood = false;

std::string FilePath() { return Application::Facts().configFolder + "/preferences.json"; }

Json Parse(const std::string& text) {
    // The root is at depth 0 and its values at depth 1; whatever lies deeper is dropped. Text that
    // is not JSON gives a discarded value rather than an exception, and so fails the `is_object`
    // test below.
    const auto flatOnly = [](int depth, Json::parse_event_t, Json&) { return depth <= 1; };
    return Json::parse(text, flatOnly, false);
}

Json& Values() {
    if (loaded) return *loaded;
    const KeptContent content =
        ReadKeptFile(FilePath(), [](const std::string& text) { return Parse(text).is_object(); });
    loaded = content.bytes ? Parse(*content.bytes) : Json::object();
    isFileGood = content.isFileGood;
    return *loaded;
}

// An absent key gives null, which passes no getter's type check and so leads to the fallback.
Json Get(const std::string& key) { return Values().value(key, Json()); }

void Set(const std::string& key, Json value) {
    Json& stored = Values()[key];
    // JSON compares 1 and 1.0 as equal. Without the second test, `SetFloat` over an equal integer
    // would change nothing and `GetFloat` would still give the fallback.
    if (stored == value && stored.is_number_float() == value.is_number_float()) return;
    stored = std::move(value);
    hasChanges = true;
}

} // namespace

bool Has(const std::string& key) { return Values().contains(key); }

int GetInt(const std::string& key, int fallback) {
    const Json value = Get(key);
    using Limits = std::numeric_limits<int>;
    // A double holds every int exactly, so the limits are exact too: a stored 3000000000 gives the
    // fallback instead of a wrapped number.
    const bool fits = value.is_number_integer() && value.get<double>() >= Limits::min() &&
                      value.get<double>() <= Limits::max();
    return fits ? value.get<int>() : fallback;
}

float GetFloat(const std::string& key, float fallback) {
    const Json value = Get(key);
    return value.is_number_float() ? value.get<float>() : fallback;
}

std::string GetString(const std::string& key, const std::string& fallback) {
    const Json value = Get(key);
    return value.is_string() ? value.get<std::string>() : fallback;
}

void SetInt(const std::string& key, int value) { Set(key, value); }
void SetFloat(const std::string& key, float value) { Set(key, value); }
void SetString(const std::string& key, const std::string& value) { Set(key, value); }

void Delete(const std::string& key) {
    if (Values().erase(key) > 0) hasChanges = true;
}

void DeleteAll() {
    Values().clear();
    hasChanges = true;
}

void Save() {
    // The mark is cleared before writing, so a failed write is not tried again at each save.
    if (!std::exchange(hasChanges, false) || Application::Facts().configFolder.empty()) return;
    // Text that is not valid UTF-8 would make `dump` throw; its bad bytes are replaced instead.
    const std::string text = Values().dump(2, ' ', false, Json::error_handler_t::replace);
    if (WriteKeptFile(FilePath(), text, isFileGood)) {
        isFileGood = true;
    } else {
        Log::Error("cannot write " + FilePath());
    }
}

void Reload() {
    loaded.reset();
    hasChanges = false;
    isFileGood = false;
}

} // namespace Engine::Preferences
