#pragma once
// Settings for a run about the outputs: the full controller on COM3, and no alarm that could take
// the outputs over.
#include "fakes/temp_dir.h"
#include "settings/settings_record.h"

namespace vrx::test {

inline Settings outputsRunSettings(const TempDir& dir) {
    Settings s;
    SetDefaults(s, dir.dir());
    s.sys.BoardType = 2;
    s.sys.ComPort = 3;
    s.temp.TempAlarmOn.fill(0);
    s.pump.PumpAlarmOn.fill(0);
    s.pump.FlowAlarmOn.fill(0);
    return s;
}

} // namespace vrx::test
