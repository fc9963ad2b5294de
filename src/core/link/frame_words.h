#pragma once
// The words of the control protocol: splits the byte stream the program writes into messages
// (the two 3-byte commands and the 40-byte control frame) and names each in one line, such as
// "control fans=100,... pumps=31,31 ...". `--trace-link` prints these words for what the program
// sends and the simulated controller for what it receives, so both ends compare line by line.
// A message left unfinished for a moment is dropped, so one lost byte cannot shift every later frame.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "link/control_frame.h"
#include "link/status_frame.h"

namespace vrx {

enum class RxKind { Identify, KeepAlive, Control, BadChecksum, Unknown, Incomplete };

struct RxMessage {
    RxKind kind;
    std::vector<std::uint8_t> bytes;
};

// How long the bytes of one message may take to arrive; the program writes each at once.
inline constexpr double kRxGapSeconds = 0.25;

class RxParser {
public:
    // Adds bytes received at `now` (seconds) and returns the messages they complete.
    std::vector<RxMessage> feed(std::span<const std::uint8_t> data, double now);
    // Drops an unfinished message that has waited longer than the gap.
    std::vector<RxMessage> expire(double now);
    void reset() { m_buffer.clear(); }

private:
    void parse(std::vector<RxMessage>& out);

    std::vector<std::uint8_t> m_buffer;
    double m_lastByte = 0;
};

// How many of each the control frame carries, from its layout.
namespace words {
inline constexpr std::size_t kChannels = ct::TempShutdown - ct::TempAlarm;
inline constexpr std::size_t kFans = ct::PumpPower - ct::FanPower;
inline constexpr std::size_t kPumps = ct::FlowModel1 - ct::PumpPower;
inline constexpr std::size_t kFlowMeters = 2;
} // namespace words

// A control frame's values as received, unchanged, so the words show what crossed the wire.
struct ControlSettings {
    std::array<int, words::kChannels> alarmCode{};
    std::array<int, words::kChannels> shutdownCode{};
    int tempUnit = 1;
    std::array<int, words::kFans> fanPower{};
    std::array<int, words::kPumps> pumpStep{};
    std::array<int, words::kFlowMeters> flowModel{};
    std::array<int, words::kFlowMeters> tube{};
    int boardType = 0;
    int beeper = 2;
    int powerOff = 2;
    int spare38 = 0;
};

// True when the header (207, 1) and the checksum are right.
bool controlFrameValid(const ControlFrame& f);
ControlSettings decodeControlFrame(const ControlFrame& f);

// "fans=... pumps=... beeper=B poweroff=P alarm=... shutdown=... unit=U flow=M/T,M/T board=B spare=S"
std::string describeControl(const ControlSettings& c);

// The line for a message, without the leading "rx " or "tx "; a control frame with its values.
std::string describeRx(const RxMessage& m);

} // namespace vrx
