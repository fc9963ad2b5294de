#pragma once
// The last control frame a program sends before it lets go of the controller. Nobody follows the
// curves after that, so the box is left where no temperature can outrun it: every output in Auto
// at its curve's top, and nothing lower than the box already has, so an output an alarm forced
// stays forced. Fixed levels and Disable keep their bytes.
#include <optional>

#include "link/controller_state.h"
#include "link/status_frame.h"
#include "settings/settings_record.h"

namespace vrx {

// Bytes 0..38 from `controlBytes`, with the fan and pump bytes raised as above (never below
// `lastSent`'s), the beeper off (nobody would be there to silence it) and the power-off byte as
// `controlBytes` holds it: a power-off already asked for is not withdrawn, none is added. Byte 39
// is left for sealing. Throws LinkError when an element is outside 0..255.
ControlFrame stopControlFrame(const Settings& s, const ControlArray& controlBytes,
                              const std::optional<ControlFrame>& lastSent);

} // namespace vrx
