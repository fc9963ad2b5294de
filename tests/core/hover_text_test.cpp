/*
 * Tests the tray hover text. mPopupData writes one "n.Name  T C" line per channel, joined by CR LF
 * with no trailing break: ten lines for BoardType 2 and five for any other type. hoverToolTip
 * returns those readings, or "COMM PORT OFF" when the port status is longer than 10 characters, or
 * an empty string when HoverPopupOff is nonzero; channels in alarm end with " !". HoverToolTip
 * passes text to the tray only when it changes and can put a heading above it. Rig supplies a
 * default configuration whose display() reruns mChangeData before gDisplayOn, so edits to
 * StatusBytes show in the next reading.
 */
#include "shell/hover_text.h"

#include "fakes/fake_tray.h"
#include "link/control_frame.h"
#include "measure/status_text.h"

#include <gtest/gtest.h>

namespace vrx {
namespace {

struct Rig {
    Settings s;
    ControllerState st;
    Rig() {
        SetDefaults(s, "/vrx/");
        InitControlFrame(s, st);
        // StatusBytes 2 to 11 hold 97 to 106, so channel n reads 34 + n degrees.
        for (std::size_t i = 2; i < 12; ++i) st.StatusBytes[i] = static_cast<Int16>(95 + i); // 35 C on channel 1
    }
    StatusDisplay display() {
        mChangeData(s, st);
        return gDisplayOn(s, st, false);
    }
};

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t from = 0;
    // Splits at each CR LF. The piece after the last pair is always kept, so text without a break
    // yields one line.
    for (std::size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
        out.push_back(text.substr(from, at - from));
    out.push_back(text.substr(from));
    return out;
}

TEST(HoverText, OneLinePerChannelOfTheControllerType) {
    struct Case {
        Int16 boardType;
        std::size_t lines;
    };
    // Types outside 1..2 show the small layout; they must not reach past the ten channels.
    for (const Case c : {Case{1, 5}, Case{2, 10}, Case{0, 5}, Case{3, 5}, Case{-1, 5}}) {
        Rig r;
        r.s.sys.BoardType = c.boardType;
        // Only the second channel gets a name; the others keep the "Ch n" default.
        r.s.temp.TempName[1] = "CPU";
        const std::string text = mPopupData(r.s, r.display());
        const auto got = lines(text);
        ASSERT_EQ(got.size(), c.lines) << "BoardType " << c.boardType;
        EXPECT_EQ(got[0], "1.Ch 1  35 C");
        EXPECT_EQ(got[1], "2.CPU  36 C");
        // For five channels, the last line is "5.Ch 5  39 C".
        EXPECT_EQ(got.back(), std::to_string(c.lines) + ".Ch " + std::to_string(c.lines) + "  " +
                                  std::to_string(34 + c.lines) + " C");
        // No line break follows the last line.
        EXPECT_NE(text.back(), '\n');
    }
}

TEST(HoverText, ChannelsInAlarmAreMarkedAndTheOtherLinesKeepTheirForm) {
    Rig r;
    r.s.sys.BoardType = 2;
    r.s.sys.HoverPopupOff = 0;
    SafetyState safety;
    safety.AlarmState[1] = kTrue;
    safety.AlarmState[9] = kTrue;
    safety.AlarmState[kAlarmPump] = kTrue; // no line of its own
    const auto got = lines(hoverToolTip(r.s, "COM3", r.display(), safety));
    ASSERT_EQ(got.size(), 10u);
    EXPECT_EQ(got[0], "1.Ch 1  35 C");
    // Only channels whose AlarmState is set get the " !" suffix; the rest keep the plain form.
    EXPECT_EQ(got[1], "2.Ch 2  36 C !");
    EXPECT_EQ(got[2], "3.Ch 3  37 C");
    EXPECT_EQ(got[9], "10.Ch 10  44 C !");
}

TEST(HoverText, ToolTipFollowsTheSwitchAndThePortStatus) {
    struct Case {
        Int16 hoverOff;
        const char* portStatus;
        const char* expected; // "*" = the hover text
    };
    const Case cases[] = {
        {0, "COM3", "*"},
        {0, "", "*"},
        {0, "1234567890", "*"},                  // 10 characters: still the readings
        {0, "12345678901", "COMM PORT OFF"},     // 11
        {0, "COM Port Scanning...", "COMM PORT OFF"},
        {kTrue, "COM3", ""},
        {kTrue, "COM Port Scanning...", ""},
        {1, "COM3", ""}, // only 0 turns the hover on
    };
    for (const auto& c : cases) {
        Rig r;
        r.s.sys.HoverPopupOff = c.hoverOff;
        const auto d = r.display();
        // The expected readings come from the same display that hoverToolTip receives, so both see
        // identical values.
        const std::string expected = std::string(c.expected) == "*" ? mPopupData(r.s, d) : c.expected;
        EXPECT_EQ(hoverToolTip(r.s, c.portStatus, d), expected) << c.hoverOff << " '" << c.portStatus << "'";
    }
}

TEST(HoverText, TheTrayIsToldOnlyOfChanges) {
    Rig r;
    test::FakeTray tray;
    HoverToolTip hover(tray);
    r.s.sys.HoverPopupOff = 0;
    hover.refresh(r.s, "COM3", r.display());
    // Identical text is not sent to the tray a second time.
    hover.refresh(r.s, "COM3", r.display()); // a second with the same readings
    ASSERT_EQ(tray.toolTips.size(), 1u);
    EXPECT_EQ(tray.toolTips[0].substr(0, 12), "1.Ch 1  35 C");

    // Channel 1's byte becomes 100; display() reruns mChangeData, so the reading becomes 38 C.
    r.st.StatusBytes[2] = 100; // 38 C
    hover.refresh(r.s, "COM3", r.display());
    ASSERT_EQ(tray.toolTips.size(), 2u);
    EXPECT_EQ(tray.toolTips[1].substr(0, 12), "1.Ch 1  38 C");

    r.s.sys.HoverPopupOff = kTrue;
    hover.refresh(r.s, "COM3", r.display());
    hover.refresh(r.s, "COM3", r.display());
    // Switching the hover off sends one empty tool tip; the repeated refresh sends nothing more.
    EXPECT_EQ(tray.toolTips, (std::vector<std::string>{tray.toolTips[0], tray.toolTips[1], ""}));
}

TEST(HoverText, AHeadingStaysAboveTheHoverTextAndStandsAloneWithoutIt) {
    struct Case {
        Int16 hoverOff;
        const char* portStatus;
        const char* below; // "*" = the hover text
    };
    const Case cases[] = {{kTrue, "COM1", ""}, {0, "COM1", "*"}, {0, "COM Port Scanning...", "COMM PORT OFF"}};
    for (const auto& c : cases) {
        Rig r;
        test::FakeTray tray;
        HoverToolTip hover(tray);
        hover.setHeading("Simulated controller");
        r.s.sys.HoverPopupOff = c.hoverOff;
        const auto d = r.display();
        hover.refresh(r.s, c.portStatus, d);
        const std::string below = std::string(c.below) == "*" ? mPopupData(r.s, d) : c.below;
        ASSERT_EQ(tray.toolTips.size(), 1u);
        // With a heading, an empty text leaves the heading alone; any other text goes under it
        // after a CR LF.
        EXPECT_EQ(tray.toolTips[0], below.empty() ? "Simulated controller" : "Simulated controller\r\n" + below)
            << c.portStatus;
    }
}

} // namespace
} // namespace vrx
