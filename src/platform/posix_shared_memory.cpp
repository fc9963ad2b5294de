#include "posix_shared_memory.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vrx {

namespace {
constexpr mode_t kBlockMode = 0644;
// Never through a link, never waiting on whatever else may sit under the name.
constexpr int kOpenFlags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

FileOutcome notUsable(const std::string& why) {
    return {EACCES, why};
}

// A block found under the name is written only when it is a regular file of this user that no
// one else may write, judged on the open descriptor, so the name cannot be swapped in between.
FileOutcome checkOwnBlock(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return osError(errno);
    if (!S_ISREG(st.st_mode)) return notUsable("it is not a regular file");
    if (st.st_uid != ::geteuid()) return notUsable("it belongs to user " + std::to_string(st.st_uid));
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0) return notUsable("other users may write it");
    return {};
}

// Whether the held block still has a name (one removed by another program has no links left, even
// when a new block took its name since) and its full size, which it is given back if it lost it.
bool stillWhole(int fd, std::size_t blockSize) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_nlink == 0) return false;
    return static_cast<std::size_t>(st.st_size) >= blockSize ||
           ::ftruncate(fd, static_cast<off_t>(blockSize)) == 0;
}

// Opens the block, creating it at full size when it is new; -1 and the reason when neither works.
int openBlock(const std::string& name, std::size_t blockSize, FileOutcome& failure) {
    int fd = ::shm_open(name.c_str(), kOpenFlags | O_CREAT | O_EXCL, kBlockMode);
    const bool created = fd >= 0;
    if (!created && errno == EEXIST) fd = ::shm_open(name.c_str(), kOpenFlags, 0);
    if (fd < 0) {
        failure = osError(errno);
        return -1;
    }
    // The umask must not hide the readings from readers of other users.
    if (created) ::fchmod(fd, kBlockMode);
    failure = created ? FileOutcome{} : checkOwnBlock(fd);
    if (failure.ok() && !stillWhole(fd, blockSize)) failure = osError(errno);
    if (failure.ok()) return fd;
    ::close(fd);
    if (created) ::shm_unlink(name.c_str());
    return -1;
}

FileOutcome writeAt0(int fd, const std::uint8_t* data, std::size_t length) {
    std::size_t done = 0;
    while (done < length) {
        const ssize_t n = ::pwrite(fd, data + done, length - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return osError(n < 0 ? errno : EIO);
        done += static_cast<std::size_t>(n);
    }
    return {};
}

// Whether name still leads to the block open on fd.
bool namesBlock(const std::string& name, int fd) {
    struct stat held {};
    struct stat named {};
    if (::fstat(fd, &held) != 0 || held.st_nlink == 0) return false;
    const int other = ::shm_open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0);
    if (other < 0) return false;
    const bool same =
        ::fstat(other, &named) == 0 && named.st_dev == held.st_dev && named.st_ino == held.st_ino;
    ::close(other);
    return same;
}
} // namespace

PosixSharedMemory::~PosixSharedMemory() {
    unlink(m_name);
}

void PosixSharedMemory::close() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    m_name.clear();
    m_size = 0;
}

FileOutcome PosixSharedMemory::write(const std::string& name, std::size_t blockSize, const std::uint8_t* data,
                                     std::size_t length) {
    if (length > blockSize) return osError(EFBIG);
    if (m_fd < 0 || name != m_name || blockSize != m_size || !stillWhole(m_fd, blockSize)) {
        close();
        FileOutcome failure;
        const int fd = openBlock(name, blockSize, failure);
        if (fd < 0) return failure;
        m_fd = fd;
        m_name = name;
        m_size = blockSize;
    }
    return writeAt0(m_fd, data, length);
}

void PosixSharedMemory::unlink(const std::string& name) {
    if (m_fd < 0 || name != m_name) return;
    if (namesBlock(name, m_fd)) ::shm_unlink(name.c_str());
    close();
}

} // namespace vrx
