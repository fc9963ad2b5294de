/*
 * Tests the byte-level link words. RxParser turns a byte stream into typed messages: unknown
 * bytes, identify, control frames, keep-alives and bad checksums. The stream may arrive in
 * timestamped pieces. A partial frame is reported Incomplete when a later feed shows it was
 * abandoned, or when expire is called long enough after it. describeRx renders each message as one
 * fixed line. The controlFrame helper builds a frame from a default configuration with one fan
 * power and one pump power throughout, for parsing and for checking controlFrameValid and
 * decodeControlFrame.
 */
#include "link/frame_words.h"

#include <gtest/gtest.h>

#include "link/checksum.h"
#include "settings/settings_record.h"

namespace vrx {
namespace {

// The control frame a default configuration sends, fans and pumps as given.
std::vector<std::uint8_t> controlFrame(int fans, int pumps) {
    Settings s;
    // InitControlFrame fills ControlBytes from these defaults; the loops below then override only
    // fan and pump power.
    SetDefaults(s, "/vrx/");
    ControllerState st;
    InitControlFrame(s, st);
    for (std::size_t i = 0; i < words::kFans; ++i)
        st.ControlBytes[ct::FanPower + i] = static_cast<std::int16_t>(fans);
    for (std::size_t i = 0; i < words::kPumps; ++i)
        st.ControlBytes[ct::PumpPower + i] = static_cast<std::int16_t>(pumps);
    const ControlFrame f = buildControlFrame(st.ControlBytes);
    return {f.begin(), f.end()};
}

// Three bytes that the parser reports as one Identify message.
const std::vector<std::uint8_t> kIdentify{207, 3, 210};

std::vector<RxKind> kinds(const std::vector<RxMessage>& ms) {
    std::vector<RxKind> k;
    for (const auto& m : ms)
        k.push_back(m.kind);
    return k;
}

TEST(RxParser, SplitsTheStreamIntoMessages) {
    RxParser p;
    // The two leading 9s start no known message and come out as a single Unknown entry.
    std::vector<std::uint8_t> stream{9, 9};
    stream.insert(stream.end(), kIdentify.begin(), kIdentify.end());
    const auto frame = controlFrame(50, 10);
    stream.insert(stream.end(), frame.begin(), frame.end());
    stream.insert(stream.end(), {207, 7, 215}); // keep-alive with a wrong checksum

    // Arriving in pieces changes nothing, as long as the pieces follow each other closely.
    std::vector<RxMessage> got;
    // The stream is fed in 7-byte pieces, the last one shorter. Each piece is stamped 1 ms per
    // byte offset, so no piece is late enough to expire a partial frame.
    for (std::size_t i = 0; i < stream.size(); i += 7) {
        const std::size_t n = std::min<std::size_t>(7, stream.size() - i);
        for (auto& m : p.feed(std::span(stream).subspan(i, n), 0.001 * static_cast<double>(i)))
            got.push_back(m);
    }
    EXPECT_EQ(kinds(got),
              (std::vector<RxKind>{RxKind::Unknown, RxKind::Identify, RxKind::Control, RxKind::BadChecksum}));
    EXPECT_EQ(got[2].bytes, frame);
    // A bad checksum is described with the byte received and the byte expected.
    EXPECT_EQ(describeRx(got[3]), "bad-checksum keepalive got=215 want=214");
}

TEST(RxParser, TruncatedFrameDoesNotSwallowTheNextOne) {
    RxParser p;
    const auto frame = controlFrame(50, 10);
    // The first 25 bytes of a frame produce nothing yet; the parser holds them.
    EXPECT_TRUE(p.feed(std::span(frame).first(25), 1.0).empty());
    // The rest never comes; a second later a whole frame does.
    const auto got = p.feed(frame, 2.0);
    // The held partial is reported Incomplete before the following full frame is parsed as
    // Control.
    EXPECT_EQ(kinds(got), (std::vector<RxKind>{RxKind::Incomplete, RxKind::Control}));

    EXPECT_TRUE(p.feed(std::span(frame).first(10), 3.0).empty());
    // At 0.1 s after the partial, the parser still waits; by 0.5 s, expire gives it up as
    // Incomplete.
    EXPECT_EQ(kinds(p.expire(3.1)), std::vector<RxKind>{});
    EXPECT_EQ(kinds(p.expire(3.5)), std::vector<RxKind>{RxKind::Incomplete});
}

// Both ends of a traced link print these lines, and tests compare them: they stay byte for byte.
TEST(FrameWords, EachMessageInOneLine) {
    RxParser p;
    std::vector<std::uint8_t> stream = kIdentify;
    const auto frame = controlFrame(40, 20);
    stream.insert(stream.end(), frame.begin(), frame.end());
    // A good keep-alive follows, then two bytes that start nothing; only expire reports those, as
    // "unknown 2 bytes".
    stream.insert(stream.end(), {207, 7, 214, 1, 2});
    std::vector<std::string> lines;
    for (const auto& m : p.feed(stream, 0))
        lines.push_back(describeRx(m));
    for (const auto& m : p.expire(1))
        lines.push_back(describeRx(m));
    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  "identify",
                  "control fans=40,40,40,40,40,40 pumps=20,20 beeper=2 poweroff=2 "
                  "alarm=117,117,117,117,117,117,117,117,117,117 "
                  "shutdown=120,120,120,120,120,120,120,120,120,120 unit=1 flow=1/1,1/1 board=1 spare=0",
                  "keepalive",
                  "unknown 2 bytes: 01 02",
              }));
}

TEST(FrameWords, ControlFrameValidityAndDecoding) {
    const auto bytes = controlFrame(55, 20);
    ControlFrame f{};
    std::copy(bytes.begin(), bytes.end(), f.begin());
    ASSERT_TRUE(controlFrameValid(f));
    const ControlSettings c = decodeControlFrame(f);
    // Index 5 is the sixth fan, and every fan was set to 55.
    EXPECT_EQ(c.fanPower[5], 55);
    EXPECT_EQ(c.pumpStep[1], 20);
    EXPECT_EQ(c.alarmCode[9], 117);
    EXPECT_EQ(c.shutdownCode[0], 120);
    EXPECT_EQ(c.beeper, 2);

    ControlFrame bad = f;
    // Flipping one checksum bit is enough to fail validation.
    bad[ct::Checksum] ^= 1;
    EXPECT_FALSE(controlFrameValid(bad));
    bad = f;
    bad[ct::One] = 2;
    // The checksum is recomputed over every byte before it, so only the changed header byte makes
    // the frame invalid.
    bad[ct::Checksum] = Checksum8(bad.begin(), bad.begin() + ct::Checksum);
    EXPECT_FALSE(controlFrameValid(bad)) << "wrong header byte 1";
}

} // namespace
} // namespace vrx
