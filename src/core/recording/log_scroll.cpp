/*
 * Computes scroll tops for the viewer's chart panes. openingTop centres the surface extent of a
 * chart's shown values, clamped between lowestTop and 0, and falls back to loadedTop. timeAxisY
 * keeps the axis on screen.
 */
#include "recording/log_scroll.h"

#include <algorithm>
#include <optional>

namespace vrx {
namespace {

// Smallest and largest surface y of a set of values.
struct Extent {
    std::optional<int> lo, hi;
    void add(int y) {
        lo = lo ? std::min(*lo, y) : y;
        hi = hi ? std::max(*hi, y) : y;
    }
    bool empty() const { return !lo; }
};

} // namespace

int lowestTop(LogChart chart) {
    return chart == LogChart::Temperatures ? -5400 : -6190;
}

int loadedTop(LogChart chart) {
    // Indexed by the chart's enum value.
    static constexpr std::array<int, 4> tops{-3500, -4000, -4000, -5000};
    return tops[static_cast<std::size_t>(chart)];
}

int openingTop(LogChart chart, const Recording& r, const std::array<bool, kLogChannels>& shown,
               int viewHeight) {
    const bool speeds = chart == LogChart::Fans || chart == LogChart::Pumps;
    Extent moving, stopped;
    const ChannelRange range = chartChannels(chart);
    for (int channel = range.first; channel < range.first + range.count; ++channel) {
        if (!shown[static_cast<std::size_t>(channel - 1)]) continue;
        for (int line = 1; line <= r.loadedLines(); ++line) {
            const double v = r.value(channel, line);
            if (v == kNoValue) continue;
            (speeds && v == 0 ? stopped : moving).add(chartY(chart, v));
        }
    }
    const Extent& e = moving.empty() ? stopped : moving;
    if (e.empty()) return loadedTop(chart);
    // Example: a pane 4000 high with values from y 2000 to 3000 gives centre 2500 and top 2000 -
    // 2500 = -500, then the clamp.
    const int centre = (*e.lo + *e.hi) / 2;
    return std::clamp(viewHeight / 2 - centre, lowestTop(chart), 0);
}

int timeAxisY(int top, int viewHeight, int textHeight) {
    // Example: top -1000, pane 3000, text 200 gives min(7630, 3800) = 3800, at least 1000, so the
    // axis is pinned at the pane's bottom.
    return std::max(-top, std::min(kTimeAxisY, viewHeight - top - textHeight));
}

} // namespace vrx
