/// For errors that are expected, such as bad data from outside or a failing host call.
#pragma once

#include "engine/core/log.h"

namespace Zandrel {

/// Runs `work`; logs what it throws and answers whether it ran to its end. Unlike with
/// `Engine::Guard` the error counts as handled, so no crash report is made of it.
template <class Work>
bool Attempt(Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        Engine::Log::Exception(error);
        return false;
    }
}

} // namespace Zandrel
