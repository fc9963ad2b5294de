/*
 * Builds every part of the running program from the options and joins them through callbacks. The
 * serial chain (port map, termios port, and an optional tracing wrapper) feeds the link engine,
 * whose host reports to the window, tray, balloons and shared report. The constructor only wires
 * things up. start() runs MainProgram::Main and, if the program has not ended, creates the
 * recording, pump-test and viewer parts and the sleep watch. Window timer handlers drive the link,
 * safety, view and graph, and each link call that may begin a probe is followed by afterLinkCall.
 */
#include "wired_program.h"

#include <QDesktopServices>
#include <QUrl>
#include <cstdio>

#include "graph_menu.h"
#include "recording/live_graph.h"
#include "shell/help_command.h"
#include "shell/simulated_marks.h"

namespace vrx {

// Members are built in their header order, not the order of this list, so m_program gets
// references to the window, tray, dialogs, clock and autostart, which are declared before it.
// m_serial binds to the tracing wrapper around m_termios when traceLink is set, and to m_termios
// itself otherwise.
WiredProgram::WiredProgram(const ProgramOptions& options)
    : m_options(options),
      m_autoStart(options.autoStartEntry.empty() ? XdgAutoStart::defaultEntryPath() : options.autoStartEntry,
                  options.executableDir + "/vrx", options.autoStartAppDir),
      m_program(options.paths, {m_window, m_tray, m_dialogs, m_clock, m_autoStart}),
      m_portMap(options.paths.AppDir), m_termios(m_portMap), m_tracing(m_termios, stdout),
      m_serial(options.traceLink ? static_cast<SerialPort&>(m_tracing) : m_termios), m_report(m_sharedMemory),
      m_balloons(m_tray), m_linkHost(m_program, m_window, m_report, m_balloons),
      m_link(m_program.settings(), m_program.state(), m_serial, m_clock, m_linkHost, options.paths.AppDir),
      m_outputs(m_program, m_balloons, m_window),
      // The simulated controller must never lead to a real power-off.
      m_safety(m_program, m_balloons, m_window, m_dialogs, m_clock, options.dryRunPowerOff || options.simulate),
      m_alerts(m_program, m_safety, options.notificationBus),
      m_optionsDialog(m_program, m_window, m_dialogs, m_link, m_linkHost, m_portMap, m_autoStart),
      m_trayWiring(m_program, m_tray, m_window, m_dialogs, m_autoStart) {
    m_dialogs.owner = [this]() -> QWidget* { return &m_window; };
    // The setting is read on every call, so a changed AlwaysOnTop applies to the next dialog
    // without rewiring.
    m_dialogs.alwaysOnTop = [this] { return m_program.settings().sys.AlwaysOnTop == kTrue; };
    m_window.onExitRequested = [this] { m_program.ConfirmExit(); };

    m_safety.setSimulatedPowerOff(options.simulate);
    if (options.simulate) {
        m_window.setWindowTitle(QString::fromStdString(mainWindowTitle(true)));
        m_trayWiring.setToolTipHeading(kSimulatedController);
    }
    m_linkHost.deviceName = [this](int port) { return m_portMap.deviceName(port); };
    // With simulate set, only the ports folder is used, even when portsOnly is off.
    m_portMap.setRestrictToPortsFolder(options.portsOnly || options.simulate);
    if (options.simulate) startSimulator();
    m_link.setPortCandidates([this](int port) { return m_portMap.hasDevice(port); });
    m_linkHost.scheduleBalloonExpiry = [this](int ms) {
        // The window is the context object, so Qt drops the pending expiry if the window is
        // destroyed first.
        QTimer::singleShot(ms, &m_window, [this] { m_balloons.expire(); });
    };

    // The ticker runs only while a probe is pending: it stops itself once the link has decided,
    // and afterLinkCall restarts it.
    m_probeTicker.setInterval(20);
    QObject::connect(&m_probeTicker, &QTimer::timeout, [this] {
        m_link.probeTick();
        if (!m_link.probePending()) m_probeTicker.stop();
    });
    m_window.setTimerHandler(MainTimer::Scan, [this] {
        m_link.TimerScan_Timer();
        // A scan may open a probe, so the ticker check follows it.
        afterLinkCall();
    });
    // The link host, the outputs and the safety part all share one scheduler, so every balloon
    // expires the same way.
    m_outputs.host().scheduleBalloonExpiry = m_linkHost.scheduleBalloonExpiry;
    m_safety.scheduleBalloonExpiry = m_linkHost.scheduleBalloonExpiry;
    m_safety.attachTo(m_outputs);
    m_linkHost.onLinkLost = [this] { m_safety.linkLost(); };
    m_window.setTimerHandler(MainTimer::ShutDown, [this] { m_safety.shutdown().TimerShutDown_Timer(); });
    m_window.setTimerHandler(MainTimer::Com, [this] {
        // While the outputs forbid polling, the Com tick is skipped entirely instead of being
        // queued.
        if (m_outputs.pollingAllowed()) m_link.TimerCom_Timer();
    });
    m_window.setTimerHandler(MainTimer::View, [this] {
        m_program.TimerView_Timer();
        m_trayWiring.refreshLook();
    });
    // The tray icon greys while no controller is linked.
    m_trayWiring.controllerLinked = [this] { return m_link.shownState() == "ON"; };
    // Any callback installed before this point, such as during member construction, is moved into
    // the new one and called first. An empty one is skipped, so adding the tray refresh does not
    // drop it.
    m_linkHost.onLinkState = [this, showInOptions = std::move(m_linkHost.onLinkState)](const LinkStateView& view) {
        if (showInOptions) showInOptions(view);
        m_trayWiring.refreshLook();
    };
    m_window.setTimerHandler(MainTimer::Graph, [this] { m_program.TimerGraph_Timer(); });
    m_window.graphMenuChecks = [this] { return LiveGraph::menuChecks(m_program.settings()); };
    QObject::connect(m_window.graphMenu(), &gui::GraphMenu::groupChosen,
                     [this](int g) { m_program.chooseGraphGroup(g); });
    QObject::connect(m_window.graphMenu(), &gui::GraphMenu::timeChosen,
                     [this](int t) { m_program.chooseGraphTime(t); });
    m_outputs.keys().openOptions = [this] { m_optionsDialog.openOptions(); };
    m_trayWiring.openSettings = [this] { m_optionsDialog.openOptions(); };
    m_outputs.keys().restartScan = [this] { m_link.restartScanIfOff(); };
    // Ctrl+H hides like the hide button: minimised where there is no notification area.
    m_outputs.keys().hideWindow = [this] { m_trayWiring.hideWindow(); };
    m_trayWiring.openHelp = [this] {
        gVRX_Help(
            m_options.paths.HelpFilePath,
            [](const std::string& path) {
                // The help path opens with the desktop's default handler, and openUrl's result
                // tells the help code whether that worked.
                return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
            },
            m_dialogs,
            [this](const std::string& name, const std::string& number, const std::string& description) {
                // Help errors go to the program's error log like every other logged failure.
                m_program.errorLog().LogError(name, number, description);
            });
    };
    // The hooks are set last, so every part they call is already wired.
    m_program.setHooks(hooks());
}

// Tries ports 1 to 9 until the simulator runs, and a port that throws is reported on standard
// error before the next one is tried. For example, if COM1 throws and COM2 starts, the loop ends
// with sim.port at 2. If all nine fail, the program goes on without a simulator.
void WiredProgram::startSimulator() {
    vrxsim::SimOptions sim;
    sim.appDir = m_options.paths.AppDir;
    sim.boardType = 2;
    sim.quiet = true;
    for (int port = 1; port <= 9 && !m_simulator.running(); ++port) {
        sim.port = port;
        try {
            m_simulator.start(sim);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "vrx: simulated controller on COM%d: %s\n", port, e.what());
        }
    }
}

void WiredProgram::afterLinkCall() {
    // The isActive check keeps repeated calls from restarting the 20 ms interval.
    if (m_link.probePending() && !m_probeTicker.isActive()) m_probeTicker.start();
}

LifecycleHooks WiredProgram::hooks() {
    LifecycleHooks hooks;
    hooks.showAlarmMode = [this](bool quiet) {
        m_safety.alarm().mSetAlarmMode(m_program.settings().sys.AlarmMute == kTrue, quiet);
    };
    hooks.resetLinkState = [this] {
        m_link.ResetLinkState();
        m_safety.resetForLoad();
    };
    hooks.establishLink = [this] {
        // mStartWork set PreviousComPort from the settings, and the link needs it before
        // startupLink chooses a port.
        m_link.state().PreviousComPort = m_program.PreviousComPort;
        // The line settings are applied before startupLink, which is what opens and uses the port.
        m_serial.setLineSettings(kLineSettings);
        m_link.startupLink();
        afterLinkCall();
    };
    hooks.closePort = [this] {
        // The ticker stops first, so no probe tick touches the port while or after it closes.
        m_probeTicker.stop();
        // Nobody follows the curves once the port is closed: leave the box at their tops.
        m_link.sendStopFrame();
        m_serial.close();
        // Other programs must not take the last readings for current ones once vrx is gone.
        m_report.withdraw();
    };
    // Recording stops in order when the program ends.
    hooks.stopRecording = [this] {
        // m_recording is still null when the program ends inside Main, for example when the layout
        // fails in mPcbForm, before start() creates it.
        if (m_recording) m_recording->writer().stop();
    };
    return hooks;
}

bool WiredProgram::start() {
    m_program.Main();
    // The program ended during start-up, so none of the parts below are created and their
    // accessors return null.
    if (m_program.ended()) return false;
    // After the settings are loaded: the writer clears a recording flag a crash left.
    m_recording = std::make_unique<RecordingWiring>(m_program, m_window, m_clock, m_dialogs);
    m_outputs.keys().openRecordingSettings = [this] { m_recording->openRecordingSettings(); };
    m_pumpTest = std::make_unique<PumpTestWiring>(
        m_program, m_window, m_dialogs, m_safety.state(), [this] { return m_window.timerEnabled(MainTimer::Com); },
        m_options.paths.AppDir);
    m_outputs.openPumpTest = [this] { m_pumpTest->openPumpTest(); };
    // The tray and the outputs share one function, so both open the same pump test.
    m_trayWiring.openPumpCharacteristics = m_outputs.openPumpTest;
    m_viewer = std::make_unique<ViewerWiring>(m_program, m_window, m_dialogs, m_options.paths.AppDir);
    m_outputs.keys().openLogViewer = [this] { m_viewer->openLogViewer(); };
    m_trayWiring.openLogViewer = m_outputs.keys().openLogViewer;
    m_recording->onRecordingChanged = [this] { m_trayWiring.refreshLook(); };
    m_recording->onStoppedByFailure = [this](const std::string& file, const std::string& reason) {
        m_alerts.alerts().recordingStopped(file, reason);
    };
    m_trayWiring.refreshHover(); // with the stored hover switch, which also starts its timer
    m_trayWiring.refreshLook();
    watchSleep();
    return true;
}

void WiredProgram::watchSleep() {
    m_sleepWatch = std::make_unique<SleepWatch>();
    // Without a system bus (a container, a test) the program runs as before; said once.
    if (!m_sleepWatch->unavailableReason().isEmpty())
        std::fprintf(stderr, "vrx: %s: the controller is not looked for again after the computer sleeps\n",
                     qPrintable(m_sleepWatch->unavailableReason()));
    // Nothing is done before sleep: the box keeps its last frame meanwhile, and delaying the sleep
    // would win nothing. After it, the box may have lost power or come back as a new device.
    QObject::connect(m_sleepWatch.get(), &SleepWatch::resumed, [this] {
        // A resume after exit is ignored, because the port is closed by then.
        if (m_program.ended()) return;
        m_link.resumeAfterSleep();
        // Resuming may begin a probe, which the ticker then has to follow.
        afterLinkCall();
    });
}

} // namespace vrx
