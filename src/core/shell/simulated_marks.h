#pragma once
// How a run against the built-in simulated controller marks itself, so a demo is never taken for
// a real machine's readings.
#include <string>

namespace vrx {

inline constexpr const char* kSimulatedController = "Simulated controller";

// "VRX", or "VRX - Simulated controller" for a simulated run.
std::string mainWindowTitle(bool simulated);

} // namespace vrx
