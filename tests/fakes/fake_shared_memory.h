#pragma once
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "iface/shared_memory.h"

namespace vrx::test {

// Named blocks held in memory, the way readers in other processes would see them.
class FakeSharedMemory : public SharedMemory {
public:
    FileOutcome write(const std::string& name, std::size_t blockSize, const std::uint8_t* data,
                      std::size_t length) override {
        if (!failure.ok()) return failure;
        if (length > blockSize) return {EFBIG, "File too large"};
        auto& block = blocks[name];
        if (block.empty()) block.assign(blockSize, 0);
        std::copy(data, data + length, block.begin());
        return {};
    }
    void unlink(const std::string& name) override { blocks.erase(name); }

    std::map<std::string, std::vector<std::uint8_t>> blocks;
    FileOutcome failure; // what every write answers while it is not ok
};

} // namespace vrx::test
