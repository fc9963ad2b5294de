/*
 * Maps alarm, link and recording state to the tray icon's look; the recording mark is kept
 * whatever state is chosen.
 */
#include "shell/tray_look.h"

namespace vrx {

TrayLook trayLook(const SafetyState& safety, bool controllerLinked, bool recording) {
    TrayLook look;
    look.recording = recording;
    if (safety.AlarmActive != 0) look.state = TrayState::Alarm;
    else look.state = controllerLinked ? TrayState::Normal : TrayState::NoController;
    return look;
}

} // namespace vrx
