// The sleep watch against a login manager of the test's own on a private bus.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QElapsedTimer>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "gui/private_bus.h"
#include "gui/stand_in_logind.h"
#include "platform/sleep_watch.h"

namespace vrx {
namespace {

// Runs the event loop until `done` or the time is up.
template <class F> bool spinUntil(F done, int ms) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

TEST(SleepWatch, ReportsSleepAndResumeFromTheLoginManagerOnlyOnTheSystemBus) {
    test::ensureCoreApplication();
    test::PrivateBus bus;
    ASSERT_FALSE(bus.address().empty()) << "dbus-daemon did not start (scripts/setup installs it)";
    // The watch finds the bus as the program would: through the system bus's address.
    ASSERT_EQ(::setenv("DBUS_SYSTEM_BUS_ADDRESS", bus.address().c_str(), 1), 0);
    test::StandInLogind logind(bus.address(), QStringLiteral("stand-in-logind"));
    ASSERT_TRUE(logind.ownsName());
    test::StandInLogind impostor(bus.address(), QStringLiteral("impostor"), /*owner=*/false);

    SleepWatch watch;
    ASSERT_TRUE(watch.unavailableReason().isEmpty()) << watch.unavailableReason().toStdString();
    std::vector<std::string> seen;
    QObject::connect(&watch, &SleepWatch::goingToSleep, [&] { seen.push_back("sleep"); });
    QObject::connect(&watch, &SleepWatch::resumed, [&] { seen.push_back("resume"); });

    impostor.prepareForSleep(false); // anyone may send a signal; only the login manager is heard
    logind.prepareForSleep(true);
    logind.prepareForSleep(false);
    EXPECT_TRUE(spinUntil([&] { return seen.size() >= 2; }, 5000));
    spinUntil([] { return false; }, 200); // time for anything further to arrive
    EXPECT_EQ(seen, (std::vector<std::string>{"sleep", "resume"}));
}

TEST(SleepWatch, NoBusIsNoErrorOnlyAReason) {
    test::ensureCoreApplication();
    const QDBusConnection none = QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"),
                                                               QStringLiteral("no-bus"));
    SleepWatch watch(none);
    EXPECT_TRUE(watch.unavailableReason().startsWith(QStringLiteral("no system bus")))
        << watch.unavailableReason().toStdString();
    QDBusConnection::disconnectFromBus(QStringLiteral("no-bus"));
}

} // namespace
} // namespace vrx
