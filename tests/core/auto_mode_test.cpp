/*
 * Checks AutoMode, which turns a sensor's temperature into an output's power along a three-point
 * curve. mAutoPw(kind, channel, output) returns a percent, and mChkAutoPw writes fan and pump
 * bytes into the control frame. The Rig wires settings, controller state, OutputBytes and AutoMode
 * together on board 2 with every channel reading 30 C, so a test sets only the readings and curve
 * entries it needs.
 */
#include "outputs/auto_mode.h"

#include <gtest/gtest.h>

#include "link/control_frame.h"
#include "link/status_frame.h"

namespace vrx {
namespace {

// Status temperature bytes carry Celsius plus 62, so 30 C is 92.
constexpr int code(int celsius) {
    return celsius + 62;
}

struct Rig {
    Settings s;
    ControllerState state;
    std::vector<std::string> errors;
    // OutputBytes reports problems through a callback; the rig keeps them as text so a test can
    // count them.
    OutputBytes bytes{state, [this](const std::string& p, const std::string& d) { errors.push_back(p + ": " + d); }};
    AutoMode autoMode{s, state, bytes};
    Rig() {
        SetDefaults(s, "/vrx/");
        s.sys.BoardType = 2;
        InitControlFrame(s, state);
        for (std::size_t c = 0; c < 10; ++c) state.StatusBytes[st::Temp + c] = code(30);
    }
    void temp(int channel, int celsius) { state.StatusBytes[st::Temp + static_cast<std::size_t>(channel)] = static_cast<std::int16_t>(code(celsius)); }
    int fanByte(int f) const { return state.ControlBytes[ct::FanPower + static_cast<std::size_t>(f - 1)]; }
    int pumpByte(int p) const { return state.ControlBytes[ct::PumpPower + static_cast<std::size_t>(p - 1)]; }
};

TEST(AutoMode, DefaultCurveWithAndWithoutHysteresis) {
    // 15/55/85 C, 30/50/90 %.
    struct Step {
        int celsius, withoutHysteresis, withHysteresis;
    };
    // Fan 1 ignores hysteresis and fan 2 uses it. Between points the power is interpolated: 70 C
    // is halfway from 55 to 85, so it gives 70 %. With hysteresis, dropping from 56 C back to 40
    // holds 50 % until the reading reaches 15 C, after which 40 C gives 30 % again.
    const Step steps[] = {{10, 30, 30}, {50, 30, 30}, {56, 51, 51}, {40, 30, 50}, {55, 50, 50}, {70, 70, 70},
                          {85, 90, 90}, {100, 90, 90}, {40, 30, 50}, {15, 30, 30}, {40, 30, 30}};
    Rig r;
    r.s.fan.FanNoHysteresis[1] = 1;
    r.s.fan.FanNoHysteresis[2] = 0;
    for (const Step& step : steps) {
        r.temp(0, step.celsius);
        EXPECT_EQ(r.autoMode.mAutoPw(OutputKind::Fan, 0, 1), step.withoutHysteresis) << step.celsius << " C";
        EXPECT_EQ(r.autoMode.mAutoPw(OutputKind::Fan, 0, 2), step.withHysteresis) << step.celsius << " C";
    }
}

TEST(AutoMode, TheWholeInterpolatedResultIsRoundedHalvesToEven) {
    // 15/50/70 C, 30/51/61 %: a half step lands on an odd or an even P1.
    struct Case {
        int mid, high, celsius, percent;
    };
    // Between 50 and 70 C on the 51/61 curve, 51 C gives 51.5 and rounds to 52, while 53 C gives
    // 52.5 and also becomes 52. On 50/60 the halves 50.5 and 51.5 become 50 and 52.
    const Case cases[] = {
        {51, 61, 51, 52}, {51, 61, 53, 52}, {50, 60, 51, 50}, {50, 60, 53, 52}, {51, 61, 70, 61}};
    for (const Case& c : cases) {
        Rig r;
        r.s.fan.FanAutoTempMid[1] = 50;
        r.s.fan.FanAutoTempHigh[1] = 70;
        r.s.fan.FanAutoLevelMid[1] = static_cast<Int16>(c.mid);
        r.s.fan.FanAutoLevelHigh[1] = static_cast<Int16>(c.high);
        r.temp(0, c.celsius);
        EXPECT_EQ(r.autoMode.mAutoPw(OutputKind::Fan, 0, 1), c.percent)
            << c.mid << "/" << c.high << " at " << c.celsius;
    }
}

TEST(AutoMode, NoReadingDrivesTheTopAndKeepsTheFlag) {
    Rig r;
    r.s.fan.FanNoHysteresis[1] = 0;
    r.temp(0, 60);
    r.autoMode.mAutoPw(OutputKind::Fan, 0, 1);
    ASSERT_EQ(r.autoMode.hysteresisFlag(OutputKind::Fan, 1), -1);
    // Open, shorted, nothing received yet, cleared after a link loss.
    for (int c : {1, 254, 0, -31}) {
        r.state.StatusBytes[st::Temp] = static_cast<std::int16_t>(c);
        EXPECT_EQ(r.autoMode.mAutoPw(OutputKind::Fan, 0, 1), 90) << c;
        EXPECT_EQ(r.autoMode.hysteresisFlag(OutputKind::Fan, 1), -1);
    }
    // A channel the controller type does not have, or no channel at all.
    r.temp(7, 20);
    r.temp(0, 20);
    // On board 1, sensor index 7 is beyond the board and gives 90, while index 4 still follows its
    // curve. Indexes 10 and -1 are out of range and also give 90.
    r.s.sys.BoardType = 1;
    EXPECT_EQ(r.autoMode.mAutoPw(OutputKind::Fan, 7, 3), 90);
    EXPECT_EQ(r.autoMode.mAutoPw(OutputKind::Fan, 4, 3), 30);
    EXPECT_EQ(r.autoMode.mAutoPw(OutputKind::Fan, 10, 3), 90);
    EXPECT_EQ(r.autoMode.mAutoPw(OutputKind::Fan, -1, 3), 90);
}

TEST(AutoMode, DamagedCurveWithEqualTemperaturesNeverTurnsOff) {
    Rig r;
    r.s.fan.FanAutoTempMid[4] = 60;
    r.s.fan.FanAutoTempHigh[4] = 60;
    r.temp(0, 60);
    // Equal mid and high temperatures give the top power of 90 % at that temperature.
    EXPECT_EQ(r.autoMode.mAutoPw(OutputKind::Fan, 0, 4), 90);
}

TEST(AutoMode, TickWritesOnlyOutputsInAutoAndPumpSteps) {
    Rig r;
    r.s.fan.FanGroup = 0;
    r.s.fan.FanLevel = {12, 0, 5, 0, 14, 0, 0};
    r.s.fan.FanAutoSensor[3] = 2;
    r.temp(0, 70);
    r.temp(2, 85);
    r.s.pump.PumpGroup = 0;
    r.s.pump.PumpLevel = {12, 0, 0};
    r.s.pump.PumpAutoLevelMid[1] = 50; // 55 C on pump 1: 50 %
    r.s.pump.PumpAutoLevelLow[2] = 30;
    r.s.pump.PumpAutoSensor[1] = 1;
    r.s.pump.PumpAutoSensor[2] = 2;
    r.temp(1, 55);
    // Pump 2's curve starts at 90 C, so 85 C lies below it and takes the low level; later, 100 C
    // lies above the top point and takes the high level.
    r.s.pump.PumpAutoTempLow[2] = 90; // 85 C is below T0: 30 %
    r.s.pump.PumpAutoTempMid[2] = 95;
    r.s.pump.PumpAutoTempHigh[2] = 99;
    // Fan 2's level entry is 5 and its byte is expected to stay as it was. Fans 1 and 3 have
    // entries of 0 and are written from their curves.
    const std::int16_t fan2 = r.state.ControlBytes[ct::FanPower + 1];
    r.autoMode.mChkAutoPw(false);
    EXPECT_EQ(r.fanByte(1), 70);
    EXPECT_EQ(r.state.ControlBytes[ct::FanPower + 1], fan2);
    EXPECT_EQ(r.fanByte(3), 90);
    EXPECT_EQ(r.pumpByte(1), 16) << "50 % is 15.5, even 16";
    EXPECT_EQ(r.pumpByte(2), 9) << "30 % is 9.3";

    r.s.pump.PumpAutoLevelHigh[2] = 90;
    r.temp(2, 100);
    r.autoMode.mChkAutoPw(false);
    EXPECT_EQ(r.pumpByte(2), 28) << "90 % is 27.9";

    // An alarm owns the outputs: nothing changes, whatever the temperatures do.
    r.temp(0, 20);
    r.temp(2, 20);
    const ControlArray before = r.state.ControlBytes;
    // With the alarm flag set, mChkAutoPw writes nothing.
    r.autoMode.mChkAutoPw(true);
    EXPECT_EQ(r.state.ControlBytes, before);
}

TEST(AutoMode, GroupModeUsesEntryZeroForEveryOutput) {
    Rig r;
    r.s.fan.FanGroup = 1;
    r.s.fan.FanLevel.fill(0);
    r.s.fan.FanAutoSensor[0] = 5;
    r.s.fan.FanAutoLevelHigh[1] = 20; // entries 1..6 are not read in group mode
    r.temp(5, 100);
    r.s.pump.PumpGroup = 1;
    r.s.pump.PumpLevel.fill(0);
    r.s.pump.PumpAutoLevelHigh[0] = 100;
    r.temp(0, 100);
    // With the groups on, entry 0's sensor and curve drive all six fans and both pumps. 100 C is
    // above the top point, so the fans take 90 % and the pumps 100 %, which is byte 31.
    r.autoMode.mChkAutoPw(false);
    for (int f = 1; f <= 6; ++f) EXPECT_EQ(r.fanByte(f), 90) << f;
    EXPECT_EQ(r.pumpByte(1), 31);
    EXPECT_EQ(r.pumpByte(2), 31);

    // A stored power above 100 still gives a byte in range, logged once.
    r.s.fan.FanAutoLevelHigh[0] = 140;
    // A high level of 140 gives byte 100, and two ticks log the problem only once.
    r.autoMode.mChkAutoPw(false);
    r.autoMode.mChkAutoPw(false);
    EXPECT_EQ(r.fanByte(1), 100);
    EXPECT_EQ(r.errors.size(), 1u);
}

} // namespace
} // namespace vrx
