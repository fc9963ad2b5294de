/*
 * Turns the safety state into desktop notifications once per tick. The alarm, shutdown countdown
 * and sensor-fault checks each compare the current state with what they last showed, and call the
 * notifier only on a change. Each check always uses its own key, so a new notification replaces
 * the old one. The alarm and sensor checks keep copies of what they showed, while the countdown
 * keeps only its source. Recording stops bypass this and are shown directly.
 */
#include "shell/desktop_alerts.h"

#include "link/status_frame.h"
#include "measure/temperature.h"
#include "shell/alert_texts.h"

namespace vrx {
namespace {

// Fixed summaries and bodies; kAlarmResponse is appended to every alarm body.
constexpr const char* kAlarmSummary = "Alarm";
constexpr const char* kAlarmResponse = "Fans at full power, pumps at Level 10.";
constexpr const char* kAlarmOverSummary = "Alarm over";
constexpr const char* kAlarmOverBody =
    "All channels are back within their alarm limits. The fans are back at their levels; the pumps stay at "
    "Level 10.";
constexpr const char* kCountdownSummary = "Shutdown countdown";
constexpr const char* kSensorSummary = "Temperature sensor fault";
constexpr const char* kRecordingSummary = "Recording stopped";

// Puts a newline between lines, never before the first.
void appendLine(std::string& text, const std::string& line) {
    if (!text.empty()) text += '\n';
    text += line;
}

} // namespace

// Only BoardType 2 counts as two boards; any other value counts as one, so the sensor check covers
// five or ten channels.
int DesktopAlerts::boards() const { return m_settings.sys.BoardType == 2 ? 2 : 1; }

void DesktopAlerts::tick() {
    alarmTick();
    countdownTick();
    sensorTick();
}

void DesktopAlerts::alarmTick() {
    // The closing notification goes out once, and only after an alarm was shown; the remembered
    // lines are cleared so that a later alarm starts fresh.
    if (m_safety.AlarmActive == 0) {
        if (!m_alarmShown) return;
        m_alarmShown = false;
        m_alarmFlagsShown = {};
        m_alarmLines = {};
        m_notifier.show(AlarmKey, {kAlarmOverSummary, kAlarmOverBody, NoticeUrgency::Normal});
        return;
    }
    std::array<bool, kAlarmFlags> flags{};
    std::string body;
    for (int f = 0; f < kAlarmFlags; ++f) {
        const auto k = static_cast<std::size_t>(f);
        flags[k] = m_safety.AlarmState[k] != 0;
        // A flag that is not in alarm adds nothing, but its remembered line stays until the alarm
        // ends.
        if (!flags[k]) continue;
        // A reading that is unknown for now (a relink's first frames) keeps its last line.
        if (const auto line = alarmLine(m_settings, m_state, f)) m_alarmLines[k] = *line;
        // A flag whose reading has been unknown from its first tick has no line yet and adds
        // nothing to the body.
        if (!m_alarmLines[k].empty()) appendLine(body, m_alarmLines[k]);
    }
    ++m_alarmTicksSinceShown;
    const bool channelsChanged = flags != m_alarmFlagsShown;
    // A change in which channels are in alarm redraws at once, but changed readings alone wait.
    // With kReadingRefreshTicks at 10, a new speed on tick 3 after a show appears on tick 10.
    const bool readingsDue = body != m_alarmBodyShown && m_alarmTicksSinceShown >= kReadingRefreshTicks;
    // The first tick of an alarm always shows, since m_alarmShown is still false.
    if (m_alarmShown && !channelsChanged && !readingsDue) return;
    m_alarmShown = true;
    m_alarmFlagsShown = flags;
    // The body is stored before the response line is added, so later comparisons cover the channel
    // lines only.
    m_alarmBodyShown = body;
    m_alarmTicksSinceShown = 0;
    appendLine(body, kAlarmResponse);
    m_notifier.show(AlarmKey, {kAlarmSummary, body, NoticeUrgency::Critical});
}

void DesktopAlerts::countdownTick() {
    if (!m_countdown.running()) {
        // close is called only for a countdown notification that was actually shown.
        if (m_countdownShown) m_notifier.close(CountdownKey);
        m_countdownShown = false;
        return;
    }
    const int source = m_countdown.source();
    // The notification is shown once per source, so the seconds in its body are the count at the
    // moment it appeared.
    if (m_countdownShown && source == m_countdownSource) return;
    m_countdownShown = true;
    m_countdownSource = source;
    // The countdown's own description when the reading is unknown for now.
    const std::string channel = shutdownLine(m_settings, m_state, source).value_or(m_countdown.Label2());
    const std::string body = channel + "\nThe computer powers off in " + std::to_string(m_countdown.CountDown()) +
                             " sec unless the reading comes back within its limit.";
    m_notifier.show(CountdownKey, {kCountdownSummary, body, NoticeUrgency::Critical});
}

void DesktopAlerts::sensorTick() {
    // Five temperature rows per board.
    const int rows = 5 * boards();
    for (int i = 0; i < 10; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Rows past the board count are not read and hold no fault.
        const int code = i < rows ? m_state.StatusBytes[st::Temp + k] : 0;
        if (i >= rows) {
            m_sensorFault[k] = 0;
        } else if (isValidTempCode(code)) {
            m_sensorSeen[k] = true;
            m_sensorFault[k] = 0;
        } else if (code == kSensorOpenCode || code == kSensorShortCode) {
            // Only a sensor that read a temperature before has opened or shorted; a channel that
            // has shown no sensor from the start has none fitted.
            m_sensorFault[k] = m_sensorSeen[k] ? code : 0;
        }
        // Any other code is no reading (link lost, no frame yet): the fault stays as it was.
    }
    // Nothing is sent unless some channel's fault changed.
    if (m_sensorFault == m_sensorFaultShown) return;
    // A non-zero shown array means a sensor notification is up, which has to be closed once every
    // fault clears.
    const bool wasShown = m_sensorFaultShown != std::array<int, 10>{};
    m_sensorFaultShown = m_sensorFault;
    std::string body;
    for (int i = 0; i < 10; ++i)
        if (const int code = m_sensorFault[static_cast<std::size_t>(i)]; code != 0)
            appendLine(body, sensorFaultLine(m_settings, i, code));
    if (!body.empty()) m_notifier.show(SensorKey, {kSensorSummary, body, NoticeUrgency::Normal});
    else if (wasShown) m_notifier.close(SensorKey);
}

void DesktopAlerts::recordingStopped(const std::string& file, const std::string& reason) {
    // Each stop replaces the previous recording notification under the same key.
    m_notifier.show(RecordingKey, {kRecordingSummary, file + ": " + reason, NoticeUrgency::Normal});
}

} // namespace vrx
