/// The player's small persistent values. Changes reach the disk at the end of their frame, in a
/// kept file (`engine/core/files.h`): a damaged one is read from its last good copy. A key that
/// is absent or holds another type reads as the fallback.
#pragma once

#include <string>

namespace Engine::Preferences {

bool Has(const std::string& key);
int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = {});

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
void Delete(const std::string& key);
void DeleteAll();

/// Writes any changes now. A failure is logged and told (`WriteKeptFile`); the old file stays
/// whole, and what changed stays in memory, to be written with the next change or at the end of
/// the game (`WriteUnwrittenKeptFiles`), not at every save between.
void Save();
/// Forgets what is in memory, as a restart would.
void Reload();

} // namespace Engine::Preferences
