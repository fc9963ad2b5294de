/*
 * Tests OutputLevels, which turns fan and pump choices from menus and keys into stored levels in
 * Settings. It writes power bytes into the control frame through OutputBytes. The file also covers
 * the pure helpers that convert levels to percent, voltage and steps, and the menu builder that
 * shows the stored choice. The fake host records saves, balloons, pauses, opened editors and
 * errors, and OutputBytes reports clamped values to it. A SafetyState alarm guard is plugged in
 * for the last tests to hold outputs up.
 */
#include "outputs/output_levels.h"
#include "outputs/output_menus.h"

#include <gtest/gtest.h>

#include "fakes/fake_outputs_host.h"
#include "link/control_frame.h"
#include "safety/safety_state.h"

namespace vrx {
namespace {

struct Rig {
    Settings s;
    ControllerState st;
    test::FakeOutputsHost host;
    // The lambda captures this and uses host, so bytes must be declared after host and st.
    OutputBytes bytes{st, [this](const std::string& p, const std::string& d) { host.logError(p, d); }};
    // Declared last because it is built from s, bytes and host.
    OutputLevels levels{s, bytes, host};
    explicit Rig(int board = 2) {
        SetDefaults(s, "/vrx/");
        s.sys.BoardType = static_cast<Int16>(board);
        InitControlFrame(s, st);
    }
    // Fans and pumps are numbered from 1, so fan f's byte sits at FanPower + f - 1.
    int fanByte(int f) const { return st.ControlBytes[ct::FanPower + static_cast<std::size_t>(f - 1)]; }
    int pumpByte(int p) const { return st.ControlBytes[ct::PumpPower + static_cast<std::size_t>(p - 1)]; }
    std::vector<int> fanBytes() const {
        std::vector<int> v;
        for (int f = 1; f <= 6; ++f) v.push_back(fanByte(f));
        return v;
    }
};

TEST(LevelModel, ConversionsAndManualOutputs) {
    // Percents 0 to 5 share the lowest text and 95 and up share the top one. Anything outside
    // 0..100 gives empty text.
    const std::pair<int, const char*> volts[] = {{0, "7.58"},  {5, "7.58"},  {6, "7.59"},  {59, "8.18"},
                                                 {60, "8.26"}, {61, "8.26"}, {62, "8.34"}, {94, "11.40"},
                                                 {95, "12.73"}, {100, "12.73"}, {101, ""}, {-1, ""}};
    for (const auto& [percent, text] : volts) EXPECT_EQ(PercentVoltText(percent), text) << percent;
    // TestLevelStep(n) must give steps[n - 1], and StepByte(32) is expected to give 31.
    const int steps[] = {0, 5, 9, 12, 15, 18, 21, 23, 25, 26, 27, 28, 29, 30, 31};
    for (int n = 1; n <= 15; ++n) EXPECT_EQ(TestLevelStep(n), steps[n - 1]) << n;
    EXPECT_EQ(StepByte(32), 31);

    Settings s;
    SetDefaults(s, "/vrx/");
    // Entry f holds fan or pump f's level, as FanManualOut shows. Code 3 gives 10 % and 12 gives
    // 100 %, 7 gives 50 %, 14 gives 0 and 0 gives 0.
    s.fan.FanLevel = {0, 3, 12, 14, 0, 7, 12};
    s.pump.PumpLevel = {0, 3, 0};
    const int fanOut[] = {10, 100, 0, 0, 50, 100};
    for (int f = 1; f <= 6; ++f) EXPECT_EQ(FanManualOut(s, f), fanOut[f - 1]) << f;
    EXPECT_EQ(PumpManualOut(s, 1), 4); // step 5
    EXPECT_EQ(PumpManualOut(s, 2), 0);

    // Stored values the menus never write still give a byte in range.
    s.fan.FanLevel[1] = -4;   // counts as Level 10
    // A power above 100 must come out as 100, and a negative pump power must come out as 0.
    s.sys.FanLevelTable(2, 10) = 250;
    s.pump.PumpLevel[1] = 14; // no Disable for pumps: Level 10
    s.sys.PumpLevelTable(1, 10) = -3;
    EXPECT_EQ(FanManualOut(s, 1), 100);
    EXPECT_EQ(FanManualOut(s, 2), 100);
    EXPECT_EQ(PumpManualOut(s, 1), 0);
}

TEST(LevelCommands, SingleFanChoiceEndsGroupModeAndWritesOnlyItsByte) {
    Rig r;
    r.levels.mFanSelect(0, 5); // all fans Level 3
    EXPECT_EQ(r.fanBytes(), (std::vector<int>{30, 30, 30, 30, 30, 30}));
    // Choosing one fan clears FanGroup and changes only that fan's entry and byte; the others keep
    // their earlier choice.
    r.levels.mFanSelect(2, 9);
    EXPECT_EQ(r.s.fan.FanGroup, 0);
    EXPECT_EQ(r.s.fan.FanLevel, (std::array<Int16, 7>{5, 5, 9, 5, 5, 5, 5}));
    EXPECT_EQ(r.fanBytes(), (std::vector<int>{30, 70, 30, 30, 30, 30}));
    r.levels.mFanSelect(4, kLevelDisable);
    EXPECT_EQ(r.fanByte(4), 0);
    // Each of the three choices saves once.
    EXPECT_EQ(r.host.saves, 3);

    const OutputMenu menu = buildOutputMenu(r.s, OutputKind::Fan);
    EXPECT_EQ(menu.submenus[0].checked, -1) << "no check in All Fans after an individual choice";
    EXPECT_EQ(menu.submenus[2].checked, 9);
    EXPECT_EQ(menu.submenus[4].checked, kLevelDisable);
    EXPECT_EQ(menu.submenus[1].checked, 5);
}

TEST(LevelCommands, GroupLevelOverwritesThatLevelOfEveryFan) {
    Rig r;
    // Two neighbouring cells are preset so the test can see which one the group choice overwrites.
    r.s.sys.FanLevelTable(3, 5) = 65;
    r.s.sys.FanLevelTable(3, 6) = 66;
    r.levels.mFanSelect(0, 7); // All Fans, Level 5 (50 %)
    EXPECT_EQ(r.s.fan.FanGroup, 1);
    // The group choice rewrites Level 5's cell with 50 and leaves Level 6 at its preset 66.
    EXPECT_EQ(r.s.sys.FanLevelTable(3, 5), 50);
    EXPECT_EQ(r.s.sys.FanLevelTable(3, 6), 66);
    EXPECT_EQ(r.fanBytes(), (std::vector<int>{50, 50, 50, 50, 50, 50}));
    const OutputMenu menu = buildOutputMenu(r.s, OutputKind::Fan);
    EXPECT_EQ(menu.submenus[3].captions[7], "Level 5 (50%)");
    EXPECT_EQ(menu.submenus[3].captions[8], "Level 6 (66%)");
    for (const auto& sub : menu.submenus) EXPECT_EQ(sub.checked, 7);

    // Disabling all fans stores 14 in every entry and makes each byte and each manual output 0.
    r.levels.mFanSelect(0, kLevelDisable);
    EXPECT_EQ(r.s.fan.FanLevel, (std::array<Int16, 7>{14, 14, 14, 14, 14, 14, 14}));
    EXPECT_EQ(r.fanBytes(), (std::vector<int>{0, 0, 0, 0, 0, 0}));
    for (int f = 1; f <= 6; ++f) EXPECT_EQ(FanManualOut(r.s, f), 0);
}

TEST(LevelCommands, PumpsAutoAndAdjustAndTheSmallBoard) {
    Rig r(1);
    // On board type 1 the group command still drives both pump bytes to 31.
    r.levels.mPumpSelect(0, 12);
    EXPECT_EQ(r.pumpByte(1), 31);
    EXPECT_EQ(r.pumpByte(2), 31) << "group commands drive both pumps on the small board too";
    r.levels.mPumpSelect(1, kLevelDisable); // not a pump item
    EXPECT_EQ(r.s.pump.PumpLevel[1], 12);
    // A single pump choice ends pump group mode; Level 1 gives byte 4.
    r.levels.mPumpSelect(2, kLevelFirst);
    EXPECT_EQ(r.pumpByte(2), 4);
    EXPECT_EQ(r.s.pump.PumpGroup, 0);

    // Auto and Adjust store nothing and ask the host to open an editor, recorded by kind and
    // index.
    r.levels.mFanSelect(3, kLevelAuto);
    r.levels.mPumpSelect(0, kLevelAdjust);
    EXPECT_EQ(r.host.opened, (std::vector<std::string>{"auto fan 3", "adjust pump 0"}));
    EXPECT_EQ(r.s.fan.FanLevel[3], 12) << "Auto waits for the editor's Save";

    const OutputMenu fans = buildOutputMenu(r.s, OutputKind::Fan);
    // The small board shows fans 1–3 and the last two items.
    EXPECT_EQ(fans.visible, (std::vector<bool>{true, true, true, false, false, false, true, true}));
    const OutputMenu pumps = buildOutputMenu(r.s, OutputKind::Pump);
    EXPECT_EQ(pumps.items, (std::vector<std::string>{"Pump1", "Pump2", "", "All Pumps", "Pump Characteristics"}));
    // Pump 2 and All Pumps are hidden on board type 1.
    EXPECT_EQ(pumps.visible, (std::vector<bool>{true, false, true, false, true}));
    EXPECT_EQ(pumps.submenus[1].captions[3], "Level 1 (7.65V)");
    EXPECT_EQ(pumps.submenus[1].captions[14], "");
    EXPECT_EQ(pumps.submenus[0].checked, -1);
}

TEST(LevelCommands, KeyboardGroupLevelsAndAuto) {
    Rig r;
    // Group keys confirm the level in an info balloon, with percent for fans and voltage for
    // pumps.
    r.levels.mAllFansLevel(kLevelFirst);
    r.levels.mAllPumpsLevel(kLevelLast);
    EXPECT_EQ(r.host.balloons, (std::vector<std::string>{"i:All Fans Level 1 (10%)", "i:All Pumps Level 10 (12.73)"}));
    EXPECT_EQ(r.fanBytes(), (std::vector<int>{10, 10, 10, 10, 10, 10}));
    EXPECT_EQ(r.pumpByte(1), 31);
    // Only the pump command pauses, once, for 2000.
    EXPECT_EQ(r.host.pauses, (std::vector<int>{2000})) << "pumps settle before the next exchange";

    // Auto mode zeroes every stored level and writes no bytes.
    r.levels.mAllAuto("FAN");
    r.levels.mAllAuto("PUMP");
    EXPECT_EQ(r.s.fan.FanLevel, (std::array<Int16, 7>{}));
    EXPECT_EQ(r.s.pump.PumpLevel, (std::array<Int16, 3>{}));
    EXPECT_EQ(r.fanBytes(), (std::vector<int>{10, 10, 10, 10, 10, 10})) << "Auto leaves the bytes to the next evaluation";
    EXPECT_EQ(r.host.balloons.back(), "i:Pump Auto Mode");
    // Four commands give four saves.
    EXPECT_EQ(r.host.saves, 4);

}

TEST(LevelCommands, AnAlarmHoldsOutputsUpAndSaysWhy) {
    Rig r;
    SafetyState safety;
    // The guard tells OutputBytes whether to hold outputs up, and alarmReason supplies the text
    // that explains a held-back choice.
    r.bytes.setAlarmGuard([&] { return safety.anyAlarm(); });
    r.levels.alarmReason = [&] { return safety.alarmReason(r.s.sys.BoardType); };
    EXPECT_EQ(safety.alarmReason(2), "");
    // Once a flow alarm is raised too, its reason replaces the pump one.
    safety.AlarmState[kAlarmPump] = -1;
    EXPECT_EQ(safety.alarmReason(2), "Pump alarm state.");
    safety.AlarmState[kAlarmFlow + 1] = -1;
    EXPECT_EQ(safety.alarmReason(2), "Flowmeter alarm state.");
    // A third alarm entry is raised; by the end the reason given is the temperature one.
    safety.AlarmState[3] = -1;

    // One balloon per key (a second one would be dropped while the first shows): the level
    // chosen, and what the alarm holds the outputs at.
    r.host.balloons.clear();
    r.levels.mAllFansLevel(kLevelFirst); // F1 would lower every fan
    EXPECT_EQ(r.fanBytes(), (std::vector<int>{100, 100, 100, 100, 100, 100}));
    EXPECT_EQ(r.s.fan.FanLevel[0], kLevelFirst) << "the choice is kept for when the alarm clears";

    r.levels.mAllPumpsLevel(kLevelFirst); // refused outright: the alarm leaves the pumps at Level 10
    // A lowering pump choice is not even stored, so the level stays at Level 10.
    EXPECT_EQ(r.s.pump.PumpLevel[0], kLevelLast);
    EXPECT_EQ(r.pumpByte(1), 31);

    r.levels.mAllFansLevel(kLevelLast); // raising is never held back
    // With Level 10 set to 90 in table row 0, even Level 10 lowers the fans and gets the alarm
    // note.
    r.s.sys.FanLevelTable(0, 10) = 90;
    r.levels.mAllFansLevel(kLevelLast); // a Level 10 below full power is
    r.levels.mAllAuto("FAN");            // auto mode waits for the alarm's end
    r.levels.mAllAuto("PUMP");
    EXPECT_EQ(r.host.balloons, (std::vector<std::string>{
                                   "i:All Fans Level 1 (10%)\nFans stay at 100 % until the alarm is over.",
                                   "w:All Pumps Level 1 (7.65)\nPumps stay at Level 10; choose again when the "
                                   "alarm is over.",
                                   "i:All Fans Level 10 (100%)",
                                   "i:All Fans Level 10 (90%)\nFans stay at 100 % until the alarm is over.",
                                   "i:Fan Auto Mode\nFans stay at 100 % until the alarm is over.",
                                   "i:Pump Auto Mode\nPumps stay at Level 10 until the alarm is over.",
                               }));
    // Through all of this every fan byte stays at 100.
    EXPECT_EQ(r.fanBytes(), (std::vector<int>{100, 100, 100, 100, 100, 100}));
    r.levels.mFanSelect(0, 5);
    EXPECT_EQ(r.host.balloons.back(), "w:Temperature alarm state.") << "a menu choice held back says why";

    // Once every alarm is cleared the next choice goes through: fan 2 at Level 1 gets byte 10.
    safety.AlarmState.fill(0);
    r.levels.mFanSelect(2, 3);
    EXPECT_EQ(r.fanByte(2), 10);
}

TEST(LevelCommands, BadStoredPowersAreClampedAndLoggedOnce) {
    Rig r;
    // The table cell is set past 100 and then chosen twice. Both choices clamp to 100, but only
    // one error is logged, under FrmPopup.mFanSelect.
    r.s.sys.FanLevelTable(0, 4) = 300;
    r.levels.mFanSelect(0, 6);
    r.levels.mFanSelect(0, 6);
    EXPECT_EQ(r.fanBytes(), (std::vector<int>{100, 100, 100, 100, 100, 100}));
    ASSERT_EQ(r.host.errors.size(), 1u);
    EXPECT_EQ(r.host.errors[0].rfind("FrmPopup.mFanSelect: ", 0), 0u) << r.host.errors[0];
}

} // namespace
} // namespace vrx
