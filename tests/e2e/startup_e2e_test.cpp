/*
 * Runs the vrx executable as a child process and checks what it does to its data folder on first
 * start, with a second instance, on SIGTERM, with a FIFO or directory where its files belong, and
 * with no --app-dir. Each test makes its own temporary folders, starts vrx, and takes debug.log
 * appearing as the sign that start-up is done before it looks at anything else. Exit codes come
 * back from waitExit as an optional, empty while the process still runs. ScopedEnv changes HOME
 * and XDG_DATA_HOME before a child starts so the child inherits them, then puts them back.
 */
#include "e2e/process.h"
#include "fakes/temp_dir.h"
#include "settings/system_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <vector>

namespace vrx {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Gives the file's bytes in the same shape serializeSettings returns, so the two compare directly.
std::vector<std::uint8_t> bytesOf(const std::string& path) {
    const std::string s = test::readFile(path);
    return {s.begin(), s.end()};
}

TEST(StartupE2E, FirstRunWritesDefaultsSecondInstanceEndsAtOnceSigtermSaves) {
    test::TempDir dir;
    Settings defaults;
    // The defaults are built for the same folder vrx is given with --app-dir, so the expected
    // bytes match what vrx should write there.
    SetDefaults(defaults, dir.dir());
    const std::string sys = dir.file("vrxsys.bin");

    test::Process first(VRX_BIN, {"--app-dir", dir.path().string(), "--dry-run-power-off"});
    ASSERT_TRUE(first.started());
    ASSERT_TRUE(test::waitFor([&] { return fs::exists(dir.file("debug.log")); }, 20s));
    EXPECT_EQ(bytesOf(sys), serializeSettings(defaults));
    // Only the CRLF-ended header line is expected: nothing else is logged on a clean first run.
    EXPECT_EQ(test::readFile(dir.file("debug.log")), "RURu2 Debugs\r\n");

    // The timestamp and the directory listing are taken before the second instance starts, so any
    // file it creates, removes or rewrites shows up as a difference.
    const auto before = fs::last_write_time(sys);
    std::vector<std::string> entriesBefore;
    for (const auto& e : fs::directory_iterator(dir.path())) entriesBefore.push_back(e.path().filename().string());
    test::TempDir out;
    test::Process second(VRX_BIN, {"--app-dir", dir.path().string(), "--dry-run-power-off"}, {}, out.file("stderr"));
    // Exit code 0 within 3s means the second instance ended by itself instead of running alongside
    // the first.
    EXPECT_EQ(second.waitExit(3s), 0);
    EXPECT_EQ(test::readFile(out.file("stderr")), ""); // another vrx on the folder is no error
    std::vector<std::string> entriesAfter;
    for (const auto& e : fs::directory_iterator(dir.path())) entriesAfter.push_back(e.path().filename().string());
    EXPECT_EQ(entriesAfter, entriesBefore);
    EXPECT_EQ(fs::last_write_time(sys), before);
    EXPECT_FALSE(first.waitExit(100ms).has_value()); // the first one is untouched

    first.signal(SIGTERM);
    ASSERT_EQ(first.waitExit(10s), 0);
    // The save on SIGTERM must reproduce the default bytes exactly, and the loop below requires
    // that no .tmp file is left behind.
    EXPECT_EQ(bytesOf(sys), serializeSettings(defaults));
    for (const auto& e : fs::directory_iterator(dir.path()))
        EXPECT_NE(e.path().extension(), ".tmp") << e.path();
}

// Logging out with a data folder that takes nothing (here: a folder and a FIFO where the files
// were): nobody can answer a box then, so the failures go to standard error and vrx ends at once.
TEST(StartupE2E, SigtermEndsAtOnceWhenNothingCanBeSaved) {
    test::TempDir dir, out;
    test::Process vrx(VRX_BIN, {"--app-dir", dir.path().string(), "--dry-run-power-off"}, {},
                      out.file("stderr"));
    ASSERT_TRUE(test::waitFor([&] { return fs::exists(dir.file("debug.log")); }, 20s));
    // Both files are replaced only after start-up, so loading works and only the saves at SIGTERM
    // fail.
    fs::remove(dir.file("vrxsys.bin"));
    fs::create_directory(dir.file("vrxsys.bin"));
    fs::remove(dir.file("debug.log"));
    // Opening a FIFO for writing blocks until a reader appears, so the 2s limit on exit shows that
    // vrx does not wait to write its log.
    ASSERT_EQ(::mkfifo(dir.file("debug.log").c_str(), 0644), 0);

    vrx.signal(SIGTERM);
    EXPECT_EQ(vrx.waitExit(2s), 0);
    const std::string err = test::readFile(out.file("stderr"));
    EXPECT_NE(err.find("vrx: Error: Is a directory\n"), std::string::npos) << err;
    EXPECT_NE(err.find("vrx: Debug Log: "), std::string::npos) << err;
}

// A FIFO blocks whoever opens it until someone opens the other end; vrx must not wait for that.
TEST(StartupE2E, FifoAsSystemFileIsAFailedLoadNotAHang) {
    test::TempDir dir;
    // The FIFO is in place before vrx starts, so loading the settings meets it.
    ASSERT_EQ(::mkfifo(dir.file("vrxsys.bin").c_str(), 0644), 0);
    test::Process vrx(VRX_BIN, {"--app-dir", dir.path().string(), "--dry-run-power-off"});
    ASSERT_TRUE(vrx.started());
    EXPECT_TRUE(test::waitFor(
        [&] {
            return test::readFile(dir.file("debug.log")).find(", ModSub.gLoadBIN, 22:Not a regular file\r\n") !=
                   std::string::npos;
        },
        20s));
    EXPECT_TRUE(fs::is_fifo(dir.file("vrxsys.bin"))); // the failed save replaced nothing
    // vrx is expected to keep running after the failed load.
    EXPECT_FALSE(vrx.waitExit(100ms).has_value());
}

// Sets an environment variable (or unsets it, for nullptr) for the life of the object; children
// started meanwhile inherit it.
class ScopedEnv {
public:
    // The old value is kept only if the variable was set; a null value unsets the variable.
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // Restores the old value, or unsets the variable if it was absent at construction.
    ~ScopedEnv() { m_old ? ::setenv(m_name, m_old->c_str(), 1) : ::unsetenv(m_name); }

private:
    // Not owned: the name must outlive the object, as the string literals used here do.
    const char* m_name;
    // Empty when the variable was not set, so the destructor knows to unset it.
    std::optional<std::string> m_old;
};

std::vector<fs::path> folderEntries(const fs::path& dir) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path());
    // Sorted, so two listings compare equal whatever order the directory yields entries in.
    std::sort(out.begin(), out.end());
    return out;
}

TEST(StartupE2E, DataFolderIsTheDesktopsDataFolderNeverTheProgramsOwn) {
    // The executable's own folder is listed before and after each run to show vrx writes nothing
    // there.
    const fs::path binDir = fs::path(VRX_BIN).parent_path();
    test::TempDir t;
    const std::string xdg = t.file("xdg");
    const struct {
        const char* what;
        const char* xdgDataHome;
        std::string expected;
    } cases[] = {
        {"XDG_DATA_HOME set", xdg.c_str(), xdg + "/vrx"},
        {"XDG_DATA_HOME unset", nullptr, t.file("home") + "/.local/share/vrx"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<fs::path> binBefore = folderEntries(binDir);
        // Both guards live for one loop pass, so each case starts from the environment the test
        // began with.
        ScopedEnv home("HOME", t.file("home").c_str());
        ScopedEnv data("XDG_DATA_HOME", c.xdgDataHome);
        // No --app-dir, so vrx has to pick its folder from the environment.
        test::Process vrx(VRX_BIN, {"--dry-run-power-off", "--ports-only"});
        ASSERT_TRUE(vrx.started());
        EXPECT_TRUE(test::waitFor([&] { return fs::exists(c.expected + "/debug.log"); }, 20s));
        vrx.signal(SIGTERM);
        EXPECT_EQ(vrx.waitExit(10s), 0);
        EXPECT_TRUE(fs::exists(c.expected + "/vrxsys.bin"));
        EXPECT_EQ(folderEntries(binDir), binBefore) << "nothing written beside the executable";
    }
}

TEST(StartupE2E, VersionAndHelpPrintAndExit) {
    test::TempDir out;
    const auto run = [&](const std::string& option) {
        test::Process vrx(VRX_BIN, {option}, out.file("stdout"));
        EXPECT_EQ(vrx.waitExit(10s), 0) << option;
        return test::readFile(out.file("stdout"));
    };
    EXPECT_EQ(run("--version"), "vrx 2.1.30\n");
    const std::string help = run("--help");
    // Every option and the XDG_DATA_HOME variable must be named somewhere in the help text.
    for (const char* option : {"--app-dir", "--simulate", "--ports-only", "--trace-link", "--dry-run-power-off",
                               "--export-csv", "--version", "--help"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
    EXPECT_NE(help.find("XDG_DATA_HOME"), std::string::npos);
}

TEST(StartupE2E, RejectsUnknownOptions) {
    test::Process vrx(VRX_BIN, {"--no-such-option"});
    // An unknown option must end vrx with exit code 2, not 0 or 1.
    EXPECT_EQ(vrx.waitExit(10s), 2);
}

} // namespace
} // namespace vrx
