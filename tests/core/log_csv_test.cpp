// The CSV export: a small recording byte for byte, and the command's paths, output and errors.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/log_fixture.h"
#include "fakes/fake_file_access.h"
#include "fakes/temp_dir.h"
#include "recording/log_csv.h"

namespace vrx {
namespace {

using test::logFile;
using test::logSettings;
using test::readings;

// Builds a two-line recording. Its names need CSV quoting (a comma, double quotes), a fan name is
// non-ASCII, channel 3 is switched off, and the second line has no values.
std::string fixtureLog() {
    Settings s = logSettings();
    s.temp.TempName[0] = "Ch,1";
    s.temp.TempName[1] = "Say \"hi\"";
    // The settings hold UTF-8. The expected CSV carries the same UTF-8 bytes, so the Windows-1252
    // text in the file must be converted back on export.
    s.fan.FanName[0] = "L\xc3\xbc"
                       "fter"; // stored as Windows-1252 in the file
    s.temp.TempRecord[2] = 0;
    return logFile(s, 60,
                   {readings({"-30",   "", "35", "130", "", "", "",      "", "",    "",
                              "1,230", "", "",   "",    "", "", "2,400", "", "1.5", "12.3"}),
                    readings({})});
}

// Names with a comma or quote are quoted, with inner quotes doubled; unnamed channels get their
// default names. Grouping commas are dropped ("1,230" becomes 1230). Channel 3's 35 is left out
// because it is not recorded. The empty line keeps all 20 separators, and each row ends with CR
// LF.
const std::string kFixtureCsv =
    "time,\"Ch,1\",\"Say \"\"hi\"\"\",Ch 3,Ch 4,Ch 5,Ch 6,Ch 7,Ch 8,Ch 9,Ch 10,L\xc3\xbc"
    "fter,Fan2,Fan3,Fan4,"
    "Fan5,Fan6,Pump1,Pump2,Flow1,Flow2\r\n"
    "14:30:05,-30,,,130,,,,,,,1230,,,,,,2400,,1.5,12.3\r\n" // channel 3 is not recorded
    "14:30:06,,,,,,,,,,,,,,,,,,,,\r\n";

TEST(LogCsv, ASmallRecordingIsWrittenByteForByte) {
    EXPECT_EQ(recordingCsv(test::parsed(fixtureLog())), kFixtureCsv);
}

// A ".log" ending is replaced by ".csv" regardless of case (RUN.LOG gives RUN.csv). Any other
// ending gets ".csv" appended, a second argument names the file, and "-" sends the CSV to standard
// output. Two files on disk means the log plus the new CSV.
TEST(LogCsv, TheCommandWritesBesideTheLogOrToStandardOutput) {
    const struct {
        std::vector<std::string> args;
        const char* written; // "" when nothing goes to a file
        bool toStdout;
    } cases[] = {
        {{"/logs/run.log"}, "/logs/run.csv", false},
        {{"/logs/RUN.LOG"}, "/logs/RUN.csv", false},
        {{"/logs/run.log.bak"}, "/logs/run.log.bak.csv", false},
        {{"/logs/run.log", "/out/table.txt"}, "/out/table.txt", false},
        {{"/logs/run.log", "-"}, "", true},
    };
    for (const auto& c : cases) {
        test::FakeFileAccess disk;
        disk.folders = {"/logs/", "/out/"};
        disk.files[c.args[0]] = fixtureLog();
        std::string out, err;
        EXPECT_EQ(exportCsvCommand(c.args, out, err), 0) << c.args[0] << ": " << err;
        EXPECT_EQ(err, "");
        EXPECT_EQ(out, c.toStdout ? kFixtureCsv : "");
        EXPECT_EQ(disk.files.size(), c.toStdout ? 1u : 2u);
        if (!c.toStdout) {
            EXPECT_EQ(disk.files[c.written], kFixtureCsv);
        }
    }
}

// Status 1 marks bad input or output and 2 wrong usage. The error text must match exactly, nothing
// goes to standard output, and the disk must equal its snapshot.
TEST(LogCsv, TheCommandFailsWithoutWritingAnything) {
    const struct {
        std::vector<std::string> args;
        int status;
        const char* err;
    } cases[] = {
        {{"/logs/missing.log"}, 1, "File Not found.\n"},
        {{"/logs/bad.log"}, 1, "This is not a valid VRX recording file.\nNo data line\n"},
        {{"/logs/bad.log", "-"}, 1, "This is not a valid VRX recording file.\nNo data line\n"},
        {{"/logs/line3.log", "-"},
         1,
         "This is not a valid VRX recording file.\nData line 3: a field is not a number\n"},
        {{"/logs", "-"}, 1, "This is not a valid VRX recording file.\nIs a directory\n"},
        {{"/logs/run.log", "/logs/run.log"}, 1, "The CSV file cannot replace the log file.\n"},
        {{"/logs/run.log", "/locked/run.csv"}, 1, "/locked/run.csv: Permission denied\n"},
        {{}, 2, "Usage: vrx --export-csv LOG [OUT]\n"},
        {{"/logs/run.log", "a", "b"}, 2, "Usage: vrx --export-csv LOG [OUT]\n"},
    };
    for (const auto& c : cases) {
        test::FakeFileAccess disk;
        disk.folders = {"/logs/", "/locked/"};
        disk.readOnlyFolders = {"/locked/"};
        disk.files["/logs/run.log"] = fixtureLog();
        // Cutting the log at the header size leaves no data line.
        disk.files["/logs/bad.log"] = fixtureLog().substr(0, kLogHeaderSize);
        disk.files["/logs/line3.log"] = fixtureLog() + "14:30:07,3x" + std::string(19, ',') + ",0003\r\n";
        const auto before = disk.files;
        std::string out, err;
        EXPECT_EQ(exportCsvCommand(c.args, out, err), c.status) << c.err;
        EXPECT_EQ(err, c.err);
        EXPECT_EQ(out, "");
        EXPECT_EQ(disk.files, before) << c.err;
    }
}

// Runs on a real temporary folder so that spellings, linked folders, symbolic links and hard links
// resolve as the system resolves them. Each case must be refused with status 1 and leave the log
// unchanged.
TEST(LogCsv, TheCommandNeverWritesOverItsLogUnderAnotherName) {
    namespace fs = std::filesystem;
    test::TempDir dir;
    fs::create_directory(dir.file("a"));
    fs::create_directory_symlink(dir.file("a"), dir.file("via"));
    const std::string log = dir.file("a/x.log");
    const struct {
        const char* what;
        std::string out;
    } cases[] = {
        {"the same name", log},
        {"another spelling", dir.dir() + "./a/../a/x.log"},
        {"through a linked folder", dir.file("via/x.log")},
        {"a link to it", dir.file("link.log")},
        {"a hard link", dir.file("hard.log")},
    };
    for (const auto& c : cases) {
        {
            // The log is rewritten on each pass, so a case that damaged it cannot hide its damage
            // from the next.
            std::ofstream(log, std::ios::binary) << fixtureLog();
        }
        std::error_code ec;
        // The error_code overloads keep a missing link on the first pass from throwing.
        fs::remove(dir.file("link.log"), ec);
        fs::remove(dir.file("hard.log"), ec);
        fs::create_symlink(log, dir.file("link.log"));
        fs::create_hard_link(log, dir.file("hard.log"));
        std::string out, err;
        EXPECT_EQ(exportCsvCommand({log, c.out}, out, err), 1) << c.what;
        EXPECT_EQ(err, "The CSV file cannot replace the log file.\n") << c.what;
        EXPECT_EQ(test::readFile(log), fixtureLog()) << c.what;
    }
    // Another file of the same name elsewhere is no obstacle.
    fs::create_directory(dir.file("b"));
    std::string out, err;
    // The same file name in another folder is a different file, so the export succeeds and writes
    // the CSV there.
    EXPECT_EQ(exportCsvCommand({log, dir.file("b/x.log")}, out, err), 0) << err;
    EXPECT_EQ(test::readFile(dir.file("b/x.log")), kFixtureCsv);
}

} // namespace
} // namespace vrx
