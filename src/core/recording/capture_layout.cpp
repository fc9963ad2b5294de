#include "recording/capture_layout.h"

#include <algorithm>

namespace vrx {
namespace {

constexpr int kStripY = 8000, kCaptionX = 400, kDetailsX = 450;
constexpr int kIntervalX = 2800, kFlowX = 5000;
constexpr int kNameGap = 40; // from a legend box to its name
constexpr int kSpace = 100;  // between a text and whatever follows it on its row
constexpr int kRightEdge = kCaptureWidthTwips - 100;

struct LegendGrid {
    int x, y, columns, rows;
};

// Columns of equal pitch from x0, as many as end before the right edge.
int columnsFrom(int x0, int entryWidth, int pitch) {
    if (x0 + entryWidth > kRightEdge) return 0;
    return 1 + (kRightEdge - x0 - entryWidth) / pitch;
}

} // namespace

CaptureStrip layoutCaptureStrip(const CaptureStripInput& in, const TextMeasure& measure) {
    CaptureStrip out;
    const int lineHeight = measure.lineHeight;
    const int rowPitch = std::max(180, lineHeight);
    out.texts.push_back({kCaptionX, kStripY, in.caption});

    // Every entry is a box, a gap and its name; all entries share the widest name's pitch, so
    // rows line up in columns. Beside the caption first, wrapping onto rows below it.
    int nameWidth = 0;
    for (const LegendEntry& e : in.legend)
        nameWidth = std::max(nameWidth, measure.width(e.name));
    const int entryWidth = kLegendBoxTwips + kNameGap + nameWidth;
    const int pitch = std::max(in.legendPitch, entryWidth + kSpace);
    LegendGrid grid{std::max(in.legendX, kCaptionX + measure.width(in.caption) + kSpace), kStripY, 0, 0};
    grid.columns = columnsFrom(grid.x, entryWidth, pitch);
    if (grid.columns == 0)
        grid = {kCaptionX, kStripY + rowPitch, std::max(1, columnsFrom(kCaptionX, entryWidth, pitch)), 0};
    const int entries = static_cast<int>(in.legend.size());
    grid.rows = (entries + grid.columns - 1) / grid.columns;
    for (int k = 0; k < entries; ++k) {
        const LegendEntry& e = in.legend[static_cast<std::size_t>(k)];
        const int x = grid.x + k % grid.columns * pitch;
        const int y = grid.y + k / grid.columns * rowPitch;
        out.boxes.push_back({x, y + std::max(0, (lineHeight - kLegendBoxTwips) / 2), kLegendBoxTwips,
                             kLegendBoxTwips, e.filled, e.color});
        out.texts.push_back({x + kLegendBoxTwips + kNameGap, y, e.name});
    }
    if (!in.details) return out;
    const CaptureDetails& d = *in.details;

    // The details follow the legend's last row; Interval and the flow meters keep to the right of
    // whatever shares their rows.
    const int lastRow = grid.y + std::max(0, grid.rows - 1) * rowPitch;
    const int row0 = lastRow + std::max(300, rowPitch + 60);
    const int row1 = row0 + rowPitch;
    const int row2 = row1 + std::max(200, lineHeight);
    const int intervalX = std::max(kIntervalX, kDetailsX + measure.width(d.start) + kSpace);
    // The flow meters' texts stand at their classic x, moved left when they would pass the right
    // edge, yet never onto what precedes them.
    int flowWidth = 0;
    for (const auto& text : d.flowTexts)
        if (text) flowWidth = std::max(flowWidth, measure.width(*text));
    const int flowX =
        std::max({std::min(kFlowX, kRightEdge - flowWidth), intervalX + measure.width(d.interval) + kSpace,
                  kDetailsX + measure.width(d.end) + kSpace});
    out.texts.push_back({kDetailsX, row0, d.start});
    out.texts.push_back({kDetailsX, row1, d.end});
    out.texts.push_back({intervalX, row0, d.interval});
    out.texts.push_back({kDetailsX, row2, d.logFile});
    for (std::size_t j = 0; j < d.flowTexts.size(); ++j)
        if (d.flowTexts[j]) out.texts.push_back({flowX, j == 0 ? row0 : row1, *d.flowTexts[j]});
    return out;
}

} // namespace vrx
