/*
 * Runs the serial link's life cycle: it finds ports that open, switches between scanning, linked
 * and off, and writes control frames. ListComPorts fills PortList through PortExists. mComActOn
 * turns the poll, view, graph and shutdown timers on and the scan timer off, and dropLink does the
 * reverse while clearing the port and the status texts. ShowLinkState is where the shown state,
 * the host's labels and the scan budget meet, and StartScan, StopLink and resumeAfterSleep all go
 * through it. Calls to the host are wrapped so that a failing window or log only writes an error
 * instead of stopping the link.
 */
#include "link/link_engine.h"

#include "diag/messages.h"

#include <exception>

#include "link/link_error.h"
#include "link/link_log.h"
#include "outputs/stop_frame.h"
#include "text/format.h"

namespace vrx {

LinkEngine::LinkEngine(Settings& settings, ControllerState& controller, SerialPort& port, const Clock& clock,
                       LinkHost& host, std::string appDir)
    : m_settings(settings), m_controller(controller), m_port(port), m_clock(clock), m_host(host),
      m_appDir(std::move(appDir)) {}

void LinkEngine::ResetLinkState() {
    m_state.reset();
}

// Checks a port by opening it and closing it straight away, so the port is left closed on every
// path. A port that is already open is closed first, because this same SerialPort object carries
// the link. A refused port goes through accessDenied, so its hint appears only once; any other
// failure counts as no port.
bool LinkEngine::PortExists(int port) {
    try {
        if (m_port.isOpen()) m_port.close();
        m_port.setPortNumber(port);
        m_port.open();
        const bool open = m_port.isOpen();
        m_port.close();
        return open;
    } catch (const SerialAccessDenied& e) {
        accessDenied("FrmMain.ListComPorts", e);
        return false;
    } catch (const std::exception&) {
        return false;
    }
}

// PortList is counted from 1: slot 0 holds how many ports opened, and slots 1 to count hold their
// numbers. For example, ports 3 and 7 opening gives {2, 3, 7, 0, ...}. The fill clears entries
// left over from a longer earlier list, and a port the candidate filter rejects is never opened.
void LinkEngine::ListComPorts() {
    auto& list = m_state.PortList;
    list.fill(0);
    std::int16_t count = 0;
    for (int port = 1; port <= 255; ++port) {
        if (m_candidates && !m_candidates(port)) continue;
        // The pre-increment puts the first port found in slot 1, which keeps slot 0 free for the
        // count.
        if (PortExists(port)) list[static_cast<std::size_t>(++count)] = static_cast<std::int16_t>(port);
    }
    list[0] = count;
}

// Sends ControlBytes as they stand, without the poll's pacing. BeeperOn then follows what actually
// went out, so a muted beep (1 turned into 2) records the beeper as off.
void LinkEngine::SendControlFrame() {
    ControlFrame frame = controlFrameBytes(m_controller.ControlBytes);
    // A muted alarm keeps the controller's beeper silent on every frame, not only on polled ones.
    if (frame[ct::Beeper] == 1 && m_settings.sys.AlarmMute == kTrue) frame[ct::Beeper] = 2;
    writeControlFrame(frame);
    m_state.BeeperOn = frame[ct::Beeper] == 1;
}

// m_lastSent changes only after write returns, so a write that throws leaves the earlier frame
// recorded as the one the box has.
void LinkEngine::writeControlFrame(ControlFrame& frame) {
    sealControlFrame(frame);
    m_port.write(Bytes(frame.begin(), frame.end()));
    m_lastSent = frame;
}

// writeWithin limits the wait to kStopFrameTimeoutMs. A LinkError keeps its own number in the log
// and any other exception is logged as kErrPortIo; either way the result is false and m_lastSent
// and BeeperOn stay as they were.
bool LinkEngine::sendStopFrame() {
    // Only a box this program drives now: after a link loss it follows nobody's frames anyway.
    if (comPort() == 0 || !timerRunning(LinkTimer::Com) || !m_port.isOpen()) return false;
    try {
        ControlFrame frame = stopControlFrame(m_settings, m_controller.ControlBytes, m_lastSent);
        sealControlFrame(frame);
        m_port.writeWithin(Bytes(frame.begin(), frame.end()), kStopFrameTimeoutMs);
        m_lastSent = frame;
        m_state.BeeperOn = false;
        return true;
    } catch (const LinkError& e) {
        logError("FrmMain.ExitProgram", e.number(), e.what());
    } catch (const std::exception& e) {
        logError("FrmMain.ExitProgram", kErrPortIo, e.what());
    }
    return false;
}

void LinkEngine::mComActOn() {
    // The scan budget starts again from zero, so a later loss of the link scans afresh.
    m_state.ScanAttempts = 0;
    // The timers come first: whatever the save or the layout does after this, the link is
    // polled, its limits checked and its outputs driven.
    if (timerRunning(LinkTimer::Scan)) setTimer(LinkTimer::Scan, false);
    setTimer(LinkTimer::Com, true);
    setTimer(LinkTimer::View, true);
    setTimer(LinkTimer::Graph, true);
    setTimer(LinkTimer::ShutDown, true);
    try {
        m_host.saveSystemFile();
        // The layout is rebuilt only when the board type differs from the one it was last laid out
        // for; the new type is stored before rearrangeLayout is called.
        if (m_settings.sys.BoardType != m_controller.LayoutBoardType) {
            m_controller.LayoutBoardType = m_settings.sys.BoardType;
            m_host.rearrangeLayout();
        }
    } catch (const std::exception& e) {
        logError("FrmMain.mComActOn", kErrInvalidValue, e.what());
    }
}

void LinkEngine::LinkOff() {
    dropLink(true);
}

// Clears the per-link flags so the next link refills the version label only after a frame of its
// own. It sets ComPort to 0 and shows SCAN, which leaves ScanAttempts unchanged. It then turns off
// the four link timers and starts the scan timer.
void LinkEngine::dropLink(bool announce) {
    m_state.MissedPolls = 0;
    m_state.VersionLabelFilled = false;
    m_state.FrameSinceLinkOff = false;
    comPort() = 0;
    ShowLinkState("SCAN");
    try {
        m_host.displayOff();
    } catch (const std::exception& e) {
        logError("FrmMain.mDisplayOff", kErrInvalidValue, e.what());
    }
    // Only status texts 2 through 21 are blanked; any entries outside that range keep their text.
    for (std::size_t i = 2; i <= 21; ++i)
        m_controller.StatusText[i].clear();
    if (announce) balloon("COMM PORT OFF", BalloonIcon::Warning);
    setTimer(LinkTimer::Com, false);
    setTimer(LinkTimer::View, false);
    setTimer(LinkTimer::Graph, false);
    setTimer(LinkTimer::ShutDown, false);
    setTimer(LinkTimer::Scan, true);
}

// Any state other than SCAN, OFF or ON is ignored completely: nothing reaches the host and
// m_shownState keeps its value. portBox is filled only for ON.
void LinkEngine::ShowLinkState(const std::string& state) {
    LinkStateView view;
    view.state = state;
    if (state == "SCAN") {
        view.statusLabel = "COM Port Scanning...";
        view.optionsPortLabel = "Scanning...";
        view.scanCaption = "Stop";
    } else if (state == "OFF") {
        view.statusLabel = "COM OFF";
        view.optionsPortLabel = "OFF";
        view.scanCaption = "Scan";
        comPort() = 0;
        // Past the budget, so a scan restarted by a later link loss ends at its first tick.
        m_state.ScanAttempts = 60;
    } else if (state == "ON") {
        view.statusLabel = "COM " + std::to_string(comPort());
        view.optionsPortLabel = "ON";
        view.scanCaption = "Stop";
        view.portBox = comPort();
        // Linking resets the budget, so a scan after a later loss gets all its ticks.
        m_state.ScanAttempts = 0;
    } else {
        return;
    }
    m_shownState = state;
    try {
        m_host.showLinkState(view);
    } catch (const std::exception& e) {
        logError("FrmMain.ShowLinkState", kErrInvalidValue, e.what());
    }
}

void LinkEngine::StartScan() {
    // A pending probe is cancelled first, because ListComPorts closes and reopens the shared port.
    // The scan timer is started only when it is not already running.
    cancelProbe();
    m_state.ScanAttempts = 0;
    ShowLinkState("SCAN");
    ListComPorts();
    if (!timerRunning(LinkTimer::Scan)) setTimer(LinkTimer::Scan, true);
}

bool LinkEngine::restartScanIfOff() {
    // While scanning or linked the key would only disturb the link.
    if (m_shownState != "OFF") return false;
    StartScan();
    return true;
}

void LinkEngine::resumeAfterSleep() {
    // The drop is ours, not a loss: no "COMM PORT OFF" balloon, only "COMM PORT ON" once found.
    if (timerRunning(LinkTimer::Com)) dropLink(false);
    StartScan();
}

void LinkEngine::StopLink() {
    // Clears the port and stops scanning; ShowLinkState("OFF") then puts ScanAttempts past the
    // budget.
    cancelProbe();
    comPort() = 0;
    if (timerRunning(LinkTimer::Scan)) setTimer(LinkTimer::Scan, false);
    ShowLinkState("OFF");
}

void LinkEngine::AppendLogLine(const std::string& line, const std::string& name) {
    vrx::AppendLogLine(m_appDir, line, name);
}

// For example, port 3 gives the long time followed by ":r-com:3 L:0".
std::string LinkEngine::pollErrorName(const LocalDateTime& time, int comPort) {
    return formatLongTime(time) + ":r-com:" + std::to_string(comPort) + " L:0";
}

std::string LinkEngine::versionLabelText() const {
    // The leading text is the catalogue's, so the label and the message can never differ.
    return MessageText(100) + " v." + VRX_VERSION_TEXT + " f" +
           std::to_string(m_controller.StatusBytes[st::Firmware]) + ".";
}

// m_timers mirrors what the host was last told, and timerRunning reads that mirror rather than
// asking the host.
void LinkEngine::setTimer(LinkTimer timer, bool enabled) {
    m_timers[static_cast<std::size_t>(timer)] = enabled;
    m_host.setTimerEnabled(timer, enabled);
}

void LinkEngine::balloon(const std::string& text, BalloonIcon icon) {
    try {
        m_host.showBalloon(text, kLinkBalloonTitle, icon, 5);
    } catch (const std::exception& e) {
        logError("ModTray.gTrayBalloonTip", kErrInvalidValue, e.what());
    }
}

// Nothing in the code here clears m_accessHintGiven, so the hint is logged and shown in a balloon
// once for the engine's lifetime, whichever procedure first met a refused port.
void LinkEngine::accessDenied(const std::string& procedure, const SerialAccessDenied& e) {
    if (m_accessHintGiven) return;
    m_accessHintGiven = true;
    logError(procedure, kErrPermission, std::string(e.what()) + ". " + kPortAccessHint);
    balloon(std::string(e.what()) + ".\n" + kPortAccessHint, BalloonIcon::Warning);
}

void LinkEngine::logError(const std::string& name, int number, const std::string& description) {
    try {
        m_host.logError(name, number, description);
    } catch (const std::exception&) {
        // The error log reports its own failures; the link goes on regardless.
    }
}

} // namespace vrx
