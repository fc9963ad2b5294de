#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "iface/file_access.h"

namespace vrx {

// A named block other programs can read. write() copies bytes to the start of the block.
class SharedMemory {
public:
    virtual ~SharedMemory() = default;
    // Nothing is written when the block cannot be opened or created, or when the block under that
    // name is not one this user alone may write; the outcome says why.
    virtual FileOutcome write(const std::string& name, std::size_t blockSize, const std::uint8_t* data,
                              std::size_t length) = 0;
    // Drops the block this process holds under name, so readers no longer find it. A block it does
    // not hold (another program's, or one that took the name since) is left alone.
    virtual void unlink(const std::string& name) = 0;
};

} // namespace vrx
