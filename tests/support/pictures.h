/// Comparing pictures that rounding may leave a little apart.
#pragma once

#include "engine/render/image.h"

#include <cstdlib>

namespace Testing {

/// How many pixels of two pictures of one size differ by more than `tolerance`, summed over red,
/// green and blue.
inline int PixelsUnlike(const Engine::Image& a, const Engine::Image& b, int tolerance) {
    int unlike = 0;
    for (size_t i = 0; i < a.Pixels().size(); ++i) {
        const Engine::Pixel p = a.Pixels()[i], q = b.Pixels()[i];
        unlike += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > tolerance;
    }
    return unlike;
}

} // namespace Testing
