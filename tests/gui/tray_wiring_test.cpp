// The tray icon as the program wires it: the menu's items are named and act, the hooks of other
// windows are called, clicks open the window, the tool tip carries the readings, and without a
// notification area (as here, offscreen) hiding minimises.
#include "tray_wiring.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "fakes/fake_clock.h"
#include "fakes/fake_dialogs.h"
#include "fakes/fake_tray.h"
#include "fakes/temp_dir.h"
#include "frm_main.h"
#include "link/status_frame.h"
#include "program_rig.h"
#include "qt_tray.h"
#include "safety_wiring.h"
#include "settings/system_file.h"
#include "window_button.h"

namespace vrx::gui {
namespace {

// TrayWiringTest builds its parts by hand: a temporary directory, a fake clock, fake dialogs and a
// fake auto-starter, a real QtTray and main window, then the program and tray wiring that hold
// references to them. Declaration order matters, because program and wiring are built from the
// members declared above them.
class TrayWiringTest : public ::testing::Test {
protected:
    test::TempDir dir;
    test::FakeClock clock;
    test::FakeDialogs dialogs;
    test::FakeAutoStarter autoStarter;
    QtTray tray;
    FrmMain window;
    // makeAppPaths(dir.dir()) puts the settings file inside the temporary directory, so stored()
    // reads only what this test's program saved.
    MainProgram program{makeAppPaths(dir.dir()), {window, tray, dialogs, clock, autoStarter}};
    TrayWiring wiring{program, tray, window, dialogs, autoStarter};

    void SetUp() override { program.Main(); }
    // Emitting aboutToShow does what opening the menu does: the wiring refreshes each item's check
    // and enabled state, with no popup on screen.
    void openMenu() { emit tray.menu()->aboutToShow(); }
    // Reads the saved file back from disk. EXPECT is used rather than ASSERT because gtest's
    // ASSERT macros need a function that returns void.
    Settings stored() {
        Settings s;
        EXPECT_TRUE(gLoadBIN(program.paths().SysFilePath, s).ok());
        return s;
    }
};

TEST_F(TrayWiringTest, EveryMenuItemHasAnAccessibleName) {
    openMenu();
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(tray.menu());
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->childCount(), tray_item::Count);
    // Empty strings stand where separators sit. The list must hold tray_item::Count entries for
    // the loop to index it.
    const QStringList names = {"Start at Login", "Always on Top", "Disable Mouseover Window", "", "Help", "About",
                               "Pump Characteristics", "Log Viewer", "Settings", "", "End(X)"};
    for (int i = 0; i < tray_item::Count; ++i) {
        const bool separator = tray.menuAction(i)->isSeparator();
        EXPECT_EQ(separator, names[i].isEmpty()) << i;
        // Separators carry no name, so only real items are compared with their accessible Name.
        if (!separator) {
            EXPECT_EQ(menu->child(i)->text(QAccessible::Name), names[i]) << i;
        }
    }
}

TEST_F(TrayWiringTest, AToggleSavesAndReachesTheWindow) {
    openMenu();
    EXPECT_FALSE(tray.menuAction(tray_item::AlwaysOnTop)->isChecked());
    tray.menuAction(tray_item::AlwaysOnTop)->trigger();
    EXPECT_EQ(stored().sys.AlwaysOnTop, kTrue);
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    // A change made elsewhere shows the next time the menu opens.
    program.settings().sys.AlwaysOnTop = kFalse;
    program.settings().sys.AutoStart = 1;
    openMenu();
    EXPECT_FALSE(tray.menuAction(tray_item::AlwaysOnTop)->isChecked());
    EXPECT_TRUE(tray.menuAction(tray_item::StartAtLogin)->isChecked());

    // StartAtLogin was checked, so triggering it unchecks it: the auto-starter's uninstall runs
    // once and AutoStart is saved as 0.
    tray.menuAction(tray_item::StartAtLogin)->trigger();
    EXPECT_EQ(autoStarter.uninstalls, 1);
    EXPECT_EQ(stored().sys.AutoStart, 0);
}

TEST_F(TrayWiringTest, AHookIsCalledOnceSetAndItsItemIsOffBefore) {
    openMenu();
    // With no openLogViewer hook set, the item stays disabled. Setting the hook takes effect at
    // the next openMenu.
    EXPECT_FALSE(tray.menuAction(tray_item::LogViewer)->isEnabled());
    int opened = 0;
    wiring.openLogViewer = [&] { ++opened; };
    openMenu();
    ASSERT_TRUE(tray.menuAction(tray_item::LogViewer)->isEnabled());
    tray.menuAction(tray_item::LogViewer)->trigger();
    EXPECT_EQ(opened, 1);
}

TEST_F(TrayWiringTest, ClicksOnTheIconOpenTheWindow) {
    // A double click and a single click (Trigger) each show the hidden window. A Context click is
    // checked apart from them below.
    for (auto reason : {QSystemTrayIcon::DoubleClick, QSystemTrayIcon::Trigger}) {
        window.hide();
        emit tray.icon()->activated(reason);
        EXPECT_TRUE(window.isVisible()) << reason;
    }
    window.hide();
    emit tray.icon()->activated(QSystemTrayIcon::Context);
    EXPECT_FALSE(window.isVisible()); // the right button never opens a hidden window
}

TEST_F(TrayWiringTest, TheToolTipCarriesTheReadingsWhileTheHoverIsOn) {
    program.settings().sys.HoverPopupOff = 0;
    program.settings().temp.TempName[0] = "CPU";
    window.setLinkStatus("COM3");
    wiring.refreshHover();
    EXPECT_TRUE(wiring.hoverRefreshing());
    const QString tip = tray.icon()->toolTip();
    EXPECT_TRUE(tip.startsWith("1.CPU  ")) << tip.toStdString();
    // Lines are split by '\n' alone. The checks expect four breaks, that is five lines, and no
    // '\r'.
    EXPECT_EQ(tip.count('\n'), 4);
    EXPECT_FALSE(tip.contains('\r'));

    openMenu();
    tray.menuAction(tray_item::DisableHover)->trigger();
    EXPECT_TRUE(tray.icon()->toolTip().isEmpty());
    EXPECT_EQ(stored().sys.HoverPopupOff, kTrue);
    EXPECT_FALSE(wiring.hoverRefreshing()); // switched off, nothing wakes the program for it
}

TEST_F(TrayWiringTest, WithoutANotificationAreaHidingMinimises) {
    // The offscreen platform has no system tray, so the hide button falls back to minimising.
    ASSERT_FALSE(tray.available()); // offscreen has none
    window.showWindow();
    window.hideButton()->click();
    EXPECT_TRUE(window.isMinimized());
}

// The icon as drawn: the colour inside the drop and whether the recording dot is there.
struct IconColours {
    QColor body, corner;
};
// Samples the 64×64 pixmap at two fixed points: (20,40) inside the drop and (52,52) in the corner
// where the recording dot goes.
IconColours colours(QtTray& tray) {
    const QImage image = tray.icon()->icon().pixmap(64, 64).toImage();
    return {image.pixelColor(20, 40), image.pixelColor(52, 52)};
}
// The colour tests are loose so that antialiasing does not decide the outcome. Reddish means red
// above 150 with green and blue below 100. Greyish means channels within 12 of each other. Bluish
// means blue exceeds red by more than 40.
bool reddish(const QColor& c) { return c.red() > 150 && c.green() < 100 && c.blue() < 100; }
bool greyish(const QColor& c) { return std::abs(c.red() - c.green()) < 12 && std::abs(c.green() - c.blue()) < 12; }
bool bluish(const QColor& c) { return c.blue() > c.red() + 40; }

// Safety wiring is attached here so that alarms are evaluated. The second QtTray `icon` is the one
// the tray wiring draws. The rig's own tray only backs the balloons.
class TrayLookTest : public ::testing::Test, protected test::ProgramRig {
protected:
    BalloonTip balloons{tray};
    OutputsWiring outputs{program, balloons, window};
    SafetyWiring safety{program, balloons, window, dialogs, clock, /*dryRun=*/true};
    QtTray icon;
    TrayWiring wiring{program, icon, window, dialogs, autoStarter};
    bool linked = false;

    void SetUp() override {
        safety.attachTo(outputs);
        program.Main();
        // The controllerLinked hook reads `linked`, so a test can switch the link state with no
        // controller present.
        wiring.controllerLinked = [this] { return linked; };
        for (std::size_t c = 0; c < 10; ++c) program.state().StatusBytes[st::Temp + c] = 92;
    }
    // TimerView_Timer updates the readings and alarm state before refreshLook draws the icon from
    // them.
    void viewTick() {
        program.TimerView_Timer();
        wiring.refreshLook();
    }
};

TEST_F(TrayLookTest, TheIconFollowsNoControllerNormalAndAlarmWithARecordingMark) {
    wiring.refreshLook();
    EXPECT_EQ(icon.look().state, TrayState::NoController);
    EXPECT_TRUE(greyish(colours(icon).body));

    linked = true;
    viewTick();
    EXPECT_EQ(icon.look().state, TrayState::Normal);
    EXPECT_TRUE(bluish(colours(icon).body));

    // The raw value 123 shows as 61 C, since 92 shows as 30 C (a reading of byte minus 62). This
    // puts channel 3 into alarm.
    program.state().StatusBytes[st::Temp + 2] = 61 + 62;
    viewTick();
    EXPECT_EQ(icon.look().state, TrayState::Alarm) << "from the first alarm tick";
    EXPECT_TRUE(reddish(colours(icon).body));
    // Losing the link while in alarm keeps the Alarm look instead of NoController.
    linked = false; // a relink keeps the alarm in force
    wiring.refreshLook();
    EXPECT_EQ(icon.look().state, TrayState::Alarm);

    linked = true;
    program.state().StatusBytes[st::Temp + 2] = 92;
    viewTick();
    EXPECT_EQ(icon.look().state, TrayState::Normal) << "until the clear";
    EXPECT_FALSE(reddish(colours(icon).corner));

    program.settings().sys.Recording = 1;
    wiring.refreshLook();
    EXPECT_TRUE(icon.look().recording);
    EXPECT_TRUE(reddish(colours(icon).corner)) << "the recording dot";
    EXPECT_TRUE(bluish(colours(icon).body));
}

TEST_F(TrayLookTest, TheHoverTextMarksAChannelInAlarm) {
    program.settings().sys.HoverPopupOff = 0;
    linked = true;
    window.setLinkStatus("COM 3");
    program.state().StatusBytes[st::Temp + 2] = 61 + 62;
    viewTick();
    wiring.refreshHover();
    const QStringList lines = icon.icon()->toolTip().split('\n');
    ASSERT_GE(lines.size(), 3);
    // Channel 2 holds 92 and reads "30 C". Channel 3 holds 123, reads "61 C" and carries the " !"
    // alarm mark.
    EXPECT_EQ(lines[1], "2.Ch 2  30 C");
    EXPECT_EQ(lines[2], "3.Ch 3  61 C !");
}

} // namespace
} // namespace vrx::gui
