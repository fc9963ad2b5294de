#pragma once
// The countdown window's plain-words line: what the source channel reads against its limit, what
// the configured action will do, and what Cancel does.
#include <string>

#include "link/controller_state.h"
#include "settings/settings_record.h"

namespace vrx {

// Three lines joined by "\n", for example
//   "CPU: 70 C, shutdown limit 58 C"
//   "At 0 sec, or on OK, the operating system powers the computer off."
//   "Cancel switches shutdown off for CPU."
// Readings and limits are in the display unit; a channel without a reading says so.
std::string countdownExplanation(const Settings& settings, const ControllerState& state, int source);

} // namespace vrx
