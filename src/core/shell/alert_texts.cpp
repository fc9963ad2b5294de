/*
 * Builds the one-line texts that notifications use for a channel. An alarm or shutdown index is
 * turned into a temperature, pump or flow channel by subtracting the start of its range. That
 * channel's current reading is formatted, then joined with the user's name for it and the limit it
 * passed. Readings come from the controller state's status bytes and texts; temperature limits
 * come from its control bytes, and pump and flow limits from the stored settings text. When the
 * reading cannot be formatted, no line is returned, so the caller can keep the one it had.
 */
#include "shell/alert_texts.h"

#include "link/control_frame.h"
#include "link/status_frame.h"
#include "measure/flow.h"
#include "measure/number_value.h"
#include "measure/temperature.h"
#include "safety/safety_state.h"

namespace vrx {
namespace {

// Selects which settings name list and which status field the helpers below read.
enum class Kind { Temp, Pump, Flow };

// Only Celsius gives " C"; any other stored unit value reads as Fahrenheit.
std::string tempUnitText(const Settings& s) { return s.temp.TempUnit == kUnitCelsius ? " C" : " F"; }
// Any unit other than GPM reads as LPM.
std::string flowUnitText(const Settings& s) { return s.pump.FlowUnit == kFlowUnitGpm ? " GPM" : " LPM"; }

// at() throws std::out_of_range for an index past the name list instead of reading outside it.
std::string nameOf(const Settings& s, Kind kind, std::size_t i) {
    switch (kind) {
    case Kind::Temp: return s.temp.TempName.at(i);
    case Kind::Pump: return s.pump.PumpName.at(i);
    case Kind::Flow: return s.pump.FlowName.at(i);
    }
    return {};
}

// The reading as the main window shows it, except that a stopped pump or flow reads 0.
std::optional<std::string> readingOf(const Settings& s, const ControllerState& state, Kind kind, std::size_t i) {
    switch (kind) {
    case Kind::Temp: {
        // An empty text from TempText means the status byte holds no temperature, and the line is
        // withheld.
        std::string text = TempText(state.StatusBytes.at(st::Temp + i), s.temp.TempUnit);
        if (text.empty()) return std::nullopt;
        return text;
    }
    case Kind::Pump: {
        const std::string& speed = state.StatusText.at(st::PumpTach + i);
        // A speed text that does not parse as a number withholds the line; the text itself is
        // shown, not the parsed value.
        if (!numberValue(speed)) return std::nullopt;
        return speed + " RPM";
    }
    case Kind::Flow: {
        // The flow text is parsed and handed to flowDisplayText, which renders it in the user's
        // unit.
        const auto lpm = numberValue(state.StatusText.at(st::FlowCount + i));
        if (!lpm) return std::nullopt;
        return flowDisplayText(*lpm, s.pump.FlowUnit);
    }
    }
    // Not reached for the three kinds.
    return std::nullopt;
}

std::string tempLimitText(const Settings& s, int limitByte) {
    // The control byte holds the limit offset by kTempCodeOffset; the difference is what gTempFVal
    // formats in the user's unit.
    return gTempFVal(limitByte - kTempCodeOffset, s.temp.TempUnit) + tempUnitText(s);
}

std::optional<std::string> line(const Settings& s, const ControllerState& state, Kind kind, std::size_t i,
                                const std::string& rule, const std::string& limit) {
    const auto reading = readingOf(s, state, kind, i);
    if (!reading) return std::nullopt;
    // The limit arrives already formatted with its unit.
    return nameOf(s, kind, i) + ": " + *reading + ", " + rule + " limit " + limit;
}

} // namespace

std::optional<std::string> alarmLine(const Settings& s, const ControllerState& state, int flag) {
    // An index outside the range gives no line rather than an at() exception.
    if (flag < 0 || flag >= kAlarmFlags) return std::nullopt;
    if (flag < kAlarmPump) {
        const auto i = static_cast<std::size_t>(flag);
        return line(s, state, Kind::Temp, i, "alarm", tempLimitText(s, state.ControlBytes.at(ct::TempAlarm + i)));
    }
    // With pumps starting at 10 and flows at 12, flag 11 gives pump 1 and flag 13 gives flow 1.
    if (flag < kAlarmFlow) {
        const auto j = static_cast<std::size_t>(flag - kAlarmPump);
        // Pump and flow limits are stored as text, so only the unit is appended.
        return line(s, state, Kind::Pump, j, "alarm", s.pump.PumpAlarmLimit.at(j) + " RPM");
    }
    const auto j = static_cast<std::size_t>(flag - kAlarmFlow);
    return line(s, state, Kind::Flow, j, "alarm", s.pump.FlowAlarmLimit.at(j) + flowUnitText(s));
}

std::optional<std::string> shutdownLine(const Settings& s, const ControllerState& state, int source) {
    if (source < 0 || source >= kShutdownIndexes) return std::nullopt;
    // The shutdown order puts flows before pumps, unlike the alarm order: source 10 is flow 0 and
    // source 12 is pump 0.
    if (source < kShutdownFlow) {
        const auto i = static_cast<std::size_t>(source);
        return line(s, state, Kind::Temp, i, "shutdown",
                    tempLimitText(s, state.ControlBytes.at(ct::TempShutdown + i)));
    }
    if (source < kShutdownPump) {
        const auto j = static_cast<std::size_t>(source - kShutdownFlow);
        return line(s, state, Kind::Flow, j, "shutdown", s.pump.FlowShutdownLimit.at(j) + flowUnitText(s));
    }
    const auto j = static_cast<std::size_t>(source - kShutdownPump);
    return line(s, state, Kind::Pump, j, "shutdown", s.pump.PumpShutdownLimit.at(j) + " RPM");
}

std::string sensorFaultLine(const Settings& s, int channel, int code) {
    // Any code other than kSensorShortCode is reported as open.
    const std::string what = code == kSensorShortCode ? "sensor shorted (S-S)" : "sensor open (S-0)";
    return s.temp.TempName.at(static_cast<std::size_t>(channel)) + ": " + what;
}

} // namespace vrx
