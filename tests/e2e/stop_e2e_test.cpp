#include "e2e/outputs_settings.h"
#include "e2e/process.h"
#include "fakes/temp_dir.h"
#include "settings/system_file.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vrx {
namespace {

using namespace std::chrono_literals;

// "fans=... pumps=... beeper=N" of a traced control frame.
std::string outputsOf(const std::string& line) {
    const auto end = line.find(" poweroff=");
    return end == std::string::npos ? line : line.substr(0, end);
}

// Fans 1..3 and pump 1 in Auto at a temperature low on their curve, the others at fixed levels.
// When vrx is told to end, the box is left with the Auto outputs at the curve's top and the fixed
// ones where they were, and vrx is gone at once.
TEST(StopE2E, EndingLeavesAutoOutputsAtTheirTopAndFixedOnesAsTheyWere) {
    [[maybe_unused]] const std::string shared = test::privateDevShm();
    test::TempDir dir;
    Settings s = test::outputsRunSettings(dir);
    s.fan.FanGroup = 0;
    s.fan.FanLevel = {12, 0, 0, 0, 5, 5, 5}; // fans 4..6 at Level 3: 30 %
    s.pump.PumpGroup = 0;
    s.pump.PumpLevel = {12, 0, 6}; // pump 2 at Level 4: step 14
    for (std::size_t e = 0; e < 7; ++e) {
        s.fan.FanAutoSensor[e] = 0;
        s.fan.FanAutoTempLow[e] = 20, s.fan.FanAutoTempMid[e] = 60, s.fan.FanAutoTempHigh[e] = 90;
        s.fan.FanAutoLevelLow[e] = 10, s.fan.FanAutoLevelMid[e] = 20, s.fan.FanAutoLevelHigh[e] = 80;
        s.fan.FanNoHysteresis[e] = 1;
    }
    s.pump.PumpAutoSensor[1] = 0;
    s.pump.PumpAutoTempLow[1] = 20, s.pump.PumpAutoTempMid[1] = 60, s.pump.PumpAutoTempHigh[1] = 90;
    s.pump.PumpAutoLevelLow[1] = 10, s.pump.PumpAutoLevelMid[1] = 20, s.pump.PumpAutoLevelHigh[1] = 70;
    s.pump.PumpNoHysteresis[1] = 1;
    ASSERT_TRUE(SaveSystemFile(dir.file("vrxsys.bin"), s).ok());

    const std::string simOut = dir.file("sim.out"), vrxOut = dir.file("vrx.out");
    test::Process sim(VRXSIM_BIN, {"--app-dir", dir.path().string(), "--port", "3", "--board", "2"}, simOut);
    ASSERT_TRUE(test::waitFor([&] { return test::readFile(simOut).find("ready") != std::string::npos; }, 10s));
    test::Process vrx(VRX_BIN, {"--app-dir", dir.path().string(), "--ports-only", "--dry-run-power-off", "--trace-link"},
                      vrxOut);
    // The first reading takes the Auto outputs down to their curve's bottom: 10 %, pump step 3.
    const std::string low = "fans=10,10,10,30,30,30 pumps=3,13 beeper=2";
    ASSERT_TRUE(test::waitFor(
        [&] {
            const auto rx = test::linesStartingWith(test::readFile(simOut), "rx control ");
            return !rx.empty() && outputsOf(rx.back()) == low;
        },
        15s))
        << test::readFile(simOut);

    const auto start = std::chrono::steady_clock::now();
    vrx.signal(SIGTERM);
    EXPECT_EQ(vrx.waitExit(10s), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s) << "the last frame holds nobody up";
    std::this_thread::sleep_for(300ms); // the last frame's bytes reach the simulator
    sim.signal(SIGTERM);
    sim.waitExit(5s);

    const auto rx = test::linesStartingWith(test::readFile(simOut), "rx control ");
    ASSERT_GE(rx.size(), 2u);
    // P2 80 % for the fans; 70 % for the pump: round(21.7) = 22.
    EXPECT_EQ(outputsOf(rx.back()), "fans=80,80,80,30,30,30 pumps=22,13 beeper=2") << test::readFile(simOut);
    EXPECT_EQ(outputsOf(rx[rx.size() - 2]), low);
    const auto tx = test::linesStartingWith(test::readFile(vrxOut), "tx control ");
    ASSERT_FALSE(tx.empty());
    EXPECT_EQ(tx.back(), rx.back()) << "--trace-link shows the last frame";
}

} // namespace
} // namespace vrx
