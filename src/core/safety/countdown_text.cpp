/*
 * countdownExplanation builds the countdown window's explanation from the settings and the
 * controller state. The source index selects a temperature, flow or pump channel by the
 * kShutdownFlow and kShutdownPump boundaries. readingLine uses shutdownRule's verdict to decide
 * whether a flow or pump reading can be shown, and actionLine picks its wording from
 * ShutdownAction.
 */
#include "safety/countdown_text.h"

#include "link/control_frame.h"
#include "link/status_frame.h"
#include "measure/flow.h"
#include "measure/temperature.h"
#include "safety/safety_state.h"
#include "safety/shutdown_rules.h"
#include "text/format.h"

namespace vrx {

namespace {

std::size_t at(int n) {
    return static_cast<std::size_t>(n);
}

// True for an empty string or one made only of spaces; any other character, a tab included, makes
// it non-blank.
bool blank(const std::string& s) {
    return s.find_first_not_of(' ') == std::string::npos;
}

// The user's name for the channel, or what it is when the name is blank.
std::string sourceName(const Settings& s, int index) {
    std::string name, kind;
    int number = 0;
    // Indexes below kShutdownFlow are temperature channels, those below kShutdownPump are flow
    // meters, and the rest are pumps. For example, kShutdownFlow + 1 with a blank name gives "Flow
    // meter 2".
    if (index < kShutdownFlow) {
        name = s.temp.TempName.at(at(index));
        kind = "Temperature sensor ";
        number = index + 1;
    } else if (index < kShutdownPump) {
        name = s.pump.FlowName.at(at(index - kShutdownFlow));
        kind = "Flow meter ";
        number = index - kShutdownFlow + 1;
    } else {
        name = s.pump.PumpName.at(at(index - kShutdownPump));
        kind = "Pump ";
        number = index - kShutdownPump + 1;
    }
    return blank(name) ? kind + std::to_string(number) : name;
}

// "Ch 3: 70 C, shutdown limit 58 C" in the units the main window shows.
std::string readingLine(const Settings& s, const ControllerState& state, int index, const std::string& name) {
    const RuleReading r = shutdownRule(s, state, index);
    std::string reading, limit;
    // Temperatures are formatted straight from the status and control bytes whatever the verdict.
    // Flow and pump readings appear only for the Inside or Passed verdicts.
    if (index < kShutdownFlow) {
        const int unit = s.temp.TempUnit;
        reading = TempText(state.StatusBytes.at(st::Temp + at(index)), unit);
        limit = TempText(state.ControlBytes.at(ct::TempShutdown + at(index)), unit);
    } else if (index < kShutdownPump) {
        const bool gpm = s.pump.FlowUnit == kFlowUnitGpm;
        const std::string unit = gpm ? " GPM" : " LPM";
        if (r.verdict == Verdict::Inside || r.verdict == Verdict::Passed)
            reading = formatFixed(r.reading, gpm ? 2 : 1) + unit;
        // A BadLimit limit has no number, so the stored text is shown as typed.
        limit = r.verdict == Verdict::BadLimit ? s.pump.FlowShutdownLimit.at(at(index - kShutdownFlow)) + unit
                                               : formatPlain(r.limit) + unit;
    } else {
        if (r.verdict == Verdict::Inside || r.verdict == Verdict::Passed) reading = formatWhole(r.reading) + " RPM";
        limit = r.verdict == Verdict::BadLimit ? s.pump.PumpShutdownLimit.at(at(index - kShutdownPump)) + " RPM"
                                               : formatWhole(r.limit) + " RPM";
    }
    if (reading.empty()) reading = "no reading";
    return name + ": " + reading + ", shutdown limit " + limit;
}

std::string actionLine(const Settings& s) {
    return s.sys.ShutdownAction != 0 ? "At 0 sec, or on OK, the operating system powers the computer off."
                                     : "At 0 sec, or on OK, the controller cuts the computer's power.";
}

} // namespace

std::string countdownExplanation(const Settings& settings, const ControllerState& state, int source) {
    // A source outside 0..kShutdownIndexes-1 gets only the action line, with no reading and no
    // Cancel line.
    if (source < 0 || source >= kShutdownIndexes) return actionLine(settings);
    const std::string name = sourceName(settings, source);
    return readingLine(settings, state, source, name) + "\n" + actionLine(settings) +
           "\nCancel switches shutdown off for " + name + ".";
}

} // namespace vrx
