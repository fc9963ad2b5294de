/*
 * Checks how the link engine starts, scans ports, lists them, reports refused ports and recovers
 * after sleep. Each test builds its own LinkRig, which holds a fake port, a fake host, a clock,
 * settings and the engine. It places fake controllers on port numbers, calls an engine entry point
 * and then advances the rig. It then checks what the rig recorded: bytes written per port, the
 * host's events, shown states, balloons, errors and timers. The two helpers below turn those
 * records into probe sequences and event positions, so tests can assert both what happened and in
 * what order.
 */
#include <functional>

#include "link_test_fixture.h"
#include "text/format.h"

namespace vrx {
namespace {

using test::identifyReply;
using test::isCommand;
using test::LinkRig;

// Keeps the port of every write whose bytes form the identify command, in write order and with
// repeats. A test can then compare the exact probe sequence: for example {2, 4} when port 2 stays
// silent and port 4 answers.
std::vector<int> identifyTargets(const LinkRig& rig) {
    std::vector<int> ports;
    for (const auto& w : rig.port.writes)
        if (isCommand(w.bytes, CmdIdentify)) ports.push_back(w.port);
    return ports;
}

// Gives the position of the first equal event, or -1 when there is none. The refusal test uses -1
// to assert that an event never happened.
std::ptrdiff_t indexOf(const std::vector<std::string>& events, const std::string& e) {
    const auto it = std::find(events.begin(), events.end(), e);
    return it == events.end() ? -1 : it - events.begin();
}

// PreviousComPort 3 makes start-up try port 3 first, and the probe is still pending straight after
// startupLink. After advance(40) the identify reply has been taken: its third value, 2, becomes
// BoardType and also shows in StatusBytes[22]. Only two writes are expected: the identify command,
// then a 40-byte frame.
TEST(LinkStartup, ControllerOnThePreviousPortIsLinkedAndSentTheFullFrame) {
    LinkRig rig;
    rig.controllerOn(3, identifyReply(223, 6, 2));
    rig.engine.state().PreviousComPort = 3;
    const LocalDateTime start = rig.clock.now();
    rig.engine.startupLink();
    EXPECT_TRUE(rig.engine.probePending());
    rig.advance(40);

    EXPECT_EQ(rig.settings.sys.ComPort, 3);
    EXPECT_EQ(rig.settings.sys.BoardType, 2);
    EXPECT_EQ(rig.controller.StatusBytes[22], 2);
    ASSERT_EQ(rig.port.writes.size(), 2u);
    EXPECT_TRUE(isCommand(rig.port.writes[0].bytes, CmdIdentify));
    EXPECT_EQ(rig.port.writes[1].bytes.size(), 40u);

    const auto& ev = rig.host.events;
    // Start-up order: the state and balloon first, then the link handler (save, layout, timers).
    EXPECT_LT(indexOf(ev, "state:ON"), indexOf(ev, "balloon:COMM PORT ON"));
    EXPECT_LT(indexOf(ev, "balloon:COMM PORT ON"), indexOf(ev, "save"));
    // The layout event appears only because the reply's type 2 differs from the stored type, which
    // the refusal test shows is 1.
    EXPECT_LT(indexOf(ev, "save"), indexOf(ev, "layout")) << "type 2 differs from the stored layout";
    // Whatever the save does (fail, tell the user), the link is already polled and checked.
    for (auto t : {LinkTimer::Com, LinkTimer::View, LinkTimer::Graph, LinkTimer::ShutDown})
        EXPECT_LT(indexOf(ev, "on:" + std::to_string(static_cast<int>(t))), indexOf(ev, "save"));
    EXPECT_EQ(rig.controller.LayoutBoardType, 2);
    const auto& on = rig.host.states.back();
    EXPECT_EQ(on.statusLabel, "COM 3");
    EXPECT_EQ(on.optionsPortLabel, "ON");
    EXPECT_EQ(on.scanCaption, "Stop");
    EXPECT_EQ(on.portBox, 3);
    EXPECT_EQ(rig.host.balloons.back().icon, BalloonIcon::Information);
    for (auto t : {LinkTimer::Com, LinkTimer::View, LinkTimer::Graph, LinkTimer::ShutDown})
        EXPECT_TRUE(rig.host.timer(t));
    EXPECT_FALSE(rig.host.timer(LinkTimer::Scan));

    // The request log must begin with the short stamp of the start time, the port name and the
    // reply's leading bytes as in the literal. It must end with ",48,49" followed by CR CR LF.
    const std::string log = rig.readFile("req.log");
    EXPECT_EQ(log.rfind(formatShortStamp(start) + " COM3 223,6,12,", 0), 0u) << log;
    EXPECT_EQ(log.substr(log.size() - 9), ",48,49\r\r\n");
}

// Without a previous port, a fixed port or any present port, start-up ends at OFF at once. No scan
// timer runs and ScanAttempts reads 60.
TEST(LinkStartup, NoPortAtAllShowsOff) {
    LinkRig rig;
    rig.engine.startupLink();
    EXPECT_EQ(rig.host.lastState(), "OFF");
    EXPECT_EQ(rig.host.states.back().statusLabel, "COM OFF");
    EXPECT_FALSE(rig.engine.timerRunning(LinkTimer::Scan));
    EXPECT_EQ(rig.engine.state().ScanAttempts, 60);
}

// A fresh rig per board value keeps the error count at one for each case. A refused type produces
// a FrmMain.ProbePort error naming the type. It leaves BoardType at 1, shows no ON state and no
// layout, falls back to SCAN with its timer running, and writes no request log.
TEST(LinkStartup, UnsupportedControllerTypeIsRefusedAndLogged) {
    for (const std::uint8_t board : {0, 3, 255}) {
        LinkRig rig;
        rig.controllerOn(3, identifyReply(223, 6, board));
        rig.engine.state().PreviousComPort = 3;
        rig.engine.startupLink();
        rig.advance(100);
        ASSERT_EQ(rig.host.errors.size(), 1u);
        EXPECT_EQ(rig.host.errors[0].name, "FrmMain.ProbePort");
        EXPECT_NE(rig.host.errors[0].description.find("type " + std::to_string(board)), std::string::npos);
        EXPECT_EQ(rig.settings.sys.BoardType, 1) << "the stored type is kept";
        EXPECT_EQ(indexOf(rig.host.events, "state:ON"), -1);
        EXPECT_EQ(indexOf(rig.host.events, "layout"), -1);
        EXPECT_EQ(rig.host.lastState(), "SCAN");
        EXPECT_TRUE(rig.engine.timerRunning(LinkTimer::Scan));
        EXPECT_FALSE(std::filesystem::exists(rig.dir / "req.log"));
    }
}

// Port 4 is probed after 2 and 9 is never probed, because 4 answers first. Clearing the events
// after start-up limits the order checks to the scan phase. There, save comes before state:ON, the
// reverse of the start-up order, and the event off:0 also precedes it. Linking resets ScanAttempts
// to 0.
TEST(LinkScan, ProbesListedPortsInOrderAndLinksTheOneThatAnswers) {
    LinkRig rig;
    rig.port.present = {2, 9};
    rig.controllerOn(4, identifyReply(6, 223, 1)); // the reversed identity is accepted too
    rig.engine.startupLink();                      // no previous port: fails at once
    ASSERT_EQ(rig.host.lastState(), "SCAN");
    rig.host.events.clear();
    rig.advance(4000);

    EXPECT_EQ(identifyTargets(rig), (std::vector<int>{2, 4}));
    EXPECT_EQ(rig.settings.sys.ComPort, 4);
    EXPECT_EQ(rig.port.writes.back().port, 4);
    EXPECT_EQ(rig.port.writes.back().bytes.size(), 40u);
    const auto& ev = rig.host.events;
    // Scan order: the link handler runs before the state is shown.
    EXPECT_LT(indexOf(ev, "save"), indexOf(ev, "state:ON"));
    EXPECT_LT(indexOf(ev, "off:0"), indexOf(ev, "state:ON"));
    EXPECT_FALSE(rig.engine.timerRunning(LinkTimer::Scan));
    EXPECT_EQ(rig.engine.state().ScanAttempts, 0);
}

// FixedComPort 0 lets the scan use the listed port. A fixed port 7 is the only one probed even
// when port 3 exists, and a missing fixed port is never probed (probed -1). After advance(1100)
// the rig is scanning, and the writes are cleared so that only the scan's ticks are counted. Each
// case must end at OFF with the caption "Scan", no scan timer and ComPort 0.
TEST(LinkScan, GivesUpAfterTwentyNineTicks) {
    struct Case {
        const char* what;
        std::int16_t fixed;
        std::set<int> present;
        int probed;
    };
    const Case cases[] = {
        {"one silent port", 0, {5}, 5},
        {"fixed COM7 with no controller", 7, {3, 7}, 7},
        {"fixed COM7 missing", 7, {3}, -1},
    };
    for (const auto& c : cases) {
        LinkRig rig;
        rig.settings.sys.FixedComPort = c.fixed;
        rig.port.present = c.present;
        rig.engine.startupLink();
        rig.advance(1100);
        ASSERT_EQ(rig.host.lastState(), "SCAN") << c.what;
        rig.port.writes.clear();
        rig.advance(60000);

        const auto targets = identifyTargets(rig);
        if (c.probed > 0) {
            // 29 identify writes, all to the same port, one for each scan tick.
            EXPECT_EQ(targets, std::vector<int>(29, c.probed)) << c.what;
        } else {
            EXPECT_TRUE(targets.empty()) << c.what;
        }
        EXPECT_EQ(rig.host.lastState(), "OFF") << c.what;
        EXPECT_EQ(rig.host.states.back().scanCaption, "Scan") << c.what;
        EXPECT_FALSE(rig.engine.timerRunning(LinkTimer::Scan)) << c.what;
        EXPECT_EQ(rig.settings.sys.ComPort, 0) << c.what;
    }
}

// advance(1600) puts a probe in flight, and StopLink must cancel it as well as the scan.
TEST(LinkScan, StopLinkEndsAPendingProbeAndALaterLossStopsScanningAtOnce) {
    LinkRig rig;
    rig.port.present = {5};
    rig.engine.StartScan();
    EXPECT_EQ(rig.host.lastState(), "SCAN");
    rig.advance(1600);
    ASSERT_TRUE(rig.engine.probePending());
    rig.engine.StopLink();
    EXPECT_FALSE(rig.engine.probePending());
    EXPECT_EQ(rig.host.lastState(), "OFF");
    EXPECT_FALSE(rig.engine.timerRunning(LinkTimer::Scan));

    // Linked, then stopped: the next poll drops the link, and the scan it restarts ends at
    // its first tick without probing.
    LinkRig linked;
    linked.linkUp(3);
    linked.engine.StopLink();
    // The poll timer is called directly; seeing the link stopped, it shows SCAN. That scan then
    // ends at OFF within 1600 without writing anything.
    linked.engine.TimerCom_Timer();
    EXPECT_EQ(linked.host.lastState(), "SCAN");
    linked.port.writes.clear();
    linked.advance(1600);
    EXPECT_EQ(linked.host.lastState(), "OFF");
    EXPECT_TRUE(linked.port.writes.empty());
}

// controllerOn(4) comes after the first scan gave up, so only a new port listing can find it.
// restartScanIfOff returns true only from OFF, and it resets ScanAttempts and starts the scan
// timer.
TEST(LinkScan, RestartWhenOffScansAgainButLeavesALinkOrAScanAlone) {
    // Scanning gave up: the restart lists the ports again and finds the controller that came back.
    LinkRig off;
    off.engine.startupLink(); // no port at all
    ASSERT_EQ(off.host.lastState(), "OFF");
    off.controllerOn(4);
    EXPECT_TRUE(off.engine.restartScanIfOff());
    EXPECT_EQ(off.engine.state().ScanAttempts, 0);
    EXPECT_TRUE(off.engine.timerRunning(LinkTimer::Scan));
    off.advance(4000);
    EXPECT_EQ(off.host.lastState(), "ON");
    EXPECT_EQ(off.settings.sys.ComPort, 4);

    const struct {
        const char* what;
        std::function<void(LinkRig&)> setUp;
    } busy[] = {
        {"linked", [](LinkRig& r) { r.linkUp(3); }},
        {"scanning", [](LinkRig& r) { r.engine.StartScan(); }},
    };
    for (const auto& c : busy) {
        LinkRig rig;
        c.setUp(rig);
        const std::string shown = rig.host.lastState();
        // The chained assignment sets the engine's counter to 7 and keeps that value. This shows
        // that a refused restart leaves the counter as it was and does not reset it to 0.
        const auto attempts = rig.engine.state().ScanAttempts = 7;
        rig.host.events.clear();
        EXPECT_FALSE(rig.engine.restartScanIfOff()) << c.what;
        EXPECT_TRUE(rig.host.events.empty()) << c.what;
        EXPECT_EQ(rig.engine.state().ScanAttempts, attempts) << c.what;
        EXPECT_EQ(rig.host.lastState(), shown) << c.what;
    }
}

// Port 200 fails the candidate test and is never opened. Busy port 40 is not among the opened
// ports and not listed. PortList[0] holds the count 1, followed by port 3, and the port is closed
// again after listing.
TEST(LinkPorts, ListingOpensOnlyCandidatesAndSkipsBusyPorts) {
    LinkRig rig;
    rig.port.present = {3, 40, 200};
    rig.port.busy = {40};
    rig.engine.setPortCandidates([](int n) { return n <= 64; });
    rig.engine.ListComPorts();
    EXPECT_EQ(rig.engine.state().PortList[0], 1);
    EXPECT_EQ(rig.engine.state().PortList[1], 3);
    EXPECT_EQ(rig.port.openedPorts, (std::vector<int>{3}));
    EXPECT_FALSE(rig.port.isOpen());
}

// Across a whole scan budget, a refused port gives exactly one "dialout" hint balloon and one
// error, even when it is met on every tick. A busy port gives neither.
TEST(LinkPorts, PortThatRefusesTheUserIsNamedOnceWithTheWayOut) {
    struct Case {
        const char* what;
        std::int16_t previous, fixed;
        std::set<int> denied, busy;
        int controller; // 0: none
        bool hint;
    };
    const Case cases[] = {
        {"previous port refused, then met again by every scan", 2, 0, {2, 6}, {}, 4, true},
        {"fixed port refused on every scan tick", 0, 7, {7}, {}, 0, true},
        {"a busy port is no permission problem", 5, 0, {}, {5}, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LinkRig rig;
        if (c.controller) rig.controllerOn(c.controller);
        rig.port.denied = c.denied;
        rig.port.busy = c.busy;
        // Busy ports are also made present, so they are listed and tried rather than missing.
        rig.port.present.insert(c.busy.begin(), c.busy.end());
        rig.settings.sys.FixedComPort = c.fixed;
        rig.engine.state().PreviousComPort = c.previous;
        rig.engine.startupLink();
        rig.advance(60000);

        std::vector<std::string> hints;
        for (const auto& b : rig.host.balloons)
            if (b.text.find("dialout") != std::string::npos) hints.push_back(b.text);
        ASSERT_EQ(hints.size(), c.hint ? 1u : 0u);
        ASSERT_EQ(rig.host.errors.size(), c.hint ? 1u : 0u);
        if (!c.hint) continue;
        // The hint names the fixed port if one is set, otherwise the smallest denied port, because
        // std::set iterates in order. In the first case that is COM2, not COM6.
        const int first = c.fixed ? c.fixed : *c.denied.begin();
        EXPECT_NE(hints[0].find("COM" + std::to_string(first)), std::string::npos) << hints[0];
        EXPECT_EQ(rig.host.balloons.front().icon, BalloonIcon::Warning);
        EXPECT_EQ(rig.host.errors[0].number, 70);
        EXPECT_NE(rig.host.errors[0].description.find("Permission denied. You need access to the serial ports"),
                  std::string::npos)
            << rig.host.errors[0].description;
        // A refused port never stands in the way of one that works.
        EXPECT_EQ(rig.host.lastState(), c.controller ? "ON" : "OFF");
        // ComPort ends at the controller's port, or at 0 when the case has no controller.
        EXPECT_EQ(rig.settings.sys.ComPort, c.controller);
    }
}

// After sleep the box may have lost power or come back as a new device: whatever the link showed,
// a full scan starts and the box gets the whole control frame as soon as it answers.
TEST(LinkResume, DropsTheLinkQuietlyScansAgainAndSendsTheFullFrame) {
    // Each set-up leaves a different state before resume: linked, OFF after the whole budget with
    // the controller back on port 3, or scanning with one tick left.
    const struct {
        const char* what;
        std::function<void(LinkRig&)> setUp;
    } cases[] = {
        {"linked", [](LinkRig& r) { r.linkUp(3); }},
        {"off after the scan budget",
         [](LinkRig& r) {
             r.port.present = {3};
             r.engine.startupLink();
             r.advance(60000);
             ASSERT_EQ(r.host.lastState(), "OFF");
             r.controllerOn(3);
         }},
        {"late in a scan",
         [](LinkRig& r) {
             r.port.present = {3};
             r.engine.StartScan();
             r.advance(1000);
             // With 28 attempts used, only one tick would remain. A resume that did not reset the
             // counter would end the scan before the controller answers.
             r.engine.state().ScanAttempts = 28; // the budget would end before the box is back
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LinkRig rig;
        c.setUp(rig);
        rig.port.writes.clear();
        rig.host.events.clear();
        rig.host.balloons.clear();

        // Whatever came before, resume shows SCAN, clears ComPort and resets the attempts. It
        // leaves only the scan timer running and shows no balloon.
        rig.engine.resumeAfterSleep();
        EXPECT_EQ(rig.host.lastState(), "SCAN");
        EXPECT_EQ(rig.settings.sys.ComPort, 0);
        EXPECT_EQ(rig.engine.state().ScanAttempts, 0);
        EXPECT_TRUE(rig.engine.timerRunning(LinkTimer::Scan));
        for (auto t : {LinkTimer::Com, LinkTimer::View, LinkTimer::Graph, LinkTimer::ShutDown})
            EXPECT_FALSE(rig.engine.timerRunning(t));
        EXPECT_TRUE(rig.host.balloons.empty()) << "the drop after sleep is no loss to announce";

        // The box (powered off meanwhile) comes back on the same port before the scan's ticks end.
        rig.controllerOn(3);
        rig.advance(3000);
        EXPECT_EQ(rig.host.lastState(), "ON");
        ASSERT_GE(rig.port.writes.size(), 2u);
        EXPECT_TRUE(isCommand(rig.port.writes.front().bytes, CmdIdentify));
        // The expected last write is built the same way as the engine's frame: controlFrameBytes
        // from the controller's ControlBytes, then sealed. It is compared byte for byte.
        ControlFrame full = controlFrameBytes(rig.controller.ControlBytes);
        sealControlFrame(full);
        EXPECT_EQ(rig.port.writes.back().bytes, Bytes(full.begin(), full.end()));
        ASSERT_EQ(rig.host.balloons.size(), 1u);
        EXPECT_EQ(rig.host.balloons[0].text, "COMM PORT ON");
    }
}

} // namespace
} // namespace vrx
