/*
 * Runs MainProgram through start-up, exit, saving and name-box editing, against a system file in a
 * fresh temporary folder, with fakes for the view, tray, dialogs, clock and auto-starter. The
 * fixture's writeSettings seeds that file from the defaults plus a change, and start builds the
 * program and runs Main, which loads the file. So seeding must come before start. Each test then
 * checks the fakes, the error log and the file as storedSettings reads it back with gLoadBIN.
 */
#include "app/main_program.h"
#include "app/name_boxes.h"
#include "diag/messages.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_dialogs.h"
#include "fakes/fake_main_view.h"
#include "fakes/fake_outputs_host.h"
#include "fakes/fake_tray.h"
#include "fakes/temp_dir.h"
#include "link/control_frame.h"
#include "settings/system_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace vrx {
namespace {

// Each test gets its own temporary folder, and paths is built from it, so no file carries over
// between tests.
class MainProgramTest : public ::testing::Test {
protected:
    test::TempDir dir;
    test::FakeClock clock;
    test::FakeDialogs dialogs;
    test::FakeMainView view;
    test::FakeTray tray;
    test::FakeAutoStarter autoStarter;
    AppPaths paths = makeAppPaths(dir.dir());

    // Main runs once per call. Anything it should load must already be on disk.
    std::unique_ptr<MainProgram> start() {
        auto p = std::make_unique<MainProgram>(paths, ProgramServices{view, tray, dialogs, clock, autoStarter});
        p->Main();
        return p;
    }
    // Starts from the defaults for the same AppDir, so only the fields the change sets differ. A
    // failed save stops this helper through ASSERT, not the test.
    void writeSettings(const std::function<void(Settings&)>& change) {
        Settings s;
        SetDefaults(s, paths.AppDir);
        change(s);
        ASSERT_TRUE(SaveSystemFile(paths.SysFilePath, s).ok());
    }
    // A failed read is recorded as a failure, and the test goes on with whatever s holds.
    Settings storedSettings() {
        Settings s;
        EXPECT_TRUE(gLoadBIN(paths.SysFilePath, s).ok());
        return s;
    }
    Settings defaults() {
        Settings s;
        SetDefaults(s, paths.AppDir);
        return s;
    }
};

// With no file present, start-up saves the defaults and opens the error log with its first line,
// before the window shows. The defaults give picture 1, the small board and control byte 0 of 207.
TEST_F(MainProgramTest, FirstRunCreatesDefaultsBeforeTheWindowShows) {
    auto p = start();
    EXPECT_EQ(storedSettings(), defaults());
    EXPECT_TRUE(view.visible);
    EXPECT_TRUE(tray.present);
    EXPECT_EQ(p->settings().sys.ComPort, 0);
    EXPECT_EQ(p->state().ControlBytes[0], 207);
    EXPECT_EQ(test::readFile(paths.errorLogPath()), "RURu2 Debugs\r\n");
    ASSERT_TRUE(view.layout.has_value());
    EXPECT_EQ(view.layout->pictureNumber, 1);
    // Centred, since no position was stored.
    EXPECT_EQ(view.left, (19200 - 8775) / 2);
    // Boxes 0 to 4 are the small board's temperatures. Box 10 is the first flow, 11 the first
    // pump, and 14 and 16 the first and third fans.
    EXPECT_EQ((std::vector<std::string>{view.nameBoxes[0], view.nameBoxes[4], view.nameBoxes[10], view.nameBoxes[11],
                                        view.nameBoxes[14], view.nameBoxes[16]}),
              (std::vector<std::string>{"Ch 1", "Ch 5", "Flow1", "Pump1", "Fan1", "Fan3"}));
    EXPECT_EQ(view.nameBoxes.count(5), 0u); // the small board has five channels
    EXPECT_EQ(view.nameBoxes.count(17), 0u);
}

// Hidden start keeps the window unshown. The stored position is used as is, a true FanBarStyle
// gives view style 2, and AutoStart 1 installs once. The port is copied to PreviousComPort. The
// large board gives height 5570, box 9 for the tenth temperature, and box 19 for fan 6, while
// unset names such as box 13 keep their defaults.
TEST_F(MainProgramTest, StoredSettingsShapeTheWindow) {
    writeSettings([](Settings& s) {
        s.sys.BoardType = 2;
        s.sys.WindowPos[0] = 1500;
        s.sys.WindowPos[1] = 0;
        s.sys.StartHidden = kTrue;
        s.sys.AlwaysOnTop = kTrue;
        s.sys.FanBarStyle = kTrue;
        s.sys.AutoStart = 1;
        s.sys.ComPort = 7;
        s.temp.TempName[9] = "Ten";
        s.fan.FanName[5] = "Rear";
    });
    auto p = start();
    EXPECT_FALSE(view.visible);
    EXPECT_EQ(view.shows, 0);
    EXPECT_TRUE(tray.present);
    EXPECT_EQ(view.left, 1500);
    EXPECT_EQ(view.top, 0);
    EXPECT_TRUE(view.onTop);
    EXPECT_EQ(view.fanBarStyle, 2);
    EXPECT_EQ(autoStarter.installs, 1);
    EXPECT_EQ(p->PreviousComPort, 7);
    EXPECT_EQ(view.layout->windowHeight, 5570);
    EXPECT_EQ(view.nameBoxes[9], "Ten");
    EXPECT_EQ(view.nameBoxes[19], "Rear");
    EXPECT_EQ(view.nameBoxes[13], "Pump2");
}

// The same folder serves both rounds and writeSettings rewrites the file. The view is reset so the
// second round does not inherit the first one's visibility.
TEST_F(MainProgramTest, StartHiddenNeedsANotificationArea) {
    for (const bool area : {true, false}) {
        writeSettings([](Settings& s) { s.sys.StartHidden = kTrue; });
        tray.hasArea = area;
        view = test::FakeMainView{};
        auto p = start();
        EXPECT_EQ(view.visible, !area) << "notification area " << area;
    }
}

// A file of another version is thrown away whole, even its name and board. The defaults replace it
// in memory and on disk.
TEST_F(MainProgramTest, AnotherVersionsFileIsReplacedByDefaults) {
    writeSettings([](Settings& s) {
        s.sys.FileVersion = "2.1.29";
        s.temp.TempName[0] = "Old name";
        s.sys.BoardType = 2;
    });
    auto p = start();
    EXPECT_EQ(p->settings(), defaults());
    EXPECT_EQ(storedSettings(), defaults());
}

TEST_F(MainProgramTest, DamagedFileIsLoggedAndResetByTheVersionRule) {
    {
        std::ofstream out(paths.SysFilePath, std::ios::binary);
        out << "\x05\x00Ch"; // cut inside the first name
    }
    // The cut file is entered in the log with number 62 and then replaced by the defaults.
    // Start-up shows no box for it.
    auto p = start();
    EXPECT_NE(test::readFile(paths.errorLogPath()).find(", ModSub.gLoadBIN, 62:"), std::string::npos);
    EXPECT_EQ(storedSettings(), defaults());
    EXPECT_TRUE(dialogs.standard.empty()); // a load failure shows nothing
    EXPECT_TRUE(view.visible);
}

// Left by another tool or a mistake: start-up must neither wait on it nor replace it.
TEST_F(MainProgramTest, FifoAsSystemFileIsLoggedAndRunsOnDefaults) {
    // Load enters error 22, Not a regular file, without blocking on the pipe. The program runs on
    // defaults. Saving them fails with one non-blocking notice, and the pipe stays in place.
    ASSERT_EQ(::mkfifo(paths.SysFilePath.c_str(), 0644), 0);
    auto p = start();
    EXPECT_NE(test::readFile(paths.errorLogPath()).find(", ModSub.gLoadBIN, 22:Not a regular file\r\n"),
              std::string::npos);
    EXPECT_EQ(p->settings(), defaults());
    ASSERT_EQ(dialogs.notices.size(), 1u); // the failed save of the defaults
    EXPECT_EQ(dialogs.notices[0].title, "Error");
    EXPECT_EQ(dialogs.notices[0].text, "Not a regular file");
    EXPECT_TRUE(dialogs.standard.empty());
    EXPECT_TRUE(std::filesystem::is_fifo(paths.SysFilePath));
    EXPECT_TRUE(view.visible);
}

// Board types 0 and 3 have no layout. Start-up resets the file to defaults, logs mPcbForm, shows
// one ZADa2.1 box with message 119, and quits without showing the window. The box list is cleared
// because the same fixture carries the previous round's box.
TEST_F(MainProgramTest, ControllerTypeWithoutLayoutResetsSettingsAndEnds) {
    for (Int16 bad : {Int16{0}, Int16{3}}) {
        writeSettings([bad](Settings& s) {
            s.sys.BoardType = bad;
            s.temp.TempName[0] = "Mine";
        });
        dialogs.standard.clear();
        auto p = start();
        EXPECT_TRUE(p->ended());
        EXPECT_TRUE(view.quit);
        EXPECT_FALSE(view.visible);
        ASSERT_EQ(dialogs.standard.size(), 1u);
        EXPECT_EQ(dialogs.standard[0].title, "ZADa2.1");
        EXPECT_EQ(dialogs.standard[0].text, MessageText(119));
        EXPECT_EQ(storedSettings(), defaults());
        EXPECT_NE(test::readFile(paths.errorLogPath()).find("FrmMain.mPcbForm"), std::string::npos);
    }
}

// No returns false and saves nothing, so WindowPos stays 0. The question is message 7, a blank
// line, message 8 and five spaces. Yes saves the position with Recording 0, sets control byte 36
// from 1 to 2, removes the tray, stops the Com timer and quits.
TEST_F(MainProgramTest, ConfirmExitAsksAndOnYesSavesThePosition) {
    auto p = start();
    view.left = 3000;
    view.top = 2250;
    dialogs.nextAnswers = {BoxAnswer::No};
    EXPECT_FALSE(p->ConfirmExit());
    EXPECT_FALSE(p->ended());
    ASSERT_EQ(dialogs.standard.size(), 1u);
    EXPECT_EQ(dialogs.standard[0].text, MessageText(7) + "\n\n" + MessageText(8) + "     ");
    EXPECT_EQ(dialogs.standard[0].buttons, BoxButtons::YesNo);
    EXPECT_EQ(storedSettings().sys.WindowPos[0], 0);

    view.setTimerEnabled(MainTimer::Com, true);
    p->state().ControlBytes[36] = 1;
    p->settings().sys.Recording = 1;
    dialogs.nextAnswers = {BoxAnswer::Yes};
    EXPECT_TRUE(p->ConfirmExit());
    const Settings stored = storedSettings();
    EXPECT_EQ(stored.sys.WindowPos[0], 3000);
    EXPECT_EQ(stored.sys.WindowPos[1], 2250);
    EXPECT_EQ(stored.sys.Recording, 0);
    EXPECT_EQ(p->state().ControlBytes[36], 2);
    EXPECT_FALSE(tray.present);
    EXPECT_FALSE(view.timerEnabled(MainTimer::Com));
    EXPECT_TRUE(view.quit);
}

// A failed save returns false, shows one critical notice and keeps the changed settings in memory.
// ExitProgram(true) marks the program as ending, opens no standard box, adds a second notice and
// logs ExitProgram.
TEST_F(MainProgramTest, FailedSaveShowsTheReasonAndKeepsMemory) {
    auto p = start();
    // A folder where the file should be: no save can replace it, whatever our rights.
    std::filesystem::remove(paths.SysFilePath);
    std::filesystem::create_directory(paths.SysFilePath);
    p->settings().temp.TempName[0] = "Changed";
    // Saves run from link-up and the alarm too: said without waiting for an answer.
    EXPECT_FALSE(p->saveSystemFile());
    ASSERT_EQ(dialogs.notices.size(), 1u);
    EXPECT_EQ(dialogs.notices[0].title, "Error");
    EXPECT_EQ(dialogs.notices[0].icon, BoxIcon::Critical);
    EXPECT_TRUE(dialogs.standard.empty());
    EXPECT_EQ(p->settings().temp.TempName[0], "Changed");

    // Ending with the session: nothing may open from here on; the failure is said and logged.
    p->ExitProgram(true);
    EXPECT_TRUE(p->ended());
    EXPECT_TRUE(dialogs.programEnding);
    EXPECT_TRUE(dialogs.standard.empty());
    EXPECT_EQ(dialogs.notices.size(), 2u);
    EXPECT_NE(test::readFile(paths.errorLogPath()).find("FrmMain.ExitProgram"), std::string::npos);
}

// An exit the user asked for reports the failed save in a standard Error box, which waits for an
// answer, and quits after it. It is not marked as ending with the session.
TEST_F(MainProgramTest, ExitAskedForByTheUserShowsAFailedSaveBeforeItEnds) {
    auto p = start();
    std::filesystem::remove(paths.SysFilePath);
    std::filesystem::create_directory(paths.SysFilePath);
    p->ExitProgram();
    EXPECT_FALSE(dialogs.programEnding);
    ASSERT_EQ(dialogs.standard.size(), 1u);
    EXPECT_EQ(dialogs.standard[0].title, "Error");
    EXPECT_TRUE(view.quit);
}

// A file cut short after its version: what it holds is kept, the rest are the defaults, never
// zeros (zero level tables would send the fans 0 % and the pumps step 0).
TEST_F(MainProgramTest, FileCutShortLoadsOverTheDefaults) {
    writeSettings([](Settings& s) {
        s.temp.TempName[0] = "Mine";
        s.sys.ComPort = 7;
    });
    // The version is stored twice; the search skips the first copy. Keeping 3 bytes after the
    // second copy cuts the file inside the next field.
    std::string image = test::readFile(paths.SysFilePath);
    const std::string version = std::string("\x06\x00", 2) + kFileVersion;
    const auto at = image.find(version, image.find(version) + 1); // CreatedVersion comes first
    ASSERT_NE(at, std::string::npos);
    image.resize(at + version.size() + 3); // into the log folder's length and text
    {
        std::ofstream out(paths.SysFilePath, std::ios::binary | std::ios::trunc);
        out << image;
    }
    // The same 62 entry as for a damaged file, but the version matched. So every field read before
    // the cut is kept, and the rest come from the defaults. Every fan power byte and the first
    // pump power byte must be above zero.
    auto p = start();
    EXPECT_NE(test::readFile(paths.errorLogPath()).find(", ModSub.gLoadBIN, 62:"), std::string::npos);
    Settings expected = defaults();
    expected.temp.TempName[0] = "Mine";
    expected.sys.ComPort = 7;
    EXPECT_EQ(p->settings(), expected);
    for (std::size_t f = 0; f < 6; ++f)
        EXPECT_GT(p->state().ControlBytes[ct::FanPower + f], 0) << "fan " << f + 1;
    EXPECT_GT(p->state().ControlBytes[ct::PumpPower], 0);
}

// Values the controller cannot take are brought into the dialogs' ranges at load, each said once.
TEST_F(MainProgramTest, OutOfRangeValuesAreRepairedAtLoadAndLogged) {
    writeSettings([](Settings& s) {
        s.temp.TempAlarmLimit[0] = 200;
        s.temp.TempAlarmLimit[1] = -5;
        s.temp.TempShutdownLimit[2] = 300;
        s.temp.TempUnit = 7;
        s.pump.FlowMeterModel[1] = 0;
        s.pump.TubeSize[0] = -1;
        s.temp.TempAlarmLimit[3] = 99; // in range: untouched
    });
    auto p = start();
    const auto& t = p->settings().temp;
    EXPECT_EQ(t.TempAlarmLimit[0], 99);
    EXPECT_EQ(t.TempAlarmLimit[1], 0);
    EXPECT_EQ(t.TempAlarmLimit[3], 99);
    EXPECT_EQ(t.TempShutdownLimit[2], 100);
    EXPECT_EQ(t.TempUnit, 1);
    EXPECT_EQ(p->settings().pump.FlowMeterModel[1], 1);
    EXPECT_EQ(p->settings().pump.TubeSize[0], 1);
    // Every byte of the control frame fits, so the first poll can send it.
    for (std::size_t i = 0; i < kControlFrameSize; ++i) {
        EXPECT_GE(p->state().ControlBytes[i], 0) << i;
        EXPECT_LE(p->state().ControlBytes[i], 255) << i;
    }
    const std::string log = test::readFile(paths.errorLogPath());
    // Each repair is entered with number 0 as the field, its index where it has one, the old value
    // and the new one.
    for (const char* line : {"ModSub.gLoadBIN, 0:TempAlarmLimit(0) was 200, now 99\r\n",
                             "ModSub.gLoadBIN, 0:TempAlarmLimit(1) was -5, now 0\r\n",
                             "ModSub.gLoadBIN, 0:TempShutdownLimit(2) was 300, now 100\r\n",
                             "ModSub.gLoadBIN, 0:TempUnit was 7, now 1\r\n",
                             "ModSub.gLoadBIN, 0:FlowMeterModel(1) was 0, now 1\r\n",
                             "ModSub.gLoadBIN, 0:TubeSize(0) was -1, now 1\r\n"}) {
        const auto first = log.find(line);
        EXPECT_NE(first, std::string::npos) << line;
        // Searching again from just past the first match shows that the line occurs only once.
        EXPECT_EQ(log.find(line, first + 1), std::string::npos) << "once: " << line;
    }
    EXPECT_EQ(log.find("TempAlarmLimit(3)"), std::string::npos);
}

} // namespace
} // namespace vrx

namespace vrx {
namespace {

TEST_F(MainProgramTest, OutputsInAutoStartAtTheirCurvesTopNotOff) {
    writeSettings([](Settings& s) {
        s.fan.FanGroup = 1;
        s.fan.FanLevel.fill(0);
        s.pump.PumpGroup = 0;
        s.pump.PumpLevel = {12, 0, 5};
    });
    // Built directly instead of through start so that AutoMode can be attached before Main. The
    // start-up output pass then sets every fan byte to 90 rather than 0.
    MainProgram p(paths, ProgramServices{view, tray, dialogs, clock, autoStarter});
    OutputBytes bytes(p.state(), {});
    AutoMode autoMode(p.settings(), p.state(), bytes);
    p.attachAutoMode(&autoMode);
    p.Main();
    for (std::size_t f = 0; f < 6; ++f) EXPECT_EQ(p.state().ControlBytes[ct::FanPower + f], 90);
    EXPECT_EQ(p.state().ControlBytes[ct::PumpPower], 28);    // 90 % of the default curve
    EXPECT_EQ(p.state().ControlBytes[ct::PumpPower + 1], 10); // Level 3: step 11
}

// The first view shows temperatures on a plain background, with legend entries only for the small
// board's five channels. A raw status byte of 97 shows as 35 C.
TEST_F(MainProgramTest, GraphAndGridFollowTheLinkedReadings) {
    auto p = start();
    EXPECT_EQ(view.graphAxis[0], "Temperature (C)");
    EXPECT_EQ(view.graphBack, 0);
    ASSERT_TRUE(view.legend.has_value());
    EXPECT_TRUE((*view.legend)[4].visible);
    EXPECT_FALSE((*view.legend)[5].visible); // the small board has five channels

    p->state().StatusBytes[2] = 97;
    p->TimerView_Timer();
    ASSERT_TRUE(view.status.has_value());
    EXPECT_EQ(view.status->temps[0].text, "35 C");
    p->TimerGraph_Timer();
    p->TimerGraph_Timer();
    EXPECT_FALSE(view.graphLines.empty());
    EXPECT_FALSE(view.graphGrid.empty());

    // Choosing a group or a time span redraws the axis and saves CycleMode and CycleItem at once.
    // Group 3 saves 3 and 3, and time 0 saves 0 and 5.
    p->chooseGraphGroup(3);
    EXPECT_EQ(view.graphAxis[0], "Pump (RPM)");
    EXPECT_EQ(storedSettings().sys.CycleMode, 3);
    EXPECT_EQ(storedSettings().sys.CycleItem, 3);
    p->chooseGraphTime(0);
    EXPECT_EQ(storedSettings().sys.CycleMode, 0);
    EXPECT_EQ(storedSettings().sys.CycleItem, 5);

    // Auto mode runs after the display, and not while the pump test drives the outputs.
    OutputBytes bytes(p->state(), {});
    AutoMode autoMode(p->settings(), p->state(), bytes);
    p->attachAutoMode(&autoMode);
    p->settings().fan.FanGroup = 1;
    p->settings().fan.FanLevel.fill(0);
    p->state().StatusBytes[2] = 62 + 100;
    // While the pump test drives the outputs, the view tick skips auto mode, so the start-up fan
    // level of 100 stays. With the test off, the same reading brings the fan to 90.
    p->PumpTestRunning = true;
    p->TimerView_Timer();
    EXPECT_EQ(p->state().ControlBytes[ct::FanPower], 100) << "the start-up level stays";
    p->PumpTestRunning = false;
    p->TimerView_Timer();
    EXPECT_EQ(p->state().ControlBytes[ct::FanPower], 90);

    // Display off clears the view once and sets status byte 2 to -31, and bytes 12 and 22 to -1.
    p->mDisplayOff();
    EXPECT_EQ(view.clears, 1);
    EXPECT_EQ(p->state().StatusBytes[2], -31);
    EXPECT_EQ(p->state().StatusBytes[12], -1);
    EXPECT_EQ(p->state().StatusBytes[22], -1);
}

} // namespace
} // namespace vrx

namespace vrx {
namespace {

// Each kind of box has its own rule. Box 2 is trimmed, box 12 is kept with its spaces, box 13 is
// cut to 11 characters, box 18 to 7, and an empty name stays empty. Each leave stores the name,
// saves the file and writes the kept name back into the box.
TEST_F(MainProgramTest, LeavingANameBoxStoresTheNameByItsRulesAndSaves) {
    writeSettings([](Settings& s) { s.sys.BoardType = 2; });
    auto p = start();
    const struct {
        int box;
        std::string typed, stored;
    } cases[] = {
        {2, "  CPU in  ", "CPU in"},
        {12, " Loop B ", " Loop B "},
        {13, "Pump number 2", "Pump number"},
        {18, "Rear exhaust", "Rear ex"},
        {0, "", ""},
    };
    for (const auto& c : cases) {
        view.nameBoxes[c.box] = c.typed;
        p->txtTname_LostFocus(c.box, c.typed);
        const Settings saved = storedSettings();
        EXPECT_EQ(nameField(saved, c.box), c.stored) << c.box;
        EXPECT_EQ(nameField(p->settings(), c.box), c.stored) << c.box;
        EXPECT_EQ(view.nameBoxes[c.box], c.stored) << c.box; // the box shows what was kept
    }
    // A name read back from the file shows in the box it was typed in.
    p->fillNameBoxes(2);
    EXPECT_EQ(view.nameBoxes[13], "Pump number");
    EXPECT_TRUE(dialogs.standard.empty());

    // The boxes losing the focus as the window closes at exit change nothing.
    p->ExitProgram();
    std::filesystem::remove(paths.SysFilePath);
    p->txtTname_LostFocus(2, "Late");
    EXPECT_EQ(p->settings().temp.TempName[2], "CPU in");
    EXPECT_FALSE(std::filesystem::exists(paths.SysFilePath));
}

// Esc puts back the name the box took the keyboard with; leaving it then stores and saves nothing.
TEST_F(MainProgramTest, EscInANameBoxPutsItsNameBackAndNothingIsSaved) {
    writeSettings([](Settings& s) { s.temp.TempName[2] = "CPU in"; });
    auto p = start();
    // Taking the keyboard records the box's current name. Only Escape for that same box puts it
    // back.
    p->txtTname_GotFocus(2, "CPU in");
    view.nameBoxes[2] = "F"; // typed over the name
    p->txtTname_Escape(3);   // not the box being edited
    EXPECT_EQ(view.nameBoxes[2], "F");
    p->txtTname_Escape(2);
    EXPECT_EQ(view.nameBoxes[2], "CPU in");
    // Leaving with the name unchanged after Escape must not write. Removing the file makes a save
    // visible.
    std::filesystem::remove(paths.SysFilePath);
    p->txtTname_LostFocus(2, "CPU in");
    EXPECT_FALSE(std::filesystem::exists(paths.SysFilePath));
    EXPECT_EQ(p->settings().temp.TempName[2], "CPU in");

    // A name changed while the box had the keyboard is stored and saved on leaving, as is one
    // left by a box whose taking the keyboard was not seen.
    for (const auto& [box, typed] : {std::pair{2, "GPU"}, std::pair{4, "Loop"}}) {
        if (box == 2) p->txtTname_GotFocus(box, "CPU in");
        p->txtTname_LostFocus(box, typed);
        EXPECT_EQ(nameField(storedSettings(), box), typed);
    }
    view.nameBoxes[2] = "GPU";
    p->txtTname_Escape(2); // no box is being edited now
    EXPECT_EQ(view.nameBoxes[2], "GPU");
}

// Each switch flips the flag between kTrue and 0, and the view style between 2 and 4. The file is
// removed before every switch, so each check reads a new save.
TEST_F(MainProgramTest, FanBarStyleSwitchesBackAndForthAndSavesEachTime) {
    auto p = start();
    const struct {
        Int16 flag;
        int barStyle;
    } steps[] = {{kTrue, 2}, {0, 4}, {kTrue, 2}};
    for (const auto& s : steps) {
        std::filesystem::remove(paths.SysFilePath);
        p->switchFanBarStyle();
        EXPECT_EQ(view.fanBarStyle, s.barStyle);
        EXPECT_EQ(storedSettings().sys.FanBarStyle, s.flag);
    }
}

} // namespace
} // namespace vrx
