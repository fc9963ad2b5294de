#pragma once
// Values a damaged or hand-edited system file may hold that the controller cannot take: each is
// brought into the range its dialog offers, once, where the file is loaded.
#include <string>
#include <vector>

#include "settings/settings_record.h"

namespace vrx {

inline constexpr int kAlarmLimitMax = 99;     // the alarm dialog's sliders: 0..99 C
inline constexpr int kShutdownLimitMax = 100; // the shutdown dialog's sliders: 0..100 C

// Repairs s in place; returns one line per value changed ("TempAlarmLimit(3) was 200, now 99").
std::vector<std::string> repairLoadedSettings(Settings& s);

} // namespace vrx
