/*
 * Turns the physical model into the bytes the simulated controller sends. sampleReadings takes one
 * moment's readings, buildStatusFrame and buildIdentifyReply lay them out with a checksum, and
 * driveFor limits received control values before the model uses them. Each checksum covers every
 * byte before it, so it is computed last.
 */
#include "vrxsim/box_frames.h"

#include <algorithm>

#include "link/checksum.h"

namespace vrxsim {

// Indices are 1-based for the model. A fan or pump that is not live reads 0, and flow meter m
// reads 0 when pump m is not live. tempCode and the tach calls draw from the model's random
// sequence, so this sampling order affects later noise values.
Readings sampleReadings(PhysicalModel& model) {
    Readings r;
    for (int c = 1; c <= kChannels; ++c)
        r.temp[c - 1] = model.tempCode(c);
    for (int f = 1; f <= kFans; ++f)
        r.fanTach[f - 1] = model.fanLive(f) ? model.fanTach(f) : 0;
    for (int p = 1; p <= kPumps; ++p)
        r.pumpTach[p - 1] = model.pumpLive(p) ? model.pumpTach(p) : 0;
    for (int m = 1; m <= kFlowMeters; ++m)
        r.flow[m - 1] = model.pumpLive(m) ? model.flowCount(m) : 0;
    return r;
}

StatusFrame buildStatusFrame(const Readings& r, int boardType, std::uint8_t spare24) {
    StatusFrame f{};
    f[st::Header] = kStatusHeader;
    f[st::Zero] = 0;
    std::copy(r.temp.begin(), r.temp.end(), f.begin() + st::Temp);
    std::copy(r.fanTach.begin(), r.fanTach.end(), f.begin() + st::FanTach);
    std::copy(r.pumpTach.begin(), r.pumpTach.end(), f.begin() + st::PumpTach);
    std::copy(r.flow.begin(), r.flow.end(), f.begin() + st::FlowCount);
    f[st::BoardType] = static_cast<std::uint8_t>(boardType);
    f[st::Firmware] = kFirmwareRevision;
    f[st::Spare24] = spare24;
    f[st::Checksum] = vrx::Checksum8(f.begin(), f.begin() + st::Checksum);
    return f;
}

IdentifyReply buildIdentifyReply(const Readings& r, int boardType) {
    IdentifyReply reply{};
    const StatusFrame s = buildStatusFrame(r, boardType);
    // Copies the status frame without its checksum, then overwrites header, tag and the second
    // board type byte before summing bytes 0..38.
    std::copy(s.begin(), s.begin() + st::Checksum, reply.begin());
    reply[id::Header] = kStatusHeader;
    reply[id::Tag] = kIdentifyTag;
    reply[id::BoardType] = static_cast<std::uint8_t>(boardType);
    reply[id::Checksum] = vrx::Checksum8(reply.begin(), reply.begin() + id::Checksum);
    return reply;
}

// Sets upper limits only: fan power 130 becomes 100 and pump step 40 becomes 31, while a model or
// tube code of 0 or 3 becomes 2.
Drive driveFor(const ControlSettings& c) {
    Drive d;
    for (std::size_t i = 0; i < kFans; ++i)
        d.fanPower[i] = std::min(c.fanPower[i], 100);
    for (std::size_t i = 0; i < kPumps; ++i)
        d.pumpStep[i] = std::min(c.pumpStep[i], 31);
    for (std::size_t i = 0; i < kFlowMeters; ++i) {
        d.flowModel[i] = c.flowModel[i] == 1 ? 1 : 2;
        d.tube[i] = c.tube[i] == 1 ? 1 : 2;
    }
    return d;
}

} // namespace vrxsim
