// Desktop notifications as the program sends them: over D-Bus to a notification service of the
// test's own on a private bus, while the main window is hidden.
#include "alerts_wiring.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

#include "link/status_frame.h"
#include "private_bus.h"
#include "program_rig.h"
#include "qt_tray.h"
#include "tray_wiring.h"

namespace vrx::gui {
namespace {

// Takes the notifications' service name and records each call; "silent" answers nothing, as a
// hung service would.
class FakeNotificationService : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    // One record per Notify call: the id it asked to replace (0 for a new notice), the texts, the
    // "urgency" hint read as an int (0 when the hint is missing) and the id this fake answered
    // with.
    struct Shown {
        uint replaces;
        QString summary, body;
        int urgency;
        uint id;
    };
    std::vector<Shown> shown;
    std::vector<uint> closed;
    // While true, Notify marks its reply as delayed and never sends it, so a caller waiting for
    // the answer gets none.
    bool silent = false;

    // Opens its own named connection to the private bus, exports the slots at the notifications
    // path and claims the service name; false if either registration fails. The first pass of the
    // hung-service test skips this call, so no service is on the bus.
    bool serveOn(const std::string& address) {
        m_bus = QDBusConnection::connectToBus(QString::fromStdString(address), QStringLiteral("fake-notifications"));
        return m_bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), this,
                                    QDBusConnection::ExportAllSlots) &&
               m_bus.registerService(QStringLiteral("org.freedesktop.Notifications"));
    }
    // Drops the named connection made in serveOn, which also gives up the claimed service name.
    ~FakeNotificationService() override { QDBusConnection::disconnectFromBus(QStringLiteral("fake-notifications")); }

public slots:
    QStringList GetCapabilities() { return {QStringLiteral("body")}; }
    uint Notify(const QString&, uint replaces, const QString&, const QString& summary, const QString& body,
                const QStringList&, const QVariantMap& hints, int) {
        // A notice that replaces another keeps that id; a new one gets the next counter value.
        // Example: the first new notice answers 1, and a later call with replaces 1 answers 1
        // again.
        const uint id = replaces != 0 ? replaces : ++m_lastId;
        shown.push_back({replaces, summary, body, hints.value(QStringLiteral("urgency")).toInt(), id});
        if (silent) setDelayedReply(true); // and never answer
        return id;
    }
    void CloseNotification(uint id) { closed.push_back(id); }

private:
    // Left unconnected until serveOn replaces it.
    QDBusConnection m_bus{QString()};
    uint m_lastId = 0;
};

// Members are built in declaration order: balloons needs tray from ProgramRig, outputs and safety
// need balloons, and alerts is destroyed first.
class AlertsWiringTest : public ::testing::Test, protected test::ProgramRig {
protected:
    test::PrivateBus bus;
    FakeNotificationService service;
    BalloonTip balloons{tray};
    OutputsWiring outputs{program, balloons, window};
    SafetyWiring safety{program, balloons, window, dialogs, clock, /*dryRun=*/true};
    // Built only by wire(), so a test can start the fake service first or leave the bus without
    // one.
    std::unique_ptr<AlertsWiring> alerts;

    void SetUp() override {
        ASSERT_FALSE(bus.address().empty()) << "dbus-daemon did not start (scripts/setup installs it)";
        // Safety is attached to outputs before program.Main() runs.
        safety.attachTo(outputs);
        program.Main();
        window.hideWindow();
        // All ten channels start at a calm 30 C, so only the channels a test changes can raise
        // anything.
        for (std::size_t c = 0; c < 10; ++c) temp(static_cast<int>(c), 30);
    }
    void wire() { alerts = std::make_unique<AlertsWiring>(program, safety, bus.address()); }
    // Temperatures are stored with an offset of 62. Example: 30 C is stored as 92 and 61 C as 123.
    void temp(int channel, int celsius) { code(channel, celsius + 62); }
    void code(int channel, int value) {
        program.state().StatusBytes[st::Temp + static_cast<std::size_t>(channel)] = static_cast<std::int16_t>(value);
    }
    // One view tick, then the time until the next one, for the bus to carry what it sent.
    void viewTick() {
        program.TimerView_Timer();
        // The wait runs the event loop, so queued D-Bus calls go out and the fake service handles
        // them.
        QTest::qWait(100);
    }
    bool shownCountReaches(std::size_t n) {
        // Polls while processing events for up to one second; false if the count was never
        // reached.
        return QTest::qWaitFor([&] { return service.shown.size() >= n; }, 1000);
    }
};

// Channel index 2 reads "Ch 3" in the notice. At 61 C it is over the 55 C limit, so the notice has
// urgency 2, and the later clear notice has urgency 1.
TEST_F(AlertsWiringTest, AnAlarmWhileHiddenIsOneCriticalNoticeAndItsClearReplacesItWithTheClosingOne) {
    ASSERT_TRUE(service.serveOn(bus.address()));
    wire();
    viewTick();
    temp(2, 61);
    viewTick();
    viewTick();
    ASSERT_TRUE(shownCountReaches(1)) << "no notice within two view ticks";
    ASSERT_FALSE(window.isVisible());
    const auto first = service.shown[0];
    EXPECT_EQ(first.urgency, 2);
    EXPECT_EQ(first.replaces, 0u);
    EXPECT_EQ(first.summary, "Alarm");
    EXPECT_TRUE(first.body.startsWith("Ch 3: 61 C, alarm limit 55 C\n")) << first.body.toStdString();
    // Five more ticks with the alarm still on must not send a second notice.
    for (int k = 0; k < 5; ++k) viewTick();
    EXPECT_EQ(service.shown.size(), 1u) << "one notice for the episode";

    temp(2, 40);
    viewTick();
    ASSERT_TRUE(shownCountReaches(2));
    const auto closing = service.shown[1];
    EXPECT_EQ(closing.replaces, first.id) << "the closing notice replaces the alarm's, not stacked";
    EXPECT_EQ(closing.summary, "Alarm over");
    EXPECT_EQ(closing.urgency, 1);
    EXPECT_TRUE(tray.balloons.empty()) << "no balloon beside the notice";
}

TEST_F(AlertsWiringTest, ASensorThatOpensIsOneNoticeTakenDownWhenItReadsAgain) {
    ASSERT_TRUE(service.serveOn(bus.address()));
    wire();
    viewTick();
    // Index 1 shows as "Ch 2"; the open-sensor code goes through code() because it is not a
    // temperature.
    code(1, kSensorOpenCode);
    for (int k = 0; k < 4; ++k) viewTick();
    ASSERT_TRUE(shownCountReaches(1));
    EXPECT_EQ(service.shown.size(), 1u);
    EXPECT_EQ(service.shown[0].body, "Ch 2: sensor open (S-0)");
    EXPECT_EQ(service.shown[0].urgency, 1);
    temp(1, 30);
    viewTick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !service.closed.empty(); }, 1000));
    EXPECT_EQ(service.closed, std::vector<uint>{service.shown[0].id});
}

// Runs twice: first with no service on the bus, then with one that never answers. Each view tick
// must return within 300 ms either way.
TEST_F(AlertsWiringTest, WithoutAnAnsweringServiceNoTickWaitsAndTheTrayStillTurnsRed) {
    QtTray icon;
    TrayWiring trayWiring{program, icon, window, dialogs, autoStarter};
    // Forces the tray to treat the controller as linked, so its look follows the alarm state.
    trayWiring.controllerLinked = [] { return true; };
    for (const bool hung : {false, true}) {
        SCOPED_TRACE(hung ? "a service that never answers" : "no service on the bus");
        if (hung) {
            service.silent = true;
            ASSERT_TRUE(service.serveOn(bus.address()));
        }
        wire();
        temp(4, 70);
        code(3, kSensorShortCode);
        QElapsedTimer clock;
        for (int k = 0; k < 3; ++k) {
            clock.start();
            program.TimerView_Timer();
            trayWiring.refreshLook();
            EXPECT_LT(clock.elapsed(), 300) << "a view tick waited for the bus";
            temp(4, 71 + k); // readings move and another channel joins: more to send
            temp(5, 60);
            code(3, 30);
            QTest::qWait(50);
        }
        EXPECT_EQ(icon.look().state, TrayState::Alarm);
        EXPECT_TRUE(tray.balloons.empty()) << "no balloon instead of the notice";
        temp(4, 30);
        temp(5, 30);
        program.TimerView_Timer();
        trayWiring.refreshLook();
        EXPECT_EQ(icon.look().state, TrayState::Normal);
        if (hung) {
            EXPECT_EQ(service.shown.size(), 1u) << "what waits for the first answer is not stacked";
        }
        // Dropped at the end of each pass, so the next pass's wire() builds a fresh AlertsWiring.
        alerts.reset();
    }
}

} // namespace
} // namespace vrx::gui

#include "alerts_wiring_test.moc"
