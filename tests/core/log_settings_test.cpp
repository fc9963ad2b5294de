// The recording settings dialog's model: what it shows, what each control writes, the chooser,
// Record and Stop, and which controls a running recording locks.
#include <gtest/gtest.h>

#include <memory>

#include "diag/messages.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_dialogs.h"
#include "fakes/fake_file_access.h"
#include "fakes/fake_log_host.h"
#include "recording/log_format.h"
#include "recording/log_settings.h"

namespace vrx {
namespace {

// Log folder that the defaults built under "/vrx/" produce; the chooser's start folder and
// LogFolder are both checked against it, and it is one of the only two folders on the fake disk.
constexpr const char* kFolder = "/vrx/Logs/";

// Fakes, settings and a writer bundled per test, so no file, clock time or setting carries from
// one case to the next.
struct Rig {
    test::FakeFileAccess disk;
    test::FakeClock clock;
    test::FakeDialogs dialogs;
    test::FakeLogHost host;
    Settings s;
    ControllerState state;
    // Created in the constructor body, after the board, period and continuous settings are set and
    // the folders exist.
    std::unique_ptr<LogWriter> writer;

    // Board 2 is the large board; the small-board test passes 1.
    explicit Rig(Int16 board = 2) {
        SetDefaults(s, "/vrx/");
        s.sys.BoardType = board;
        s.sys.RecordPeriodIndex = 0; // one-minute files
        s.sys.RecordContinuous = 0;
        // Any other folder, such as "/gone/", does not exist on the fake disk.
        disk.folders = {kFolder, "/data/"};
        writer = std::make_unique<LogWriter>(s, state, LogWriterServices{clock, dialogs, host});
    }
    // Each step moves the fake clock one second and then fires the writer's timer, so tick(61)
    // takes a one-minute file past its end.
    void tick(int n) {
        for (int i = 0; i < n; ++i) {
            clock.advanceMs(1000);
            writer->TimerLog_Timer();
        }
    }
};

// Fields in the order record, stop, channels, periodList, folderButton: when idle only Stop is
// disabled.
LogControls idle() { return {true, false, true, true, true}; }
// While recording, the reverse: only Stop is enabled.
LogControls locked() { return {false, true, false, false, false}; }
// Reopened while a recording runs: only Record and Stop show it.
LogControls reopened() { return {false, true, true, true, true}; }

// Compared field by field so that a failure names both the control and the state label passed in.
void expectControls(const LogControls& got, const LogControls& want, const char* what) {
    EXPECT_EQ(got.record, want.record) << what;
    EXPECT_EQ(got.stop, want.stop) << what;
    EXPECT_EQ(got.channels, want.channels) << what;
    EXPECT_EQ(got.periodList, want.periodList) << what;
    EXPECT_EQ(got.folderButton, want.folderButton) << what;
}

TEST(LogSettings, OpeningShowsTheSettings) {
    Rig r;
    // Set before the model is built, because the model reads the settings when it is constructed.
    r.s.sys.RecordContinuous = 1;
    r.s.sys.RecordPeriodIndex = 2;
    r.s.fan.FanRecord[4] = 0;
    LogSettings m(r.s, *r.writer, r.dialogs);
    // With no name picked, the box shows the default file "VRX.log" in kFolder.
    EXPECT_EQ(m.TxtPath(), "/vrx/Logs/VRX.log");
    EXPECT_FALSE(m.NamePicked());
    EXPECT_TRUE(m.continuous());
    EXPECT_EQ(m.periodIndex(), 2);
    EXPECT_FALSE(m.channel(LogGroup::Fan, 4));
    EXPECT_TRUE(m.channel(LogGroup::Fan, 3));
    expectControls(m.controls(), idle(), "idle");
    // The check timer runs only while this dialog has a recording of its own going.
    EXPECT_FALSE(m.checkTimer());
}

TEST(LogSettings, EachControlWritesItsSettingAtOnce) {
    Rig r;
    LogSettings m(r.s, *r.writer, r.dialogs);
    // Each case points at the setting field its checkbox should write: the first and last
    // temperature, a fan, a pump and a flow meter.
    const struct {
        LogGroup group;
        int index;
        Int16* value;
    } cases[] = {{LogGroup::Temp, 0, &r.s.temp.TempRecord[0]}, {LogGroup::Temp, 9, &r.s.temp.TempRecord[9]},
                 {LogGroup::Fan, 5, &r.s.fan.FanRecord[5]},    {LogGroup::Pump, 1, &r.s.pump.PumpRecord[1]},
                 {LogGroup::Flow, 0, &r.s.pump.FlowRecord[0]}};
    for (const auto& c : cases) {
        m.setChannel(c.group, c.index, false);
        EXPECT_EQ(*c.value, 0) << c.index;
        m.setChannel(c.group, c.index, true);
        EXPECT_EQ(*c.value, 1) << c.index;
    }
    // Pumps have two channels, so index 2 is refused with an exception and no write.
    EXPECT_THROW(m.setChannel(LogGroup::Pump, 2, true), std::out_of_range);
    m.setContinuous(true);
    EXPECT_EQ(r.s.sys.RecordContinuous, 1);
    m.setContinuous(false);
    EXPECT_EQ(r.s.sys.RecordContinuous, 0);
    m.setPeriodIndex(3);
    EXPECT_EQ(r.s.sys.RecordPeriodIndex, 3);
    m.setPeriodIndex(7); // not a list position
    // An index outside the list leaves the earlier value in place.
    EXPECT_EQ(r.s.sys.RecordPeriodIndex, 3);
}

TEST(LogSettings, AStoredPeriodOutsideTheListShowsAsOneHour) {
    const struct {
        Int16 stored;
        int shown;
    } cases[] = {{0, 0}, {1, 1}, {3, 3}, {4, 3}, {-1, 3}};
    for (const auto& c : cases) {
        Rig r;
        r.s.sys.RecordPeriodIndex = c.stored;
        EXPECT_EQ(LogSettings(r.s, *r.writer, r.dialogs).periodIndex(), c.shown) << c.stored;
    }
}

TEST(LogSettings, SmallBoardShowsOnlyItsChannels) {
    const struct {
        LogGroup group;
        int large, small;
    } cases[] = {{LogGroup::Temp, 10, 5}, {LogGroup::Fan, 6, 3}, {LogGroup::Pump, 2, 1}, {LogGroup::Flow, 2, 1}};
    for (const Int16 board : {Int16{1}, Int16{2}}) {
        Rig r(board);
        LogSettings m(r.s, *r.writer, r.dialogs);
        for (const auto& c : cases) {
            // For example, on board 1 temperatures 0-4 are shown and 5-9 hidden; on board 2 all
            // ten are shown.
            const int shown = board == 1 ? c.small : c.large;
            for (int i = 0; i < c.large; ++i) EXPECT_EQ(m.channelShown(c.group, i), i < shown) << board << " " << i;
        }
    }
}

TEST(LogSettings, TheChooserAdoptsTheConfirmedFileOrChangesNothing) {
    const struct {
        const char* chosen;
        bool picked;
        const char* path;
        const char* folder;
    } cases[] = {
        {"", false, "/vrx/Logs/VRX.log", kFolder},
        {"/data/run1.log", true, "/data/run1.log", "/data/"},
        {"/data/", false, "/vrx/Logs/VRX.log", kFolder},
        // Only a final ".log" is taken off, so Record writes run1.txt.log, never run1.txt.
        {"/data/run1.txt", true, "/data/run1.txt.log", "/data/"},
    };
    for (const auto& c : cases) {
        Rig r;
        LogSettings m(r.s, *r.writer, r.dialogs);
        // The fake chooser returns the queued answer.
        r.dialogs.nextSaveFiles = {c.chosen};
        EXPECT_EQ(m.mPickLogFile(), c.picked) << c.chosen;
        ASSERT_EQ(r.dialogs.saveRequests.size(), 1u);
        EXPECT_EQ(r.dialogs.saveRequests[0].title, "Log File Name");
        EXPECT_EQ(r.dialogs.saveRequests[0].filter, "Log Files (*.log)|*.log|All Files(*.*)|*.*");
        // The chooser opens in the current log folder whatever is picked.
        EXPECT_EQ(r.dialogs.saveRequests[0].folder, kFolder);
        EXPECT_EQ(m.NamePicked(), c.picked) << c.chosen;
        EXPECT_EQ(m.TxtPath(), c.path) << c.chosen;
        // A confirmed file also moves LogFolder to that file's folder.
        EXPECT_EQ(r.s.sys.LogFolder, c.folder) << c.chosen;
        // The writer is told the new path at once, not only when Record is pressed.
        EXPECT_EQ(r.writer->LogFilePath(), c.path) << c.chosen;
    }
}

TEST(LogSettings, AChosenFileIsReplacedWithoutASecondQuestionButOnlyInThisOpening) {
    const struct {
        bool reopened;
        std::size_t questions;
        bool replaced;
    } cases[] = {{false, 0, true}, {true, 1, false}};
    for (const auto& c : cases) {
        Rig r;
        // An existing file, so Record would normally ask before replacing it.
        r.disk.files["/data/run1.log"] = "old";
        LogSettings m(r.s, *r.writer, r.dialogs);
        r.dialogs.nextSaveFiles = {"/data/run1.log"};
        ASSERT_TRUE(m.mPickLogFile());
        // Starts a fresh opening, which clears the picked flag.
        if (c.reopened) m.mFirstSetup();
        EXPECT_EQ(m.NamePicked(), !c.reopened);
        r.dialogs.nextResults = {1}; // "No" to the overwrite question
        // Only a name picked in this opening skips the question; after reopening, the queued "No"
        // refuses, and Record returns false without touching the file.
        EXPECT_EQ(m.record(), c.replaced);
        EXPECT_EQ(r.dialogs.own.size(), c.questions);
        EXPECT_EQ(r.disk.files.at("/data/run1.log") == "old", !c.replaced);
    }
}

TEST(LogSettings, AChosenNameContinuesInItsFolder) {
    Rig r;
    r.s.sys.RecordContinuous = 1;
    LogSettings m(r.s, *r.writer, r.dialogs);
    r.dialogs.nextSaveFiles = {"/data/run1.log"};
    ASSERT_TRUE(m.mPickLogFile());
    ASSERT_TRUE(m.record());
    // One file period plus a second: the writer has moved on to a continuation file.
    r.tick(61);
    // The continuation keeps the chosen folder and base name, with a suffix added before ".log".
    EXPECT_EQ(r.writer->LogFilePath(), "/data/run1_120826213106.log");
    EXPECT_EQ(r.disk.files.count("/data/run1_120826213106.log"), 1u);
    EXPECT_EQ(r.s.sys.LogFolder, "/data/");
}

TEST(LogSettings, RecordLocksStopAndTheEndOfARecordingUnlock) {
    Rig r;
    LogSettings m(r.s, *r.writer, r.dialogs);
    ASSERT_TRUE(m.record());
    expectControls(m.controls(), locked(), "recording");
    EXPECT_TRUE(m.checkTimer());
    // While the writer is still recording, the check changes nothing.
    m.TimCheck_Timer();
    expectControls(m.controls(), locked(), "still recording");
    m.stop();
    expectControls(m.controls(), idle(), "stopped");
    EXPECT_EQ(r.s.sys.Recording, 0);
    // Stop also turns off the host's indicator and log timer.
    EXPECT_FALSE(r.host.indicator);
    EXPECT_FALSE(r.host.timerLog);
    EXPECT_FALSE(m.checkTimer());

    // A single file that fills up ends the recording by itself; the check notices it.
    ASSERT_TRUE(m.record());
    // With continuous off, the one-minute file fills and the writer stops by itself.
    r.tick(61);
    ASSERT_FALSE(r.writer->recording());
    // The model learns of the end only through its check timer, so until then the controls stay
    // locked.
    expectControls(m.controls(), locked(), "before the check");
    m.TimCheck_Timer();
    expectControls(m.controls(), idle(), "after the check");
    EXPECT_FALSE(m.checkTimer());
}

TEST(LogSettings, AfterARecordingTheBoxShowsTheFileRecordReplaces) {
    const std::string first = "/vrx/Logs/VRX.log";
    const std::string next = "/vrx/Logs/VRX_120826213106.log";
    const struct {
        const char* how;
        // The two ways a dialog can learn that a recording has ended.
        bool reopened; // else the dialog stayed open and its check timer ran
    } cases[] = {{"reopened during the recording, then Stop", true},
                 {"left open until a failure ended the recording", false}};
    for (const auto& c : cases) {
        Rig r;
        r.s.sys.RecordContinuous = 1;
        // Held by pointer so that a reopening can be simulated by building a new model.
        auto m = std::make_unique<LogSettings>(r.s, *r.writer, r.dialogs);
        ASSERT_TRUE(m->record());
        r.tick(61); // now writing a continuation file
        if (c.reopened) {
            m = std::make_unique<LogSettings>(r.s, *r.writer, r.dialogs);
        } else {
            m->TimCheck_Timer();
        }
        // During a continuation, the box shows the file being written.
        EXPECT_EQ(m->TxtPath(), next) << c.how;
        if (c.reopened) {
            m->stop();
        } else {
            // No space left makes the next write fail, which ends the recording.
            r.disk.spaceLeft = 0;
            r.tick(1);
            ASSERT_FALSE(r.writer->recording());
            m->TimCheck_Timer();
        }
        // Once the recording has ended, the box and the writer both go back to the first file.
        EXPECT_EQ(m->TxtPath(), first) << c.how;
        EXPECT_EQ(r.writer->LogFilePath(), first) << c.how;

        // Yes to the question about the file shown: that file is replaced, and no other.
        r.disk.spaceLeft.reset();
        // Kept so that the test can show that the continuation is not touched by the next Record.
        const std::string continuation = r.disk.files.at(next);
        ASSERT_TRUE(m->record()) << c.how;
        // Exactly one question is asked, about the file shown.
        EXPECT_EQ(r.dialogs.own.size(), 1u) << c.how;
        // The replaced file now holds only a fresh header.
        EXPECT_EQ(r.disk.files.at(first).size(), kLogHeaderSize) << c.how;
        EXPECT_EQ(r.disk.files.at(next), continuation) << c.how;
        EXPECT_EQ(m->TxtPath(), first) << c.how;
    }
}

TEST(LogSettings, ARecordThatDoesNotStartLeavesTheDialogIdle) {
    Rig r;
    r.s.sys.LogFolder = "/gone/";
    LogSettings m(r.s, *r.writer, r.dialogs);
    // The folder is missing, so Record warns, opens the chooser, gets no answer and does not
    // start.
    EXPECT_FALSE(m.record()); // warned, then the chooser was cancelled
    ASSERT_EQ(r.dialogs.standard.size(), 1u);
    // The warning is that table message with two leading spaces.
    EXPECT_EQ(r.dialogs.standard[0].text, "  " + MessageText(118));
    EXPECT_EQ(r.dialogs.saveRequests.size(), 1u);
    expectControls(m.controls(), idle(), "not started");
    EXPECT_FALSE(m.checkTimer());
}

TEST(LogSettings, ReopeningDuringARecordingKeepsItsFile) {
    Rig r;
    r.s.sys.RecordContinuous = 1;
    {
        LogSettings first(r.s, *r.writer, r.dialogs);
        ASSERT_TRUE(first.record());
    }
    r.tick(61); // now writing a continuation file
    LogSettings m(r.s, *r.writer, r.dialogs);
    EXPECT_EQ(m.TxtPath(), "/vrx/Logs/VRX_120826213106.log");
    expectControls(m.controls(), reopened(), "reopened");
    // A reopened dialog runs no check timer; only Record and Stop show the recording.
    EXPECT_FALSE(m.checkTimer());
    // A choice made now applies from the next file on; the file being written stays.
    r.dialogs.nextSaveFiles = {"/data/run2.log"};
    ASSERT_TRUE(m.mPickLogFile());
    EXPECT_EQ(m.TxtPath(), "/data/run2.log");
    EXPECT_EQ(r.writer->LogFilePath(), "/vrx/Logs/VRX_120826213106.log");
    // Stop from a reopened dialog unlocks the controls in the same way.
    m.stop();
    expectControls(m.controls(), idle(), "stopped");
}

} // namespace
} // namespace vrx
