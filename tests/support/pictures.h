/// Comparing pictures that rounding may leave a little apart.
#pragma once

#include "engine/render/image.h"

#include <cmath>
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

/// How alike two pictures of one size are, as the peak signal-to-noise ratio of their red, green
/// and blue in decibels; infinite when they are the same.
inline double PeakSignalToNoise(const Engine::Image& a, const Engine::Image& b) {
    double squares = 0;
    for (size_t i = 0; i < a.Pixels().size(); ++i) {
        const Engine::Pixel p = a.Pixels()[i], q = b.Pixels()[i];
        const int red = p.r - q.r, green = p.g - q.g, blue = p.b - q.b;
        squares += red * red + green * green + blue * blue;
    }
    return 10 * std::log10(255.0 * 255.0 * 3 * static_cast<double>(a.Pixels().size()) / squares);
}

} // namespace Testing
