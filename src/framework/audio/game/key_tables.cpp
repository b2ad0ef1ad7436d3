/*
 * Turns a short key into an audio key by finding its row in one of two tables and putting that
 * table's base path before the file name.
 */
#include "framework/audio/game/key_tables.h"

#include "engine/core/log.h"

namespace Zandrel::Morrow {
namespace {

std::optional<std::string> Lookup(const KeyTable& table, std::string_view tableName,
                                  std::string_view basePath, std::string_view key) {
    const auto row = table.find(key);
    if (row == table.end()) {
        Engine::Log::Error(fmt::format("在{}没有对应的key:{}", tableName, key));
        // An empty key is still logged as an error, but there is no key to report as missing.
        if (!key.empty()) {
            Engine::Log::Missing(fmt::format("{} key {}", tableName, key));
        }
        return std::nullopt;
    }
    return std::string(basePath) + row->second;
}

} // namespace

const KeyTable& Sound::dict() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const KeyTable table = {
#include "framework/audio/game/sound_keys.inc"
    };
    return table;
}

std::optional<std::string> Sound::Val(std::string_view key) {
    return Lookup(dict(), "Sound", BASE_PATH, key);
}

const KeyTable& Voice::dict() {
    static const KeyTable table = {
#include "framework/audio/game/voice_keys.inc"
    };
    return table;
}

std::optional<std::string> Voice::Val(std::string_view key) {
    return Lookup(dict(), "Voice", BASE_PATH, key);
}

} // namespace Zandrel::Morrow
