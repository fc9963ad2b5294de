/*
 * Tests the frame sent when the program stops. stopControlFrame builds it from the settings, the
 * current control bytes and, if there is one, the last frame sent: each output in Auto rises to
 * its top power, and no output ends below either input. The link tests check that the engine sends
 * that frame as one write within a 200 ms bound, only once the link is up, and logs a stalled
 * write. StopRig gives each case default settings with every output at a fixed level; each case's
 * setup then changes the settings and control bytes before the frame is built.
 */
#include "outputs/stop_frame.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "link/control_frame.h"
#include "link_test_fixture.h"
#include "outputs/levels.h"

namespace vrx {
namespace {

using Outputs = std::array<int, 8>; // fans 1..6, pumps 1..2 as the frame holds them

// One table row: setup edits the rig's settings and control bytes, lastSent (if given) overrides
// the output bytes of the last frame sent, and expected is the eight output bytes of the stop
// frame.
struct StopCase {
    const char* name;
    std::function<void(Settings&, ControlArray&)> setup;
    std::optional<Outputs> lastSent;
    Outputs expected;
};

// Every output fixed at Level 1, its byte as given, unless the case says otherwise.
struct StopRig {
    Settings s;
    ControllerState state;
    StopRig() {
        SetDefaults(s, "/vrx/");
        // With both groups off, each output follows its own level entry, and the cases switch a
        // group back on where they test it.
        s.fan.FanGroup = 0;
        s.pump.PumpGroup = 0;
        s.fan.FanLevel.fill(kLevelFirst);
        s.pump.PumpLevel.fill(kLevelFirst);
        // Builds the control bytes from the settings just made, so each case starts from the bytes
        // those settings produce.
        InitControlFrame(s, state);
    }
    // Writes the eight output values into the consecutive slots starting at ct::FanPower, in the
    // same fans-then-pumps order as Outputs.
    void outputs(ControlArray& b, const Outputs& o) {
        for (std::size_t i = 0; i < o.size(); ++i) b[ct::FanPower + i] = static_cast<std::int16_t>(o[i]);
    }
};

// Reads the eight output bytes back out of a built frame, in the same order StopRig::outputs
// writes them.
Outputs outputsOf(const ControlFrame& f) {
    Outputs o{};
    for (std::size_t i = 0; i < o.size(); ++i) o[i] = f[ct::FanPower + i];
    return o;
}

TEST(StopControlFrame, OutputsInAutoAtTheirTopAndNothingLowered) {
    const StopCase cases[] = {
        {"individual Auto at P2, pumps at the step of P2 (halves to even)",
         [](Settings& s, ControlArray& b) {
             // Fan entries 1 and 2 map to outputs 0 and 1, so the expected frame starts 80, 70
             // while the fixed fans keep their 40.
             s.fan.FanLevel[1] = s.fan.FanLevel[2] = kLevelAuto;
             s.fan.FanAutoLevelHigh[1] = 80;
             s.fan.FanAutoLevelHigh[2] = 70;
             s.pump.PumpLevel[1] = s.pump.PumpLevel[2] = kLevelAuto;
             // Pump steps run 0..31, so 90 % is 27.9 and rounds to 28, and 50 % is exactly 15.5
             // and halves to the even 16.
             s.pump.PumpAutoLevelHigh[1] = 90; // 27.9
             s.pump.PumpAutoLevelHigh[2] = 50; // 15.5
             // A throwaway StopRig is built only for its outputs helper, which writes into this
             // case's array b.
             StopRig().outputs(b, {30, 30, 40, 40, 40, 40, 9, 9});
         },
         std::nullopt, {80, 70, 40, 40, 40, 40, 28, 16}},
        {"group Auto follows the group curve, not the outputs' own",
         [](Settings& s, ControlArray& b) {
             // Entry 0 is the group entry: with the group on, every fan takes its 85 and the
             // per-output 20s are ignored, and the pump entry at 100 % gives step 31 for both
             // pumps.
             s.fan.FanGroup = 1;
             s.fan.FanLevel.fill(kLevelAuto);
             s.fan.FanAutoLevelHigh.fill(20);
             s.fan.FanAutoLevelHigh[0] = 85;
             s.pump.PumpGroup = 1;
             s.pump.PumpLevel[0] = kLevelAuto;
             s.pump.PumpAutoLevelHigh[0] = 100;
             StopRig().outputs(b, {30, 30, 30, 30, 30, 30, 9, 9});
         },
         std::nullopt, {85, 85, 85, 85, 85, 85, 31, 31}},
        {"fixed levels and Disable stay, even with the group entry in Auto but the group off",
         [](Settings& s, ControlArray& b) {
             // Entry 0 in Auto has no effect while the group is off, so every control byte passes
             // through unchanged.
             s.fan.FanLevel[0] = kLevelAuto;
             s.pump.PumpLevel[0] = kLevelAuto;
             s.fan.FanLevel[6] = kLevelDisable;
             StopRig().outputs(b, {30, 40, 50, 60, 70, 0, 5, 12});
         },
         std::nullopt, {30, 40, 50, 60, 70, 0, 5, 12}},
        {"an alarm's 100 % and step 31 are never lowered to P2",
         [](Settings& s, ControlArray& b) {
             s.fan.FanLevel.fill(kLevelAuto);
             s.pump.PumpLevel.fill(kLevelAuto);
             StopRig().outputs(b, {100, 100, 100, 100, 100, 100, 31, 31});
         },
         std::nullopt, {100, 100, 100, 100, 100, 100, 31, 31}},
        {"nothing lower than the box has: the last frame sent wins where it is higher",
         [](Settings& s, ControlArray& b) {
             // Each output is the highest of control byte, last frame and Auto top: fan 1 gets
             // max(30, 100, 90) = 100, fan 4 keeps its 60 over the 20 sent, and pump 2 keeps 20
             // over 10.
             s.fan.FanLevel[1] = kLevelAuto; // P2 90
             StopRig().outputs(b, {30, 10, 10, 60, 10, 10, 5, 20});
         },
         Outputs{100, 100, 20, 20, 20, 0, 31, 10}, {100, 100, 20, 60, 20, 10, 31, 20}},
        {"a damaged file's top power stays in the bytes' range",
         [](Settings& s, ControlArray& b) {
             s.fan.FanLevel[1] = kLevelAuto;
             // 150 % is clamped to 100, while the -20 % pump top yields nothing above the current
             // byte, so pump 2 stays at 9.
             s.fan.FanAutoLevelHigh[1] = 150;
             s.pump.PumpLevel[1] = kLevelAuto;
             s.pump.PumpAutoLevelHigh[1] = -20;
             StopRig().outputs(b, {30, 30, 30, 30, 30, 30, 9, 9});
         },
         std::nullopt, {100, 30, 30, 30, 30, 30, 9, 9}},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        StopRig r;
        c.setup(r.s, r.state.ControlBytes);
        std::optional<ControlFrame> last;
        if (c.lastSent) {
            // The last frame starts as a copy of the current control bytes, so only its output
            // bytes differ from what the case set up.
            last = controlFrameBytes(r.state.ControlBytes);
            for (std::size_t i = 0; i < c.lastSent->size(); ++i)
                (*last)[ct::FanPower + i] = static_cast<std::uint8_t>((*c.lastSent)[i]);
        }
        EXPECT_EQ(outputsOf(stopControlFrame(r.s, r.state.ControlBytes, last)), c.expected);
    }
}

TEST(StopControlFrame, BeeperOffPowerOffAsAskedOtherBytesAsControlBytes) {
    // Both power-off values go through the same checks, so whatever was asked for is carried over
    // as it is.
    for (int powerOff : {1, 2}) {
        StopRig r;
        auto& b = r.state.ControlBytes;
        b[ct::Beeper] = 1;
        b[ct::PowerOff] = static_cast<std::int16_t>(powerOff);
        b[ct::TempAlarm + 3] = 140;
        // The last frame holds a different power-off and a higher alarm limit; neither may leak
        // into the stop frame, unlike output powers, where the higher value wins.
        ControlFrame last = controlFrameBytes(b);
        last[ct::PowerOff] = 2;
        last[ct::TempAlarm + 3] = 150; // a limit is what the settings say, never the higher one
        const ControlFrame f = stopControlFrame(r.s, b, last);
        EXPECT_EQ(f[ct::Beeper], 2);
        EXPECT_EQ(f[ct::PowerOff], powerOff); // a power-off asked for is not withdrawn, none added
        EXPECT_EQ(f[ct::TempAlarm + 3], 140);
        // Every byte before the outputs, other than the ones checked above, must come straight
        // from the control bytes.
        for (std::size_t i = 0; i < ct::FanPower; ++i) {
            if (i == ct::TempAlarm + 3) continue;
            EXPECT_EQ(f[i], b[i]) << i;
        }
    }
}

// The engine remembers what actually left: a pump change the pacing held back is not what the
// box has, and the frame before it is never lowered.
TEST(LinkStopFrame, SentWithinItsBoundOnlyWhileLinkedAndNeverBelowWhatWasSent) {
    test::LinkRig r;
    r.settings.pump.PumpGroup = 0;
    r.settings.pump.PumpLevel[1] = r.settings.pump.PumpLevel[2] = kLevelFirst;
    r.settings.fan.FanGroup = 0;
    r.settings.fan.FanLevel.fill(kLevelFirst);
    // Fan entry 2 in Auto with top 77 is what later appears at output index 1 of the stop frame.
    r.settings.fan.FanLevel[2] = kLevelAuto;
    r.settings.fan.FanAutoLevelHigh[2] = 77;
    InitControlFrame(r.settings, r.controller);
    // Before linkUp the call returns false and writes nothing to the port.
    EXPECT_FALSE(r.engine.sendStopFrame()); // not linked: nothing to say, nobody to say it to
    EXPECT_TRUE(r.port.writes.empty());

    r.linkUp();
    auto& b = r.controller.ControlBytes;
    b[ct::PumpPower] = 20;
    r.poll(); // the first pump change goes out at once
    b[ct::PumpPower] = 5;
    // Pump power 5 is held back by the pacing, so the last frame sent still holds 20; the stop
    // frame must send 20, not the lower 5 the control bytes now hold.
    r.poll(); // the next waits for the pacing window
    ASSERT_TRUE(r.engine.lastSentFrame());
    EXPECT_EQ((*r.engine.lastSentFrame())[ct::PumpPower], 20);
    b[ct::Beeper] = 1;

    r.port.writes.clear();
    EXPECT_TRUE(r.engine.sendStopFrame());
    ASSERT_EQ(r.port.writes.size(), 1u);
    // The stop frame goes out through the bounded write, and that bound is checked to be 200 ms.
    ASSERT_EQ(r.port.writeWithinTimeouts, std::vector<int>{kStopFrameTimeoutMs});
    EXPECT_EQ(kStopFrameTimeoutMs, 200);
    const Bytes& sent = r.port.writes[0].bytes;
    ASSERT_EQ(sent.size(), kControlFrameSize);
    EXPECT_EQ(sent[ct::PumpPower], 20);
    EXPECT_EQ(sent[ct::FanPower + 1], 77);
    EXPECT_EQ(sent[ct::Beeper], 2);
    // The final byte is the Checksum8 of the 39 bytes before it, computed over the frame as sent,
    // after the stop-time changes.
    EXPECT_EQ(sent[kControlFrameSize - 1], Checksum8(sent.begin(), sent.begin() + 39));
    EXPECT_TRUE(r.host.errors.empty());
}

// When the bounded write fails, sendStopFrame returns false, logs one error under the exit
// routine's name and records no write.
TEST(LinkStopFrame, AStalledLineIsLoggedAndLetGo) {
    test::LinkRig r;
    r.linkUp();
    r.port.failNext.insert("writeWithin");
    EXPECT_FALSE(r.engine.sendStopFrame());
    ASSERT_EQ(r.host.errors.size(), 1u);
    EXPECT_EQ(r.host.errors[0].name, "FrmMain.ExitProgram");
    EXPECT_TRUE(r.port.writes.empty());
}

} // namespace
} // namespace vrx
