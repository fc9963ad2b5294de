#include "outputs/stop_frame.h"

#include <algorithm>

#include "link/control_frame.h"
#include "outputs/auto_curve.h"
#include "outputs/output_bytes.h"

namespace vrx {

namespace {
// The byte an output in Auto runs at on its curve's top power, kept in the byte's range whatever
// a damaged file holds.
int topOfCurve(const Settings& s, OutputKind kind, int entry) {
    const int percent = std::clamp(autoCurve(s, kind, entry).power[2], 0, 100);
    return kind == OutputKind::Fan ? percent : pumpStepOfPercent(percent);
}
} // namespace

ControlFrame stopControlFrame(const Settings& s, const ControlArray& controlBytes,
                              const std::optional<ControlFrame>& lastSent) {
    ControlFrame frame = controlFrameBytes(controlBytes);
    for (OutputKind kind : {OutputKind::Fan, OutputKind::Pump}) {
        const int outputs = kind == OutputKind::Fan ? kFans : kPumps;
        const bool group = groupFlag(s, kind) == 1;
        for (int o = 1; o <= outputs; ++o) {
            const int entry = group ? 0 : o;
            const std::size_t i = outputByteIndex(kind, o);
            int value = frame[i];
            if (levelSetting(s, kind, entry) == kLevelAuto) value = std::max(value, topOfCurve(s, kind, entry));
            if (lastSent) value = std::max<int>(value, (*lastSent)[i]);
            frame[i] = static_cast<std::uint8_t>(value);
        }
    }
    frame[ct::Beeper] = 2;
    return frame;
}

} // namespace vrx
