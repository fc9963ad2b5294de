#pragma once
// Where the viewer's panes are scrolled: the drag limits, the top a load opens each chart at, and
// where the time axis stays in view. Tops are in twips; 0 shows the top of the surface.
#include <array>

#include "recording/log_chart.h"
#include "recording/recording_model.h"

namespace vrx {

// The lowest top a drag reaches, and the fixed top a chart keeps when a load has nothing to show.
int lowestTop(LogChart chart);
int loadedTop(LogChart chart);

// The top a load gives a pane `viewHeight` twips high: the range of the chart's ticked channels
// centred in the pane, within the drag limits. A stopped fan or pump (0 rpm) counts only when
// nothing else of its chart has a value; a chart with no value keeps loadedTop.
int openingTop(LogChart chart, const Recording& r, const std::array<bool, kLogChannels>& shown,
               int viewHeight);

// Surface y of the time axis on screen: at its place under the grid when that is in view, else
// pinned to the pane's bottom, so every scroll position shows one.
inline constexpr int kTimeAxisY = 7630;
int timeAxisY(int top, int viewHeight, int textHeight);

} // namespace vrx
