/// Lets a crash reporter hear of the exceptions that no game code caught.
#pragma once

#include <exception>

namespace Engine {

/// The handler runs on the thread that threw, after the exception is logged. Null removes it.
void SetUnhandledExceptionHandler(void (*handler)(std::exception_ptr));

} // namespace Engine
