/*
 * Implements LinkHost for the main program. It maps link timers onto window timers, logs link
 * errors with their number as text, shows the link state together with the device's tool tip,
 * shows balloons and schedules their expiry, and forwards accepted status frames and report
 * publication along with the share-memory switch. Each callback the owner sets (deviceName,
 * onLinkState, onLinkLost, scheduleBalloonExpiry) is optional and is checked before use.
 */
#include "app/main_link_host.h"

#include "measure/status_text.h"

namespace vrx {

MainTimer toMainTimer(LinkTimer timer) {
    switch (timer) {
    case LinkTimer::Scan: return MainTimer::Scan;
    case LinkTimer::Com: return MainTimer::Com;
    case LinkTimer::View: return MainTimer::View;
    case LinkTimer::Graph: return MainTimer::Graph;
    case LinkTimer::ShutDown: return MainTimer::ShutDown;
    }
    // A value outside the listed cases falls back to the Com timer.
    return MainTimer::Com;
}

MainLinkHost::MainLinkHost(MainProgram& program, MainView& view, SharedReport& report, BalloonTip& balloons)
    : m_program(program), m_view(view), m_report(report), m_balloons(balloons) {
    // Failures of the shared report are logged under one fixed name.
    m_report.logFailure = [this](int number, const std::string& description) {
        logError("FrmMain.PublishReport", number, description);
    };
}

void MainLinkHost::logError(const std::string& name, int number, const std::string& description) {
    m_program.errorLog().LogError(name, std::to_string(number), description);
}

void MainLinkHost::saveSystemFile() { m_program.saveSystemFile(); }
void MainLinkHost::rearrangeLayout() {
    // Rows that the new controller type adds get their names too.
    if (m_program.mPcbForm()) m_program.fillNameBoxes(m_program.settings().sys.BoardType);
}
void MainLinkHost::setTimerEnabled(LinkTimer timer, bool enabled) { m_view.setTimerEnabled(toMainTimer(timer), enabled); }
std::string linkStatusTip(const LinkStateView& state, const std::string& device) {
    // For example, state "ON" with device "/dev/pts/3" gives "Linked to /dev/pts/3", while any
    // other state or an empty device gives "".
    return state.state == "ON" && !device.empty() ? "Linked to " + device : std::string();
}

void MainLinkHost::showLinkState(const LinkStateView& state) {
    m_view.setLinkStatus(state.statusLabel);
    // A port of 0 or less, or an unset deviceName, passes an empty device, so the tip comes out
    // empty.
    const bool linked = state.state == "ON" && state.portBox > 0 && deviceName;
    m_view.setLinkStatusTip(linkStatusTip(state, linked ? deviceName(state.portBox) : std::string()));
    if (onLinkState) onLinkState(state);
}

void MainLinkHost::showBalloon(const std::string& text, const std::string& title, BalloonIcon icon, int seconds) {
    // The result is the delay until the balloon is taken down, and a result of 0 or less schedules
    // nothing.
    const int ms = m_balloons.gTrayBalloonTip(text, title, icon, seconds <= 1);
    if (ms > 0 && scheduleBalloonExpiry) scheduleBalloonExpiry(ms);
}

void MainLinkHost::statusFrameAccepted(const RawStatusFrame&) { mChangeData(m_program.settings(), m_program.state()); }

void MainLinkHost::publishReport(const RawStatusFrame& raw, int sequenceDigit) {
    m_report.publishFrame(raw, sequenceDigit, m_program.settings().sys.ShareMemory);
}

void MainLinkHost::applyShareSwitch() { m_report.applyShareSwitch(m_program.settings().sys.ShareMemory); }

void MainLinkHost::displayOff() {
    // The readings are cleared before onLinkLost runs, so its handlers already see "no reading".
    m_program.mDisplayOff();
    if (onLinkLost) onLinkLost();
}

void MainLinkHost::setVersionLabel(const std::string& text) { m_view.setVersionLabel(text); }

} // namespace vrx
