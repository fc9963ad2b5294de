#pragma once
// The strip under a captured chart: its caption and legend, then the file's details. Positions
// start from the picture's classic places and move right or down only as far as the measured
// texts need, so no legend box covers a name and no text runs into another.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "settings/settings_record.h"

namespace vrx {

// A text placed by its top-left corner on a chart surface or capture picture (twips).
struct PlacedText {
    int x, y;
    std::string text;
};

// A legend box of the capture: filled with the channel's colour when it is drawn, else outlined.
struct LegendBox {
    int x, y, width, height;
    bool filled;
    Int32 color;
};

// Text measured in the capture's font, in twips. Measuring is the window system's business.
struct TextMeasure {
    std::function<int(const std::string&)> width;
    int lineHeight = 180;
};

struct LegendEntry {
    std::string name;
    bool filled;
    Int32 color;
};

// The loaded file's lines: Start, End and Log File under each other, Interval beside Start, and
// each ticked flow meter's model and tubing beside Start (meter 1) or End (meter 2).
struct CaptureDetails {
    std::string start, end, interval, logFile;
    std::array<std::optional<std::string>, 2> flowTexts;
};

struct CaptureStripInput {
    std::string caption; // "... :"
    std::vector<LegendEntry> legend;
    int legendX, legendPitch;              // the first box's classic x and the classic step between boxes
    std::optional<CaptureDetails> details; // none before a file is loaded
};

struct CaptureStrip {
    std::vector<PlacedText> texts;
    std::vector<LegendBox> boxes;
};

inline constexpr int kCaptureWidthTwips = 8235, kCaptureHeightTwips = 9300;
inline constexpr int kLegendBoxTwips = 100;

CaptureStrip layoutCaptureStrip(const CaptureStripInput& in, const TextMeasure& measure);

} // namespace vrx
