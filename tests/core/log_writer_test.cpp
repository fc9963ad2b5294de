// Recording: start, one line a second, full files, continuation, stop, and what happens when the
// disk fails under a running recording.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "diag/messages.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_dialogs.h"
#include "fakes/fake_file_access.h"
#include "fakes/fake_log_host.h"
#include "measure/status_text.h"
#include "recording/log_format.h"
#include "recording/log_writer.h"

namespace vrx {
namespace {

using test::FakeLogHost;
using Procedures = std::vector<std::string>;

// The tests expect a recording's first file at kFirst, in the folder that SetDefaults gives for
// the root /vrx/. Rig creates kFolder on the fake disk so that a start can find it.
constexpr const char* kFolder = "/vrx/Logs/";
constexpr const char* kFirst = "/vrx/Logs/VRX.log";

// Holds one LogWriter and the fakes it reports to. Tests change s, state, disk and dialogs between
// calls and read the results back from disk.files, host and dialogs.
struct Rig {
    test::FakeFileAccess disk;
    test::FakeClock clock;
    test::FakeDialogs dialogs;
    FakeLogHost host;
    Settings s;
    ControllerState state;
    std::unique_ptr<LogWriter> writer;

    // By default the period index is 0, which the first test shows is a 60-line file, and
    // continuation is on. The two readings make the first line show one temperature and one speed.
    explicit Rig(Int16 periodIndex = 0, Int16 continuous = 1) {
        SetDefaults(s, "/vrx/");
        s.sys.BoardType = 2;
        s.sys.RecordPeriodIndex = periodIndex;
        s.sys.RecordContinuous = continuous;
        disk.folders.insert(kFolder);
        state.StatusText[kFirstTempEntry] = "35";
        state.StatusText[kFirstSpeedEntry] = "1,230";
        writer = std::make_unique<LogWriter>(s, state, LogWriterServices{clock, dialogs, host});
    }
    bool start() { return writer->mRecording({}); }
    // Each timer call comes after one second on the fake clock. A tick at a full file rolls over
    // or stops instead of writing a line.
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            clock.advanceMs(1000);
            writer->TimerLog_Timer();
        }
    }
    // Counts the line ends after the fixed-size header. A file holding only the header counts 0,
    // and so does one shorter than a header, without reading past its end.
    std::size_t lines(const std::string& path) const {
        const std::string& f = disk.files.at(path);
        return f.size() < kLogHeaderSize ? 0 : static_cast<std::size_t>(std::count(f.begin() + kLogHeaderSize, f.end(), '\n'));
    }
};

// A start writes only the header and turns the indicator and the log timer on. Ticks add the
// lines. Stop turns both off, so a later tick writes nothing.
TEST(LogWriter, StartWritesTheHeaderAndShowsTheRecording) {
    Rig r;
    ASSERT_TRUE(r.start());
    EXPECT_EQ(r.disk.files.at(kFirst).size(), kLogHeaderSize);
    EXPECT_EQ(r.s.sys.Recording, 1);
    EXPECT_TRUE(r.host.indicator);
    EXPECT_TRUE(r.host.timerLog);
    EXPECT_EQ(r.writer->LogRecordLimit(), 60);
    r.tick();
    // The time is one second after the fake clock's start. Then come 35, nine empty fields for
    // channels with no reading, 1230 with its thousands comma dropped, nine more empty fields, and
    // the four-digit line counter with CR LF.
    EXPECT_EQ(r.disk.files.at(kFirst).substr(kLogHeaderSize), "21:30:06, 35,,,,,,,,,,1230,,,,,,,,,,0001\r\n");
    r.writer->stop();
    r.tick();
    EXPECT_EQ(r.lines(kFirst), 1u);
    EXPECT_FALSE(r.host.indicator);
    EXPECT_FALSE(r.host.timerLog);
    EXPECT_EQ(r.s.sys.Recording, 0);
    EXPECT_TRUE(r.host.errors.empty());
}

// Of the RecordContinuous values tried, only 1 opens a next file when the 60-line file is full.
// Both 0 and -1 end the recording.
TEST(LogWriter, AFullFileEndsTheRecordingOrContinuesInANewFile) {
    const struct {
        Int16 continuous;
        bool runsOn;
    } cases[] = {{1, true}, {0, false}, {-1, false}};
    for (const auto& c : cases) {
        Rig r(0, c.continuous);
        ASSERT_TRUE(r.start());
        r.tick(60);
        EXPECT_EQ(r.lines(kFirst), 60u);
        EXPECT_NE(r.disk.files.at(kFirst).find("0060\r\n"), std::string::npos);
        r.tick(); // 21:31:06, one second after the 60th line
        EXPECT_EQ(r.writer->recording(), c.runsOn) << c.continuous;
        // The next name is the base name, an underscore, a stamp ending in the rollover time
        // 21:31:06, and .log, in the same folder.
        const std::string next = "/vrx/Logs/VRX_120826213106.log";
        if (c.runsOn) {
            ASSERT_EQ(r.disk.files.count(next), 1u);
            // The rollover tick writes only the new file's header. Its first line, counter 0001,
            // waits for the next tick.
            EXPECT_EQ(r.disk.files.at(next).size(), kLogHeaderSize);
            r.tick();
            EXPECT_EQ(r.disk.files.at(next).substr(kLogHeaderSize, 9), "21:31:07,");
            EXPECT_EQ(r.disk.files.at(next).substr(r.disk.files.at(next).size() - 6), "0001\r\n");
            EXPECT_EQ(r.writer->LogFilePath(), next);
            EXPECT_TRUE(r.host.errors.empty());
        } else {
            EXPECT_EQ(r.disk.files.count(next), 0u);
            // A normal end is still entered once under the timer procedure, with number 0.
            ASSERT_EQ(r.host.errors.size(), 1u);
            EXPECT_EQ(r.host.errors[0].procedure, "FrmMain.TimerLog_Timer");
            EXPECT_EQ(r.host.errors[0].number, 0);
            EXPECT_TRUE(r.host.told.empty()); // a normal end is no failure
            EXPECT_TRUE(r.host.stopped.empty());
        }
        // In every case, the tick that finds the file full adds no 61st line to it.
        EXPECT_EQ(r.lines(kFirst), 60u);
    }
}

// Indexes 1 to 3 give 600, 1800 and 3600 lines, and -3 and 9 give 3600 like index 3. With
// continuation off, the recording lasts the full limit of ticks and ends on the next one.
TEST(LogWriter, PeriodIndexGivesTheLinesPerFileAndOutOfRangeReadsAsAnHour) {
    const struct {
        Int16 index;
        int limit;
        const char* code;
    } cases[] = {{1, 600, " 0600 "}, {2, 1800, " 1800 "}, {3, 3600, " 3600 "}, {-3, 3600, " 3600 "}, {9, 3600, " 3600 "}};
    for (const auto& c : cases) {
        Rig r(c.index, 0);
        ASSERT_TRUE(r.start());
        // The six header bytes from offset 185 hold the line limit as four digits, with a space on
        // each side.
        EXPECT_EQ(r.disk.files.at(kFirst).substr(177 + 8, 6), c.code);
        r.tick(c.limit);
        EXPECT_TRUE(r.writer->recording()) << c.index;
        r.tick();
        EXPECT_FALSE(r.writer->recording()) << c.index;
        EXPECT_EQ(r.lines(kFirst), static_cast<std::size_t>(c.limit));
    }
}

// With ten temperatures, eight speeds and two flows present, each line here is 105 bytes. 230
// header bytes plus 3600 lines makes 378230, and the 3601st tick ends the recording without
// writing.
TEST(LogWriter, AnHourWithEveryChannelPresentIs378230Bytes) {
    Rig r(3, 0);
    for (std::size_t i = 0; i < 10; ++i) r.state.StatusText[kFirstTempEntry + i] = "5";
    for (std::size_t i = 0; i < 8; ++i) r.state.StatusText[kFirstSpeedEntry + i] = "900";
    r.state.StatusText[kFirstFlowEntry] = r.state.StatusText[kFirstFlowEntry + 1] = "1.5";
    ASSERT_TRUE(r.start());
    r.tick(3601);
    EXPECT_EQ(r.disk.files.at(kFirst).size(), 230u + 3600u * 105u);
    // The last line ends with the second flow padded to four characters, a comma and the counter
    // 3600.
    EXPECT_EQ(r.disk.files.at(kFirst).substr(r.disk.files.at(kFirst).size() - 11), " 1.5,3600\r\n");
}

// The header is written with every channel selected. Then a small board's start clears the record
// flags of the channels it lacks: temperatures 6 to 10, fans 4 to 6, the second pump and the
// second flow.
TEST(LogWriter, SmallBoardClearsAbsentChannelsAfterTheFirstHeader) {
    Rig r;
    r.s.sys.BoardType = 1;
    ASSERT_TRUE(r.start());
    EXPECT_EQ(r.disk.files.at(kFirst).substr(177 + 26), "N 1111111111 111111 11 11\r\n");
    EXPECT_EQ(r.s.temp.TempRecord, (std::array<Int16, 10>{1, 1, 1, 1, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(r.s.fan.FanRecord, (std::array<Int16, 6>{1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(r.s.pump.PumpRecord, (std::array<Int16, 2>{1, 0}));
    EXPECT_EQ(r.s.pump.FlowRecord, (std::array<Int16, 2>{1, 0}));
}

// A missing log folder brings a Log box with message 118, then the chooser. The recording starts
// only if the chooser adopts a file and returns true, and the missing folder is never made.
TEST(LogWriter, MissingFolderWarnsThenOffersTheChooser) {
    const struct {
        bool picks;
        bool starts;
    } cases[] = {{false, false}, {true, true}};
    for (const auto& c : cases) {
        Rig r;
        r.disk.folders = {"/data/"};
        r.s.sys.LogFolder = "/gone/";
        // This chooser adopts /data/run1.log before returning true, so mRecording writes its
        // header there instead.
        const bool started = r.writer->mRecording([&] {
            if (c.picks) r.writer->adoptPickedFile("/data/run1.log");
            return c.picks;
        });
        EXPECT_EQ(started, c.starts);
        ASSERT_EQ(r.dialogs.standard.size(), 1u);
        EXPECT_EQ(r.dialogs.standard[0].title, "Log");
        EXPECT_EQ(r.dialogs.standard[0].text, "  " + MessageText(118));
        EXPECT_EQ(r.disk.files.count("/data/run1.log"), c.starts ? 1u : 0u);
        EXPECT_FALSE(r.disk.folders.count("/gone/")); // never created by the program
    }
}

// An existing file raises the writer's own Log question: message 103, in a 5600 by 1600 twip box,
// in mode 1. Answer 0 replaces the file; 1 and 2 keep it and fail the start. A file adopted from
// the chooser counts as confirmed and is replaced without asking.
TEST(LogWriter, AnExistingFileIsReplacedOnlyWhenTheUserConfirmedIt) {
    const struct {
        const char* what;
        bool picked;
        int answer;
        bool questioned, replaced;
    } cases[] = {
        {"asked, Yes", false, 0, true, true},
        {"asked, No", false, 1, true, false},
        {"asked, closed", false, 2, true, false},
        {"confirmed in the chooser", true, 1, false, true},
    };
    for (const auto& c : cases) {
        Rig r;
        r.disk.files[kFirst] = "old recording";
        if (c.picked) r.writer->adoptPickedFile(kFirst);
        r.dialogs.nextResults = {c.answer};
        EXPECT_EQ(r.start(), c.replaced) << c.what;
        EXPECT_EQ(r.dialogs.own.size(), c.questioned ? 1u : 0u) << c.what;
        if (c.questioned) {
            EXPECT_EQ(r.dialogs.own[0].title, "Log");
            EXPECT_EQ(r.dialogs.own[0].line1, MessageText(103));
            EXPECT_EQ(r.dialogs.own[0].widthTwips, 5600);
            EXPECT_EQ(r.dialogs.own[0].heightTwips, 1600);
            EXPECT_EQ(r.dialogs.own[0].mode, 1);
        }
        EXPECT_EQ(r.disk.files.at(kFirst) == "old recording", !c.replaced) << c.what;
    }
}

// The chooser's confirmation lasts for one recording only. Starting again on the same file asks,
// and answer 1 keeps its three lines.
TEST(LogWriter, ARecordingJustMadeIsNotReplacedUnaskedByTheNextRecord) {
    Rig r;
    r.disk.files[kFirst] = "old";
    r.writer->adoptPickedFile(kFirst);
    ASSERT_TRUE(r.start());
    r.tick(3);
    r.writer->stop();
    r.dialogs.nextResults = {1};
    EXPECT_FALSE(r.start());
    EXPECT_EQ(r.dialogs.own.size(), 1u);
    EXPECT_EQ(r.lines(kFirst), 3u);
}

// LogFolder becomes the path up to the last slash, and only a final .log is dropped from the name.
// A name that is only .log stays whole.
TEST(LogWriter, AChosenNameKeepsOnlyAFinalLogExtensionOff) {
    const struct {
        const char* chosen;
        const char* base;
        const char* folder;
    } cases[] = {{"/d/run1.log", "run1", "/d/"}, {"/d/run1", "run1", "/d/"}, {"/d/e/a.log.txt", "a.log.txt", "/d/e/"},
                 {"/d/.log", ".log", "/d/"}};
    for (const auto& c : cases) {
        Rig r;
        r.writer->adoptPickedFile(c.chosen);
        EXPECT_EQ(r.writer->LogBaseName(), c.base);
        EXPECT_EQ(r.s.sys.LogFolder, c.folder);
    }
}

// Tick 61 rolls over into the chosen folder, under the chosen base name plus the stamp.
TEST(LogWriter, ARunOnChosenNameContinuesUnderThatNameInThatFolder) {
    Rig r;
    r.disk.folders.insert("/data/");
    r.writer->adoptPickedFile("/data/run1.log");
    ASSERT_TRUE(r.start());
    r.tick(61);
    EXPECT_EQ(r.disk.files.count("/data/run1.log"), 1u);
    EXPECT_EQ(r.disk.files.count("/data/run1_120826213106.log"), 1u);
}

// ---- Faults of the disk and of the program's own state ----

TEST(LogWriterMends, AContinuationNameThatExistsGetsASuffix) {
    // The stamped name and its _2 form are both taken, so the next file is _3, and neither taken
    // file is touched. Tick 61 rolls over and tick 62 writes the one line.
    Rig r;
    const std::string taken = "/vrx/Logs/VRX_120826213106.log";
    r.disk.files[taken] = "someone else's";
    r.disk.files["/vrx/Logs/VRX_120826213106_2.log"] = "and another";
    ASSERT_TRUE(r.start());
    r.tick(62);
    EXPECT_EQ(r.disk.files.at(taken), "someone else's");
    EXPECT_EQ(r.disk.files.at("/vrx/Logs/VRX_120826213106_2.log"), "and another");
    EXPECT_EQ(r.lines("/vrx/Logs/VRX_120826213106_3.log"), 1u);
    EXPECT_TRUE(r.host.errors.empty());
}

// A fault after 5 ticks hits a line write and is entered under mLogSave. A fault after 60 ticks
// hits the rollover and is entered under gNewLogSave. In both cases a TimerLog_Timer entry
// follows, carrying the fault's errno.
TEST(LogWriterMends, FailuresWhileRecordingStopItLoggedAndToldOnce) {
    const struct {
        const char* what;
        int ticks; // before the fault
        void (*fault)(Rig&);
        Procedures logged;
        int number;
    } cases[] = {
        {"file removed", 5, [](Rig& r) { r.disk.files.erase(kFirst); },
         {"FrmMain.mLogSave", "FrmMain.TimerLog_Timer"}, ENOENT},
        {"disk full", 5, [](Rig& r) { r.disk.spaceLeft = 10; },
         {"FrmMain.mLogSave", "FrmMain.TimerLog_Timer"}, ENOSPC},
        {"folder read-only at the next file", 60, [](Rig& r) { r.disk.readOnlyFolders.insert(kFolder); },
         {"ModSub.gNewLogSave", "FrmMain.TimerLog_Timer"}, EACCES},
        {"folder removed at the next file", 60, [](Rig& r) { r.disk.folders.clear(); },
         {"ModSub.gNewLogSave", "FrmMain.TimerLog_Timer"}, ENOENT},
        {"reading not a number", 5, [](Rig& r) { r.state.StatusText[kFirstSpeedEntry] = "n/a"; },
         {"FrmMain.mLogSave", "FrmMain.TimerLog_Timer"}, EINVAL},
        {"flow meter setting spoiled", 60, [](Rig& r) { r.s.pump.TubeSize[0] = 7; },
         {"ModSub.gNewLogSave", "FrmMain.TimerLog_Timer"}, EINVAL},
    };
    for (const auto& c : cases) {
        Rig r;
        // A settings file, to show that a stop on a fault leaves it as it was.
        r.disk.files["/vrx/vrxsys.bin"] = "settings";
        ASSERT_TRUE(r.start());
        r.tick(c.ticks);
        c.fault(r);
        // What the log held just before the fault, or empty if the fault removed it.
        const std::string written = r.disk.files.count(kFirst) ? r.disk.files.at(kFirst) : "";
        // The first of the three ticks meets the fault and stops the recording. The other two must
        // add no entry, no message and no file.
        r.tick(3);
        EXPECT_FALSE(r.writer->recording()) << c.what;
        EXPECT_FALSE(r.host.indicator) << c.what;
        EXPECT_FALSE(r.host.timerLog) << c.what;
        EXPECT_EQ(r.host.procedures(), c.logged) << c.what;
        EXPECT_EQ(r.host.errors.back().number, c.number) << c.what;
        EXPECT_EQ(r.host.told.size(), 1u) << c.what;
        // The desktop hears of it once, with the file and the first failure's reason.
        EXPECT_EQ(r.host.stopped, std::vector<std::string>{std::string(kFirst) + ": " + r.host.errors.front().description})
            << c.what;
        EXPECT_EQ(r.disk.files.count(kFirst) ? r.disk.files.at(kFirst) : "", written) << c.what; // never re-created
        EXPECT_EQ(r.disk.files.at("/vrx/vrxsys.bin"), "settings") << c.what;
    }
}

// A header that cannot be written fails the start. gNewLogSave and then mRecording are entered and
// the user is told once. No file, flag or timer is left behind.
TEST(LogWriterMends, AStartThatCannotWriteTheHeaderIsLoggedAndToldOnce) {
    const struct {
        const char* what;
        void (*fault)(Rig&);
        int number;
    } cases[] = {
        {"read-only folder", [](Rig& r) { r.disk.readOnlyFolders.insert(kFolder); }, EACCES},
        {"disk full", [](Rig& r) { r.disk.spaceLeft = 100; }, ENOSPC},
        {"bad flow meter model", [](Rig& r) { r.s.pump.FlowMeterModel[1] = 0; }, EINVAL},
    };
    for (const auto& c : cases) {
        Rig r;
        c.fault(r);
        EXPECT_FALSE(r.start()) << c.what;
        EXPECT_EQ(r.host.procedures(), (Procedures{"ModSub.gNewLogSave", "FrmLog.mRecording"})) << c.what;
        EXPECT_EQ(r.host.errors.back().number, c.number) << c.what;
        EXPECT_EQ(r.host.told.size(), 1u) << c.what;
        EXPECT_TRUE(r.host.stopped.empty()) << c.what << ": the user is at the dialog";
        EXPECT_EQ(r.s.sys.Recording, 0) << c.what;
        EXPECT_FALSE(r.host.timerLog) << c.what;
        EXPECT_EQ(r.disk.files.count(kFirst), 0u) << c.what;
    }
}

// Only the settings, the state and three services are built. The constructor itself clears the
// Recording flag of 1 left in the settings.
TEST(LogWriterMends, ARecordingFlagLeftByACrashIsClearedAtLoad) {
    test::FakeClock clock;
    test::FakeDialogs dialogs;
    FakeLogHost host;
    Settings s;
    SetDefaults(s, "/vrx/");
    s.sys.Recording = 1;
    ControllerState state;
    LogWriter writer(s, state, {clock, dialogs, host});
    EXPECT_EQ(s.sys.Recording, 0);
    EXPECT_FALSE(writer.recording());
}

// During a recording, a new chosen file and a new period index leave the open file and its 60-line
// limit alone. At the rollover the new folder and base name are used, yet that file's header still
// shows the limit 0060.
TEST(LogWriterMends, DialogChangesWhileRecordingApplyFromTheNextFile) {
    Rig r;
    r.disk.folders.insert("/data/");
    ASSERT_TRUE(r.start());
    r.tick(10);
    r.s.sys.RecordPeriodIndex = 3;
    r.writer->adoptPickedFile("/data/other.log");
    EXPECT_EQ(r.writer->LogFilePath(), kFirst);
    r.tick(50);
    EXPECT_EQ(r.lines(kFirst), 60u);
    EXPECT_EQ(r.disk.files.count("/data/other.log"), 0u);
    r.tick(2);
    EXPECT_EQ(r.lines(kFirst), 60u); // the full file gets nothing more
    EXPECT_EQ(r.lines("/data/other_120826213106.log"), 1u);
    EXPECT_EQ(r.disk.files.at("/data/other_120826213106.log").substr(177 + 9, 4), "0060");
}

// Clearing the first temperature's record flag empties that field from the next line on.
TEST(LogWriterMends, ChannelChangesWhileRecordingTakeEffectFromTheNextLine) {
    Rig r;
    ASSERT_TRUE(r.start());
    r.tick();
    r.s.temp.TempRecord[0] = 0;
    r.tick();
    const std::string& f = r.disk.files.at(kFirst);
    EXPECT_EQ(f.substr(177 + 28, 10), "1111111111"); // header keeps the selection it started with
    EXPECT_NE(f.find("21:30:06, 35,"), std::string::npos);
    EXPECT_NE(f.find("21:30:07,,"), std::string::npos);
}

} // namespace
} // namespace vrx
