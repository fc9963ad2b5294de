// What reaches the desktop as notifications: one per episode, replaced while it lasts, in the
// units the main window shows.
#include "shell/desktop_alerts.h"

#include <gtest/gtest.h>

#include "alarm_rig.h"
#include "fakes/fake_desktop_notifier.h"
#include "fakes/fake_power_off.h"
#include "fakes/fake_shutdown_host.h"
#include "safety/shutdown_check.h"

namespace vrx {
namespace {

using Key = DesktopAlerts::Key;

// The real alarm and shutdown checks over fakes, followed by the notification rules, as one view
// tick runs them.
struct AlertsRig : test::AlarmRig {
    // The shutdown log writes to a file in the rig's folder; its callback ignores what it is
    // given.
    EventLog shutdownLog{dir.file("Shutdown.log"), "ModSub.gShutdownLog", clock, [](auto&, auto&) {}};
    test::FakePowerOff power;
    test::FakeShutdownHost shutdownHost;
    bool pumpTestRunning = false;
    // ShutdownCheck runs the real shutdown rules over the fake power-off and host, sharing the
    // rig's settings and state with the alarm check.
    ShutdownCheck shutdown{{s, state, safety, shutdownLog, power, shutdownHost}, pumpTestRunning};
    test::FakeDesktopNotifier desktop;
    // DesktopAlerts reads the shutdown check's countdown, so countdown notices follow it.
    DesktopAlerts alerts{s, state, safety, shutdown.countdown(), desktop};
    // Off by default, so the shutdown check runs only where a test turns it on.
    bool shutdownChecks = false;

    AlertsRig() {
        s.temp.TempShutdownOn.fill(0); // only the alarm, unless a case wants the countdown
        InitControlFrame(s, state);
    }
    void code(int channel, int value) { state.StatusBytes[st::Temp + static_cast<std::size_t>(channel)] = static_cast<std::int16_t>(value); }
    void viewTicks(int n) {
        // Each tick runs the checks before the alerts, so the notifications see that tick's
        // results.
        for (int k = 0; k < n; ++k) {
            if (shutdownChecks) shutdown.TimerShutDown_Timer();
            check.mChkAlarm();
            alerts.tick();
        }
    }
    std::vector<test::FakeDesktopNotifier::Call> calls(Key key) const { return desktop.callsFor(key); }
};

TEST(DesktopAlerts, AnAlarmIsOneCriticalNoticeNamingTheChannelItsReadingAndLimit) {
    const struct {
        const char* what;
        void (*set)(AlertsRig&);
        const char* line;
    } cases[] = {
        {"temperature", [](AlertsRig& r) { r.temp(2, 61); }, "Ch 3: 61 C, alarm limit 55 C"},
        {"temperature in F",
         [](AlertsRig& r) {
             r.s.temp.TempUnit = 2;
             r.temp(2, 61);
         },
         "Ch 3: 142 F, alarm limit 131 F"},
        {"user's name",
         [](AlertsRig& r) {
             r.s.temp.TempName[0] = "CPU";
             r.temp(0, 70);
         },
         "CPU: 70 C, alarm limit 55 C"},
        {"stopped pump",
         [](AlertsRig& r) {
             r.s.pump.PumpAlarmOn[1] = 1;
             r.state.StatusText[st::PumpTach + 1] = "0";
         },
         "Pump2: 0 RPM, alarm limit 2,000 RPM"},
        {"flow in GPM",
         [](AlertsRig& r) {
             r.s.pump.FlowAlarmOn[0] = 1;
             r.s.pump.FlowUnit = 2;
             r.s.pump.FlowAlarmLimit[0] = "0.50";
             r.state.StatusText[st::FlowCount] = "1.2";
         },
         "Flow1: 0.32 GPM, alarm limit 0.50 GPM"},
    };
    // In each case, three quiet ticks give no call, one change gives one critical notice with the
    // reading and limit, and twenty more ticks add none. In F, 61 C shows as 142 F and 55 C as 131
    // F; flow received as 1.2 shows as 0.32 GPM.
    for (const auto& c : cases) {
        AlertsRig r;
        r.viewTicks(3);
        EXPECT_TRUE(r.desktop.calls.empty()) << c.what << ": nothing to say while all is well";
        c.set(r);
        r.viewTicks(1);
        ASSERT_EQ(r.desktop.calls.size(), 1u) << c.what;
        const auto& call = r.desktop.calls[0];
        EXPECT_EQ(call.key, Key::AlarmKey);
        EXPECT_EQ(call.notice.urgency, NoticeUrgency::Critical);
        EXPECT_EQ(call.notice.summary, "Alarm");
        EXPECT_EQ(call.notice.body, std::string(c.line) + "\nFans at full power, pumps at Level 10.") << c.what;
        r.viewTicks(20);
        EXPECT_EQ(r.desktop.calls.size(), 1u) << c.what << ": one notice while the same reading lasts";
    }
}

TEST(DesktopAlerts, TheAlarmNoticeIsReplacedWhileItLastsAndClosedWithOneWhenItClears) {
    AlertsRig r;
    r.temp(2, 61);
    r.viewTicks(1);
    r.temp(4, 56); // a second channel joins: replaced at once
    r.viewTicks(1);
    ASSERT_EQ(r.calls(Key::AlarmKey).size(), 2u);
    EXPECT_EQ(r.desktop.shown.at(Key::AlarmKey).body,
              "Ch 3: 61 C, alarm limit 55 C\nCh 5: 56 C, alarm limit 55 C\nFans at full power, pumps at Level 10.");

    // A reading that moves is brought up to date, but not every second.
    r.temp(2, 63);
    // One tick short of kReadingRefreshTicks adds nothing; the next tick brings the moved reading.
    r.viewTicks(DesktopAlerts::kReadingRefreshTicks - 1);
    EXPECT_EQ(r.calls(Key::AlarmKey).size(), 2u);
    r.viewTicks(1);
    ASSERT_EQ(r.calls(Key::AlarmKey).size(), 3u);
    EXPECT_EQ(r.desktop.shown.at(Key::AlarmKey).body.substr(0, 29), "Ch 3: 63 C, alarm limit 55 C\n");

    // The link lost: no reading says the alarm is over, and none replaces the lines.
    r.code(2, -31);
    r.code(4, -31);
    r.viewTicks(15);
    EXPECT_EQ(r.calls(Key::AlarmKey).size(), 3u);

    // Both readings back under the limit end the episode with a normal notice under the same key,
    // so it replaces the alarm's notice.
    r.temp(2, 40);
    r.temp(4, 40);
    r.viewTicks(5);
    const auto calls = r.calls(Key::AlarmKey);
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_FALSE(calls.back().close) << "the closing notice replaces the alarm's";
    EXPECT_EQ(calls.back().notice.summary, "Alarm over");
    EXPECT_EQ(calls.back().notice.urgency, NoticeUrgency::Normal);
    for (const auto& c : r.desktop.calls)
        EXPECT_EQ(c.key, Key::AlarmKey) << "nothing else was notified";

    // The next episode has its own notice.
    r.temp(0, 60);
    r.viewTicks(1);
    EXPECT_EQ(r.calls(Key::AlarmKey).size(), 5u);
    EXPECT_EQ(r.desktop.shown.at(Key::AlarmKey).urgency, NoticeUrgency::Critical);
}

TEST(DesktopAlerts, ACountdownIsOneCriticalNoticeTakenDownWhenItEnds) {
    AlertsRig r;
    r.shutdownChecks = true;
    // Only channel 2's shutdown is on and every alarm is off, so the countdown is the only notice.
    // The control frame is rebuilt after the settings change, and 60 C is above the default 58 C
    // limit.
    r.s.temp.TempShutdownOn[1] = 1;
    r.s.temp.TempAlarmOn.fill(0);
    InitControlFrame(r.s, r.state);
    r.temp(1, 60);
    r.viewTicks(1);
    ASSERT_TRUE(r.shutdown.countdown().running());
    auto calls = r.calls(Key::CountdownKey);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].notice.urgency, NoticeUrgency::Critical);
    EXPECT_EQ(calls[0].notice.body, "Ch 2: 60 C, shutdown limit 58 C\nThe computer powers off in 60 sec unless the "
                                    "reading comes back within its limit.");
    r.viewTicks(5);
    EXPECT_EQ(r.calls(Key::CountdownKey).size(), 1u);

    r.temp(1, 50);
    r.shutdown.countdown().Timer1_Timer(); // the countdown sees the recovery
    // Once the countdown has seen the reading back within its limit, the next tick closes its
    // notice and nothing is left shown.
    r.viewTicks(1);
    calls = r.calls(Key::CountdownKey);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_TRUE(calls.back().close);
    EXPECT_TRUE(r.desktop.shown.empty());
}

TEST(DesktopAlerts, ASensorThatOpensOrShortsIsNotifiedOnceAndTakenDownWhenItReadsAgain) {
    for (const int code : {kSensorOpenCode, kSensorShortCode}) {
        AlertsRig r;
        r.code(6, code); // a channel without a sensor from the start: nothing to tell
        r.viewTicks(2);
        // A channel that faults after starting normally gets one normal notice saying open or
        // shorted. It lasts through ticks and a lost link and is closed once the channel reads a
        // temperature again.
        r.code(3, code);
        r.viewTicks(10);
        auto calls = r.calls(Key::SensorKey);
        ASSERT_EQ(calls.size(), 1u) << code;
        EXPECT_EQ(calls[0].notice.urgency, NoticeUrgency::Normal);
        EXPECT_EQ(calls[0].notice.summary, "Temperature sensor fault");
        EXPECT_EQ(calls[0].notice.body, code == kSensorOpenCode ? "Ch 4: sensor open (S-0)" : "Ch 4: sensor shorted (S-S)");
        r.code(3, -31); // the link lost meanwhile: still the same fault
        r.viewTicks(3);
        EXPECT_EQ(r.calls(Key::SensorKey).size(), 1u) << code;
        r.temp(3, 40);
        r.viewTicks(1);
        calls = r.calls(Key::SensorKey);
        ASSERT_EQ(calls.size(), 2u) << code;
        EXPECT_TRUE(calls.back().close);
        EXPECT_EQ(r.calls(Key::AlarmKey).size(), 0u) << "an open sensor is no alarm";
    }
}

TEST(DesktopAlerts, ARecordingStoppedByAFailureIsANormalNotice) {
    AlertsRig r;
    // A stopped recording gives one normal notice whose body is the file path, a colon and the
    // reason.
    r.alerts.recordingStopped("/data/Logs/VRX.log", "No space left on device");
    ASSERT_EQ(r.desktop.calls.size(), 1u);
    EXPECT_EQ(r.desktop.calls[0].key, Key::RecordingKey);
    EXPECT_EQ(r.desktop.calls[0].notice,
              (Notice{"Recording stopped", "/data/Logs/VRX.log: No space left on device", NoticeUrgency::Normal}));
}

} // namespace
} // namespace vrx
