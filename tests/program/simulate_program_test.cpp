// A run with --simulate as a user sees it: marked as simulated wherever the program names itself,
// and a countdown that ends in a box saying what would have happened, then the program's end.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

#include "fakes/temp_dir.h"
#include "settings/system_file.h"
#include "wired_program.h"

namespace vrx {
namespace {

QMessageBox* visibleBox(const QString& text) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible() && box->text() == text) return box;
    return nullptr;
}

TEST(SimulateProgram, MarkedAsSimulatedAndItsPowerOffEndsInABoxThatClosesItself) {
    test::TempDir dir;
    Settings s;
    SetDefaults(s, dir.dir());
    s.sys.ShutdownAction = 1; // the operating system's power-off: dry run under --simulate
    s.sys.ShutdownDelay = 1;
    s.sys.HoverPopupOff = kTrue;
    s.temp.TempShutdownOn[0] = 1;
    s.temp.TempShutdownLimit[0] = 10; // the simulated coolant is warmer than this
    s.temp.TempAlarmLimit[0] = 5;
    ASSERT_TRUE(SaveSystemFile(dir.file("vrxsys.bin"), s).ok());

    ProgramOptions options;
    options.paths = makeAppPaths(dir.dir());
    options.autoStartEntry = dir.file("autostart.desktop");
    options.simulate = true;
    WiredProgram vrx(options);
    ASSERT_TRUE(vrx.start());
    EXPECT_EQ(vrx.window().windowTitle(), "VRX - Simulated controller");
    EXPECT_EQ(vrx.trayIcon().icon()->toolTip(), "Simulated controller");
    ASSERT_TRUE(QTest::qWaitFor([&] { return vrx.window().timerEnabled(MainTimer::Com); }, 15000)) << "not linked";

    // The status label keeps its text; its tool tip names the device behind the port.
    const QLabel* port = vrx.window().linkStatusLabel();
    EXPECT_TRUE(port->text().startsWith("COM ")) << port->text().toStdString();
    const std::string link = dir.dir() + "ports/COM" + port->text().mid(4).toStdString();
    EXPECT_EQ(port->toolTip().toStdString(), "Linked to " + std::filesystem::read_symlink(link).string());
    EXPECT_TRUE(port->toolTip().startsWith("Linked to /dev/pts/"));

    const QString message = "Simulated power-off: the computer would power off now.";
    ASSERT_TRUE(QTest::qWaitFor([&] { return visibleBox(message) != nullptr; }, 15000)) << "no power-off box";
    EXPECT_FALSE(vrx.program().ended()) << "the box is shown before the program ends";
    // It closes itself after five seconds, and the program ends as after a power-off.
    EXPECT_TRUE(QTest::qWaitFor([&] { return vrx.program().ended(); }, 8000));
    EXPECT_EQ(visibleBox(message), nullptr);
    QCoreApplication::processEvents();
}

} // namespace
} // namespace vrx
