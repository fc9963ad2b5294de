/*
 * Backs the log settings box. Channel, period and continuous-recording choices are read and
 * written straight into Settings. A file picked through Dialogs is handed to the LogWriter, which
 * also starts and stops recording. record turns on a check timer; TimCheck_Timer then follows the
 * writer's file path and unlocks the controls once recording has ended, while stop does this at
 * once.
 */
#include "recording/log_settings.h"

#include <stdexcept>

#include "recording/log_format.h"

namespace vrx {
namespace {

constexpr int kLastPeriod = 3;

struct GroupSizes {
    int large;
    int small;
};

// Full and small-board channel counts per group: temperatures 10 and 5, fans 6 and 3, pumps and
// flows 2 and 1.
GroupSizes sizes(LogGroup group) {
    switch (group) {
    case LogGroup::Temp:
        return {10, 5};
    case LogGroup::Fan:
        return {6, 3};
    case LogGroup::Pump:
    case LogGroup::Flow:
        break;
    }
    return {2, 1};
}

} // namespace

int logGroupSize(LogGroup group) { return sizes(group).large; }
int logGroupSmallSize(LogGroup group) { return sizes(group).small; }

LogSettings::LogSettings(Settings& settings, LogWriter& writer, Dialogs& dialogs)
    : m_settings(settings), m_writer(writer), m_dialogs(dialogs) {
    mFirstSetup();
}

void LogSettings::mFirstSetup() {
    m_namePicked = false;
    m_writer.forgetPickedFile();
    m_checkTimer = false;
    m_path = m_writer.LogFilePath();
    mLockControls(true);
    if (m_writer.recording()) {
        m_controls.record = false;
        m_controls.stop = true;
    }
}

bool LogSettings::channelShown(LogGroup group, int index) const {
    // Indices past the small board's count are hidden, though channelValue still accepts them up
    // to the full count.
    return index < (smallBoard() ? logGroupSmallSize(group) : logGroupSize(group));
}

Int16& LogSettings::channelValue(LogGroup group, int index) const {
    // Returns a reference into Settings, so setChannel writes through; an index outside the full
    // group size throws std::out_of_range.
    if (index < 0 || index >= logGroupSize(group)) throw std::out_of_range("log channel index");
    const auto i = static_cast<std::size_t>(index);
    switch (group) {
    case LogGroup::Temp:
        return m_settings.temp.TempRecord[i];
    case LogGroup::Fan:
        return m_settings.fan.FanRecord[i];
    case LogGroup::Pump:
        return m_settings.pump.PumpRecord[i];
    case LogGroup::Flow:
        break;
    }
    return m_settings.pump.FlowRecord[i];
}

// Only a stored 1 reads as on.
bool LogSettings::channel(LogGroup group, int index) const { return channelValue(group, index) == 1; }

void LogSettings::setChannel(LogGroup group, int index, bool on) { channelValue(group, index) = on ? 1 : 0; }

int LogSettings::periodIndex() const {
    const int index = m_settings.sys.RecordPeriodIndex;
    // A stored index outside 0 to 3 reads as 3; setPeriodIndex ignores such values and leaves the
    // setting as it was.
    return index >= 0 && index <= kLastPeriod ? index : kLastPeriod;
}

void LogSettings::setPeriodIndex(int index) {
    if (index >= 0 && index <= kLastPeriod) m_settings.sys.RecordPeriodIndex = static_cast<Int16>(index);
}

void LogSettings::setContinuous(bool on) { m_settings.sys.RecordContinuous = on ? 1 : 0; }

std::string LogSettings::mLogFileDialog() {
    SaveFileRequest request;
    request.title = "Log File Name";
    request.filter = "Log Files (*.log)|*.log|All Files(*.*)|*.*";
    request.defaultExtension = ".log";
    request.folder = m_settings.sys.LogFolder;
    const std::string chosen = m_dialogs.saveFile(request);
    // A path ending in '/' names no file; treat it like a cancel.
    if (chosen.empty() || chosen.back() == '/') return {};
    m_writer.adoptPickedFile(chosen);
    return m_writer.LogBaseName();
}

bool LogSettings::mPickLogFile() {
    if (mLogFileDialog().empty()) return false;
    // The box then shows the first file name for the picked base name in the log folder.
    m_path = firstLogPath(m_settings.sys.LogFolder, m_writer.LogBaseName());
    m_namePicked = true;
    return true;
}

bool LogSettings::record() {
    // mPickLogFile goes to the writer as a callback, so the dialog opens only if mRecording calls
    // it. When mRecording returns false, the path, controls and timer stay as they were.
    if (!m_writer.mRecording([this] { return mPickLogFile(); })) return false;
    m_path = m_writer.LogFilePath();
    mLockControls(false);
    m_checkTimer = true;
    return true;
}

void LogSettings::stop() {
    m_writer.stop();
    // The box named the file being written, perhaps a continuation file; Record writes another.
    m_path = m_writer.LogFilePath();
    mLockControls(true);
    m_checkTimer = false;
}

void LogSettings::TimCheck_Timer() {
    if (!m_checkTimer) return;
    // The file being written while the recording runs, the one Record will write once it ended.
    m_path = m_writer.LogFilePath();
    // Polling goes on while the writer records. Once it reports that recording stopped, the
    // controls unlock and polling ends.
    if (m_writer.recording()) return;
    mLockControls(true);
    m_checkTimer = false;
}

void LogSettings::mLockControls(bool enable) {
    // The second control always gets the opposite of the other four.
    m_controls = {enable, !enable, enable, enable, enable};
}

} // namespace vrx
