// The strip under a captured chart: for the longest names in narrow to wide fonts no text or box
// overlaps another, every channel is present with its box before its name, and all of it stays
// on the picture; a narrow font keeps the classic places.
#include <gtest/gtest.h>

#include <algorithm>

#include "recording/capture_layout.h"

namespace vrx {
namespace {

struct Rect {
    int left, top, right, bottom;
    bool overlaps(const Rect& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};

// A font whose every character is `perChar` twips wide.
TextMeasure font(int perChar, int lineHeight) {
    return {[perChar](const std::string& s) { return static_cast<int>(s.size()) * perChar; }, lineHeight};
}

// The strips of the four charts as the viewer builds them, with both flow meters ticked.
std::vector<CaptureStripInput> longestStrips() {
    const struct {
        const char* caption;
        const char* name;
        int channels, x, pitch;
    } charts[] = {
        {"Sensor Temperature (F) :", "CH.", 10, 2360, 570},
        {"FAN (RPM) :", "Fan.", 6, 2800, 860},
        {"PUMP (RPM) :", "Pump.", 2, 5300, 1430},
        {"Flow Meter (GPM) :", "Flowmeter.", 2, 4820, 1690},
    };
    std::vector<CaptureStripInput> out;
    for (const auto& c : charts) {
        CaptureStripInput in{c.caption, {}, c.x, c.pitch, CaptureDetails{}};
        for (int k = 1; k <= c.channels; ++k)
            in.legend.push_back({c.name + std::to_string(k), k % 2 == 1, 0x0000FF});
        in.details =
            CaptureDetails{"Start : 12/31/26 23:59:59",
                           "End : 01/01/27, 00:59:59",
                           "Interval : 10 min",
                           "Log File: VRX_20261231.log",
                           {"[ZRT-VX17] Tubing(I.D.) : 10/13mm", "[ZRT-VX16] Tubing(I.D.) : 10/13mm"}};
        out.push_back(in);
    }
    return out;
}

TEST(CaptureLayout, NoTextOrBoxOverlapsAnotherForTheLongestNames) {
    // From the classic font's width to beyond the fallback font's (about 85 twips a character, 187
    // high).
    for (const TextMeasure& measure : {font(60, 180), font(90, 190), font(95, 200)}) {
        for (const CaptureStripInput& in : longestStrips()) {
            const CaptureStrip strip = layoutCaptureStrip(in, measure);
            std::vector<Rect> rects;
            for (const PlacedText& t : strip.texts)
                rects.push_back({t.x, t.y, t.x + measure.width(t.text), t.y + measure.lineHeight});
            for (const LegendBox& b : strip.boxes)
                rects.push_back({b.x, b.y, b.x + b.width, b.y + b.height});
            const std::string where = in.caption + (" at " + std::to_string(measure.width("x")));
            for (std::size_t i = 0; i < rects.size(); ++i) {
                EXPECT_GE(rects[i].left, 0) << where;
                EXPECT_LE(rects[i].right, kCaptureWidthTwips) << where << " " << i;
                EXPECT_GE(rects[i].top, 7950) << where; // below the time axis
                EXPECT_LE(rects[i].bottom, kCaptureHeightTwips) << where << " " << i;
                for (std::size_t j = i + 1; j < rects.size(); ++j)
                    EXPECT_FALSE(rects[i].overlaps(rects[j])) << where << ": " << i << " and " << j;
            }
            // Every channel: its box, then its name on the same row just right of it.
            ASSERT_EQ(strip.boxes.size(), in.legend.size()) << where;
            for (std::size_t k = 0; k < in.legend.size(); ++k) {
                const LegendBox& b = strip.boxes[k];
                const auto name =
                    std::find_if(strip.texts.begin(), strip.texts.end(),
                                 [&](const PlacedText& t) { return t.text == in.legend[k].name; });
                ASSERT_NE(name, strip.texts.end()) << where << " " << in.legend[k].name;
                EXPECT_EQ(name->x - (b.x + b.width), 40) << where << " " << k;
                EXPECT_TRUE(b.y > name->y && b.y + b.height < name->y + measure.lineHeight)
                    << where << " " << k;
                EXPECT_EQ(b.filled, in.legend[k].filled);
            }
        }
    }
}

TEST(CaptureLayout, ANarrowFontKeepsTheClassicPlacesAndAWideOneWraps) {
    const auto strips = longestStrips();
    const CaptureStrip narrow = layoutCaptureStrip(strips[0], font(60, 180));
    EXPECT_EQ(narrow.boxes[9].x, 2360 + 570 * 9);
    EXPECT_EQ(narrow.boxes[9].y, 8040);
    const CaptureStrip wide = layoutCaptureStrip(strips[0], font(95, 190));
    EXPECT_GT(wide.boxes[9].y, wide.boxes[0].y); // a second row, in the first row's columns
    EXPECT_TRUE(std::any_of(wide.boxes.begin(), wide.boxes.end(), [&](const LegendBox& b) {
        return b.y > wide.boxes[0].y && b.x == wide.boxes[0].x;
    }));
    const auto start = std::find_if(wide.texts.begin(), wide.texts.end(),
                                    [](const PlacedText& t) { return t.text.starts_with("Start"); });
    ASSERT_NE(start, wide.texts.end());
    EXPECT_GT(start->y, wide.boxes[9].y + 100); // the details moved down under it
}

} // namespace
} // namespace vrx
