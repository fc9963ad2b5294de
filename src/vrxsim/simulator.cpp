/*
 * Plays the controller on the wire. Incoming bytes go through the parser into handle, which
 * records control settings, answers identify and tracks the time of the last message. advance
 * first steps the model to each due scripted event in turn and applies it, then to `now`, then
 * handles expired parser messages, enforces the silence timeout and sends at most one status
 * frame. The model, streaming state, plug state and silence window are shared by both paths, and
 * callers are expected to pass times that do not go backwards.
 */
#include "vrxsim/simulator.h"

#include <algorithm>
#include <utility>

namespace vrxsim {

// Any board type other than 1 becomes 2. m_board is declared before m_model, so the model gets the
// clamped value.
Simulator::Simulator(int boardType, std::uint64_t seed, std::vector<SimEvent> events, SimHost& host,
                     bool quietRx)
    : m_board(boardType == 1 ? 1 : 2), m_model(m_board, seed), m_events(std::move(events)), m_host(host),
      m_quietRx(quietRx) {
    sortEvents(m_events);
    // Power-on outputs until the program says otherwise: everything at full, nothing sounding.
    const Drive d;
    // The control record starts equal to the model's power-on Drive, so control() and beeperOn()
    // report the power-on state before the first control frame.
    m_control.alarmCode.fill(0);
    m_control.shutdownCode.fill(0);
    m_control.fanPower = d.fanPower;
    m_control.pumpStep = d.pumpStep;
    m_control.flowModel = d.flowModel;
    m_control.tube = d.tube;
    m_control.boardType = m_board;
}

void Simulator::receive(std::span<const std::uint8_t> data, double now) {
    // While unplugged, incoming bytes are dropped unparsed; the unplug event also resets the
    // parser, so no partial frame survives.
    if (!m_plugged) return;
    for (const RxMessage& m : m_parser.feed(data, now))
        handle(m, now);
}

void Simulator::advance(double now) {
    // Stops at the first event not yet due, so the walk relies on the list being in time order.
    while (m_nextEvent < m_events.size() && m_events[m_nextEvent].at <= now) {
        const SimEvent& e = m_events[m_nextEvent++];
        // An event dated before the model's current time runs at the current time, for example an
        // event at 2.0 when m_now is 3.0 steps by 0, so the model is never stepped backwards.
        const double at = std::max(e.at, m_now);
        m_model.step(at - m_now);
        m_now = at;
        applyEvent(e, at);
    }
    if (now > m_now) {
        m_model.step(now - m_now);
        m_now = now;
    }

    for (const RxMessage& m : m_parser.expire(now))
        handle(m, now);

    // With kSilenceTimeout 15, a last message at 10.0 stops streaming on the first advance after
    // 25.0.
    if (m_streaming && now - m_lastRx > kSilenceTimeout)
        stopStreaming("no message from the program for " + std::to_string(static_cast<int>(kSilenceTimeout)) +
                      " s");

    if (!m_streaming || now < m_nextStatus) return;
    // One frame per due tick; ticks missed while the caller was late are skipped, not bunched.
    while (m_nextStatus <= now)
        m_nextStatus += kStatusPeriod;
    // The schedule has already moved on, so frames due during a silence window are dropped, not
    // sent late.
    if (!sending(now)) return;
    StatusFrame f = buildStatusFrame(sampleReadings(m_model), m_board);
    if (m_corruptFrames > 0) {
        --m_corruptFrames;
        // Adding 1 to the checksum byte wraps 255 to 0, and each corrupt event adds to the count
        // of frames to spoil.
        f[st::Checksum] = static_cast<std::uint8_t>(f[st::Checksum] + 1);
    }
    m_host.send(f);
}

void Simulator::handle(const RxMessage& m, double now) {
    if (m.kind == RxKind::Control) {
        ControlFrame frame{};
        std::copy(m.bytes.begin(), m.bytes.end(), frame.begin());
        // Decoded before the log line and the switch, so handling sees the new settings and the
        // model drive is built from them.
        m_control = decodeControlFrame(frame);
    }
    if (!m_quietRx) m_host.print("rx " + describeRx(m));

    switch (m.kind) {
    case RxKind::Identify:
        // The message counts against the silence timeout even when no reply can be sent. While
        // silent or unplugged, identify leaves streaming off.
        m_lastRx = now;
        if (!sending(now)) return;
        m_host.send(buildIdentifyReply(sampleReadings(m_model), m_board));
        m_powerOffSeen = false;
        if (!m_streaming) m_host.print("streaming on");
        m_streaming = true;
        // The first status frame follows half a period after the reply, then one per
        // kStatusPeriod.
        m_nextStatus = now + kFirstStatusDelay;
        return;
    case RxKind::KeepAlive:
        m_lastRx = now;
        return;
    case RxKind::Control:
        m_lastRx = now;
        m_model.setDrive(driveFor(m_control));
        // Only the first frame of a run with powerOff 1 reports and stops streaming; any frame
        // with another value rearms it, so a later request is reported again.
        if (m_control.powerOff == 1 && !m_powerOffSeen) {
            // A real box would cut the computer's power here; the simulator only says so.
            m_powerOffSeen = true;
            m_host.print("POWER OFF REQUESTED");
            stopStreaming("power off");
        } else if (m_control.powerOff != 1) {
            m_powerOffSeen = false;
        }
        return;
    // These kinds do not refresh m_lastRx, so a stream of bad frames still ends in the silence
    // timeout.
    case RxKind::BadChecksum:
    case RxKind::Unknown:
    case RxKind::Incomplete:
        return; // a box ignores what it cannot trust
    }
}

void Simulator::stopStreaming(const std::string& why) {
    if (!m_streaming) return;
    m_streaming = false;
    m_host.print("streaming off: " + why);
}

// Most kinds end with a generic "event" line. Unplug, Replug and Quit print their own line and
// return early, unless a duplicate unplug or replug falls through to the generic line.
void Simulator::applyEvent(const SimEvent& e, double now) {
    switch (e.kind) {
    case EventKind::Overheat:
        m_model.setOverheat(e.unit, e.value);
        break;
    case EventKind::Cool:
        m_model.clearOverheat(e.unit);
        break;
    case EventKind::PumpStop:
    case EventKind::PumpStart:
        m_model.setPumpStopped(e.unit, e.kind == EventKind::PumpStop);
        break;
    case EventKind::SensorOpen:
        m_model.setSensor(e.unit, SensorState::Open);
        break;
    case EventKind::SensorShort:
        m_model.setSensor(e.unit, SensorState::Short);
        break;
    case EventKind::SensorOk:
        m_model.setSensor(e.unit, SensorState::Ok);
        break;
    case EventKind::Corrupt:
        m_corruptFrames += e.unit;
        break;
    case EventKind::Silence:
        // Overlapping silences extend the window and never shorten it: silent until 8 plus a
        // silence of 2 at time 5 stays at 8.
        m_silentUntil = std::max(m_silentUntil, now + e.value);
        break;
    case EventKind::Unplug:
        if (!m_plugged) break;
        m_plugged = false;
        // Streaming stops without a "streaming off" line, and after a replug the program has to
        // send identify again before frames flow.
        m_streaming = false;
        m_parser.reset();
        m_host.unplug();
        m_host.print("unplugged");
        return;
    case EventKind::Replug:
        if (m_plugged) break;
        m_plugged = true;
        m_host.replug();
        m_host.print("replugged");
        return;
    case EventKind::Quit:
        m_host.print("event quit");
        m_host.quit();
        return;
    }
    m_host.print("event " + describeEvent(e));
}

} // namespace vrxsim
