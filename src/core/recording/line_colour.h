#pragma once
// Channel colours as the viewer draws them on its white charts: a colour too pale to read there
// (the default palette's light grey, cyan and lavender) is drawn darker in the same hue. The
// settings keep the colour the user chose; the live graph draws it on its own background.
#include "settings/settings_record.h"

namespace vrx {

// The least contrast ratio (1..21, as for graphics in accessibility guidelines) a line keeps
// against white.
inline constexpr double kMinLineContrast = 3.0;

// Contrast ratio of a 0x00BBGGRR colour against white, from its relative luminance.
double contrastOnWhite(Int32 bgr);

// The colour scaled towards black just as far as it needs to reach kMinLineContrast; a colour
// that already does comes back unchanged.
Int32 readableOnWhite(Int32 bgr);

} // namespace vrx
