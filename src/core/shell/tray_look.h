#pragma once
// What the notification-area icon shows at a glance, so a hidden window's state is still seen.
#include "safety/safety_state.h"

namespace vrx {

enum class TrayState {
    Normal,
    Alarm,        // from the first alarm tick to the clear
    NoController, // scanning for the controller, or "COM OFF"
};

struct TrayLook {
    TrayState state = TrayState::NoController;
    bool recording = false; // a mark beside the state

    bool operator==(const TrayLook&) const = default;
};

// An alarm outranks a missing controller: its episode and forced outputs last through a relink.
TrayLook trayLook(const SafetyState& safety, bool controllerLinked, bool recording);

} // namespace vrx
