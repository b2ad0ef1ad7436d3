/*
 * Passes text to the engine's log as information, warning or error, and can append a source
 * position to it.
 */
#include "framework/log/custom_log.h"

#include "engine/core/log.h"

namespace Zandrel::Orvo {

std::string CustomLogCommon::FormatContent(std::string_view content,
                                           std::string_view classFileNameOrFilePath, int line) {
    return fmt::format("{}\n{}(at {}:{})", content, LogMark, classFileNameOrFilePath, line);
}

void CustomLog::Log(std::string_view info) { Engine::Log::Info(info); }
void CustomLog::LogWarning(std::string_view info) { Engine::Log::Warning(info); }
void CustomLog::LogError(std::string_view info) { Engine::Log::Error(info); }

void CustomLog::LogErrorType(std::string_view info, const Engine::Type* type, int line) {
    // Without a type, or with one whose full name is empty, the text is logged alone and the line
    // number is dropped.
    if (!type || type->fullName.empty()) return LogError(info);
    LogError(CustomLogCommon::FormatContent(info, type->name, line));
}

} // namespace Zandrel::Orvo
