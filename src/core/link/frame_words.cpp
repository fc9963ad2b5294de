/*
 * Splits received bytes into protocol messages and turns each into one line of words. RxParser
 * keeps unparsed bytes in m_buffer between calls; feed first drops a stale unfinished message,
 * then appends the new bytes and parses. parse finds a header and tag, takes that message's fixed
 * length, checks its checksum, and gathers stray bytes into Unknown messages. describeRx and
 * describeControl render messages, with decodeControlFrame copying a control frame's fields
 * unchanged.
 */
#include "link/frame_words.h"

#include <algorithm>
#include <cstdio>

#include "link/checksum.h"

namespace vrx {
namespace {

constexpr std::uint8_t kCommandHeader = kControlHeader;
constexpr std::uint8_t kControlTag = 1, kIdentifyTag = 3, kKeepAliveTag = 7;

// At most `limit` bytes as two hex digits separated by spaces, then " ..." when more follow; buf
// holds two digits and the terminator.
std::string hexBytes(const std::vector<std::uint8_t>& bytes, std::size_t limit) {
    std::string s;
    char buf[4];
    for (std::size_t i = 0; i < bytes.size() && i < limit; ++i) {
        std::snprintf(buf, sizeof buf, "%02X", bytes[i]);
        if (i) s += ' ';
        s += buf;
    }
    if (bytes.size() > limit) s += " ...";
    return s;
}

template <std::size_t N> std::string joined(const std::array<int, N>& values) {
    std::string s;
    for (std::size_t i = 0; i < N; ++i) {
        if (i) s += ',';
        s += std::to_string(values[i]);
    }
    return s;
}

} // namespace

std::vector<RxMessage> RxParser::feed(std::span<const std::uint8_t> data, double now) {
    // Expiring first means bytes after a long gap start afresh instead of completing an old
    // partial message. Empty data still returns expired messages but leaves m_lastByte alone.
    std::vector<RxMessage> out = expire(now);
    if (data.empty()) return out;
    m_buffer.insert(m_buffer.end(), data.begin(), data.end());
    m_lastByte = now;
    parse(out);
    return out;
}

std::vector<RxMessage> RxParser::expire(double now) {
    std::vector<RxMessage> out;
    // Strictly longer than the gap: last byte at 1.0 s and now 1.3 s gives 0.3 > 0.25, so the
    // buffer is reported and cleared.
    if (!m_buffer.empty() && now - m_lastByte > kRxGapSeconds) {
        out.push_back({m_buffer.front() == kCommandHeader ? RxKind::Incomplete : RxKind::Unknown, m_buffer});
        m_buffer.clear();
    }
    return out;
}

void RxParser::parse(std::vector<RxMessage>& out) {
    std::size_t pos = 0;
    std::vector<std::uint8_t> junk;
    auto flushJunk = [&] {
        if (!junk.empty()) out.push_back({RxKind::Unknown, std::move(junk)});
        junk.clear();
    };

    while (pos < m_buffer.size()) {
        // Bytes other than the header collect in junk, reported as one Unknown message before the
        // next recognised message or at the end of the pass.
        if (m_buffer[pos] != kCommandHeader) {
            junk.push_back(m_buffer[pos++]);
            continue;
        }
        // A header arriving as the last byte waits in the buffer for its tag.
        if (pos + 1 >= m_buffer.size()) break;
        const std::uint8_t tag = m_buffer[pos + 1];
        std::size_t length = 0;
        if (tag == kIdentifyTag || tag == kKeepAliveTag)
            length = 3;
        else if (tag == kControlTag)
            length = kControlFrameSize;
        // With an unknown tag, only the header byte becomes junk and scanning resumes at the tag
        // byte.
        if (length == 0) {
            junk.push_back(m_buffer[pos++]);
            continue;
        }
        // A partial message ends the pass with pos on its header, so the erase below keeps it for
        // the next feed.
        if (pos + length > m_buffer.size()) break;

        flushJunk();
        std::vector<std::uint8_t> msg(m_buffer.begin() + static_cast<std::ptrdiff_t>(pos),
                                      m_buffer.begin() + static_cast<std::ptrdiff_t>(pos + length));
        pos += length;
        // The last byte is the checksum of all before it; a bad checksum still consumes the whole
        // message length.
        const bool sumOk = msg.back() == Checksum8(msg.begin(), msg.end() - 1);
        RxKind kind = RxKind::BadChecksum;
        if (sumOk)
            kind = tag == kIdentifyTag    ? RxKind::Identify
                   : tag == kKeepAliveTag ? RxKind::KeepAlive
                                          : RxKind::Control;
        out.push_back({kind, std::move(msg)});
    }
    flushJunk();
    // Drops only what was consumed; anything from pos on stays buffered.
    m_buffer.erase(m_buffer.begin(), m_buffer.begin() + static_cast<std::ptrdiff_t>(pos));
}

std::string describeRx(const RxMessage& m) {
    const std::size_t n = m.bytes.size();
    switch (m.kind) {
    case RxKind::Identify:
        return "identify";
    case RxKind::KeepAlive:
        return "keepalive";
    case RxKind::Control: {
        ControlFrame frame{};
        // Copies at most the frame's size; a shorter message leaves the remaining words zero.
        std::copy_n(m.bytes.begin(), std::min(m.bytes.size(), frame.size()), frame.begin());
        return "control " + describeControl(decodeControlFrame(frame));
    }
    case RxKind::BadChecksum: {
        // A 3-byte message is named by its tag; any other length is called control.
        const char* what = n == 3 ? (m.bytes[1] == kIdentifyTag ? "identify" : "keepalive") : "control";
        const unsigned want = Checksum8(m.bytes.begin(), m.bytes.end() - 1);
        return std::string("bad-checksum ") + what + " got=" + std::to_string(m.bytes.back()) +
               " want=" + std::to_string(want);
    }
    case RxKind::Unknown:
        return "unknown " + std::to_string(n) + " bytes: " + hexBytes(m.bytes, 16);
    case RxKind::Incomplete:
        return "incomplete " + std::to_string(n) + " bytes: " + hexBytes(m.bytes, 16);
    }
    return "?";
}

// Checks the header, tag 1 and the checksum over every byte before ct::Checksum.
bool controlFrameValid(const ControlFrame& f) {
    return f[ct::Header] == kControlHeader && f[ct::One] == kControlTag &&
           f[ct::Checksum] == Checksum8(f.begin(), f.begin() + ct::Checksum);
}

ControlSettings decodeControlFrame(const ControlFrame& f) {
    using namespace ct;
    ControlSettings c;
    // The counts come from the words namespace, derived from the frame's layout positions.
    for (std::size_t i = 0; i < words::kChannels; ++i) {
        c.alarmCode[i] = f[TempAlarm + i];
        c.shutdownCode[i] = f[TempShutdown + i];
    }
    c.tempUnit = f[TempUnit];
    for (std::size_t i = 0; i < words::kFans; ++i)
        c.fanPower[i] = f[FanPower + i];
    for (std::size_t i = 0; i < words::kPumps; ++i)
        c.pumpStep[i] = f[PumpPower + i];
    c.flowModel = {f[FlowModel1], f[FlowModel2]};
    c.tube = {f[Tube1], f[Tube2]};
    c.boardType = f[BoardType];
    c.beeper = f[Beeper];
    c.powerOff = f[PowerOff];
    c.spare38 = f[Spare38];
    return c;
}

// Flow meters appear as model/tube pairs, first meter then second.
std::string describeControl(const ControlSettings& c) {
    return "fans=" + joined(c.fanPower) + " pumps=" + joined(c.pumpStep) +
           " beeper=" + std::to_string(c.beeper) + " poweroff=" + std::to_string(c.powerOff) +
           " alarm=" + joined(c.alarmCode) + " shutdown=" + joined(c.shutdownCode) +
           " unit=" + std::to_string(c.tempUnit) + " flow=" + std::to_string(c.flowModel[0]) + "/" +
           std::to_string(c.tube[0]) + "," + std::to_string(c.flowModel[1]) + "/" +
           std::to_string(c.tube[1]) + " board=" + std::to_string(c.boardType) +
           " spare=" + std::to_string(c.spare38);
}

} // namespace vrx
