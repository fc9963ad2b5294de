// Where a load scrolls each chart: its ticked channels' range in view, within the drag limits,
// for typical and degenerate recordings; and the time axis kept in view at every scroll.
#include <gtest/gtest.h>

#include <map>

#include "recording/log_scroll.h"

namespace vrx {
namespace {

constexpr int kTempPane = 2400, kSpeedPane = 1500; // the four-pane layout's heights in twips

// A recording of `lines` data lines; every channel recorded, values per channel (1..20) by line.
Recording recording(int lines, const std::map<int, std::vector<double>>& values) {
    Recording r;
    r.LogLineLimit = 60;
    r.LogChannelOn.fill(1);
    for (int n = 0; n < lines; ++n) {
        r.LogTimes.push_back("14:30:00");
        std::array<double, kLogChannels> line;
        line.fill(kNoValue);
        for (const auto& [channel, v] : values)
            if (static_cast<std::size_t>(n) < v.size())
                line[static_cast<std::size_t>(channel - 1)] = v[static_cast<std::size_t>(n)];
        r.lines.push_back(line);
    }
    return r;
}

std::array<bool, kLogChannels> allTicked() {
    std::array<bool, kLogChannels> shown;
    shown.fill(true);
    return shown;
}

TEST(LogScroll, ALoadOpensEachChartOnItsReadingsWithinTheDragLimits) {
    const auto none = std::array<bool, kLogChannels>{};
    auto fan3Off = allTicked();
    fan3Off[12] = false;
    const struct {
        const char* name;
        LogChart chart;
        int lines;
        std::map<int, std::vector<double>> values;
        std::array<bool, kLogChannels> shown;
        int view, top;
        double low, high; // readings that must be in view
    } cases[] = {
        {"temperatures 30-50 C",
         LogChart::Temperatures,
         3,
         {{1, {30, 40, 50}}, {2, {35, 36, 37}}},
         allTicked(),
         kTempPane,
         -3110,
         30,
         50},
        {"fans 1,700-2,000 rpm",
         LogChart::Fans,
         3,
         {{11, {1700, 1800, 1900}}, {12, {2000, 1950, 1900}}},
         allTicked(),
         kSpeedPane,
         -4980,
         1700,
         2000},
        {"one line",
         LogChart::Pumps,
         1,
         {{17, {2400}}, {18, {2400}}},
         allTicked(),
         kSpeedPane,
         -4430,
         2400,
         2400},
        {"a flat channel",
         LogChart::Flows,
         3,
         {{19, {3.5, 3.5, 3.5}}},
         allTicked(),
         kSpeedPane,
         -5780,
         3.5,
         3.5},
        {"a stopped fan beside running ones",
         LogChart::Fans,
         2,
         {{11, {1800, 1800}}, {14, {0, 0}}},
         allTicked(),
         kSpeedPane,
         -5030,
         1800,
         1800},
        {"every fan stopped",
         LogChart::Fans,
         2,
         {{11, {0, 0}}, {12, {0, 0}}},
         allTicked(),
         kSpeedPane,
         -6190,
         0,
         0},
        {"an unticked channel does not count",
         LogChart::Fans,
         2,
         {{11, {1800, 1800}}, {13, {7000, 7000}}},
         fan3Off,
         kSpeedPane,
         -5030,
         1800,
         1800},
        {"hotter than the top",
         LogChart::Temperatures,
         2,
         {{1, {125, 130}}},
         allTicked(),
         kTempPane,
         0,
         125,
         130},
        {"colder than the bottom",
         LogChart::Temperatures,
         2,
         {{1, {-30, -25}}},
         allTicked(),
         kTempPane,
         -5400,
         -30,
         -25},
        {"beyond the fan scale",
         LogChart::Fans,
         2,
         {{11, {9000, 9500}}},
         allTicked(),
         kSpeedPane,
         0,
         7300,
         7500},
        {"no flow", LogChart::Flows, 2, {{19, {0, 0}}}, allTicked(), kSpeedPane, -6190, 0, 0},
        {"wider than the pane: its middle",
         LogChart::Temperatures,
         2,
         {{1, {-30, 130}}},
         allTicked(),
         kTempPane,
         -2640,
         40,
         60},
    };
    for (const auto& c : cases) {
        const int top = openingTop(c.chart, recording(c.lines, c.values), c.shown, c.view);
        EXPECT_EQ(top, c.top) << c.name;
        EXPECT_GE(chartY(c.chart, c.high), -top) << c.name;
        EXPECT_LE(chartY(c.chart, c.low), -top + c.view) << c.name;
    }
    // Nothing to show: the fixed tops, the lower part of each scale.
    const struct {
        const char* name;
        std::map<int, std::vector<double>> values;
        std::array<bool, kLogChannels> shown;
    } empty[] = {
        {"no channel ticked", {{1, {40}}, {11, {1800}}, {17, {2400}}, {19, {3.5}}}, none},
        {"no value recorded", {}, allTicked()},
    };
    for (const auto& c : empty)
        for (LogChart chart : {LogChart::Temperatures, LogChart::Fans, LogChart::Pumps, LogChart::Flows})
            EXPECT_EQ(openingTop(chart, recording(2, c.values), c.shown, kSpeedPane), loadedTop(chart))
                << c.name;
}

TEST(LogScroll, TheTimeAxisStaysInViewAtEveryScroll) {
    const struct {
        int top, view, textHeight, y;
    } cases[] = {
        {-3500, kTempPane, 180, 5720}, // pinned to the pane's bottom
        {-6190, kSpeedPane, 180, 7510}, {-5400, kTempPane, 180, 7620},
        {0, 7950, 180, kTimeAxisY}, // an enlarged chart shows it at its place under the grid
        {-1000, 100, 180, 1000},    // a pane lower than a text keeps it at its top
    };
    for (const auto& c : cases)
        EXPECT_EQ(timeAxisY(c.top, c.view, c.textHeight), c.y) << c.top << " " << c.view;
}

} // namespace
} // namespace vrx
