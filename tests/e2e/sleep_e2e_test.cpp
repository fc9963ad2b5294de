// vrx as started by a user, told by a stand-in login manager on a private system bus that the
// computer slept: the simulated controller sees it identified and sent the whole frame again.
#include <QString>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

#include "e2e/process.h"
#include "fakes/temp_dir.h"
#include "gui/private_bus.h"
#include "gui/stand_in_logind.h"

namespace vrx {
namespace {

using namespace std::chrono_literals;

TEST(SleepE2E, AfterTheResumeTheControllerIsIdentifiedAndSentTheFullFrameWithinThreeSeconds) {
    test::ensureCoreApplication();
    test::PrivateBus bus;
    ASSERT_FALSE(bus.address().empty()) << "dbus-daemon did not start (scripts/setup installs it)";
    ASSERT_EQ(::setenv("DBUS_SYSTEM_BUS_ADDRESS", bus.address().c_str(), 1), 0); // vrx inherits it
    test::StandInLogind logind(bus.address(), QStringLiteral("stand-in-logind"));
    ASSERT_TRUE(logind.ownsName());

    test::TempDir dir;
    const std::string simOut = dir.file("sim.out"), vrxErr = dir.file("vrx.err");
    test::Process sim(VRXSIM_BIN, {"--app-dir", dir.path().string(), "--port", "3", "--board", "1"}, simOut);
    ASSERT_TRUE(test::waitFor([&] { return test::readFile(simOut).find("ready") != std::string::npos; }, 10s));
    test::Process vrx(VRX_BIN, {"--app-dir", dir.path().string(), "--ports-only", "--dry-run-power-off"}, {},
                      vrxErr);
    ASSERT_TRUE(test::waitFor([&] { return test::readFile(simOut).find("rx control") != std::string::npos; }, 15s))
        << test::readFile(simOut);
    std::this_thread::sleep_for(1s); // vrx has followed the bus since its start; let it settle

    const auto linesFrom = [&](std::size_t at) { return test::readFile(simOut).substr(at); };
    std::size_t mark = test::readFile(simOut).size();
    logind.prepareForSleep(true);
    std::this_thread::sleep_for(1500ms);
    EXPECT_EQ(linesFrom(mark).find("rx identify"), std::string::npos) << "going to sleep changes nothing";

    mark = test::readFile(simOut).size();
    logind.prepareForSleep(false);
    const bool again = test::waitFor(
        [&] {
            const std::string out = linesFrom(mark);
            const auto identify = out.find("rx identify");
            return identify != std::string::npos &&
                   out.find("rx control fans=100,100,100,100,100,100 pumps=31,31", identify) != std::string::npos;
        },
        3s);
    EXPECT_TRUE(again) << linesFrom(mark);
    EXPECT_EQ(test::readFile(vrxErr).find("system bus"), std::string::npos) << test::readFile(vrxErr);
    vrx.signal(SIGTERM);
    EXPECT_EQ(vrx.waitExit(5s), 0);
}

} // namespace
} // namespace vrx
