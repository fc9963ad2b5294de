/*
 * Tests the binary settings file. serializeSettings writes the five records (temperature, fan,
 * pump, system, test) one after another, and parseSettings reads them back in the same order into
 * a Settings that may already hold values. The byte tests compare against a stored default file
 * and check offsets by hand. SaveSystemFile writes a temp file beside the target, syncs it and the
 * folder through the hook set by installFileSync, then renames it into place. gLoadBIN reads from
 * disk, and gFileCheck reports whether a path is an existing regular file. The disk tests work in
 * a fresh temporary folder for each test.
 */
#include "settings/file_check.h"
#include "settings/system_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <numeric>
#include <random>
#include <sys/stat.h>

namespace vrx {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Offsets in the default file with program folder "/vrx/" (LogFolder "/vrx/Logs/", 10 bytes).
constexpr std::size_t kPumpStart = 495, kSysStart = 683, kTotal = 1573;
// Start of the system record's numbers: 683 + 36 = 719, skipping six, eight, two and eight bytes
// and the 12-byte LogFolder (2-byte prefix plus 10 characters).
constexpr std::size_t kSysNumbers = kSysStart + 6 + 8 + 2 + 8 + 12; // AutoStart, after LogFolder

// The defaults depend on the program folder passed in, which sets LogFolder and so the size of the
// system record.
Settings defaults() {
    Settings s;
    SetDefaults(s, "/vrx/");
    return s;
}

// Every kind of value away from its default: negative numbers, long and non-ASCII text, doubles.
Settings distinct() {
    Settings s = defaults();
    s.temp.TempName[0] = std::string(300, 'x');
    s.temp.TempName[1] = "Caf\xC3\xA9 \xE2\x82\xAC"; // "Café €"
    s.temp.TempWavFile[9] = "/home/u/alarm.wav";
    std::iota(s.temp.TempOffset.begin(), s.temp.TempOffset.end(), Int16{-100});
    s.temp.TempColor[3] = static_cast<Int32>(0xFEDCBA98);
    s.fan.FanGroup = kTrue;
    std::iota(s.fan.FanLevel.begin(), s.fan.FanLevel.end(), Int16{3});
    s.pump.FlowAlarmLimit[1] = "1.5";
    s.pump.PumpName[1] = "";
    s.pump.PumpNoHysteresis = {0, kTrue, 32767};
    s.sys.LogFolder = "/data/logs/";
    s.sys.WindowPos = {-1, 2, 1440, -32768, 65536, 7};
    std::iota(s.sys.PumpLevelTable.cells.begin(), s.sys.PumpLevelTable.cells.end(), Int16{100});
    std::iota(s.sys.FanLevelTable.cells.begin(), s.sys.FanLevelTable.cells.end(), Int16{-40});
    s.sys.FanBarStyle = kTrue;
    s.test.PumpTestPumps = 1;
    for (std::size_t i = 0; i < s.test.PumpTestValues.size(); ++i)
        s.test.PumpTestValues[i] = 0.125 * i - 3.3;
    s.test.PumpTestTubeText2 = "\xC2\xBD inch"; // "½ inch"
    return s;
}

// Returns the file's whole contents, or an empty vector if it cannot be opened.
Bytes readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Creates or truncates the file and writes the bytes as they are, with no framing.
void writeAll(const fs::path& p, const Bytes& b) {
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), std::ssize(b));
}

// The stored default file; its size 1573 is 283 + 212 + 188 + 324 + 566, the five record sizes
// with a 10-byte LogFolder.
Bytes golden() {
    return readAll(fs::path(VRX_TEST_DATA) / "vrxsys_defaults.bin");
}

TEST(SystemFileLayout, DefaultsMatchTheGoldenFileBothWays) {
    const Bytes gold = golden();
    ASSERT_EQ(gold.size(), kTotal);
    EXPECT_EQ(serializeSettings(defaults()), gold);

    Settings loaded; // zero and empty, as at start-up
    ASSERT_TRUE(parseSettings(gold, loaded).ok());
    // Every field must be overwritten by the load, since the target started zero and empty.
    EXPECT_EQ(loaded, defaults());
}

TEST(SystemFileLayout, RecordSizesWithDefaults) {
    const Settings s = defaults();
    EXPECT_EQ(serializeRecord(s.temp).size(), 283u);
    EXPECT_EQ(serializeRecord(s.fan).size(), 212u);
    EXPECT_EQ(serializeRecord(s.pump).size(), 188u);
    // Only the system record varies in size, because LogFolder is its only variable-length field
    // at default values; the other records' defaults have fixed sizes.
    EXPECT_EQ(serializeRecord(s.sys).size(), 314u + s.sys.LogFolder.size());
    EXPECT_EQ(serializeRecord(s.test).size(), 566u);
}

TEST(SystemFileLayout, PumpLevelTableIsStoredRowFastest) {
    // 719 + 22 + 12 + 2 + 24 + 2 = 781, the first byte of the table after the numbers that precede
    // it.
    const std::size_t block = kSysNumbers + 11 * 2 + 3 * 4 + 2 + 6 * 4 + 2;
    // Cell (2, 1) is Integer number 2 + 3 × 1 = 5 from 0, so the first index runs fastest over
    // three values; at 2 bytes each it sits at 781 + 10 = 791.
    const std::size_t cell = block + 2 * (2 + 3 * 1); // element (2, 1): the 6th Integer
    const Bytes gold = golden();
    EXPECT_EQ(gold[cell], 5);
    EXPECT_EQ(gold[cell + 1], 0);

    Settings s = defaults();
    s.sys.PumpLevelTable(2, 1) = 0x1234;
    Bytes expected = gold;
    // Integers are stored little-endian: 0x1234 becomes 0x34 then 0x12, and no other byte of the
    // file changes.
    expected[cell] = 0x34;
    expected[cell + 1] = 0x12;
    EXPECT_EQ(serializeSettings(s), expected);
}

TEST(SystemFileLayout, NonDefaultValuesRoundTripWithTheirExactBytes) {
    const Settings s = distinct();
    const Bytes b = serializeSettings(s);

    // 300-character name: prefix 0x2C 0x01; the next name is in Windows-1252.
    EXPECT_EQ(b[0], 0x2C);
    // The 2-byte length prefix is little-endian: 300 is 0x012C, stored as 0x2C then 0x01.
    EXPECT_EQ(b[1], 0x01);
    const Bytes cafe = {6, 0, 'C', 'a', 'f', 0xE9, ' ', 0x80};
    // The second name starts after the first's prefix and 300 characters, at 302; its six
    // characters give a prefix of 6, with é and € as single bytes.
    EXPECT_TRUE(std::equal(cafe.begin(), cafe.end(), b.begin() + 302));
    // FanGroup = -1 right after the temperature record.
    const std::size_t fanStart = serializeRecord(s.temp).size();
    // kTrue is stored as the 2-byte value -1, that is 0xFF 0xFF.
    EXPECT_EQ(b[fanStart], 0xFF);
    EXPECT_EQ(b[fanStart + 1], 0xFF);
    // PumpTestValues(16, 3), the last Double of the test record.
    const std::size_t lastDouble = b.size() - serializeRecord(s.test).size() + 2 + 67 * 8;
    double v = 0;
    std::memcpy(&v, &b[lastDouble], 8);
    // Exact comparison holds because the eight bytes are copied as they are, with no conversion.
    EXPECT_EQ(v, s.test.PumpTestValues.back());

    Settings loaded;
    ASSERT_TRUE(parseSettings(b, loaded).ok());
    EXPECT_EQ(loaded, s);
}

TEST(SystemFileLayout, TextOutsideWindows1252IsStoredAsQuestionMark) {
    Settings s = defaults();
    s.fan.FanName[0] = "\xE2\x9C\x93 ok"; // a check mark
    Settings loaded;
    ASSERT_TRUE(parseSettings(serializeSettings(s), loaded).ok());
    // The unmapped character becomes one '?', and the rest of the text is kept.
    EXPECT_EQ(loaded.fan.FanName[0], "? ok");
}

TEST(SystemFileLayout, TextBeyondTheLengthPrefixIsCutNotWrapped) {
    Settings s = defaults();
    s.test.PumpTestTubeText1 = std::string(70000, 'a');
    Settings loaded;
    ASSERT_TRUE(parseSettings(serializeSettings(s), loaded).ok());
    // The text is cut to 65535, the largest length a 2-byte prefix holds, rather than 70000 mod
    // 65536; the next field still parses, as the empty text after it shows.
    EXPECT_EQ(loaded.test.PumpTestTubeText1, std::string(65535, 'a'));
    EXPECT_EQ(loaded.test.PumpTestTubeText2, "");
}

TEST(SystemFileLoad, BytesAfterTheLastRecordAreIgnored) {
    Bytes b = golden();
    b.insert(b.end(), {'L', 'o', 'g', 's', '/', 0xFF, 0xFF});
    Settings loaded = distinct();
    // The load succeeds, and every field is replaced by the default values from the golden bytes.
    ASSERT_TRUE(parseSettings(b, loaded).ok());
    EXPECT_EQ(loaded, defaults());
}

// A cut or damaged file: fields before the fault are loaded, the rest keep what they held.
TEST(SystemFileLoad, FaultsKeepWhatWasReadAndReportPastEnd) {
    const Settings before = distinct(), defs = defaults();
    struct Case {
        const char* what;
        Bytes bytes;
        std::function<void(const Settings&)> check;
    };
    const Bytes gold = golden();
    Bytes badLength = gold;
    // TempName(0) "Ch 1" takes bytes 0 to 5 (prefix and four characters), so bytes 6 and 7 are the
    // low and high byte of the next name's prefix.
    badLength[6] = 0xFF; // TempName(1) claims 65,535 bytes
    badLength[7] = 0xFF;
    Bytes badLastString = gold;
    // The last two bytes are the empty PumpTestTubeText2's prefix; setting its low byte claims one
    // character after the end of the data.
    badLastString[kTotal - 2] = 1; // PumpTestTubeText2 claims one byte that is not there

    const Case cases[] = {
        {"cut inside the text of TempName(2)", Bytes(gold.begin(), gold.begin() + 16),
         [&](const Settings& s) {
             // Cut at 16: TempName(0) is bytes 0 to 5 and TempName(1) bytes 6 to 11, and
             // TempName(2) has its prefix at 12 to 13 but only two of its four characters, so it
             // keeps its old value.
             EXPECT_EQ(s.temp.TempName[1], "Ch 2");
             EXPECT_EQ(s.temp.TempName[2], before.temp.TempName[2]);
             EXPECT_EQ(s.temp.TempOffset, before.temp.TempOffset);
             EXPECT_EQ(s.fan, before.fan);
         }},
        {"cut inside ShutdownAction", Bytes(gold.begin(), gold.begin() + kSysNumbers + 5),
         [&](const Settings& s) {
             EXPECT_EQ(s.temp, defs.temp);
             EXPECT_EQ(s.fan, defs.fan);
             EXPECT_EQ(s.pump, defs.pump);
             // Everything before the cut is loaded, LogFolder and SliderGroup included;
             // ShutdownAction, whose bytes are cut, and every later field keep their prior values.
             EXPECT_EQ(s.sys.LogFolder, "/vrx/Logs/");
             EXPECT_EQ(s.sys.SliderGroup, 1);
             EXPECT_EQ(s.sys.ShutdownAction, before.sys.ShutdownAction);
             EXPECT_EQ(s.sys.FanLevelTable, before.sys.FanLevelTable);
             EXPECT_EQ(s.test, before.test);
         }},
        {"cut at a record boundary", Bytes(gold.begin(), gold.begin() + kPumpStart),
         [&](const Settings& s) {
             // At the exact end of the fan record the fan loads whole, and the pump, which has no
             // bytes at all, keeps its prior value.
             EXPECT_EQ(s.fan, defs.fan);
             EXPECT_EQ(s.pump, before.pump);
         }},
        {"string length past the end", badLength,
         [&](const Settings& s) {
             EXPECT_EQ(s.temp.TempName[0], "Ch 1");
             EXPECT_EQ(s.temp.TempName[1], before.temp.TempName[1]);
             // A length claiming more than remains loads nothing of that string, and nothing after
             // it either.
             EXPECT_EQ(s.temp.TempRecord, before.temp.TempRecord);
         }},
        {"last string past the end", badLastString,
         [&](const Settings& s) {
             EXPECT_EQ(s.sys, defs.sys);
             EXPECT_EQ(s.test.PumpTestTubeText1, "");
             EXPECT_EQ(s.test.PumpTestTubeText2, before.test.PumpTestTubeText2);
         }},
        {"empty file", Bytes{}, [&](const Settings& s) { EXPECT_EQ(s, before); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Settings s = before;
        const LoadOutcome o = parseSettings(c.bytes, s);
        // Every fault, an empty file included, gives the same number and text, whatever field it
        // hits.
        EXPECT_EQ(o.number, 62);
        EXPECT_EQ(o.description, "Input past end of file");
        c.check(s);
    }
}

class SystemFileDisk : public ::testing::Test {
protected:
    void SetUp() override {
        // A random suffix keeps separate runs from sharing a folder.
        m_dir = fs::temp_directory_path() / ("vrx_sysfile_" + std::to_string(std::random_device{}()));
        fs::create_directories(m_dir);
        m_file = m_dir / "vrxsys.bin";
    }
    void TearDown() override {
        // Clears any sync hook a test set, so the next test uses the default sync.
        installFileSync(nullptr);
        // Gives write access back in case a test left the folder read-only, since remove_all needs
        // it.
        fs::permissions(m_dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(m_dir);
    }
    std::vector<fs::path> entries() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(m_dir))
            out.push_back(e.path().filename());
        return out;
    }
    fs::path m_dir, m_file;
};

TEST_F(SystemFileDisk, SaveReplacesALongerFileWholeAndLoadsBack) {
    Settings longer = distinct();
    longer.sys.LogFolder = std::string(200, 'L');
    ASSERT_TRUE(SaveSystemFile(m_file.string(), longer).ok());
    ASSERT_TRUE(SaveSystemFile(m_file.string(), defaults()).ok());
    // A byte-for-byte match with the shorter golden file shows the save replaced the file rather
    // than writing over the front of the old one.
    EXPECT_EQ(readAll(m_file), golden()); // no stale tail
    // The only entry left is the target, so no temp is left after a successful save.
    EXPECT_EQ(entries(), std::vector<fs::path>{"vrxsys.bin"});

    Settings loaded;
    ASSERT_TRUE(gLoadBIN(m_file.string(), loaded).ok());
    EXPECT_EQ(loaded, defaults());
}

TEST_F(SystemFileDisk, LoadIgnoresAStaleTailLeftByAnOlderSave) {
    Bytes b = serializeSettings(distinct());
    b.insert(b.end(), 40, 'z');
    writeAll(m_file, b);
    Settings loaded;
    ASSERT_TRUE(gLoadBIN(m_file.string(), loaded).ok());
    EXPECT_EQ(loaded, distinct());
}

TEST_F(SystemFileDisk, LoadOfAMissingFileReportsTheOsErrorAndChangesNothing) {
    Settings s = distinct();
    const LoadOutcome o = gLoadBIN((m_dir / "none.bin").string(), s);
    EXPECT_FALSE(o.ok());
    EXPECT_EQ(o.description, "No such file or directory");
    EXPECT_EQ(s, distinct());
}

// A new file gets the mode the user's umask leaves, like every other file the program makes, even
// over a temp a crash left with another mode; an existing file keeps its own.
TEST_F(SystemFileDisk, NewFileFollowsTheUmaskAndAnExistingModeIsKept) {
    using fs::perms;
    // Mode 0644: what umask 022 leaves of the 0666 a new file asks for.
    const auto rw_r__r__ = perms::owner_read | perms::owner_write | perms::group_read | perms::others_read;
    const struct {
        mode_t umask;
        perms mode;
    } cases[] = {
        {022, rw_r__r__},
        {077, perms::owner_read | perms::owner_write},
        {002, rw_r__r__ | perms::group_write},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.umask);
        fs::remove(m_file);
        writeAll(m_dir / "vrxsys.bin.tmp", Bytes{1});
        // A leftover temp with mode 0777 must not pass its mode to the saved file.
        fs::permissions(m_dir / "vrxsys.bin.tmp", perms::all, fs::perm_options::replace);
        // umask is process-wide, so the old value is restored right after the save and before any
        // assertion can end the test.
        const mode_t before = ::umask(c.umask);
        const bool saved = SaveSystemFile(m_file.string(), defaults()).ok();
        ::umask(before);
        ASSERT_TRUE(saved);
        EXPECT_EQ(fs::status(m_file).permissions(), c.mode);
    }

    // An existing 0600 file keeps that mode through a save instead of taking the umask's.
    fs::permissions(m_file, perms::owner_read | perms::owner_write, fs::perm_options::replace);
    ASSERT_TRUE(SaveSystemFile(m_file.string(), distinct()).ok());
    EXPECT_EQ(fs::status(m_file).permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(SystemFileDisk, SaveThroughALinkReplacesTheLinkedFile) {
    const fs::path real = m_dir / "real.bin";
    writeAll(real, Bytes{1, 2, 3});
    fs::create_symlink(real, m_file);
    ASSERT_TRUE(SaveSystemFile(m_file.string(), defaults()).ok());
    // The link is kept and the file it points at gets the new bytes.
    EXPECT_TRUE(fs::is_symlink(m_file));
    EXPECT_EQ(readAll(real), golden());
}

TEST_F(SystemFileDisk, SyncRunsOnTheCompleteTempFileBeforeTheOldFileIsReplaced) {
    writeAll(m_file, Bytes{9, 9, 9});
    std::vector<std::string> synced;
    installFileSync([&](const std::string& p) {
        // At the first sync the temp already holds the whole new file and the target still holds
        // the old bytes, so the data is durable before the rename.
        if (synced.empty()) {
            EXPECT_EQ(readAll(p), golden());
            EXPECT_EQ(readAll(m_file), (Bytes{9, 9, 9}));
        }
        synced.push_back(p);
        return std::string();
    });
    ASSERT_TRUE(SaveSystemFile(m_file.string(), defaults()).ok());
    ASSERT_EQ(synced.size(), 2u);
    EXPECT_EQ(fs::path(synced[0]).parent_path(), m_dir);
    EXPECT_EQ(fs::path(synced[1]), m_dir); // the folder, so the rename itself is durable
}

TEST_F(SystemFileDisk, FailedSavesLeaveTheOldFileAndNoTempBehind) {
    const Bytes old = {7, 7, 7, 7};
    struct Case {
        const char* what;
        std::function<fs::path()> prepare; // returns the path to save to
    };
    const Case cases[] = {
        {"missing folder", [&] { return m_dir / "gone" / "vrxsys.bin"; }},
        {"sync fails (e.g. disk full)",
         [&] {
             installFileSync([](const std::string&) { return std::string("No space left on device"); });
             return m_file;
         }},
        {"target is a folder",
         [&] {
             fs::create_directory(m_dir / "dir.bin");
             return m_dir / "dir.bin";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeAll(m_file, old);
        const fs::path target = c.prepare();
        const SaveOutcome o = SaveSystemFile(target.string(), defaults());
        EXPECT_FALSE(o.ok());
        EXPECT_FALSE(o.description.empty());
        EXPECT_EQ(readAll(m_file), old);
        // No .tmp entry may remain after any failure.
        for (const fs::path& name : entries())
            EXPECT_NE(name.extension(), ".tmp") << name;
        // Resets the hook inside the loop, so the failing sync applies to its own case alone.
        installFileSync(nullptr);
    }
}

// A read-only file is not replaced behind the user's back even though its folder would allow it.
TEST_F(SystemFileDisk, SaveWithoutWriteAccessFailsAndKeepsTheOldFile) {
    const auto r_x = fs::perms::owner_read | fs::perms::owner_exec;
    const struct {
        const char* what;
        fs::path readOnly;
        fs::perms mode;
    } cases[] = {{"read-only file", m_file, fs::perms::owner_read}, {"read-only folder", m_dir, r_x}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeAll(m_file, Bytes{7, 7});
        fs::permissions(c.readOnly, c.mode, fs::perm_options::replace);
        // If both an append to the file and a new file in the folder can be opened, the
        // permissions are not enforced, as for a privileged user, and the test is skipped.
        if (std::ofstream(m_file, std::ios::app).is_open() && std::ofstream(m_dir / "probe").is_open())
            GTEST_SKIP() << "permissions are not enforced for this user";
        const SaveOutcome o = SaveSystemFile(m_file.string(), defaults());
        EXPECT_FALSE(o.ok());
        EXPECT_EQ(o.description, "Permission denied");
        // Write access is given back before the file is read and before the next case.
        fs::permissions(c.readOnly, fs::perms::owner_all, fs::perm_options::replace);
        EXPECT_EQ(readAll(m_file), (Bytes{7, 7}));
        for (const fs::path& name : entries())
            EXPECT_NE(name.extension(), ".tmp") << name;
    }
}

// A FIFO would block the load until someone writes to it, a device would be replaced by the save.
TEST_F(SystemFileDisk, AnythingButARegularFileIsNeitherLoadedNorReplaced) {
    const fs::path fifo = m_dir / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const struct {
        const char* what;
        // An empty linkTo means the FIFO itself takes the file's name; otherwise the name is a
        // link to linkTo.
        fs::path linkTo; // empty: the FIFO itself is named vrxsys.bin
        fs::file_type type;
    } cases[] = {{"a FIFO", {}, fs::file_type::fifo},
                 {"a link to a FIFO", fifo, fs::file_type::fifo},
                 {"a link to a device", "/dev/null", fs::file_type::character}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(m_file);
        // Renaming moves the FIFO into place, and the end of the loop moves it back for the next
        // case.
        if (c.linkTo.empty()) fs::rename(fifo, m_file);
        else fs::create_symlink(c.linkTo, m_file);
        const fs::path target = c.linkTo.empty() ? m_file : c.linkTo;

        Settings s = distinct();
        const LoadOutcome loaded = gLoadBIN(m_file.string(), s);
        EXPECT_EQ(loaded.description, "Not a regular file");
        EXPECT_EQ(s, distinct());

        const SaveOutcome saved = SaveSystemFile(m_file.string(), defaults());
        EXPECT_EQ(saved.description, "Not a regular file");
        // The target keeps its type: the FIFO or device was neither replaced nor turned into a
        // regular file.
        EXPECT_EQ(fs::status(target).type(), c.type);
        EXPECT_EQ(fs::is_symlink(m_file), !c.linkTo.empty());
        for (const fs::path& name : entries())
            EXPECT_NE(name.extension(), ".tmp") << name;
        if (c.linkTo.empty()) fs::rename(m_file, fifo);
    }
}

// The temp is written whole and renamed into place: a link under its name must not lead the data
// into the file it points at.
TEST_F(SystemFileDisk, LinkUnderTheTempNameIsNotWrittenThrough) {
    const fs::path other = m_dir / "other.txt";
    writeAll(other, Bytes{5});
    writeAll(m_file, Bytes{7});
    fs::create_symlink(other, m_dir / "vrxsys.bin.tmp");
    // The save fails instead of following the link at the temp name.
    EXPECT_FALSE(SaveSystemFile(m_file.string(), defaults()).ok());
    EXPECT_EQ(readAll(other), Bytes{5});
    EXPECT_EQ(readAll(m_file), Bytes{7});
    // The save leaves in place a temp-named link it did not make.
    EXPECT_TRUE(fs::is_symlink(m_dir / "vrxsys.bin.tmp")); // not ours to remove either
}

TEST_F(SystemFileDisk, FileCheckFindsFilesOnly) {
    writeAll(m_file, Bytes{1});
    fs::create_symlink(m_dir / "nowhere", m_dir / "dangling");
    const struct {
        fs::path path;
        bool found;
    } cases[] = {{m_file, true},
                 {m_dir, false},
                 {m_dir / "none", false},
                 {m_dir / "dangling", false},
                 {m_file / "below", false}};
    // Only the regular file counts; a folder, a missing name, a dangling link and a path under a
    // file all give false.
    for (const auto& c : cases)
        EXPECT_EQ(gFileCheck(c.path.string()), c.found) << c.path;

    const fs::path cwd = fs::current_path();
    // The empty-path check depends on the working folder, so it moves into the test folder and
    // moves back afterwards.
    fs::current_path(m_dir);
    EXPECT_FALSE(gFileCheck(""));
    writeAll(m_dir / "1234", Bytes{1});
    EXPECT_TRUE(gFileCheck("")); // an empty path is looked up as "1234"
    fs::current_path(cwd);
}

} // namespace
} // namespace vrx
