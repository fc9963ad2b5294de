#pragma once
// Which safety events go to the desktop as notifications, and when: an alarm and a shutdown
// countdown (critical), a temperature sensor that opens or shorts and a recording stopped by a
// failure (normal). Each episode has one notification, replaced while it lasts rather than
// stacked; an alarm ends with a closing one. Fed once per view tick.
#include <array>
#include <string>

#include "iface/desktop_notifier.h"
#include "link/controller_state.h"
#include "safety/countdown.h"
#include "safety/safety_state.h"
#include "settings/settings_record.h"

namespace vrx {

class DesktopAlerts {
public:
    // The notifier's keys: one notification each.
    enum Key : int { AlarmKey = 1, CountdownKey, SensorKey, RecordingKey };
    // While the same channels stay in alarm, their readings are brought up to date at most this
    // often, so a wavering pump speed does not redraw a critical notification every second.
    static constexpr int kReadingRefreshTicks = 10;

    DesktopAlerts(const Settings& settings, const ControllerState& state, const SafetyState& safety,
                  const Countdown& countdown, DesktopNotifier& notifier)
        : m_settings(settings), m_state(state), m_safety(safety), m_countdown(countdown), m_notifier(notifier) {}

    // After the alarm check of each view tick.
    void tick();
    // A running recording ended because a file could not be written.
    void recordingStopped(const std::string& file, const std::string& reason);

private:
    void alarmTick();
    void countdownTick();
    void sensorTick();
    int boards() const;

    const Settings& m_settings;
    const ControllerState& m_state;
    const SafetyState& m_safety;
    const Countdown& m_countdown;
    DesktopNotifier& m_notifier;

    bool m_alarmShown = false;
    std::array<bool, kAlarmFlags> m_alarmFlagsShown{};
    std::array<std::string, kAlarmFlags> m_alarmLines{}; // last known line per flag
    std::string m_alarmBodyShown;
    int m_alarmTicksSinceShown = 0;

    bool m_countdownShown = false;
    int m_countdownSource = -1;

    std::array<bool, 10> m_sensorSeen{};   // the channel read a temperature since start
    std::array<int, 10> m_sensorFault{};   // open or shorted code, 0 = none
    std::array<int, 10> m_sensorFaultShown{};
};

} // namespace vrx
