/*
 * Tests the countdown dialog's explanation. countdownExplanation puts the shutdown source's
 * reading beside its limit in the units the settings choose, then states the power-off action and
 * what Cancel does. A countdown started by ShutdownCheck shows the same text and follows new
 * readings. Sources 0..9 are temperature channels, 10 and 11 flow meters, and 12 and 13 pumps.
 */
#include "safety/countdown_text.h"

#include <functional>

#include "shutdown_fixture.h"

namespace vrx::test {
namespace {

TEST(CountdownText, ReadingBesideItsLimitInTheDisplayUnitThenTheActionAndCancel) {
    struct Case {
        const char* what;
        std::function<void(ShutdownRig&)> pass;
        int source;
        const char* first; // the reading line
    };
    const Case cases[] = {
        {"temperature C", [](ShutdownRig& r) { r.temp(2, 70); }, 2, "Ch 3: 70 C, shutdown limit 58 C"},
        {"temperature F",
         [](ShutdownRig& r) {
             r.s.temp.TempUnit = 2;
             r.temp(2, 70);
         },
         2, "Ch 3: 158 F, shutdown limit 136 F"},
        // The limit the check compares, not a stored one the alarm dialog raised since.
        {"limit as compared",
         [](ShutdownRig& r) {
             r.s.temp.TempShutdownLimit[0] = 100;
             r.temp(0, 60);
         },
         0, "Ch 1: 60 C, shutdown limit 58 C"},
        {"sensor lost", [](ShutdownRig& r) { r.code(9, 1); }, 9, "Ch 10: no reading, shutdown limit 58 C"},
        {"pump", [](ShutdownRig& r) { r.pump(1, "0"); }, 13, "Pump2: 0 RPM, shutdown limit 1,500 RPM"},
        {"pump without name",
         [](ShutdownRig& r) {
             r.s.pump.PumpName[0] = "   ";
             r.pump(0, "1,230");
         },
         12, "Pump 1: 1,230 RPM, shutdown limit 1,500 RPM"},
        {"flow LPM", [](ShutdownRig& r) { r.flow(0, "0.3"); }, 10, "Flow1: 0.3 LPM, shutdown limit 0.5 LPM"},
        {"flow GPM",
         [](ShutdownRig& r) {
             r.s.pump.FlowUnit = 2;
             r.s.pump.FlowShutdownLimit[1] = "0.13";
             r.flow(1, "0.4");
         },
         11, "Flow2: 0.11 GPM, shutdown limit 0.13 GPM"},
    };
    // The Cancel line repeats the source's name, taken here as the reading line's text before its
    // first colon. In F, 70 C shows as 158 F and the 58 C limit as 136 F; flow received as 0.4
    // shows as 0.11 GPM.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ShutdownRig r;
        c.pass(r);
        std::string name = c.first;
        name = name.substr(0, name.find(':'));
        EXPECT_EQ(countdownExplanation(r.s, r.state, c.source),
                  std::string(c.first) + "\nAt 0 sec, or on OK, the operating system powers the computer off." +
                      "\nCancel switches shutdown off for " + name + ".");
    }
}

TEST(CountdownText, TheCountdownsLineNamesTheHardwareActionAndFollowsTheReading) {
    ShutdownRig r;
    // Action 0 turns the action line into the controller cutting power. After the reading moves to
    // 63 C, one tick brings the text up to date.
    r.s.sys.ShutdownAction = 0;
    r.s.temp.TempName[4] = "GPU";
    r.temp(4, 61);
    r.check.TimerShutDown_Timer();
    ASSERT_TRUE(r.countdown().running());
    EXPECT_EQ(r.countdown().Explanation(), "GPU: 61 C, shutdown limit 58 C\n"
                                           "At 0 sec, or on OK, the controller cuts the computer's power.\n"
                                           "Cancel switches shutdown off for GPU.");
    r.temp(4, 63);
    r.ticks(1);
    EXPECT_EQ(r.countdown().Explanation().substr(0, 31), "GPU: 63 C, shutdown limit 58 C\n");
}

} // namespace
} // namespace vrx::test
