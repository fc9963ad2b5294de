/*
 * Checks the helpers that tie twenty name boxes to the temperature, flow meter, pump and fan name
 * fields of Settings. The same box index also gives the box's purpose text, its spoken reading
 * label, its length limit and its place in the Enter/Up walk. The cases show boxes 0–9 as
 * temperature channels, 10–13 alternating flow meter and pump for devices 1 and 2, and 14–19 as
 * fans 1–6. Each test runs a table of cases through one helper and tags a failure with the box
 * number.
 */
#include "app/name_boxes.h"

#include <gtest/gtest.h>

namespace vrx {
namespace {

TEST(NameBoxes, EachBoxEditsItsOwnField) {
    Settings s;
    SetDefaults(s, "/vrx/");
    // Each case pairs a box with the address of the Settings string it must edit, so the check
    // compares identity and not values that defaults could make equal.
    const struct {
        int box;
        const std::string* field;
    } cases[] = {
        {0, &s.temp.TempName[0]},  {9, &s.temp.TempName[9]},  {10, &s.pump.FlowName[0]},
        {11, &s.pump.PumpName[0]}, {12, &s.pump.FlowName[1]}, {13, &s.pump.PumpName[1]},
        {14, &s.fan.FanName[0]},   {19, &s.fan.FanName[5]},
    };
    for (const auto& c : cases)
        EXPECT_EQ(&nameField(s, c.box), c.field) << c.box;
    const std::pair<int, const char*> purposes[] = {
        {0, "Name of temperature channel 1"},
        {9, "Name of temperature channel 10"},
        {10, "Name of flow meter 1"},
        {13, "Name of pump 2"},
        {19, "Name of fan 6"},
    };
    for (const auto& [box, purpose] : purposes)
        EXPECT_EQ(nameBoxPurpose(box), purpose);
    // Indices past 19 or below 0 have no field, and the test expects an exception rather than a
    // wrapped index.
    EXPECT_THROW(nameField(s, 20), std::out_of_range);
    EXPECT_THROW(nameField(s, -1), std::out_of_range);
}

TEST(NameBoxes, ReadingsAreSpokenWithTheirChannelsName) {
    // A name that is blank after trimming falls back to a generic label numbered from 1: box 9
    // gives Channel 10 and box 13 gives Pump 2. An empty value drops the colon and the value
    // entirely.
    const struct {
        int box;
        ReadingKind kind;
        const char *typed, *value, *spoken;
    } cases[] = {
        {0, ReadingKind::Temperature, "CPU", "45 C", "CPU temperature: 45 C"},
        {9, ReadingKind::Temperature, "  ", "45 C", "Channel 10 temperature: 45 C"},
        {19, ReadingKind::Speed, "", "1,740 RPM", "Fan 6 speed: 1,740 RPM"},
        {11, ReadingKind::Drive, " Loop ", "Level 10 (12.73v)", "Loop drive: Level 10 (12.73v)"},
        {13, ReadingKind::Speed, "", "3,540 RPM", "Pump 2 speed: 3,540 RPM"},
        {12, ReadingKind::Flow, "", "", "Flow meter 2 flow"}, // no reading yet
    };
    for (const auto& c : cases)
        EXPECT_EQ(readingSpokenName(c.box, c.kind, c.typed, c.value), c.spoken) << c.box;
}

TEST(NameBoxes, TypedNamesAreTrimmedAndCutByKind) {
    const struct {
        int box;
        std::string typed, stored;
    } cases[] = {
        // Channel names lose surrounding blanks, device names keep them.
        {0, "  CPU  ", "CPU"},
        {9, "\tGPU ", "GPU"},
        {14, " Top ", " Top "},
        {10, " Loop ", " Loop "},
        {0, "", ""},
        {0, "     ", ""},
        {19, "  ", "  "},
        // Longest names: 8 for channels, 11 for flow meters and pumps, 7 for fans.
        {3, "Radiator", "Radiator"},
        {3, "Radiators", "Radiator"},
        {3, "   Radiator in  ", "Radiator"}, // trimmed first, then cut
        {10, "Flow meter AB", "Flow meter "},
        {13, "Pump number 2", "Pump number"},
        {16, "Exhaust fan", "Exhaust"},
        {16, "  Exhaust", "  Exhau"},
        // Characters, not bytes: a multi-byte character is never split.
        {0, "Kühler 12", "Kühler 1"},
        {14, "ÄÖÜäöüßé", "ÄÖÜäöüß"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(storedName(c.box, c.typed), c.stored) << c.box << " '" << c.typed << "'";
    // Both ends of each range are sampled, so the limit must switch exactly at boxes 10 and 14.
    const int limits[][2] = {{0, 8}, {9, 8}, {10, 11}, {11, 11}, {12, 11}, {13, 11}, {14, 7}, {19, 7}};
    for (const auto& l : limits)
        EXPECT_EQ(nameBoxLimit(l[0]), l[1]) << l[0];
}

TEST(NameBoxes, EnterAndUpWalkTheBoxesTheControllerShows) {
    // A board other than type 2 shows five channels, the first flow meter and pump, and the first
    // three fans, so the walk jumps from box 4 straight to 10.
    const std::vector<int> small = {0, 1, 2, 3, 4, 10, 11, 14, 15, 16};
    EXPECT_EQ(nameBoxOrder(1), small);
    EXPECT_EQ(nameBoxOrder(0), small); // any type but the full board
    EXPECT_EQ(nameBoxOrder(2).size(), 20u);
    // next and previous are -1 at either end of the walk, and both are -1 for a box the board does
    // not show, such as box 12 on the small board.
    const struct {
        int boardType, box, next, previous;
    } cases[] = {
        {1, 0, 1, -1},   {1, 4, 10, 3},   {1, 10, 11, 4},
        {1, 11, 14, 10}, {1, 16, -1, 15}, {1, 12, -1, -1}, // not shown on the small board
        {2, 0, 1, -1},   {2, 4, 5, 3},    {2, 9, 10, 8},
        {2, 11, 12, 10}, {2, 13, 14, 12}, {2, 19, -1, 18},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nextNameBox(c.box, c.boardType), c.next) << c.boardType << "/" << c.box;
        EXPECT_EQ(previousNameBox(c.box, c.boardType), c.previous) << c.boardType << "/" << c.box;
    }
}

} // namespace
} // namespace vrx
