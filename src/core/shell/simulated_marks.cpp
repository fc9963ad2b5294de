/*
 * Builds the main window title, naming the simulated controller for a simulated run.
 */
#include "shell/simulated_marks.h"

namespace vrx {

std::string mainWindowTitle(bool simulated) {
    return simulated ? std::string("VRX - ") + kSimulatedController : std::string("VRX");
}

} // namespace vrx
