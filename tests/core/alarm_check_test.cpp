/*
 * Table-driven checks of the alarm pass through an AlarmRig. Each case fills settings, status
 * bytes or status text and control limit bytes, runs mChkAlarm once or over several ticks, and
 * compares alarm states, the log text, the looks and events the host saw, error and balloon texts,
 * and the forced fan and pump outputs. Temperature cases use raw status codes; pump and flow cases
 * use the displayed text, including thousands separators.
 */
#include "safety/alarm_check.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/alarm_rig.h"

namespace vrx {
namespace {

using test::AlarmRig;
using test::kStamp;

TEST(AlarmCheck, TemperatureChannels) {
    struct Row {
        const char* what;
        int board, channel, code, limitByte;
        Int16 alarmOn;
        AlarmLook look;
        const char* logLine; // "" = no alarm
    };
    // Channel indices count from 0 and the log from 1, so channel 9 logs as ch10. Codes log 62
    // lower: code 117 against limit 117 logs "55, 55", and code 123 logs 61. A code at or above
    // the limit alarms. Codes 1 and 254 show no sensor and never alarm. An alarm-on value of -1
    // leaves the channel normal.
    const Row rows[] = {
        {"equal to the limit", 2, 2, 117, 117, 1, AlarmLook::Alarm, "Temp.(C), ch3, 55, 55"},
        {"above the limit", 2, 9, 123, 117, 1, AlarmLook::Alarm, "Temp.(C), ch10, 61, 55"},
        {"below the limit", 2, 2, 116, 117, 1, AlarmLook::Normal, ""},
        {"open sensor", 2, 0, 1, 0, 1, AlarmLook::NoSensor, ""},
        {"shorted sensor", 2, 0, 254, 117, 1, AlarmLook::NoSensor, ""},
        {"alarm off", 2, 4, 150, 117, 0, AlarmLook::Normal, ""},
        {"on only when exactly 1", 2, 4, 150, 117, -1, AlarmLook::Normal, ""},
        {"switched off at the last save", 2, 4, 150, 160, 1, AlarmLook::Normal, ""},
        {"last channel of a small board", 1, 4, 130, 117, 1, AlarmLook::Alarm, "Temp.(C), ch5, 68, 55"},
    };
    // Each row builds a fresh rig, so no alarm or look carries over between rows.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        AlarmRig rig(r.board);
        rig.s.temp.TempAlarmOn[static_cast<std::size_t>(r.channel)] = r.alarmOn;
        rig.state.StatusBytes[st::Temp + static_cast<std::size_t>(r.channel)] =
            static_cast<std::int16_t>(r.code);
        rig.control(ct::TempAlarm + static_cast<std::size_t>(r.channel)) =
            static_cast<std::int16_t>(r.limitByte);
        rig.check.mChkAlarm();
        // A row expects an alarm exactly when it has a log line, and AlarmState holds -1 for an
        // alarm and 0 otherwise.
        const bool alarm = *r.logLine != 0;
        EXPECT_EQ(rig.safety.AlarmState[static_cast<std::size_t>(r.channel)], alarm ? -1 : 0);
        EXPECT_EQ(rig.safety.anyAlarm(), alarm);
        EXPECT_EQ(rig.host.tempLooks.at(r.channel), r.look);
        EXPECT_EQ(rig.logText(), alarm ? kStamp + r.logLine + "\r\n" : "");
        EXPECT_EQ(rig.host.menusLocked, alarm); // mAlarm ran either way
    }
}

TEST(AlarmCheck, PumpAndFlowMeters) {
    struct Row {
        const char* what;
        const char *pumpLimit, *speed, *flowLimit, *flow;
        Int16 flowUnit;
        const char* logLines;
    };
    // A pump alarms at or below its limit: 2,000 at 2,000 alarms and 2,010 does not. Limit halves
    // round to the even whole, so 2,000.5 and 1,999.5 both become 2000. An empty reading raises
    // nothing. Index 1 logs as ch2.
    const Row rows[] = {
        {"speed equal to the limit", "2,000", "2,000", "2.0", "5.0", 1, "Pump(RPM), ch2, 2000, 2000"},
        {"stopped pump", "2,000", "0", "2.0", "5.0", 1, "Pump(RPM), ch2, 0, 2000"},
        {"speed above the limit", "2,000", "2,010", "2.0", "5.0", 1, ""},
        {"limit fraction to the even whole", "2,000.5", "2,000", "2.0", "5.0", 1,
         "Pump(RPM), ch2, 2000, 2000"},
        {"limit half up to the even whole", "1,999.5", "2,000", "2.0", "5.0", 1,
         "Pump(RPM), ch2, 2000, 2000"},
        {"no pump reading", "2,000", "", "2.0", "5.0", 1, ""},
        {"flow equal to the limit", "2,000", "3,000", "2.0", "2.0", 1, "Flow rate(LPM), ch2, 2.0, 2.0"},
        {"no flow", "2,000", "3,000", "2.0", "0.0", 1, "Flow rate(LPM), ch2, 2.0, 0.0"},
        {"no flow reading", "2,000", "3,000", "2.0", "", 1, ""},
        // 2.1 LPM is 0.5548 GPM, shown and compared as 0.55; the line keeps the LPM text.
        {"gallons, two decimals", "2,000", "3,000", "0.55", "2.1", 2, "Flow rate(LPM), ch2, 0.55, 2.1"},
        {"gallons above the limit", "2,000", "3,000", "0.54", "2.1", 2, ""},
        {"both in alarm, pump first", "2,000", "1,500", "2.0", "1.5", 1,
         "Pump(RPM), ch2, 1500, 2000|Flow rate(LPM), ch2, 2.0, 1.5"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        AlarmRig rig;
        rig.s.pump.PumpAlarmOn = {1, 1};
        rig.s.pump.FlowAlarmOn = {1, 1};
        rig.s.pump.PumpAlarmLimit[1] = r.pumpLimit;
        rig.s.pump.FlowAlarmLimit[1] = r.flowLimit;
        rig.s.pump.FlowUnit = r.flowUnit;
        // Meter 1 gets a limit in the row's unit. The checks below expect channel 1 neither in
        // alarm nor reporting an error.
        rig.s.pump.FlowAlarmLimit[0] = r.flowUnit == 1 ? "2.0" : "0.53";
        rig.state.StatusText[st::PumpTach + 1] = r.speed;
        rig.state.StatusText[st::FlowCount + 1] = r.flow;
        rig.check.mChkAlarm();
        std::string expected;
        // Splits the row's lines at '|' and stamps each one: "A|B" becomes
        // stamp+A+CRLF+stamp+B+CRLF, and an empty text gives an empty expectation.
        for (std::string rest = r.logLines; !rest.empty();) {
            const auto bar = rest.find('|');
            expected += kStamp + rest.substr(0, bar) + "\r\n";
            rest = bar == std::string::npos ? "" : rest.substr(bar + 1);
        }
        EXPECT_EQ(rig.logText(), expected);
        const bool pump = expected.find("Pump") != std::string::npos,
                   flow = expected.find("Flow") != std::string::npos;
        EXPECT_EQ(rig.safety.AlarmState[kAlarmPump + 1], pump ? -1 : 0);
        EXPECT_EQ(rig.safety.AlarmState[kAlarmFlow + 1], flow ? -1 : 0);
        EXPECT_EQ(rig.host.pumpAlarms.at(1), pump);
        EXPECT_EQ(rig.host.flowAlarms.at(1), flow);
        // Only the second pump and meter get readings, so channel 1 must stay clear in every row.
        EXPECT_EQ(rig.safety.AlarmState[kAlarmPump] | rig.safety.AlarmState[kAlarmFlow], 0);
        EXPECT_TRUE(rig.host.errors.empty());
    }
}

// After a link loss the readings are unknown until a valid frame arrives: a channel in alarm stays
// in alarm (fans and pumps stay forced), and one that was not is not raised.
TEST(AlarmCheck, UnknownReadingsNeitherRaiseNorClear) {
    struct Row {
        const char* what;
        std::function<void(AlarmRig&, bool alarm)> valid; // a known reading, in alarm or not
        std::function<void(AlarmRig&)> unknown;
    };
    // valid(rig, true) must raise the channel's alarm and valid(rig, false) must clear it; the
    // unknown forms are a temperature byte of 0 or -31 and empty pump or flow text.
    const Row rows[] = {
        {"temperature, no frame yet", [](AlarmRig& r, bool a) { r.temp(2, a ? 56 : 40); },
         [](AlarmRig& r) { r.state.StatusBytes[st::Temp + 2] = 0; }},
        {"temperature, display cleared", [](AlarmRig& r, bool a) { r.temp(2, a ? 56 : 40); },
         [](AlarmRig& r) { r.state.StatusBytes[st::Temp + 2] = -31; }},
        {"pump", [](AlarmRig& r, bool a) { r.state.StatusText[st::PumpTach] = a ? "0" : "3,000"; },
         [](AlarmRig& r) { r.state.StatusText[st::PumpTach].clear(); }},
        {"flow", [](AlarmRig& r, bool a) { r.state.StatusText[st::FlowCount + 1] = a ? "0.0" : "5.0"; },
         [](AlarmRig& r) { r.state.StatusText[st::FlowCount + 1].clear(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        AlarmRig rig;
        rig.s.pump.PumpAlarmOn = {1, 1};
        rig.s.pump.FlowAlarmOn = {1, 1};
        // Gives the fans a level, so once the alarm clears the test can see their power fall below
        // the forced 100.
        rig.s.fan.FanLevel.fill(5);
        row.valid(rig, true);
        rig.check.mChkAlarm();
        ASSERT_EQ(rig.safety.AlarmActive, kTrue);
        const std::string logged = rig.logText();
        const auto events = rig.host.events.size();

        // Twenty-five checks on an unknown reading must leave the alarm, the forced outputs, the
        // locked menus, the log and the looks exactly as the valid alarm left them.
        row.unknown(rig);
        rig.ticks(25);
        EXPECT_TRUE(rig.safety.anyAlarm());
        EXPECT_EQ(rig.safety.AlarmActive, kTrue);
        EXPECT_NE(rig.safety.AlarmCleared, kTrue);
        for (std::size_t f = 0; f < 6; ++f)
            EXPECT_EQ(rig.control(ct::FanPower + f), 100) << "fan " << f + 1;
        EXPECT_EQ(rig.control(ct::PumpPower), 31);
        EXPECT_TRUE(rig.host.menusLocked);
        EXPECT_EQ(rig.logText(), logged) << "no line without a reading";
        EXPECT_EQ(rig.host.events.size(), events) << "looks as they were";

        // One check on a valid normal reading is enough to clear the alarm and release the fans.
        row.valid(rig, false);
        rig.check.mChkAlarm();
        EXPECT_FALSE(rig.safety.anyAlarm());
        EXPECT_EQ(rig.safety.AlarmCleared, kTrue);
        EXPECT_LT(rig.control(ct::FanPower), 100);

        // Not in alarm before: an unknown reading does not raise one either.
        row.unknown(rig);
        rig.ticks(3);
        EXPECT_FALSE(rig.safety.anyAlarm());
        EXPECT_EQ(rig.safety.AlarmActive, kFalse);
    }
}

TEST(AlarmCheck, SmallBoardChecksItsOwnChannelsOnly) {
    // Channels 5 to 9 at 90 and a stopped second pump and meter all lie outside board 1, so
    // nothing alarms or logs. Only five temperature looks appear, and the stale AlarmState[7] is
    // cleared too.
    AlarmRig rig(1);
    for (int c = 5; c < 10; ++c)
        rig.temp(c, 90);
    rig.s.pump.PumpAlarmOn = {1, 1};
    rig.s.pump.FlowAlarmOn = {1, 1};
    rig.state.StatusText[st::PumpTach + 1] = "0";
    rig.state.StatusText[st::FlowCount + 1] = "0.0";
    rig.safety.AlarmState[7] = kTrue; // left from a larger board before the link changed
    rig.check.mChkAlarm();
    EXPECT_FALSE(rig.safety.anyAlarm());
    EXPECT_EQ(rig.logText(), "");
    EXPECT_EQ(rig.host.tempLooks.size(), 5u);
    EXPECT_EQ(rig.host.pumpAlarms.count(1) + rig.host.flowAlarms.count(1), 0u);
}

TEST(AlarmCheck, LooksAreShownOnlyWhenTheyChange) {
    AlarmRig rig;
    rig.ticks(2);
    EXPECT_EQ(rig.host.events.size(), 10u + 2 + 2 + 1); // every look once, then the clear's unlock
    rig.host.events.clear();
    // Channel 3 at 70 alarms and code 254 on channel 4 shows no sensor; the looks come first, then
    // the lock and the save.
    rig.temp(3, 70);
    rig.state.StatusBytes[st::Temp + 4] = 254;
    rig.ticks(3);
    EXPECT_EQ(rig.host.events,
              (std::vector<std::string>{"temp 3 alarm", "temp 4 nosensor", "lock 1", "save"}));
    rig.host.events.clear();
    // Returning to normal shows only the changed look and the unlock; channel 4 keeps its
    // no-sensor look without showing it again.
    rig.temp(3, 50);
    rig.check.mChkAlarm();
    EXPECT_EQ(rig.host.events, (std::vector<std::string>{"temp 3 normal", "lock 0"}));
}

// A limit text that is no number switches off that rule alone; the user hears of it once per
// time it goes bad.
TEST(AlarmCheck, BadLimitTextDisablesOnlyItsRule) {
    AlarmRig rig;
    rig.s.pump.PumpAlarmOn = {1, 1};
    rig.s.pump.FlowAlarmOn = {1, 0};
    // Both pump texts are bad, "abc" and empty, and each gets one error; flow 2's "?" is never
    // reported because its rule is off.
    rig.s.pump.PumpAlarmLimit = {"abc", ""};
    rig.s.pump.FlowAlarmLimit = {"9.0", "?"}; // flow 2 is off: its text is never read
    rig.state.StatusText[st::PumpTach] = "0";
    rig.temp(0, 60);
    rig.ticks(3);
    EXPECT_EQ(rig.host.errors, (std::vector<std::string>{
                                   "FrmMain.mChkAlarm: The alarm limit of Pump 1 is not a number: \"abc\"",
                                   "FrmMain.mChkAlarm: The alarm limit of Pump 2 is not a number: \"\""}));
    ASSERT_EQ(rig.host.balloons.size(), 2u);
    EXPECT_EQ(rig.host.balloons[0],
              "w5:The alarm limit of Pump 1 (\"abc\") is not a number. This alarm is off "
              "until the limit is corrected.");
    // Pump 1's rule alone is off: channel 0 at 60 and meter 1 still alarm, and the fans are still
    // forced to 100.
    EXPECT_EQ(rig.safety.AlarmState[kAlarmPump], 0);
    EXPECT_EQ(rig.safety.AlarmState[0], kTrue);
    EXPECT_EQ(rig.safety.AlarmState[kAlarmFlow], kTrue);
    EXPECT_EQ(rig.control(ct::FanPower), 100); // the response still ran

    // A valid limit brings the rule back at once: a speed of 0 against 2,000 alarms.
    rig.s.pump.PumpAlarmLimit[0] = "2,000";
    rig.check.mChkAlarm();
    EXPECT_EQ(rig.safety.AlarmState[kAlarmPump], kTrue);
    rig.s.pump.PumpAlarmLimit[0] = "2.000,0";
    rig.ticks(2);
    // "2.000,0" is no number: over two checks it adds one error and one balloon, while pump 2's
    // empty text, bad throughout, is not reported again.
    EXPECT_EQ(rig.host.errors.size(), 3u);
    EXPECT_EQ(rig.host.balloons.size(), 3u);
    EXPECT_EQ(rig.host.errors.back(),
              "FrmMain.mChkAlarm: The alarm limit of Pump 1 is not a number: \"2.000,0\"");
}

} // namespace
} // namespace vrx
