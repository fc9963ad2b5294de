/*
 * Checks trayLook on each pairing of the alarm flag and the controller link, with and without
 * recording. An active alarm shows Alarm whether or not the controller is linked, and the
 * recording mark comes back unchanged in every case.
 */
#include "shell/tray_look.h"

#include <gtest/gtest.h>

namespace vrx {
namespace {

TEST(TrayLook, AlarmOutranksAMissingControllerAndRecordingIsAMarkBesideEither) {
    const struct {
        Int16 alarmActive;
        bool linked;
        TrayState state;
    } cases[] = {
        {0, true, TrayState::Normal},
        {0, false, TrayState::NoController},
        {kTrue, true, TrayState::Alarm},
        {kTrue, false, TrayState::Alarm}, // the episode and its forced outputs last through a relink
    };
    for (const auto& c : cases) {
        for (const bool recording : {false, true}) {
            SafetyState safety;
            safety.AlarmActive = c.alarmActive;
            EXPECT_EQ(trayLook(safety, c.linked, recording), (TrayLook{c.state, recording}))
                << c.alarmActive << " " << c.linked << " " << recording;
        }
    }
}

} // namespace
} // namespace vrx
