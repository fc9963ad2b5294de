#pragma once
// Desktop notifications: messages that reach the user wherever they are looking, also while the
// main window is hidden.
#include <cstdint>
#include <string>

namespace vrx {

enum class NoticeUrgency : std::uint8_t { Normal = 1, Critical = 2 };

struct Notice {
    std::string summary;
    std::string body;
    NoticeUrgency urgency = NoticeUrgency::Normal;

    bool operator==(const Notice&) const = default;
};

class DesktopNotifier {
public:
    virtual ~DesktopNotifier() = default;
    // Shows the notice, replacing the one last shown under the same key instead of adding one.
    // Returns at once: the timers that call it never wait for the desktop.
    virtual void show(int key, const Notice& notice) = 0;
    // Takes down the notice shown under the key, if any.
    virtual void close(int key) = 0;
};

} // namespace vrx
