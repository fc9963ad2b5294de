/*
 * Exercises OptionsEditor, the model behind the options dialog. mOpenCFG copies Settings and the
 * link state into OptionValues, and each test then edits those values as a user would. save() then
 * validates them and writes them into Settings, the control frame and the live graph. It then asks
 * the host to apply auto-start, refresh the graph and save. A refused field returns a RefusedField
 * and shows one warning, and every store is left untouched. The fakes record dialogs and host
 * calls in order, so the tests compare those logs with the expected sequence.
 */
#include "options/options_editor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "diag/messages.h"
#include "fakes/fake_dialogs.h"
#include "fakes/fake_options_host.h"
#include "fakes/temp_dir.h"
#include "link/control_frame.h"

namespace vrx {
namespace {

using Calls = std::vector<std::string>;
// Host calls made by a plain save when the start choice stays at its default and the port in use
// is not changed.
const Calls kSaveCalls = {"autoStart:off", "refreshGraph", "save"};

// Board type 2 shows ten channels and six fans, so the default rig exposes every row of the
// dialog.
Settings defaults(int boardType = 2) {
    Settings s;
    SetDefaults(s, "/vrx/");
    s.sys.BoardType = static_cast<Int16>(boardType);
    return s;
}

// Holds everything save() touches. The constructor builds the control frame and resets the graph
// from the default settings, which gives the refusal tests a baseline to compare against.
struct Rig {
    Settings settings = defaults();
    ControllerState state;
    LiveGraph graph;
    LinkState link;
    test::FakeDialogs dialogs;
    test::FakeOptionsHost host;
    OptionsEditor editor;

    Rig() {
        InitControlFrame(settings, state);
        graph.reset(settings);
    }
    // Opens with an empty port list; only the port list test passes real entries.
    void open() { editor.mOpenCFG(settings, link, {}); }
    std::optional<RefusedField> save() { return editor.save(settings, state, graph, host, dialogs); }
};

TEST(OptionsEditor, OpensWithThePortAndLinkStateTheProgramIsIn) {
    struct Case {
        Int16 comPort, fixed, scanAttempts;
        const char* text;
        bool fixedBox;
        const char* state;
        const char* caption;
    };
    // With a stored port the link reads ON. With no stored port, 29 attempts still reads
    // Scanning... and 30 or more reads OFF with a Scan button. The port text is the fixed port
    // when one is set and the port in use otherwise. A value such as 300 or 999 shows empty,
    // though the fixed box still follows FixedComPort.
    const Case cases[] = {
        {3, 0, 0, "3", false, "ON", "Stop"},         {3, 9, 0, "9", true, "ON", "Stop"},
        {0, 0, 5, "", false, "Scanning...", "Stop"}, {0, 0, 29, "", false, "Scanning...", "Stop"},
        {0, 7, 30, "7", true, "OFF", "Scan"},        {0, 0, 60, "", false, "OFF", "Scan"},
        // A damaged file's port that no port can have shows as empty.
        {300, 0, 0, "", false, "ON", "Stop"},        {0, 999, 60, "", true, "OFF", "Scan"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + std::string("/") + c.state);
        Rig r;
        r.settings.sys.ComPort = c.comPort;
        r.settings.sys.FixedComPort = c.fixed;
        r.link.ScanAttempts = c.scanAttempts;
        r.open();
        EXPECT_EQ(r.editor.values().portText, c.text);
        EXPECT_EQ(r.editor.values().fixedPort, c.fixedBox);
        EXPECT_EQ(r.editor.portState(), c.state);
        EXPECT_EQ(r.editor.scanCaption(), c.caption);
    }
}

TEST(OptionsEditor, OpensEveryFieldFromTheSettingsAndKeepsDamagedCodesSelectable) {
    Rig r;
    Settings& s = r.settings;
    s.sys.StartHidden = kTrue;
    s.sys.DebugLog = kFalse;
    s.sys.AutoStart = 1;
    s.sys.CycleMode = 9; // damaged
    s.sys.CycleTimeIndex = 3;
    s.temp.TempUnit = 2;
    s.temp.TempOffset[4] = -7;
    // A meter model of 0 is not one of the choices, and the dialog is expected to open it as 1.
    s.pump.FlowMeterModel = {2, 0};
    s.pump.TubeSize = {2, 1};
    s.fan.FanGraphOn[5] = 0;
    s.sys.GraphGridColor = 0x123456;
    r.open();
    const OptionValues& v = r.editor.values();
    // StartHidden true maps to tray index 1 and AutoStart 1 to start index 1, while ShareMemory
    // keeps its default of on.
    EXPECT_EQ(v.trayIndex, 1);
    EXPECT_FALSE(v.debugLog);
    EXPECT_TRUE(v.shareMemory);
    EXPECT_EQ(v.startIndex, 1);
    EXPECT_EQ(v.cycleMode, 1);
    EXPECT_EQ(v.cycleTimeIndex, 3);
    EXPECT_EQ(v.tempUnit, 2);
    EXPECT_EQ(v.offsetText[4], "-7");
    // The scroll bar runs opposite to the offset, so an offset of -7 puts the bar at position 7.
    EXPECT_EQ(r.editor.scrollPosition(4), 7);
    EXPECT_EQ(v.flowModel, (std::array<int, 2>{2, 1}));
    EXPECT_EQ(v.tubeSize, (std::array<int, 2>{2, 1}));
    EXPECT_FALSE(v.fanGraph[5]);
    EXPECT_TRUE(v.fanGraph[4]);
    EXPECT_EQ(r.editor.color(Swatch::Graph, kGraphGrid), 0x123456);
    // A swatch nobody edited shows its DefaultPalette entry.
    EXPECT_EQ(r.editor.color(Swatch::Pump, 1), DefaultPalette[6]);

    // Any board type other than 2, including a damaged 0, gets the small layout of five channels,
    // three fans and one device row.
    for (const auto& [board, temps, fans, devices] :
         {std::tuple{1, 5, 3, 1}, std::tuple{2, 10, 6, 2}, std::tuple{0, 5, 3, 1}}) {
        Rig b;
        b.settings.sys.BoardType = static_cast<Int16>(board);
        b.open();
        EXPECT_EQ(b.editor.tempRows(), temps) << board;
        EXPECT_EQ(b.editor.fanRows(), fans) << board;
        EXPECT_EQ(b.editor.deviceRows(), devices) << board;
    }
}

// A refused field is named in its warning, keeps the dialog's answer "refused" and stores nothing
// at all, even the fields that were fine.
TEST(OptionsEditor, ARefusedFieldIsNamedAndNothingIsStored) {
    // edit spoils one field, and refused is the field save() must report. title and text must
    // appear in the warning, and withRange says whether MessageText(122) is part of it.
    struct Case {
        const char* what;
        std::function<void(OptionValues&)> edit;
        RefusedField refused;
        std::string title;
        std::string text; // what the warning must contain
        bool withRange;
    };
    // Channel index 3 is renamed CPU in every run, so its warning uses that name. Unnamed channels
    // fall back to Ch and their 1-based number.
    const std::string offset3 = "Temperature offset of CPU";
    const Case cases[] = {
        {"offset too big",
         [](OptionValues& v) { v.offsetText[3] = "150"; },
         {OptionField::Offset, 3},
         kGeneralTitle,
         offset3,
         true},
        {"offset too small",
         [](OptionValues& v) { v.offsetText[3] = "-101"; },
         {OptionField::Offset, 3},
         kGeneralTitle,
         offset3,
         true},
        {"offset words",
         [](OptionValues& v) { v.offsetText[3] = "abc"; },
         {OptionField::Offset, 3},
         kGeneralTitle,
         offset3,
         false},
        {"offset fraction",
         [](OptionValues& v) { v.offsetText[3] = "12.5"; },
         {OptionField::Offset, 3},
         kGeneralTitle,
         offset3,
         false},
        {"offset empty",
         [](OptionValues& v) { v.offsetText[9] = " "; },
         {OptionField::Offset, 9},
         kGeneralTitle,
         "Temperature offset of Ch 10",
         false},
        {"first of two offsets",
         [](OptionValues& v) {
             // Both offsets are bad but index 2 is the one reported, and only one warning is
             // shown.
             v.offsetText[8] = "x";
             v.offsetText[2] = "500";
         },
         {OptionField::Offset, 2},
         kGeneralTitle,
         "Temperature offset of Ch 3",
         true},
        {"port name",
         [](OptionValues& v) { v.portText = "COM3"; },
         {OptionField::Port, 0},
         " Setting",
         "Port",
         false},
        {"port zero",
         [](OptionValues& v) { v.portText = "0"; },
         {OptionField::Port, 0},
         " Setting",
         "Port",
         false},
        {"port 256",
         [](OptionValues& v) { v.portText = "256"; },
         {OptionField::Port, 0},
         " Setting",
         "Port",
         false},
        {"port overflow",
         [](OptionValues& v) { v.portText = "70000"; },
         {OptionField::Port, 0},
         " Setting",
         "Port",
         false},
        {"port fraction",
         [](OptionValues& v) { v.portText = "3.0"; },
         {OptionField::Port, 0},
         " Setting",
         "Port",
         false},
        {"port words while not fixed",
         [](OptionValues& v) {
             // A typed port is still checked when the fixed box is cleared, so bad text here
             // blocks the save.
             v.fixedPort = false;
             v.portText = "abc";
         },
         {OptionField::Port, 0},
         " Setting",
         "Port",
         false},
        {"port 300 while not fixed",
         [](OptionValues& v) {
             v.fixedPort = false;
             v.portText = "300";
         },
         {OptionField::Port, 0},
         " Setting",
         "Port",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rig r;
        r.settings.temp.TempName[3] = "CPU";
        r.open();
        OptionValues& v = r.editor.values();
        // Changes of every kind that must not land.
        v.fixedPort = true;
        v.portText = "5";
        v.tempUnit = 2;
        v.flowUnit = 2;
        v.debugLog = false;
        v.cycleMode = 3;
        v.offsetText[0] = "4";
        v.startIndex = 1;
        // The case's edit runs last, so it overrides any field set above, such as portText.
        c.edit(v);
        // Snapshots are taken after the edits, because editing OptionValues alone must not change
        // Settings or the control frame.
        const Settings before = r.settings;
        const ControllerState stateBefore = r.state;

        EXPECT_EQ(r.save(), c.refused);
        EXPECT_EQ(r.settings, before);
        EXPECT_EQ(r.state.ControlBytes, stateBefore.ControlBytes);
        // The graph must still be at group 1, where reset() left it.
        EXPECT_EQ(r.graph.cycleCurrent(), 1);
        EXPECT_TRUE(r.host.calls.empty());
        ASSERT_EQ(r.dialogs.standard.size(), 1u);
        const auto& box = r.dialogs.standard[0];
        EXPECT_EQ(box.title, c.title);
        EXPECT_EQ(box.icon, BoxIcon::Warning);
        EXPECT_NE(box.text.find(c.text), std::string::npos) << box.text;
        // Port warnings begin with MessageText(200) and offset warnings with MessageText(121);
        // rfind at position 0 checks that the text starts with it.
        const int lead = c.refused.field == OptionField::Port ? 200 : 121;
        EXPECT_EQ(box.text.rfind(MessageText(lead), 0), 0u) << box.text;
        EXPECT_EQ(box.text.find(MessageText(122)) != std::string::npos, c.withRange) << box.text;
    }
}

TEST(OptionsEditor, AcceptsTheEdgesOfEveryRange) {
    struct Case {
        const char* what;
        std::function<void(OptionValues&)> edit;
        Int16 fixed;
        Int16 offset0;
    };
    // Offsets of ±100 and ports 1 and 255 are the inclusive ends, and blanks around a number are
    // trimmed. A fixed box with empty text stores 0, meaning scan. A cleared fixed box also stores
    // 0, whatever was typed.
    const Case cases[] = {
        {"offsets at both ends",
         [](OptionValues& v) {
             v.offsetText[0] = "100";
             v.offsetText[1] = "-100";
         },
         4, 100},
        {"blanks around", [](OptionValues& v) { v.offsetText[0] = " -7 "; }, 4, -7},
        {"port 1",
         [](OptionValues& v) {
             v.fixedPort = true;
             v.portText = "1";
         },
         1, 0},
        {"port 255",
         [](OptionValues& v) {
             v.fixedPort = true;
             v.portText = " 255 ";
         },
         255, 0},
        {"fixed but empty: scan",
         [](OptionValues& v) {
             v.fixedPort = true;
             v.portText = "";
         },
         0, 0},
        {"not fixed: a port typed is checked, not stored",
         [](OptionValues& v) {
             v.fixedPort = false;
             v.portText = " 9 ";
         },
         0, 0},
        {"not fixed and empty",
         [](OptionValues& v) {
             v.fixedPort = false;
             v.portText = "";
         },
         0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rig r;
        // Starting from a fixed port of 4 proves that each case overwrote or cleared it.
        r.settings.sys.FixedComPort = 4;
        r.settings.sys.ComPort = 4;
        r.open();
        c.edit(r.editor.values());
        EXPECT_EQ(r.save(), std::nullopt);
        EXPECT_TRUE(r.dialogs.standard.empty());
        EXPECT_EQ(r.settings.sys.FixedComPort, c.fixed);
        EXPECT_EQ(r.settings.temp.TempOffset[0], c.offset0);
    }
}

// A small controller's dialog has no rows for channels 6..10: their offsets are brought into
// range when it opens and never hold up Save, while a row it shows is still checked.
TEST(OptionsEditor, HiddenChannelsOffsetsAreBroughtIntoRangeAndNotChecked) {
    Rig r;
    r.settings.sys.BoardType = 1;
    // Indices 7 and 9 are out of range and hidden on board type 1, while index 2 is shown and
    // valid.
    r.settings.temp.TempOffset = {0, 0, 40, 0, 0, 0, 0, 150, 0, -3000};
    r.open();
    EXPECT_EQ(r.editor.values().offsetText[7], "100");
    EXPECT_EQ(r.editor.values().offsetText[9], "-100");
    EXPECT_EQ(r.editor.values().offsetText[2], "40");
    EXPECT_EQ(r.save(), std::nullopt);
    EXPECT_TRUE(r.dialogs.standard.empty());
    // Save stores the clamped hidden offsets, so the out-of-range values are gone from Settings.
    EXPECT_EQ(r.settings.temp.TempOffset, (std::array<Int16, 10>{0, 0, 40, 0, 0, 0, 0, 100, 0, -100}));

    Rig shown;
    shown.settings.sys.BoardType = 1;
    // Index 4 is a shown row and keeps its bad value for the user to see. Index 8 is hidden and
    // clamped silently, so only index 4 is refused.
    shown.settings.temp.TempOffset[4] = 150;
    shown.settings.temp.TempOffset[8] = 150;
    shown.open();
    EXPECT_EQ(shown.editor.values().offsetText[4], "150"); // shown as stored, for the user to mend
    EXPECT_EQ(shown.save(), (RefusedField{OptionField::Offset, 4}));
    ASSERT_EQ(shown.dialogs.standard.size(), 1u);
    EXPECT_NE(shown.dialogs.standard[0].text.find("Temperature offset of Ch 5"), std::string::npos);
}

TEST(OptionsEditor, SaveAppliesEachKindOfChange) {
    struct Case {
        const char* what;
        std::function<void(Rig&)> edit;
        std::function<void(const Rig&)> expect;
        Calls calls;
    };
    const Case cases[] = {
        {"switches and start",
         [](Rig& r) {
             auto& v = r.editor.values();
             v.debugLog = false;
             v.shareMemory = false;
             v.trayIndex = 1;
             v.startIndex = 1;
         },
         [](const Rig& r) {
             EXPECT_EQ(r.settings.sys.DebugLog, kFalse);
             EXPECT_EQ(r.settings.sys.ShareMemory, kFalse);
             EXPECT_EQ(r.settings.sys.StartHidden, kTrue);
             EXPECT_EQ(r.settings.sys.AutoStart, 1);
         },
         {"autoStart:on", "refreshGraph", "save"}},
        {"temperature unit and offsets",
         [](Rig& r) {
             r.editor.values().tempUnit = 2;
             // The bar position is the negated offset, so -12 stores 12.
             r.editor.VScroll1_Change(6, -12);
         },
         [](const Rig& r) {
             EXPECT_EQ(r.settings.temp.TempUnit, 2);
             EXPECT_EQ(r.state.ControlBytes[ct::TempUnit], 2);
             EXPECT_EQ(r.settings.temp.TempOffset[6], 12);
         },
         kSaveCalls},
        {"flow unit converts the flow limits once", [](Rig& r) { r.editor.values().flowUnit = 2; },
         [](const Rig& r) {
             EXPECT_EQ(r.settings.pump.FlowUnit, 2);
             // Changing to unit 2 converts each stored limit text once, turning the defaults into
             // 0.53 for the alarm and 0.13 for shutdown.
             EXPECT_EQ(r.settings.pump.FlowAlarmLimit, (std::array<std::string, 2>{"0.53", "0.53"}));
             EXPECT_EQ(r.settings.pump.FlowShutdownLimit[1], "0.13");
         },
         kSaveCalls},
        {"a flow limit that is no number is kept and logged",
         [](Rig& r) {
             // A limit that does not parse stays as text and is logged under
             // FrmOption.mOptionSave, while the other limit still converts. The log entry comes
             // before every other host call.
             r.settings.pump.FlowAlarmLimit[1] = "lots";
             r.editor.values().flowUnit = 2;
         },
         [](const Rig& r) {
             EXPECT_EQ(r.settings.pump.FlowAlarmLimit[1], "lots");
             EXPECT_EQ(r.settings.pump.FlowAlarmLimit[0], "0.53");
         },
         {"log:FrmOption.mOptionSave", "autoStart:off", "refreshGraph", "save"}},
        {"a damaged flow unit is taken as LPM and nothing converted",
         [](Rig& r) {
             // FlowUnit 0 is not a valid unit. After reopening, save stores 1 and leaves the
             // default 2.0 unconverted.
             r.settings.pump.FlowUnit = 0;
             r.open();
         },
         [](const Rig& r) {
             EXPECT_EQ(r.settings.pump.FlowUnit, 1);
             EXPECT_EQ(r.settings.pump.FlowAlarmLimit[0], "2.0");
         },
         kSaveCalls},
        {"meters and tubing reach the control frame",
         [](Rig& r) {
             auto& v = r.editor.values();
             v.flowModel = {2, 1};
             v.tubeSize = {1, 2};
         },
         [](const Rig& r) {
             EXPECT_EQ(r.settings.pump.FlowMeterModel, (std::array<Int16, 2>{2, 1}));
             EXPECT_EQ(r.settings.pump.TubeSize, (std::array<Int16, 2>{1, 2}));
             const auto& b = r.state.ControlBytes;
             // The control frame keeps model and tube for each meter in its own byte, checked here
             // in the order model1, tube1, model2, tube2.
             EXPECT_EQ((std::array{b[ct::FlowModel1], b[ct::Tube1], b[ct::FlowModel2], b[ct::Tube2]}),
                       (std::array<std::int16_t, 4>{2, 1, 1, 2}));
         },
         kSaveCalls},
        {"series, colours and auto-cycle",
         [](Rig& r) {
             auto& v = r.editor.values();
             v.tempGraph[9] = false;
             v.flowGraph[0] = false;
             v.cycleMode = 0;
             v.cycleTimeIndex = 2;
             // These are answers for three colour dialogs in turn. The nullopt is a cancel, so
             // pickColor returns false and that swatch keeps its colour.
             r.dialogs.nextColors = {0x00FF00, std::nullopt, 0x0000AA};
             EXPECT_TRUE(r.editor.pickColor(Swatch::Fan, 2, r.dialogs));
             EXPECT_FALSE(r.editor.pickColor(Swatch::Temp, 0, r.dialogs)); // cancelled
             EXPECT_TRUE(r.editor.pickColor(Swatch::Graph, kGraphBack, r.dialogs));
             // The graph is moved to the pump group first, so the later check that save left it at
             // GroupTemperature shows that save moved it.
             r.graph.chooseGroup(GroupPump, r.settings);
         },
         [](const Rig& r) {
             EXPECT_EQ(r.settings.temp.TempGraphOn[9], 0);
             EXPECT_EQ(r.settings.temp.TempGraphOn[8], 1);
             EXPECT_EQ(r.settings.pump.FlowGraphOn[0], 0);
             EXPECT_EQ(r.settings.fan.FanColor[2], 0x00FF00);
             EXPECT_EQ(r.settings.temp.TempColor[0], DefaultPalette[0]);
             EXPECT_EQ(r.settings.sys.GraphBackColor, 0x0000AA);
             // The text colour keeps its default because no dialog touched it.
             EXPECT_EQ(r.settings.sys.GraphTextColor, 0xC0C0C0);
             EXPECT_EQ(r.settings.sys.CycleMode, 0);
             EXPECT_EQ(r.settings.sys.CycleTimeIndex, 2);
             EXPECT_EQ(r.graph.cycleCurrent(), GroupTemperature);
         },
         kSaveCalls},
        {"a group shown at once", [](Rig& r) { r.editor.values().cycleMode = GroupFlow; },
         [](const Rig& r) { EXPECT_EQ(r.graph.cycleCurrent(), GroupFlow); }, kSaveCalls},
        {"a new fixed port moves the link",
         [](Rig& r) {
             // Port 7 differs from port 3 in use, so the link is stopped and a scan started before
             // the usual calls.
             r.editor.values().fixedPort = true;
             r.editor.values().portText = "7";
         },
         [](const Rig& r) { EXPECT_EQ(r.settings.sys.FixedComPort, 7); },
         {"stopLink", "startScan", "autoStart:off", "refreshGraph", "save"}},
        {"fixing the port the link is on keeps it",
         [](Rig& r) {
             // Fixing port 3, the one already in use, adds no link calls.
             r.editor.values().fixedPort = true;
             r.editor.values().portText = "3";
         },
         [](const Rig& r) { EXPECT_EQ(r.settings.sys.FixedComPort, 3); }, kSaveCalls},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rig r;
        // Every case starts with the link on port 3.
        r.settings.sys.ComPort = 3;
        r.open();
        c.edit(r);
        EXPECT_EQ(r.save(), std::nullopt);
        c.expect(r);
        EXPECT_EQ(r.host.calls, c.calls);
    }
}

TEST(OptionsEditor, SavingTwiceWithoutAChangeConvertsNothingAgain) {
    Rig r;
    r.open();
    r.editor.values().flowUnit = 2;
    ASSERT_EQ(r.save(), std::nullopt);
    // Reopening loads unit 2 and the converted limits, so the second save sees no unit change and
    // leaves 0.53 as it is.
    r.open();
    ASSERT_EQ(r.save(), std::nullopt);
    EXPECT_EQ(r.settings.pump.FlowAlarmLimit[0], "0.53");
}

TEST(OptionsEditor, OffsetBoxesFollowTheScrollBarAndWarnOnLeaving) {
    Rig r;
    r.open();
    r.editor.VScroll1_Change(2, -100); // top of the bar: highest offset
    EXPECT_EQ(r.editor.values().offsetText[2], "100");
    EXPECT_EQ(r.editor.scrollPosition(2), -100);
    // A double-click resets the offset box to 0.
    r.editor.TxtOffset_DblClick(2);
    EXPECT_EQ(r.editor.values().offsetText[2], "0");

    struct Case {
        const char* text;
        bool accepted;
        std::optional<int> position;
    };
    // Leaving the box accepts a whole number in range and moves the bar to its negation. Anything
    // else shows one warning and leaves the bar with no position, even after an earlier accepted
    // value, because the same rig is reused across cases.
    const Case cases[] = {{"0", true, 0},
                          {"-5", true, 5},
                          {"150", false, std::nullopt},
                          {"abc", false, std::nullopt},
                          {"2.5", false, std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        test::FakeDialogs dialogs;
        r.editor.values().offsetText[1] = c.text;
        EXPECT_EQ(r.editor.TxtOffset_LostFocus(1, dialogs), c.accepted);
        EXPECT_EQ(dialogs.standard.size(), c.accepted ? 0u : 1u);
        EXPECT_EQ(r.editor.scrollPosition(1), c.position);
    }
}

TEST(OptionsEditor, ScanButtonStartsOrStopsTheLink) {
    struct Case {
        const char* what;
        Int16 scanAttempts;
        bool fixed;
        const char* text;
        bool accepted;
        Int16 fixedAfter;
        Calls calls;
    };
    // With 3 attempts a scan is running, and the button stops the link without checking the text.
    // Otherwise it checks the text only when the fixed box is set, stores it (empty stores 0) and
    // starts a scan. With the fixed box cleared, FixedComPort stays 4.
    const Case cases[] = {
        {"scan a fixed port", 60, true, "12", true, 12, {"startScan"}},
        {"scan every port", 60, true, "", true, 0, {"startScan"}},
        {"scan, text unused", 60, false, "12", true, 4, {"startScan"}},
        {"a bad port is refused", 60, true, "COM12", false, 4, {}},
        {"stop while scanning", 3, true, "COM12", true, 4, {"stopLink"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rig r;
        r.settings.sys.FixedComPort = 4;
        r.link.ScanAttempts = c.scanAttempts;
        r.open();
        r.editor.values().fixedPort = c.fixed;
        r.editor.values().portText = c.text;
        EXPECT_EQ(r.editor.isButtonScan_Click(r.settings, r.host, r.dialogs), c.accepted);
        EXPECT_EQ(r.settings.sys.FixedComPort, c.fixedAfter);
        EXPECT_EQ(r.host.calls, c.calls);
        EXPECT_EQ(r.dialogs.standard.size(), c.accepted ? 0u : 1u);
    }
}

TEST(OptionsEditor, LinkStateChangesShowWhileOpen) {
    Rig r;
    r.link.ScanAttempts = 60;
    r.open();
    // The last field is the port, -1 while none is known. The port box stays empty then and shows
    // the live port once one arrives.
    r.editor.showLinkState({"SCAN", "COM Port Scanning...", "Scanning...", "Stop", -1});
    EXPECT_EQ(r.editor.portState(), "Scanning...");
    EXPECT_EQ(r.editor.values().portText, "");
    r.editor.showLinkState({"ON", "COM 6", "ON", "Stop", 6});
    EXPECT_EQ(r.editor.portState(), "ON");
    EXPECT_EQ(r.editor.scanCaption(), "Stop");
    EXPECT_EQ(r.editor.values().portText, "6");
}

TEST(OptionsEditor, PortListNamesTheDevices) {
    test::TempDir dir;
    std::filesystem::create_directories(dir.path() / "ports");
    // COM5 is linked to a pseudo-terminal, and its entry names that target. Ports 1 and 34 get
    // devices from PortMap itself, and 200 is listed with no device.
    std::filesystem::create_symlink("/dev/pts/4", dir.path() / "ports" / "COM5");
    PortMap map(dir.path());
    EXPECT_EQ(portEntries(map, {1, 5, 34, 200}),
              (std::vector<PortEntry>{
                  {1, "1  (/dev/ttyS0)"}, {5, "5  (/dev/pts/4)"}, {34, "34  (/dev/ttyUSB1)"}, {200, "200"}}));
    Rig r;
    // Only the entries passed to mOpenCFG fill the dialog's port list.
    r.editor.mOpenCFG(r.settings, r.link, portEntries(map, {5}));
    ASSERT_EQ(r.editor.ports().size(), 1u);
    EXPECT_EQ(r.editor.ports()[0].number, 5);
}

} // namespace
} // namespace vrx
