/// For tests that open a real window.
#pragma once

#include "engine/render/frame.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

namespace Testing {

/// What the window shows, read before the next frame replaces it.
Engine::Image WindowPixels(Engine::PixelSize size);

/// While it lives, the display's GL libraries, which come and go with the window, may keep a few
/// allocations of their own past it, where the leak checker cannot even name them.
#if __has_feature(address_sanitizer)
using DriversOwnAllocations = __lsan::ScopedDisabler;
#else
struct DriversOwnAllocations {
    DriversOwnAllocations() {} // NOLINT(modernize-use-equals-default): not an unused variable
};
#endif

} // namespace Testing
