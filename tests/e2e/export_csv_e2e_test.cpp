// `vrx --export-csv`: a recording as CSV from the command line, with no window and no data folder.
#include "e2e/process.h"
#include "fakes/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace vrx {
namespace {

using namespace std::chrono_literals;

// Expected header: a time column, ten temperature channels, six fans, two pumps and two flow
// meters, with CRLF line endings.
const std::string kHeaderRow = "time,CPU,GPU,Ch 3,Ch 4,Ch 5,Ch 6,Ch 7,Ch 8,Ch 9,Ch 10,"
                               "Fan1,Fan2,Fan3,Fan4,Fan5,Fan6,Pump1,Pump2,Flow1,Flow2\r\n";
// The first data row the sample recording must produce, in the header's column order.
const std::string kFirstRow = "14:30:06,35,-30,130,5,,,,,,,1230,900,,,,,2400,,1.5,12.3\r\n";

// The status stays -1 when the program does not exit within the wait.
struct CsvRun {
    int status = -1;
    std::string out, err;
};

// Runs the binary with --export-csv and the given arguments. Its output and errors go to files in
// the temp folder, which each run truncates, so the files hold only the latest run. A timeout
// after 20 s gives status -1.
CsvRun exportCsv(test::TempDir& dir, const std::vector<std::string>& args) {
    std::vector<std::string> all{"--export-csv"};
    all.insert(all.end(), args.begin(), args.end());
    test::Process vrx(VRX_BIN, all, dir.file("stdout"), dir.file("stderr"));
    CsvRun run;
    run.status = vrx.waitExit(20s).value_or(-1);
    run.out = test::readFile(dir.file("stdout"));
    run.err = test::readFile(dir.file("stderr"));
    return run;
}

// Given only the log, the CSV is written next to it as run.csv and nothing goes to standard
// output. Given "-", the identical CSV goes to standard output instead.
TEST(ExportCsvE2E, WritesBesideTheLogOrToStandardOutput) {
    test::TempDir dir;
    const std::string log = dir.file("run.log");
    std::filesystem::copy_file(VRX_TEST_DATA "/short_recording.log", log);

    const CsvRun toFile = exportCsv(dir, {log});
    EXPECT_EQ(toFile.status, 0) << toFile.err;
    const std::string csv = test::readFile(dir.file("run.csv"));
    // Only the header and the first data row are compared, not the whole file.
    EXPECT_EQ(csv.substr(0, kHeaderRow.size() + kFirstRow.size()), kHeaderRow + kFirstRow);
    EXPECT_EQ(toFile.out, "");

    const CsvRun toStdout = exportCsv(dir, {log, "-"});
    EXPECT_EQ(toStdout.status, 0) << toStdout.err;
    EXPECT_EQ(toStdout.out, csv);
    // The export must leave no lock file in the folder.
    EXPECT_FALSE(std::filesystem::exists(dir.file(".vrx.lock")));
}

// Both a missing file and one that is not a recording end with status 1, a message on standard
// error, and no output file created.
TEST(ExportCsvE2E, MissingOrInvalidLogIsAnErrorAndWritesNothing) {
    test::TempDir dir;
    const std::string bad = dir.file("bad.log");
    {
        // The block closes the stream, so the text is on disk before the export reads it.
        std::ofstream(bad) << "not a recording\r\n";
    }
    const struct {
        std::string log;
        const char* message;
    } cases[] = {
        {dir.file("missing.log"), "File Not found."},
        {bad, "This is not a valid VRX recording file."},
    };
    for (const auto& c : cases) {
        const CsvRun run = exportCsv(dir, {c.log, dir.file("out.csv")});
        EXPECT_EQ(run.status, 1) << c.log;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(dir.file("out.csv"))) << c.log;
    }
}

// A refused log gives exactly two lines on standard error, the generic refusal and then the
// reason, and nothing on standard output.
TEST(ExportCsvE2E, ARefusedLogSaysWhyOnASecondLine) {
    namespace fs = std::filesystem;
    test::TempDir dir;
    const std::string recording = test::readFile(VRX_TEST_DATA "/short_recording.log");
    const std::size_t line3 = recording.find("\r\n14:30:08,");
    ASSERT_NE(line3, std::string::npos);
    std::ofstream(dir.file("line3.log"), std::ios::binary)
        << recording.substr(0, line3 + 11) << "3x" << recording.substr(line3 + 14); // " 35" becomes "3x"
    fs::create_directory(dir.file("folder.log"));
    // A named pipe gives a path that exists but is not a regular file. The test stops if it cannot
    // be created.
    ASSERT_EQ(::mkfifo(dir.file("fifo.log").c_str(), 0644), 0);
    const struct {
        const char* log;
        const char* reason;
    } cases[] = {
        {"line3.log", "Data line 3: a field is not a number"},
        {"folder.log", "Is a directory"},
        {"fifo.log", "Not a regular file"},
    };
    for (const auto& c : cases) {
        const CsvRun run = exportCsv(dir, {dir.file(c.log), "-"});
        EXPECT_EQ(run.status, 1) << c.log;
        EXPECT_EQ(run.err, std::string("This is not a valid VRX recording file.\n") + c.reason + "\n") << c.log;
        EXPECT_EQ(run.out, "") << c.log;
    }
}

// Two output paths reach the log itself, one through "..", one through a directory symlink. Each
// is refused with status 1, and the log's bytes stay unchanged.
TEST(ExportCsvE2E, TheLogUnderAnotherNameIsNeverOverwritten) {
    namespace fs = std::filesystem;
    test::TempDir dir;
    fs::create_directory(dir.file("a"));
    fs::create_directory_symlink(dir.file("a"), dir.file("via"));
    const std::string log = dir.file("a/x.log");
    fs::copy_file(VRX_TEST_DATA "/short_recording.log", log);
    const std::string before = test::readFile(log);
    for (const std::string& out : {dir.dir() + "./a/../a/x.log", dir.file("via/x.log")}) {
        const CsvRun run = exportCsv(dir, {log, out});
        EXPECT_EQ(run.status, 1) << out;
        EXPECT_EQ(run.err, "The CSV file cannot replace the log file.\n") << out;
        EXPECT_EQ(test::readFile(log), before) << out;
    }
}

// Each replacement has the same width as the text it replaces (8 and 11 characters), so every
// later field stays at its offset. The header must carry both names with their ampersands intact.
TEST(ExportCsvE2E, NamesHoldingAmpersandsAreExported) {
    test::TempDir dir;
    std::string recording = test::readFile(VRX_TEST_DATA "/short_recording.log");
    recording.replace(3, 8, "    R&&D");      // temperature 1
    recording.replace(162, 11, "      Flow&"); // flow meter 2, just before the block's "&&"
    const std::string log = dir.file("amp.log");
    std::ofstream(log, std::ios::binary) << recording;
    const CsvRun run = exportCsv(dir, {log, "-"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.substr(0, run.out.find("\r\n")),
              "time,R&&D,GPU,Ch 3,Ch 4,Ch 5,Ch 6,Ch 7,Ch 8,Ch 9,Ch 10,"
              "Fan1,Fan2,Fan3,Fan4,Fan5,Fan6,Pump1,Pump2,Flow1,Flow&");
}

} // namespace
} // namespace vrx
