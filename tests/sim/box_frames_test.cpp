/*
 * Checks the simulator's frame builders byte by byte: the status frame's layout and its closing
 * 8-bit sum, which channels and outputs a one-board model reports as live, the identify reply's
 * header, board and checksum, and how control settings are held to what the outputs can drive.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "link/checksum.h"
#include "vrxsim/box_frames.h"

namespace vrxsim {
namespace {

TEST(StatusFrame, LayoutAndChecksum) {
    Readings r;
    for (int i = 0; i < kChannels; ++i)
        r.temp[i] = static_cast<std::uint8_t>(90 + i);
    for (int i = 0; i < kFans; ++i)
        r.fanTach[i] = static_cast<std::uint8_t>(50 + i);
    r.pumpTach = {100, 101};
    r.flow = {15, 16};
    // Each reading lands at a fixed position in the expected bytes, and the second and third
    // arguments appear at bytes 22 and 24.
    const StatusFrame f = buildStatusFrame(r, 2, 7);

    const std::vector<std::uint8_t> want{223, 0,  90, 91, 92, 93,  94,  95, 96, 97, 98, 99, 50,
                                         51,  52, 53, 54, 55, 100, 101, 15, 16, 2,  14, 7};
    EXPECT_EQ(std::vector<std::uint8_t>(f.begin(), f.begin() + 25), want);
    // The last byte is the sum of the 25 bytes before it, taken modulo 256.
    const unsigned sum = std::accumulate(want.begin(), want.end(), 0u);
    EXPECT_EQ(f[25], sum % 256);
}

TEST(StatusFrame, SmallBoardReportsOnlyItsChannelsAndOutputsAsLive) {
    PhysicalModel model(1, 42);
    const StatusFrame f = buildStatusFrame(sampleReadings(model), 1);
    // On board 1, only channels 1 to 5 read above 32, and the rest read 1. Only fans 1 to 3 turn,
    // and only the first pump and the first flow meter report counts.
    for (int c = 0; c < 5; ++c)
        EXPECT_GT(f[st::Temp + c], 32) << "channel " << c + 1;
    for (int c = 5; c < 10; ++c)
        EXPECT_EQ(f[st::Temp + c], 1) << "channel " << c + 1;
    for (int i = 0; i < 3; ++i)
        EXPECT_GT(f[st::FanTach + i], 0);
    for (int i = 3; i < 6; ++i)
        EXPECT_EQ(f[st::FanTach + i], 0);
    EXPECT_GT(f[st::PumpTach], 0);
    EXPECT_EQ(f[st::PumpTach + 1], 0);
    EXPECT_GT(f[st::FlowCount], 0);
    EXPECT_EQ(f[st::FlowCount + 1], 0);
    EXPECT_EQ(f[st::BoardType], 1);
}

TEST(IdentifyReply, CarriesTheTagAndBoardType) {
    for (int board : {1, 2}) {
        PhysicalModel model(board, 3);
        const IdentifyReply r = buildIdentifyReply(sampleReadings(model), board);
        EXPECT_EQ(r[0], 223);
        EXPECT_EQ(r[1], 6);
        EXPECT_EQ(r[35], board);
        // The checksum covers bytes 0 to 38 and sits in byte 39.
        EXPECT_EQ(r[39], vrx::Checksum8(r.begin(), r.begin() + 39));
    }
}

TEST(ControlFrame, OutOfRangeValuesAreHeldToWhatTheOutputsCanDo) {
    ControlSettings c;
    c.fanPower = {0, 100, 101, 255, 50, 1};
    c.pumpStep = {31, 200};
    c.flowModel = {1, 0};
    c.tube = {7, 1};
    const Drive d = driveFor(c);
    // Fan power is capped at 100, so 101 and 255 both become 100. Pump step is capped at 31, so
    // 200 becomes 31. Flow model 0 is read as 2, and tube 7 is held to 2.
    EXPECT_EQ(d.fanPower, (std::array<int, 6>{0, 100, 100, 100, 50, 1}));
    EXPECT_EQ(d.pumpStep, (std::array<int, 2>{31, 31}));
    EXPECT_EQ(d.flowModel, (std::array<int, 2>{1, 2}));
    EXPECT_EQ(d.tube, (std::array<int, 2>{2, 1}));
}

} // namespace
} // namespace vrxsim
