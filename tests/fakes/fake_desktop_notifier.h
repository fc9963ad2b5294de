#pragma once
// Records the notices the program shows and takes down, per key, in order.
#include <map>
#include <string>
#include <vector>

#include "iface/desktop_notifier.h"

namespace vrx::test {

class FakeDesktopNotifier : public DesktopNotifier {
public:
    struct Call {
        bool close = false;
        int key = 0;
        Notice notice; // empty for a close
    };
    std::vector<Call> calls;
    std::map<int, Notice> shown; // what stands on the desktop now, per key

    void show(int key, const Notice& notice) override {
        calls.push_back({false, key, notice});
        shown[key] = notice;
    }
    void close(int key) override {
        calls.push_back({true, key, {}});
        shown.erase(key);
    }
    std::vector<Call> callsFor(int key) const {
        std::vector<Call> out;
        for (const Call& c : calls)
            if (c.key == key) out.push_back(c);
        return out;
    }
};

} // namespace vrx::test
