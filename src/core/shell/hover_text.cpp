/*
 * Builds the tray tool tip from the status display's temperature texts and the alarm flags.
 * HoverToolTip adds the heading and passes the result to the tray only when it differs from what
 * it last sent.
 */
#include "shell/hover_text.h"

namespace vrx {

std::string mPopupData(const Settings& settings, const StatusDisplay& display, const SafetyState& safety) {
    std::string text;
    // The rows the display shows: a stored BoardType outside 1..2 can then never reach past the
    // ten channels.
    for (int i = 0; i < display.temperatureRows; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // CR LF goes between lines only, never after the last.
        if (i > 0) text += "\r\n";
        // Numbers shown are 1-based while names and texts are indexed from 0; at() throws past
        // either array.
        text += std::to_string(i + 1) + "." + settings.temp.TempName.at(k) + "  " + display.temps.at(k).text;
        if (safety.AlarmState.at(k) != 0) text += kHoverAlarmMark;
    }
    return text;
}

std::string hoverToolTip(const Settings& settings, const std::string& portStatus, const StatusDisplay& display,
                         const SafetyState& safety) {
    if (settings.sys.HoverPopupOff != 0) return "";
    if (portStatus.size() > 10) return "COMM PORT OFF";
    return mPopupData(settings, display, safety);
}

void HoverToolTip::refresh(const Settings& settings, const std::string& portStatus, const StatusDisplay& display,
                           const SafetyState& safety) {
    std::string text = hoverToolTip(settings, portStatus, display, safety);
    // With a heading, an empty hover text leaves the heading alone, without a trailing CR LF.
    if (!m_heading.empty()) text = text.empty() ? m_heading : m_heading + "\r\n" + text;
    // m_shown starts empty, so the first refresh always reaches the tray, even with "".
    if (m_shown == text) return;
    m_tray.setToolTip(text);
    m_shown = std::move(text);
}

} // namespace vrx
