#pragma once
// Named shared memory as POSIX objects (/dev/shm/<name>), readable by other programs.
#include <string>

#include "iface/shared_memory.h"

namespace vrx {

class PosixSharedMemory : public SharedMemory {
public:
    PosixSharedMemory() = default;
    PosixSharedMemory(const PosixSharedMemory&) = delete;
    PosixSharedMemory& operator=(const PosixSharedMemory&) = delete;
    // Removes the block it holds: readers must not take the last report for a current one.
    ~PosixSharedMemory() override;

    // A new block is created mode 0644 with the given size and held open between writes, so
    // readers find the last report between writes. A block that exists already is used only when
    // it is a regular file of this user that no other user may write: anyone else's block could
    // be forged or cut short under us. Reports go out with pwrite(), never through a mapping, so a
    // block cut short cannot raise a signal. A held block that lost its name (another program
    // removed it) is made again.
    FileOutcome write(const std::string& name, std::size_t blockSize, const std::uint8_t* data,
                      std::size_t length) override;
    void unlink(const std::string& name) override;

private:
    void close();

    std::string m_name;
    std::size_t m_size = 0;
    int m_fd = -1;
};

} // namespace vrx
