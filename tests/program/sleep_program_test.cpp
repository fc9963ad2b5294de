// The computer sleeps and wakes while vrx is linked to the simulated controller; a login manager of
// the test's own says so on a private system bus.
#include <QLabel>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>

#include "fakes/temp_dir.h"
#include "gui/private_bus.h"
#include "gui/stand_in_logind.h"
#include "settings/system_file.h"
#include "wired_program.h"

namespace vrx {
namespace {

TEST(SleepProgram, OnlyTheResumeDropsTheLinkAndTheBoxGetsTheWholeFrameAgainWithinThreeSeconds) {
    test::PrivateBus bus;
    ASSERT_FALSE(bus.address().empty()) << "dbus-daemon did not start (scripts/setup installs it)";
    ASSERT_EQ(::setenv("DBUS_SYSTEM_BUS_ADDRESS", bus.address().c_str(), 1), 0);
    test::StandInLogind logind(bus.address(), QStringLiteral("stand-in-logind"));
    ASSERT_TRUE(logind.ownsName());

    test::TempDir dir;
    Settings s;
    SetDefaults(s, dir.dir());
    s.sys.HoverPopupOff = kTrue;
    ASSERT_TRUE(SaveSystemFile(dir.file("vrxsys.bin"), s).ok());
    ProgramOptions options;
    options.paths = makeAppPaths(dir.dir());
    options.autoStartEntry = dir.file("autostart.desktop");
    options.simulate = true;
    // Link tracing puts the frames sent to the controller on stdout as "tx ..." lines, which the
    // steps below capture and search.
    options.traceLink = true;
    WiredProgram vrx(options);
    ASSERT_TRUE(vrx.start());
    ASSERT_NE(vrx.sleepWatch(), nullptr);
    ASSERT_TRUE(vrx.sleepWatch()->unavailableReason().isEmpty());
    // Being linked needs the Com timer running and a label naming a port; "COM OFF" also starts
    // with "COM ", so it is ruled out by name.
    const auto linked = [&] {
        return vrx.window().timerEnabled(MainTimer::Com) && vrx.window().linkStatusLabel()->text().startsWith("COM ") &&
               vrx.window().linkStatusLabel()->text() != "COM OFF";
    };
    ASSERT_TRUE(QTest::qWaitFor(linked, 15000)) << "not linked";

    // Stdout is captured around the going-to-sleep signal so that a half-second later it can show
    // that no identify frame was sent, meaning the link was left alone.
    testing::internal::CaptureStdout();
    logind.prepareForSleep(true);
    QTest::qWait(500);
    const std::string beforeSleep = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(linked()) << "going to sleep changes nothing";
    EXPECT_EQ(beforeSleep.find("tx identify"), std::string::npos) << beforeSleep;

    testing::internal::CaptureStdout();
    // The resume signal must drop the link within 1 s and show the scanning text, then link again
    // within 3 s. Searching for "tx control" from the identify position proves the identify frame
    // went out before control resumed.
    logind.prepareForSleep(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !linked(); }, 1000)) << "the link was not dropped";
    EXPECT_EQ(vrx.window().linkStatusLabel()->text(), "COM Port Scanning...");
    EXPECT_TRUE(QTest::qWaitFor(linked, 3000)) << "not linked again within 3 s";
    const std::string afterResume = testing::internal::GetCapturedStdout();
    const auto identify = afterResume.find("tx identify");
    ASSERT_NE(identify, std::string::npos) << afterResume;
    EXPECT_NE(afterResume.find("tx control", identify), std::string::npos) << afterResume;
}

} // namespace
} // namespace vrx
