#include "recording/line_colour.h"

#include <cmath>

namespace vrx {
namespace {

double linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int component(Int32 bgr, int shift) {
    return (bgr >> shift) & 0xFF;
}

// Every component times k / 255, so the hue stays.
Int32 scaled(Int32 bgr, int k) {
    Int32 out = 0;
    for (int shift : {0, 8, 16})
        out |= static_cast<Int32>((component(bgr, shift) * k + 127) / 255) << shift;
    return out;
}

} // namespace

double contrastOnWhite(Int32 bgr) {
    const double luminance = 0.2126 * linear(component(bgr, 0)) + 0.7152 * linear(component(bgr, 8)) +
                             0.0722 * linear(component(bgr, 16));
    return 1.05 / (luminance + 0.05);
}

Int32 readableOnWhite(Int32 bgr) {
    bgr &= 0xFFFFFF;
    if (contrastOnWhite(bgr) >= kMinLineContrast) return bgr;
    // Contrast grows as k falls and black (k = 0) always passes: find the largest k that passes.
    int pass = 0, fail = 255;
    while (fail - pass > 1) {
        const int k = (pass + fail) / 2;
        (contrastOnWhite(scaled(bgr, k)) >= kMinLineContrast ? pass : fail) = k;
    }
    return scaled(bgr, pass);
}

} // namespace vrx
