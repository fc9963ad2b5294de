#include "e2e/process.h"
#include "fakes/temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>

#include <string>

namespace vrx {
namespace {

using namespace std::chrono_literals;

constexpr const char* kBlock = "/REZe2Vuz001";

std::string blockText() {
    const int fd = ::shm_open(kBlock, O_RDONLY, 0);
    if (fd < 0) return {};
    char buf[93] = {};
    const ssize_t n = ::read(fd, buf, sizeof buf);
    ::close(fd);
    return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
}

int countOf(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Another user made the block first, writable by all, with digits of their own. vrx leaves it
// alone and says so once in debug.log; that user cutting the block short cannot end vrx. Once the
// name is free, vrx publishes in a block of its own, which goes when vrx ends.
TEST(SharedBlockE2E, AnotherUsersBlockIsLeftAloneAndOursGoesWithVrx) {
    if (const std::string why = test::privateDevShm(); !why.empty()) GTEST_SKIP() << why;
    const std::string forged = "1" + std::string(92, '9');
    {
        const int fd = ::shm_open(kBlock, O_RDWR | O_CREAT | O_EXCL, 0666);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::fchmod(fd, 0666), 0);
        ASSERT_EQ(::fchown(fd, 65534, 65534), 0);
        ASSERT_EQ(::ftruncate(fd, 1024), 0);
        ASSERT_EQ(::pwrite(fd, forged.data(), forged.size(), 0), static_cast<ssize_t>(forged.size()));
        ::close(fd);
    }

    test::TempDir dir;
    const std::string simOut = dir.file("sim.out"), debugLog = dir.file("debug.log");
    test::Process sim(VRXSIM_BIN, {"--app-dir", dir.path().string(), "--port", "3", "--board", "1"}, simOut);
    ASSERT_TRUE(test::waitFor([&] { return test::readFile(simOut).find("ready") != std::string::npos; }, 10s));
    test::Process vrx(VRX_BIN, {"--app-dir", dir.path().string(), "--ports-only", "--dry-run-power-off"});

    const std::string refused = "Readings not shared in /REZe2Vuz001: it belongs to user 65534";
    ASSERT_TRUE(test::waitFor([&] { return test::readFile(debugLog).find(refused) != std::string::npos; }, 20s))
        << test::readFile(debugLog);
    std::this_thread::sleep_for(3s); // three more reports refused
    EXPECT_EQ(countOf(test::readFile(debugLog), "Readings not shared"), 1) << test::readFile(debugLog);
    EXPECT_EQ(blockText(), forged);

    const int fd = ::shm_open(kBlock, O_RDWR, 0);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, 0), 0);
    ::close(fd);
    EXPECT_FALSE(vrx.waitExit(3s)) << "vrx ended after the block was cut short";

    ASSERT_EQ(::shm_unlink(kBlock), 0);
    ASSERT_TRUE(test::waitFor([] { return blockText().size() == 93; }, 5s));
    struct stat st {};
    ASSERT_EQ(::stat("/dev/shm/REZe2Vuz001", &st), 0);
    EXPECT_EQ(st.st_uid, ::geteuid());
    EXPECT_EQ(st.st_mode & 07777, 0644u);
    EXPECT_EQ(blockText().substr(81, 4), "0001"); // the small controller's type

    vrx.signal(SIGTERM);
    EXPECT_EQ(vrx.waitExit(10s), 0);
    EXPECT_EQ(::shm_open(kBlock, O_RDONLY, 0), -1) << "the last readings outlived vrx";
    sim.signal(SIGTERM);
    sim.waitExit(5s);
}

} // namespace
} // namespace vrx
