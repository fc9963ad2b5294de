/*
 * Tests the options dialog FrmOptions, both on its own and as the program opens it through
 * OptionsWiring. loaded builds an OptionsEditor from settings, a link state and a list of two
 * ports. The dialog passes its edits to the editor only when Save passes its checks, and the
 * callback given to the constructor here always accepts. Most tests act inside the dialog's own
 * modal loop through run, because exec does not return until the dialog ends. OptionsWiringTest
 * builds the link, shared report and port map around a ProgramRig. Its whileOpen acts on whatever
 * modal dialog openOptions shows and clicks Close if the action left it open.
 */
#include "frm_options.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

#include "fakes/fake_dialogs.h"
#include "fakes/fake_serial_port.h"
#include "fakes/fake_shared_memory.h"
#include "frm_main.h"
#include "options_wiring.h"
#include "program_rig.h"
#include "settings/system_file.h"
#include "fakes/default_settings.h"

namespace vrx::gui {
namespace {

using test::defaults;

// The link state carries only ScanAttempts; the screenshot test passes 0. Each of the two ports
// pairs its number with the text its combo entry shows.
OptionsEditor loaded(const Settings& s = defaults(), Int16 scanAttempts = 60) {
    LinkState link;
    link.ScanAttempts = scanAttempts;
    OptionsEditor e;
    e.mOpenCFG(s, link, {{3, "3  (/dev/ttyS2)"}, {34, "34  (/dev/ttyUSB1)"}});
    return e;
}

// Runs the dialog modally and acts on it once its event loop is running.
int run(FrmOptions& dialog, const std::function<void(FrmOptions&)>& act) {
    // The zero-delay timer fires only once exec has started its event loop. The dialog and action
    // can be captured by reference because run does not return before exec does.
    QTimer::singleShot(0, &dialog, [&dialog, &act] { act(dialog); });
    return dialog.exec();
}

// Selecting everything first makes the typed keys replace the old text instead of adding to it.
void retype(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

TEST(FrmOptions, ShowsTheSettingsNamesEveryControlAndHidesWhatASmallBoardLacks) {
    Settings s = defaults(2);
    s.sys.FixedComPort = 34;
    s.temp.TempName[2] = "GPU";
    s.temp.TempOffset[2] = -4;
    s.sys.StartHidden = kTrue;
    s.pump.FlowMeterModel[1] = 2;
    s.sys.CycleMode = 0;
    OptionsEditor full = loaded(s);
    test::FakeDialogs dialogs;
    FrmOptions d(nullptr, full, dialogs, true, [](const OptionsEditor&) { return true; });
    EXPECT_EQ(d.windowTitle(), " Setting");
    EXPECT_TRUE(d.windowFlags() & Qt::WindowStaysOnTopHint);
    // The combo box holds entries with a device path, but its current text is only the port
    // number.
    EXPECT_EQ(d.portBox()->currentText(), "34");
    EXPECT_EQ(d.portBox()->count(), 2);
    EXPECT_EQ(d.portBox()->itemText(1), "34  (/dev/ttyUSB1)");
    EXPECT_TRUE(d.fixedBox()->isChecked());
    // No link runs in this test, so the link state reads OFF and the scan button offers Scan.
    EXPECT_EQ(d.portLabel()->text(), "OFF");
    EXPECT_EQ(d.scanButton()->text(), "Scan");
    // Option groups are radio sets looked up by a name and an index. Index 1 of OptTray is the one
    // checked when StartHidden is kTrue.
    EXPECT_TRUE(d.option("OptTray", 1)->isChecked());
    EXPECT_TRUE(d.option("OptFlow2", 2)->isChecked());
    EXPECT_TRUE(d.option("OptCycle", 0)->isChecked());
    EXPECT_EQ(d.option("OptCycle", 0)->text(), "Auto-cycle ");
    EXPECT_EQ(d.offsetEdit(2)->text(), "-4");
    // The bar runs with the opposite sign to the text: an offset of -4 puts the bar at 4.
    EXPECT_EQ(d.offsetBar(2)->value(), 4);
    // The accessible name uses the channel's own name from the settings.
    EXPECT_EQ(d.offsetEdit(2)->accessibleName(), "Temperature offset of GPU");
    EXPECT_EQ(d.seriesBox(Swatch::Temp, 9)->text(), "Ch 10");
    // Every widget that can take focus, except menus, must have a name a screen reader can
    // announce.
    for (QWidget* w : d.findChildren<QWidget*>()) {
        if (w->focusPolicy() == Qt::NoFocus || qobject_cast<QMenu*>(w)) continue;
        EXPECT_FALSE(w->accessibleName().isEmpty())
            << w->metaObject()->className() << " " << w->objectName().toStdString();
    }

    OptionsEditor small = loaded(defaults(1));
    // The false fourth argument leaves out the stay-on-top flag that the first dialog has.
    FrmOptions e(nullptr, small, dialogs, false, [](const OptionsEditor&) { return true; });
    EXPECT_FALSE(e.windowFlags() & Qt::WindowStaysOnTopHint);
    // Both dialogs are shown because isVisible is false for any widget whose window was never
    // shown, hidden or not.
    d.show();
    e.show();
    EXPECT_TRUE(e.offsetEdit(4)->isVisible());
    EXPECT_FALSE(e.offsetEdit(5)->isVisible());
    EXPECT_FALSE(e.seriesBox(Swatch::Temp, 5)->isVisible());
    EXPECT_TRUE(e.seriesBox(Swatch::Fan, 2)->isVisible());
    EXPECT_FALSE(e.swatch(Swatch::Fan, 3)->isVisible());
    EXPECT_FALSE(e.seriesBox(Swatch::Pump, 1)->isVisible());
    EXPECT_FALSE(e.swatch(Swatch::Flow, 1)->isVisible());
    EXPECT_FALSE(e.option("OptHose2", 1)->isVisible());
    EXPECT_TRUE(d.option("OptHose2", 1)->isVisible());
    // Hiding the rows a small board lacks must not make the dialog taller than the full one.
    EXPECT_LE(e.height(), d.height());
}

TEST(FrmOptions, EditsReachTheEditorOnlyOnSave) {
    struct Case {
        const char* what;
        std::function<void(FrmOptions&)> finish;
        int result;
        bool changed;
    };
    // Each case makes the same edits. Save returns Accepted and passes them on; Close and Escape
    // return Rejected and leave every value exactly as loaded.
    const Case cases[] = {
        {"Save", [](FrmOptions& d) { d.button(0)->click(); }, QDialog::Accepted, true},
        {"Close", [](FrmOptions& d) { d.button(1)->click(); }, QDialog::Rejected, false},
        {"Esc", [](FrmOptions& d) { QTest::keyClick(&d, Qt::Key_Escape); }, QDialog::Rejected, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OptionsEditor editor = loaded();
        const OptionValues before = editor.values();
        test::FakeDialogs dialogs;
        // These are the answers to the two colour picks, given in click order: the pump 1 swatch
        // first, then the grid swatch.
        dialogs.nextColors = {0x00AA00, 0x112233};
        FrmOptions d(nullptr, editor, dialogs, false, [](const OptionsEditor&) { return true; });
        const int result = run(d, [&c](FrmOptions& d) {
            d.portBox()->setCurrentIndex(1);
            // setCurrentIndex does not emit activated, so the signal is emitted by hand to stand
            // for a user's pick. That pick is what trims the entry to its number.
            emit d.portBox()->activated(1); // picking an entry leaves only its number
            EXPECT_EQ(d.portBox()->currentText(), "34");
            d.fixedBox()->click();
            retype(d.offsetEdit(0), "12");
            // A bar value of -30 shows as "30", the bar's sign turned over.
            d.offsetBar(1)->setValue(-30);
            EXPECT_EQ(d.offsetEdit(1)->text(), "30");
            d.option("OptTemp", 2)->click();
            d.option("OptHose1", 2)->click();
            d.option("OptSec", 3)->click();
            // Clicking the fan 5 series box turns it off from its loaded state, so fanGraph[4]
            // ends false.
            d.seriesBox(Swatch::Fan, 4)->click();
            d.swatch(Swatch::Pump, 1)->click();
            d.swatch(Swatch::Graph, kGraphGrid)->click();
            d.logBox()->click();
            c.finish(d);
        });
        EXPECT_EQ(result, c.result);
        const OptionValues& v = editor.values();
        if (!c.changed) {
            EXPECT_EQ(v, before);
            continue;
        }
        EXPECT_EQ(v.portText, "34");
        EXPECT_TRUE(v.fixedPort);
        EXPECT_EQ(v.offsetText[0], "12");
        EXPECT_EQ(v.offsetText[1], "30");
        EXPECT_EQ(v.tempUnit, 2);
        EXPECT_EQ(v.tubeSize[0], 2);
        EXPECT_EQ(v.cycleTimeIndex, 3);
        EXPECT_FALSE(v.fanGraph[4]);
        EXPECT_EQ(v.pumpColor[1], 0x00AA00);
        EXPECT_EQ(v.graphColor[kGraphGrid], 0x112233);
        EXPECT_FALSE(v.debugLog);
        // colorRequests records, in click order, the colour each pick was opened with: pump 1's
        // default palette colour and the grid's colour.
        EXPECT_EQ(dialogs.colorRequests, (std::vector<std::int32_t>{DefaultPalette[6], 0x404040}));
    }
}

TEST(FrmOptions, ARefusedFieldKeepsTheDialogOpenWithTheFocusOnIt) {
    OptionsEditor editor = loaded();
    test::FakeDialogs dialogs;
    FrmOptions d(nullptr, editor, dialogs, false, [](const OptionsEditor&) { return true; });
    bool stayedOpen = false;
    const int result = run(d, [&stayedOpen](FrmOptions& d) {
        QApplication::setActiveWindow(&d);
        // An offset of 150 is refused by Save's check. The dialog stays open, and focus goes to
        // the refused box.
        retype(d.offsetEdit(3), "150");
        d.button(0)->setFocus(); // straight to Save: only Save's check warns
        d.button(0)->click();
        stayedOpen = d.isVisible();
        EXPECT_TRUE(d.offsetEdit(3)->hasFocus());
        retype(d.offsetEdit(3), "-15");
        d.fixedBox()->setChecked(true);
        // A fixed port typed as "COM3" is refused as well, which gives the second warning.
        d.portBox()->setEditText("COM3");
        d.button(0)->click();
        EXPECT_TRUE(d.portBox()->hasFocus());
        // An empty port text passes the check and is saved as an empty string.
        d.portBox()->setEditText("");
        d.button(0)->click();
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(result, QDialog::Accepted);
    ASSERT_EQ(dialogs.standard.size(), 2u);
    // The warning names the field as its spoken name does: index 3 is "Ch 4".
    EXPECT_NE(dialogs.standard[0].text.find("Temperature offset of Ch 4"), std::string::npos);
    EXPECT_EQ(dialogs.standard[1].title, " Setting");
    EXPECT_EQ(editor.values().offsetText[3], "-15");
    EXPECT_EQ(editor.values().portText, "");
}

// A port typed over a listed one is taken as typed: "3" is not completed to the entry "3  (...)",
// and Enter does not put it in the list.
TEST(FrmOptions, APortTypedIsTakenAsTyped) {
    for (const bool enter : {false, true}) {
        SCOPED_TRACE(enter ? "typed, then Enter" : "typed");
        OptionsEditor editor = loaded();
        test::FakeDialogs dialogs;
        FrmOptions d(nullptr, editor, dialogs, false, [](const OptionsEditor&) { return true; });
        const int result = run(d, [enter](FrmOptions& d) {
            QApplication::setActiveWindow(&d);
            d.fixedBox()->setChecked(true);
            retype(d.portBox()->lineEdit(), "3");
            if (enter) QTest::keyClick(d.portBox()->lineEdit(), Qt::Key_Return);
            EXPECT_EQ(d.portBox()->currentText(), "3");
            // The count stays at 2, so neither typing nor Enter adds the typed port to the list.
            EXPECT_EQ(d.portBox()->count(), 2);
            d.button(0)->click();
            // A refused Save would leave exec running; rejecting ends it so the checks below can
            // report the failure.
            if (d.isVisible()) d.reject(); // refused: end the dialog, the checks below tell
        });
        EXPECT_EQ(result, QDialog::Accepted);
        EXPECT_TRUE(dialogs.standard.empty());
        EXPECT_EQ(editor.values().portText, "3");
    }
}

TEST(FrmOptions, OffsetBoxKeysAndLeaving) {
    OptionsEditor editor = loaded();
    test::FakeDialogs dialogs;
    FrmOptions d(nullptr, editor, dialogs, false, [](const OptionsEditor&) { return true; });
    d.show();
    QApplication::setActiveWindow(&d);
    retype(d.offsetEdit(2), "-8");
    QTest::keyClick(d.offsetEdit(2), Qt::Key_Left);
    EXPECT_TRUE(d.offsetEdit(1)->hasFocus());
    // The bar takes the typed value only when focus leaves the box, not on each key.
    EXPECT_EQ(d.offsetBar(2)->value(), 8); // taken on leaving
    // Box 0 does not have focus yet, so this first key changes nothing. The box is then given
    // focus and Left is tried again.
    QTest::keyClick(d.offsetEdit(0), Qt::Key_Left);
    d.offsetEdit(0)->setFocus();
    QTest::keyClick(d.offsetEdit(0), Qt::Key_Left); // the first box keeps the focus
    EXPECT_TRUE(d.offsetEdit(0)->hasFocus());
    // A double-click resets the box to 0.
    QTest::mouseDClick(d.offsetEdit(2), Qt::LeftButton);
    EXPECT_EQ(d.offsetEdit(2)->text(), "0");

    retype(d.offsetEdit(5), "abc");
    QTest::keyClick(d.offsetEdit(5), Qt::Key_Return);
    // "abc" is refused when Return leaves the box. The warning goes through the dialogs service,
    // and its title is checked as given.
    EXPECT_TRUE(d.offsetEdit(5)->hasFocus()); // refused on leaving: back to the box
    ASSERT_EQ(dialogs.standard.size(), 1u);
    EXPECT_EQ(dialogs.standard[0].title, "ZADa2.1");
    // Left and Right move focus between Save and Close.
    QTest::keyClick(d.button(0), Qt::Key_Right);
    EXPECT_TRUE(d.button(1)->hasFocus());
    QTest::keyClick(d.button(1), Qt::Key_Left);
    EXPECT_TRUE(d.button(0)->hasFocus());
}

// The dialog as the program opens it: saved fields land in the settings and the file, a new
// port moves the link, and the link's state shows while the dialog is open.
class OptionsWiringTest : public ::testing::Test, protected test::ProgramRig {
protected:
    // Members are built in the order they are declared, and each one takes the ones above it.
    // report needs memory, linkHost needs report and balloons, link needs linkHost, and options
    // needs link and ports, so reordering them would pass unbuilt objects.
    test::FakeSerialPort serial;
    test::FakeSharedMemory memory;
    SharedReport report{memory};
    BalloonTip balloons{tray};
    MainLinkHost linkHost{program, window, report, balloons};
    LinkEngine link{program.settings(), program.state(), serial, clock, linkHost, dir.dir()};
    PortMap ports{dir.path()};
    OptionsWiring options{program, window, dialogs, link, linkHost, ports, autoStarter};

    void SetUp() override {
        ports.setRestrictToPortsFolder(true);
        // The program is started before each test, so openOptions works on a running program.
        program.Main();
    }
    void whileOpen(const std::function<void(FrmOptions&)>& act) {
        // The timer is queued before openOptions because openOptions blocks in the dialog's modal
        // loop. The timer then finds the dialog as the active modal widget.
        QTimer::singleShot(0, [this, act] {
            auto* d = qobject_cast<FrmOptions*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            EXPECT_TRUE(options.isOpen());
            act(*d);
            // Close is clicked when the action left the dialog open, so openOptions returns and
            // the test can go on.
            if (d->isVisible()) d->button(1)->click();
        });
        options.openOptions();
    }
};

TEST_F(OptionsWiringTest, ASavedDialogStoresAppliesAndWritesTheFile) {
    dialogs.nextColors = {0x0000FF};
    whileOpen([](FrmOptions& d) {
        d.fixedBox()->setChecked(true);
        d.portBox()->setEditText("7");
        // OptCycle index 2 makes the graph cycle to the fan group once the settings are applied.
        d.option("OptCycle", 2)->click();
        // OptStart index 1 makes the wiring install the auto-starter once.
        d.option("OptStart", 1)->click();
        d.option("OptUnit", 2)->click();
        d.swatch(Swatch::Graph, kGraphBack)->click();
        d.button(0)->click();
    });
    const Settings& s = program.settings();
    EXPECT_EQ(s.sys.FixedComPort, 7);
    EXPECT_EQ(s.sys.GraphBackColor, 0x0000FF);
    EXPECT_EQ(s.pump.FlowAlarmLimit[0], "0.53");
    EXPECT_EQ(program.graph().cycleCurrent(), GroupFan);
    EXPECT_EQ(autoStarter.installs, 1);
    // A saved new fixed port restarts the link: the scan timer runs and the main window reports
    // scanning.
    EXPECT_TRUE(link.timerRunning(LinkTimer::Scan));
    EXPECT_EQ(window.linkStatusLabel()->text(), "COM Port Scanning...");
    Settings stored;
    ASSERT_TRUE(gLoadBIN(program.paths().SysFilePath, stored).ok());
    // The system file is read back and must equal the settings in memory field by field.
    EXPECT_EQ(stored, s);
    EXPECT_FALSE(options.isOpen());
}

TEST_F(OptionsWiringTest, TheDialogFollowsTheLinkAndItsScanButtonDrivesIt) {
    const Settings before = program.settings();
    whileOpen([this](FrmOptions& d) {
        program.settings().sys.ComPort = 6;
        // Changes to the link while the dialog is open show at once in its state label and its
        // port box.
        link.ShowLinkState("ON");
        EXPECT_EQ(d.portLabel()->text(), "ON");
        EXPECT_EQ(d.portBox()->currentText(), "6");
        // While the link is on, the scan button stops it; a second click starts a scan again.
        d.scanButton()->click(); // "Stop"
        EXPECT_EQ(d.portLabel()->text(), "OFF");
        EXPECT_EQ(d.scanButton()->text(), "Scan");
        d.scanButton()->click();
        EXPECT_EQ(d.portLabel()->text(), "Scanning...");
        EXPECT_TRUE(link.timerRunning(LinkTimer::Scan));
        d.button(1)->click();
    });
    EXPECT_EQ(program.settings().sys.FixedComPort, before.sys.FixedComPort);
    // Leaving with Close applies nothing, so the auto-starter is neither installed nor removed.
    EXPECT_EQ(autoStarter.installs + autoStarter.uninstalls, 0); // closed: nothing applied
}

// Readers must not take the last readings for current ones: switched off, the block goes at once;
// switched on again, the next report makes it anew.
TEST_F(OptionsWiringTest, ShareDataMemoryOffRemovesTheBlockAndOnPublishesAgain) {
    const RawStatusFrame frame{};
    linkHost.publishReport(frame, 1);
    // A report published while sharing is on creates the block under its name.
    ASSERT_EQ(memory.blocks.count(SharedReport::kBlockName), 1u);

    whileOpen([](FrmOptions& d) {
        d.memoryBox()->setChecked(false);
        d.button(0)->click();
    });
    EXPECT_TRUE(memory.blocks.empty());
    // Once sharing is off, a new report does not create the block again.
    linkHost.publishReport(frame, 0);
    EXPECT_TRUE(memory.blocks.empty());

    whileOpen([](FrmOptions& d) {
        d.memoryBox()->setChecked(true);
        d.button(0)->click();
    });
    // Turning sharing on again creates the block with the next report, not at the moment of
    // saving.
    linkHost.publishReport(frame, 1);
    EXPECT_EQ(memory.blocks.count(SharedReport::kBlockName), 1u);
}

// With VRX_SCREENSHOT_DIR set, writes the picture of the dialog used in the documentation.
TEST(FrmOptions, Screenshot) {
    const QByteArray dir = qgetenv("VRX_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "VRX_SCREENSHOT_DIR not set";
    Settings s = defaults(2);
    s.sys.ComPort = 34;
    s.temp.TempName[0] = "CPU";
    s.temp.TempName[1] = "GPU";
    s.temp.TempOffset[1] = -2;
    OptionsEditor editor = loaded(s, 0);
    test::FakeDialogs dialogs;
    FrmOptions d(nullptr, editor, dialogs, false, [](const OptionsEditor&) { return true; });
    d.show();
    EXPECT_TRUE(d.grab().save(QString::fromUtf8(dir) + "/frm-options.png"));
}

} // namespace
} // namespace vrx::gui
