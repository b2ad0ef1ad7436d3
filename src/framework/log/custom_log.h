/// Direct writers to the engine's console, for lines that should name their source.
#pragma once

#include "engine/reflect/type.h"

namespace Zandrel::Orvo {

class CustomLogCommon {
public:
    static constexpr std::string_view LogMark = "ORVOMARKPATH..";

    static std::string FormatContent(std::string_view content,
                                     std::string_view classFileNameOrFilePath, int line);
};

class CustomLog {
public:
    static void Log(std::string_view info);
    static void LogWarning(std::string_view info);
    static void LogError(std::string_view info);
    /// With a `type`, a second line names it and `line`.
    static void LogErrorType(std::string_view info, const Engine::Type* type, int line);
};

} // namespace Zandrel::Orvo
