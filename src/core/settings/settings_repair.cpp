/*
 * repairLoadedSettings clamps the temperature alarm and shutdown limits to their slider ranges and
 * forces the two-way codes to 1 or 2, all through Repairs. Repairs writes a value only when it
 * differs from its repaired form and records one line per change; take hands the lines back. For
 * example, TempAlarmLimit(3) at 200 becomes 99.
 */
#include "settings/settings_repair.h"

#include <algorithm>
#include <cstddef>

namespace vrx {
namespace {

class Repairs {
public:
    // Out of [low, high]: the nearest end.
    void clamp(Int16& value, int low, int high, const std::string& name) {
        set(value, static_cast<Int16>(std::clamp<int>(value, low, high)), name);
    }
    // A code with two meanings, 1 or 2: anything else is 1.
    void code(Int16& value, const std::string& name) {
        // For example, a TempUnit of 0 becomes 1 and is logged as "TempUnit was 0, now 1".
        if (value != 1 && value != 2) set(value, 1, name);
    }
    // Moves the lines out, so a second call returns an empty list.
    std::vector<std::string> take() { return std::move(m_lines); }

private:
    void set(Int16& value, Int16 repaired, const std::string& name) {
        // An in-range value produces no line, so a sound file gives an empty list.
        if (value == repaired) return;
        m_lines.push_back(name + " was " + std::to_string(value) + ", now " + std::to_string(repaired));
        value = repaired;
    }
    std::vector<std::string> m_lines;
};

std::string indexed(const char* name, std::size_t i) {
    return std::string(name) + "(" + std::to_string(i) + ")";
}

} // namespace

std::vector<std::string> repairLoadedSettings(Settings& s) {
    Repairs r;
    for (std::size_t i = 0; i < s.temp.TempAlarmLimit.size(); ++i) {
        r.clamp(s.temp.TempAlarmLimit[i], 0, kAlarmLimitMax, indexed("TempAlarmLimit", i));
        r.clamp(s.temp.TempShutdownLimit[i], 0, kShutdownLimitMax, indexed("TempShutdownLimit", i));
    }
    r.code(s.temp.TempUnit, "TempUnit");
    // TubeSize is walked over FlowMeterModel's count.
    for (std::size_t j = 0; j < s.pump.FlowMeterModel.size(); ++j) {
        r.code(s.pump.FlowMeterModel[j], indexed("FlowMeterModel", j));
        r.code(s.pump.TubeSize[j], indexed("TubeSize", j));
    }
    return r.take();
}

} // namespace vrx
