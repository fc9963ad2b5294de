/*
 * Checks that linkStatusTip names the device only when the link state is ON and a device path is
 * given, and is empty for SCAN, for OFF, or for an empty path.
 */
#include "app/main_link_host.h"

#include <gtest/gtest.h>

namespace vrx {
namespace {

TEST(MainLinkHost, TheStatusTipNamesTheLinkedDeviceOnly) {
    struct Case {
        const char* state;
        const char* device;
        const char* tip;
    };
    const Case cases[] = {
        {"ON", "/dev/pts/3", "Linked to /dev/pts/3"},
        {"ON", "/dev/serial/by-id/usb-box", "Linked to /dev/serial/by-id/usb-box"},
        {"ON", "", ""},
        {"SCAN", "/dev/pts/3", ""},
        {"OFF", "/dev/pts/3", ""},
    };
    for (const auto& c : cases) {
        LinkStateView v;
        v.state = c.state;
        EXPECT_EQ(linkStatusTip(v, c.device), c.tip) << c.state << " " << c.device;
    }
}

} // namespace
} // namespace vrx
