/*
 * Turns exceptions into log text and into facts a caller can act on. Guard hands its failures to
 * ReportCurrentException, which logs them first and then passes them to a single process-wide
 * handler, if one is set. The functions that inspect the current exception do so by rethrowing it.
 */
#include "engine/core/error.h"

#include "engine/core/log.h"
#include "engine/core/unhandled.h"

#include <atomic>
#include <cstdlib>
#include <cxxabi.h>

namespace Engine {
namespace {

std::atomic<void (*)(std::exception_ptr)> unhandledHandler;

} // namespace

void SetUnhandledExceptionHandler(void (*handler)(std::exception_ptr)) {
    unhandledHandler = handler;
}

std::string DottedName(const std::type_info& type) {
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    std::string name = demangled ? demangled : type.name();
    std::free(demangled);
    constexpr std::string_view kUnnamed = "(anonymous namespace)::";
    // Must run before the dots go in, while the pattern's colons still match: "A::(anonymous
    // namespace)::B" becomes "A::B", then "A.B".
    for (std::size_t at; (at = name.find(kUnnamed)) != std::string::npos;) {
        name.erase(at, kUnnamed.size());
    }
    for (std::size_t at; (at = name.find("::")) != std::string::npos;) {
        name.replace(at, 2, ".");
    }
    return name;
}

void ThrowNullReference(const std::type_info& pointerType) {
    std::string name = DottedName(pointerType);
    // Drops the pointer's star: "Engine.Pot*" becomes "Engine.Pot".
    name.pop_back();
    throw NullReferenceError("null or destroyed reference to " + name);
}

std::optional<UnreadableFile> UnreadableCause() {
    const std::exception_ptr current = std::current_exception();
    // Rethrowing a null exception_ptr is undefined.
    if (!current) return std::nullopt;
    try {
        std::rethrow_exception(current);
    } catch (const ContentError& error) {
        return error.unreadable;
    } catch (...) {
        return std::nullopt;
    }
}

void ReportCurrentException(std::string_view where) {
    std::string text;
    try {
        // Outside a catch block this would terminate the program.
        throw;
    } catch (const std::exception& error) {
        text = error.what();
    } catch (...) {
        text = "unknown exception";
    }
    Log::Exception(where.empty() ? text : fmt::format("{} (in {})", text, where));
    if (const auto handler = unhandledHandler.load()) handler(std::current_exception());
}

} // namespace Engine
