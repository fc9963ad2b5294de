#pragma once
// The lines desktop notifications name a channel with: the user's name for it, its reading and
// the limit it passed, in the units the main window shows ("Ch 3: 61 C, alarm limit 55 C").
#include <optional>
#include <string>

#include "link/controller_state.h"
#include "settings/settings_record.h"

namespace vrx {

// An AlarmState index (temperatures 0..9, pumps 10..11, flow meters 12..13); none while its
// reading is unknown (no frame yet, link lost).
std::optional<std::string> alarmLine(const Settings& s, const ControllerState& state, int flag);

// A shutdown index (temperatures 0..9, flow meters 10..11, pumps 12..13); none while its reading
// is unknown.
std::optional<std::string> shutdownLine(const Settings& s, const ControllerState& state, int source);

// A temperature channel (0..9) whose sensor reads the open (1) or shorted (254) code.
std::string sensorFaultLine(const Settings& s, int channel, int code);

} // namespace vrx
