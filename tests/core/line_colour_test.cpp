// Channel colours on the viewer's white charts: pale ones are drawn darker in the same hue, just as
// far as a readable contrast needs; readable ones stay as chosen.
#include <gtest/gtest.h>

#include "recording/line_colour.h"

namespace vrx {
namespace {

int component(Int32 bgr, int shift) {
    return (bgr >> shift) & 0xFF;
}

TEST(LineColour, EveryPaletteColourIsDrawnReadablyInItsOwnHue) {
    bool darkened = false;
    for (Int32 chosen : DefaultPalette) {
        const Int32 drawn = readableOnWhite(chosen);
        EXPECT_GE(contrastOnWhite(drawn), kMinLineContrast) << std::hex << chosen;
        if (contrastOnWhite(chosen) >= kMinLineContrast) {
            EXPECT_EQ(drawn, chosen) << std::hex << chosen;
            continue;
        }
        darkened = true;
        // Every component shrinks by the same factor (to rounding), and no further than needed.
        const int top = std::max({component(chosen, 0), component(chosen, 8), component(chosen, 16)});
        const int topDrawn = std::max({component(drawn, 0), component(drawn, 8), component(drawn, 16)});
        for (int shift : {0, 8, 16})
            EXPECT_NEAR(component(drawn, shift), component(chosen, shift) * topDrawn / double(top), 1.0)
                << std::hex << chosen;
        EXPECT_LT(contrastOnWhite(drawn), kMinLineContrast + 0.1) << std::hex << chosen;
    }
    EXPECT_TRUE(darkened); // the palette's light grey, cyan and lavender
    EXPECT_NE(readableOnWhite(0xE0E0E0), 0xE0E0E0);
    EXPECT_GE(contrastOnWhite(readableOnWhite(0xFFFFFF)), kMinLineContrast); // even white shows
    EXPECT_NEAR(contrastOnWhite(0x000000), 21.0, 0.01);
    EXPECT_NEAR(contrastOnWhite(0xFFFFFF), 1.0, 0.01);
}

} // namespace
} // namespace vrx
