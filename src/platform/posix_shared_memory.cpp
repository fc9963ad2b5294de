#include "posix_shared_memory.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vrx {

namespace {
constexpr mode_t kBlockMode = 0644;

// Opens the block, creating it at full size when it is new. -1 when neither works.
int openBlock(const std::string& name, std::size_t blockSize) {
    int fd = ::shm_open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, kBlockMode);
    if (fd >= 0) {
        // The umask must not hide the readings from readers of other users.
        ::fchmod(fd, kBlockMode);
        if (::ftruncate(fd, static_cast<off_t>(blockSize)) != 0) {
            ::close(fd);
            ::shm_unlink(name.c_str());
            return -1;
        }
        return fd;
    }
    if (errno != EEXIST) return -1;
    fd = ::shm_open(name.c_str(), O_RDWR | O_CLOEXEC, kBlockMode);
    if (fd < 0) return -1;
    // A block left smaller than ours (by a crash between create and size) is grown; a larger one
    // is left as its creator made it.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || (static_cast<std::size_t>(st.st_size) < blockSize &&
                                  ::ftruncate(fd, static_cast<off_t>(blockSize)) != 0)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Whether the open block still has a name: one removed by another program (even if a new block
// took its name since) has no links left.
bool stillNamed(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 && st.st_nlink > 0;
}
} // namespace

PosixSharedMemory::~PosixSharedMemory() { unmap(); }

void PosixSharedMemory::unmap() {
    if (m_view != nullptr) ::munmap(m_view, m_size);
    if (m_fd >= 0) ::close(m_fd);
    m_view = nullptr;
    m_fd = -1;
    m_name.clear();
    m_size = 0;
}

bool PosixSharedMemory::write(const std::string& name, std::size_t blockSize, const std::uint8_t* data,
                              std::size_t length) {
    if (length > blockSize) return false;
    if (m_view == nullptr || name != m_name || blockSize != m_size || !stillNamed(m_fd)) {
        unmap();
        const int fd = openBlock(name, blockSize);
        if (fd < 0) return false;
        void* view = ::mmap(nullptr, blockSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        if (view == MAP_FAILED) {
            ::close(fd);
            return false;
        }
        m_view = view;
        m_fd = fd;
        m_name = name;
        m_size = blockSize;
    }
    if (length > 0) std::memcpy(m_view, data, length);
    return true;
}

void PosixSharedMemory::unlink(const std::string& name) {
    if (name == m_name) unmap();
    ::shm_unlink(name.c_str());
}

} // namespace vrx
