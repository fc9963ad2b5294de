/*
 * Checks PosixSharedMemory, and SharedReport writing through it, against real POSIX shared memory
 * objects. Each block is read back through a separate read-only mapping, as another program would
 * see it. Every test uses one name made from the process id and removes it before and after, so
 * each test starts with no block and leaves none. The cases cover the published layout and mode,
 * writing again after the block is removed or cut short, partial writes, refusing blocks that
 * other users own or may write, links under the name, and removing only the block this object
 * holds.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "link/shared_report.h"
#include "platform/posix_shared_memory.h"

namespace vrx {
namespace {

class PosixSharedMemoryTest : public ::testing::Test {
protected:
    // Removed in SetUp as well, so a block left under this name by an earlier run cannot change
    // the results.
    void SetUp() override { ::shm_unlink(m_name.c_str()); }
    void TearDown() override { ::shm_unlink(m_name.c_str()); }

    // What another program sees: its own read-only mapping of the block.
    std::string readBlock() {
        // Returns an empty string when no block exists; a zero-size block also comes back empty,
        // because mmap refuses a zero length.
        const int fd = ::shm_open(m_name.c_str(), O_RDONLY, 0);
        if (fd < 0) return {};
        struct stat st {};
        ::fstat(fd, &st);
        // Sized from fstat, so the whole block is copied, trailing zeros included.
        std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
        // The mapping stays valid after the descriptor is closed on the next line.
        void* view = ::mmap(nullptr, bytes.size(), PROT_READ, MAP_SHARED, fd, 0);
        ::close(fd);
        if (view == MAP_FAILED) return {};
        std::memcpy(bytes.data(), view, bytes.size());
        ::munmap(view, bytes.size());
        return bytes;
    }

    static const std::uint8_t* bytes(const std::string& text) {
        return reinterpret_cast<const std::uint8_t*>(text.data());
    }

    // The process id keeps runs in separate processes apart; the leading slash is the portable
    // form shm_open expects.
    std::string m_name = "/vrx-test-" + std::to_string(::getpid());
};

TEST_F(PosixSharedMemoryTest, ReportVisibleToAnotherMappingAndKeptBetweenWrites) {
    PosixSharedMemory memory;
    SharedReport report(memory, m_name);
    // A 26-byte frame, zero except byte 2, published with -1; the expected block text comes from
    // SharedReport's layout.
    std::vector<std::uint8_t> frame(26, 0);
    frame[2] = 97;

    ASSERT_TRUE(report.publishFrame(frame, -1));
    std::string block = readBlock();
    // The block always has 1024 bytes: the report ends with 93 spaces at offsets 93 to 185, and
    // everything from 186 on stays zero.
    ASSERT_EQ(block.size(), 1024u);
    EXPECT_EQ(block.substr(0, 5), "10097");
    EXPECT_EQ(block.substr(93, 93), std::string(93, ' '));
    EXPECT_EQ(block.substr(186), std::string(1024 - 186, '\0'));

    struct stat st {};
    const int fd = ::shm_open(m_name.c_str(), O_RDONLY, 0);
    ASSERT_GE(fd, 0);
    ::fstat(fd, &st);
    ::close(fd);
    // Others may read the block but only the owner may write it, which matches the rule the
    // ownership test below checks.
    EXPECT_EQ(st.st_mode & 0777, 0644u);

    ASSERT_TRUE(report.publishFrame(frame, -1));
    // Publishing the same frame again rewrites the first character, from '1' to '0', in the block
    // that is already there.
    EXPECT_EQ(readBlock()[0], '0');

    report.withdraw();
    // After withdraw the name no longer opens, so readBlock is empty.
    EXPECT_TRUE(readBlock().empty());
}

TEST_F(PosixSharedMemoryTest, ABlockRemovedByAnotherProgramIsCreatedAgainOnTheNextWrite) {
    PosixSharedMemory memory;
    const std::string first = "one", second = "two";
    // The block is unlinked behind the object's back; the next write must make a new, visible
    // block rather than land in the removed one.
    ASSERT_TRUE(memory.write(m_name, 64, bytes(first), first.size()).ok());
    ::shm_unlink(m_name.c_str());
    ASSERT_TRUE(memory.write(m_name, 64, bytes(second), second.size()).ok());
    EXPECT_EQ(readBlock().substr(0, 3), "two");
}

// A write covers only its own bytes: "bb" over 300 'a's gives "bbaa…", with byte 299 still 'a' and
// byte 300 still the zero of a fresh block.
TEST_F(PosixSharedMemoryTest, WriteKeepsTheRestOfTheBlock) {
    PosixSharedMemory memory;
    const std::string first(300, 'a');
    ASSERT_TRUE(memory.write(m_name, 1024, bytes(first), first.size()).ok());
    const std::string second = "bb";
    ASSERT_TRUE(memory.write(m_name, 1024, bytes(second), second.size()).ok());
    const std::string block = readBlock();
    EXPECT_EQ(block.substr(0, 4), "bbaa");
    EXPECT_EQ(block[299], 'a');
    EXPECT_EQ(block[300], '\0');

    // Refused: 300 bytes cannot go into a 16-byte block, and a name with inner slashes is not a
    // valid object name.
    EXPECT_FALSE(memory.write(m_name, 16, bytes(first), first.size()).ok());
    EXPECT_FALSE(memory.write("no/slashes/allowed", 1024, bytes(second), 2).ok());
}

// Another user's block could be forged, cut short or swapped under vrx, and a block that others
// may write could be forged: such a block is neither written nor removed, and the reason is told.
TEST_F(PosixSharedMemoryTest, ABlockThatIsNotThisUsersAloneIsLeftAlone) {
    // Each case forges a block first, then expects write to fail with EACCES and the case's
    // reason, and unlink to leave the forged bytes in place.
    const uid_t me = ::geteuid();
    const uid_t nobody = 65534;
    const struct {
        const char* what;
        uid_t owner;
        mode_t mode;
        std::string reason;
    } cases[] = {
        {"ours, writable by all", me, 0666, "other users may write it"},
        {"ours, writable by the group", me, 0664, "other users may write it"},
        {"another user's, writable by all", nobody, 0666, "it belongs to user 65534"},
        {"another user's, read-only for us", nobody, 0644, "it belongs to user 65534"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // GTEST_SKIP ends the whole test, not just the case; the two cases owned by this user come
        // first, so they still run without root.
        if (c.owner != me && me != 0) GTEST_SKIP() << "making another user's block needs root";
        ::shm_unlink(m_name.c_str());
        // O_EXCL makes a fresh block here; fchmod then sets the case's mode and fchown its owner,
        // and a gid of -1 leaves the group unchanged.
        const int fd = ::shm_open(m_name.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, "forged", 6), 6);
        ASSERT_EQ(::fchmod(fd, c.mode), 0);
        ASSERT_EQ(::fchown(fd, c.owner, static_cast<gid_t>(-1)), 0);
        ::close(fd);

        PosixSharedMemory memory;
        const std::string report = "10097";
        const FileOutcome o = memory.write(m_name, 1024, bytes(report), report.size());
        EXPECT_EQ(o.number, EACCES);
        EXPECT_EQ(o.description, c.reason);
        memory.unlink(m_name);
        EXPECT_EQ(readBlock(), "forged");
    }
}

TEST_F(PosixSharedMemoryTest, ALinkUnderTheNameIsNotFollowed) {
    const std::string target = m_name + "-target";
    const int fd = ::shm_open(target.c_str(), O_RDWR | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
    // On Linux, shm_open names live as files under /dev/shm, so this turns the test's name into a
    // link to the target block.
    ASSERT_EQ(::symlink(("/dev/shm" + target).c_str(), ("/dev/shm" + m_name).c_str()), 0);
    PosixSharedMemory memory;
    const std::string report = "10097";
    // The write fails with ELOOP and the target keeps size 0, so nothing went through the link.
    EXPECT_EQ(memory.write(m_name, 1024, bytes(report), report.size()).number, ELOOP);
    struct stat st {};
    EXPECT_EQ(::stat(("/dev/shm" + target).c_str(), &st), 0);
    EXPECT_EQ(st.st_size, 0);
    ::shm_unlink(target.c_str());
}

// Through a mapping, the next report into a block cut short would end the program with SIGBUS.
TEST_F(PosixSharedMemoryTest, ABlockCutShortTakesTheNextReportWithoutASignal) {
    PosixSharedMemory memory;
    SharedReport report(memory, m_name);
    std::vector<std::uint8_t> frame(26, 0);
    frame[2] = 97;
    ASSERT_TRUE(report.publishFrame(frame, -1));

    // Another program truncates the block to zero bytes behind the report.
    const int fd = ::shm_open(m_name.c_str(), O_RDWR, 0);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, 0), 0);
    ::close(fd);

    // The next publish must bring the block back to 1024 bytes and hold the new report.
    ASSERT_TRUE(report.publishFrame(frame, -1));
    const std::string block = readBlock();
    ASSERT_EQ(block.size(), 1024u);
    EXPECT_EQ(block.substr(0, 5), "00097");
}

// When vrx ends, or sharing is switched off, its block goes; a block that took the name since
// belongs to someone else and stays.
TEST_F(PosixSharedMemoryTest, TheHeldBlockGoesWithTheProgramAndOnlyThatBlock) {
    const std::string text = "10097";
    {
        // Destroying the object at the end of this scope removes the block it wrote.
        PosixSharedMemory memory;
        ASSERT_TRUE(memory.write(m_name, 1024, bytes(text), text.size()).ok());
    }
    EXPECT_TRUE(readBlock().empty());

    PosixSharedMemory memory;
    ASSERT_TRUE(memory.write(m_name, 1024, bytes(text), text.size()).ok());
    ::shm_unlink(m_name.c_str());
    const int fd = ::shm_open(m_name.c_str(), O_RDWR | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "theirs", 6), 6);
    ::close(fd);
    memory.unlink(m_name);
    EXPECT_EQ(readBlock(), "theirs");
}

} // namespace
} // namespace vrx
