/*
 * Implements the log viewer: free helpers for pane geometry, capture file names and axis labels,
 * and the LogViewer that drives a loaded recording. A load goes through mResetData, and applyLoad
 * replaces the recording only when it succeeded, then resets the cursor, the ticked channels, the
 * temperature extremes and each pane's scroll. Colour swatches edit the settings in place and have
 * the host save the system file. Captures and the CSV export run the save chooser, write through
 * fileAccess and report failures through writeFailed. Scrolling needs startDrag before dragTo, and
 * mResizeBox toggles one enlarged pane while keeping its old scroll.
 */
#include "recording/log_viewer.h"

#include <algorithm>
#include <cctype>

#include "diag/message_box.h"
#include "diag/messages.h"
#include "iface/file_access.h"
#include "recording/log_csv.h"
#include "recording/line_colour.h"
#include "recording/log_reader.h"
#include "shell/picture_files.h"
#include "text/format.h"

namespace vrx {
namespace {

constexpr const char* kTitle = "Log Viewer";
// Used by captures and write failures; the load messages use kTitle.
constexpr const char* kCaptureTitle = " Log Viewer";

// Converts an int index to the size_t that std::array indexing takes.
std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// Text after the last '/', or the whole path when there is none: "/a/b.log" gives "b.log".
std::string nameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Keeps the trailing slash so a name can be appended directly: "/a/b.log" gives "/a/". A path with
// no slash gives an empty folder.
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Case-insensitive, so "X.BmP" matches; names shorter than four characters never match.
bool endsWithBmp(const std::string& s) {
    if (s.size() < 4) return false;
    std::string tail = s.substr(s.size() - 4);
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return tail == ".bmp";
}

} // namespace

// A twips-per-pixel of 15 picks the small layout and any other value the large one. Enlarged gives
// one pane over the whole area; otherwise each chart has its own slot top and height, e.g. Fans on
// the small layout gives {16, 208, 520, 100}.
PaneRect paneRect(LogChart chart, bool enlarged, int twipsPerPixel) {
    const bool small = twipsPerPixel == 15;
    const int left = small ? 16 : 20, width = small ? 520 : 652;
    if (enlarged) return small ? PaneRect{left, 30, width, 516} : PaneRect{left, 38, width, 645};
    static constexpr std::array<std::array<int, 2>, kLogCharts> smallSlots{{{30, 160}, {208, 100}, {327, 100}, {446, 100}}};
    static constexpr std::array<std::array<int, 2>, kLogCharts> largeSlots{{{38, 195}, {256, 128}, {409, 128}, {560, 128}}};
    const auto& slot = (small ? smallSlots : largeSlots)[at(static_cast<int>(chart))];
    return {left, slot[0], width, slot[1]};
}

std::array<std::string, kLogCharts> capturePaths(const std::string& chosen) {
    // A name typed without ".bmp" keeps all its characters rather than losing its last four.
    const bool png = pictureFormatOf(chosen) == PictureFormat::Png;
    // "shot.bmp" and "shot" both give base "shot" and ".BMP", so "shot_Temp.BMP"; "shot.png" gives
    // "shot_Temp.png".
    const std::string base = png || endsWithBmp(chosen) ? chosen.substr(0, chosen.size() - 4) : chosen;
    const std::string ext = png ? chosen.substr(chosen.size() - 4) : ".BMP";
    return {base + "_Temp" + ext, base + "_Fan" + ext, base + "_Pump" + ext, base + "_Flow" + ext};
}

// Each label is placed twice, at the left and at the right x on the same y.
std::vector<PlacedText> scaleLabels(LogChart chart, char tempUnit, bool flowLpm) {
    std::vector<PlacedText> out;
    auto both = [&out](int left, int right, int y, const std::string& text) {
        out.push_back({left, y, text});
        out.push_back({right, y, text});
    };
    switch (chart) {
    case LogChart::Temperatures: {
        const auto labels = temperatureAxisLabels(tempUnit);
        // Seventeen temperature labels, 466 twips apart from y 30.
        for (int k = 0; k < 17; ++k)
            both(100, 7750, 30 + 466 * k, labels[at(k)]);
        break;
    }
    case LogChart::Fans:
    case LogChart::Pumps:
        // Sixteen labels from 7500 down by 500: k 0 writes "7500" at y 30 and k 15 writes the
        // value 0 at y 7500, indented to x 300.
        for (int k = 0; k < 16; ++k)
            both(k == 15 ? 300 : 30, 7710, 30 + 498 * k, formatWhole(7500 - 500 * k));
        break;
    case LogChart::Flows: {
        const auto labels = flowAxisLabels(flowLpm);
        // The list is read backwards so its last entry is at the top; in L/min the entries below
        // index 10 are indented to x 180.
        for (int k = 0; k < 26; ++k)
            both(flowLpm && 25 - k < 10 ? 180 : 100, 7700, 20 + 298 * k, labels[at(25 - k)]);
        break;
    }
    }
    return out;
}

// Five labels 1800 twips apart, the first at x 150.
std::vector<PlacedText> timeAxisTexts(int lineLimit, int y) {
    const auto labels = timeLabels(lineLimit);
    std::vector<PlacedText> out;
    for (int k = 0; k < 5; ++k)
        out.push_back({150 + 1800 * k, y, labels[at(k)]});
    return out;
}

LogViewer::LogViewer(Settings& settings, Dialogs& dialogs, LogViewerHost& host, std::string programFolder)
    : m_settings(settings), m_dialogs(dialogs), m_host(host), m_programFolder(std::move(programFolder)) {
    // Ensures a trailing slash so a file name can be appended to the folder.
    if (!m_programFolder.empty() && m_programFolder.back() != '/') m_programFolder += '/';
    for (int c = 0; c < kLogCharts; ++c) {
        const auto chart = static_cast<LogChart>(c);
        m_tops[at(c)] = loadedTop(chart);
        // Before any load, each pane's height is its slot in the small four-pane layout in twips,
        // e.g. the temperature pane 160 × 15 = 2400.
        m_viewHeights[at(c)] = paneRect(chart, false, 15).height * 15;
    }
}

bool LogViewer::mOpenFile() {
    OpenFileRequest request;
    request.title = "Load log file";
    request.filter = "VRX Files (*.log)|*.log|All Files (*.*)|*.*";
    request.defaultExtension = ".log";
    request.folder = m_settings.sys.LogFolder;
    const std::string path = m_dialogs.openFile(request);
    // An empty path means the chooser was cancelled; nothing changes.
    if (path.empty()) return false;
    return load(path);
}

bool LogViewer::load(const std::string& path) {
    LogLoad loaded = mResetData(path);
    // Any failure mResetData reports with a procedure name is logged, whatever the outcome.
    if (!loaded.procedure.empty())
        m_host.logError(loaded.procedure, loaded.failure.number, loaded.failure.description);
    // A missing file shows the message and leaves the file name text unchanged.
    if (loaded.messageNumber == kMessageFileNotFound) {
        ShowMessageBox(m_dialogs, 3500, 1500, 0, kTitle, loaded.message(), "", 0);
        return false;
    }
    if (!loaded.ok()) {
        // The previous recording, its charts and read-outs stay; only the name shows the failure.
        m_fileNameText = ".log";
        m_dialogs.standardBox(kTitle, "  " + loaded.message(), BoxIcon::Warning, BoxButtons::Ok);
        return false;
    }
    applyLoad(std::make_unique<Recording>(std::move(*loaded.recording)), path);
    return true;
}

void LogViewer::applyLoad(std::unique_ptr<Recording> r, const std::string& path) {
    m_recording = std::move(r);
    m_path = path;
    m_fileNameText = nameOf(path);
    // The previous steps are passed in so cursorStepFor and gridStepFor can base the new ones on
    // them.
    m_cursorStep = cursorStepFor(m_recording->LogLineLimit, m_cursorStep);
    m_gridStep = gridStepFor(m_recording->LogLineLimit, m_gridStep);
    m_position = 1;
    for (int i = 0; i < kLogChannels; ++i)
        m_shown[at(i)] = m_recording->recorded(i + 1);
    m_extremes = mMaxMin(*m_recording);
    // The extremes are computed in the system's unit: TempUnit 1 is Celsius, anything else
    // Fahrenheit.
    m_extremesUnit = m_settings.temp.TempUnit == 1 ? 'C' : 'F';
    for (int c = 0; c < kLogCharts; ++c)
        m_tops[at(c)] = openingTop(static_cast<LogChart>(c), *m_recording, m_shown, m_viewHeights[at(c)]);
    // While a pane is enlarged it stays at the top; the freshly computed top is kept so
    // un-enlarging restores it.
    if (m_zoomed) {
        m_savedTop = m_tops[index(m_zoomedChart)];
        m_tops[index(m_zoomedChart)] = 0;
    }
}

void LogViewer::setPosition(int p) {
    // Holds the cursor in 0..lineLimit(): with a limit of 60, asking for 75 gives 60.
    m_position = std::clamp(p, 0, lineLimit());
}

std::array<std::string, kLogChannels> LogViewer::readOuts() const {
    // Before a load every read-out is empty.
    if (!m_recording) return {};
    return mShowPoint(*m_recording, m_position, m_units);
}

std::string LogViewer::pointLabel() const {
    return m_recording ? pointText(*m_recording, m_position) : std::string();
}

std::string LogViewer::chartCaption(LogChart chart) const {
    switch (chart) {
    case LogChart::Temperatures: return std::string("Sensor Temperature (") + m_units.temp + ")";
    case LogChart::Fans: return "FAN (RPM)";
    case LogChart::Pumps: return "PUMP (RPM)";
    case LogChart::Flows: return flowCaption(m_units.flowLpm);
    }
    // Reached only by a value outside the four charts.
    return {};
}

std::string LogViewer::maxText(int i) const {
    // std::array::at throws for i outside 0-9; an unset max means the channel never had a value
    // and shows "".
    const auto& e = m_extremes.at(at(i));
    return e.max ? temperatureFigure(*e.max, m_extremesUnit) : std::string();
}

std::string LogViewer::minText(int i) const {
    const auto& e = m_extremes.at(at(i));
    return e.min ? temperatureFigure(*e.min, m_extremesUnit) : std::string();
}

std::string LogViewer::channelName(int i) const {
    // Before a load the default names stand in for the file's names.
    if (m_recording) return m_recording->names.at(at(i));
    return defaultChannelNames().at(at(i));
}

bool LogViewer::channelEnabled(int i) const {
    // The bounds check makes out-of-range indices report disabled rather than fault.
    return m_recording && i >= 0 && i < kLogChannels && m_recording->recorded(i + 1);
}

bool LogViewer::setShown(int i, bool on) {
    // Returns false when nothing changed, so callers redraw only on a real change.
    if (!channelEnabled(i) || m_shown[at(i)] == on) return false;
    m_shown[at(i)] = on;
    return true;
}

bool LogViewer::swatchEnabled(int i) const {
    return channelEnabled(i) && m_shown[at(i)];
}

// Maps the 20 channel indices onto the settings arrays: 0-9 temperatures, 10-15 fans, 16-17 pumps,
// 18 and up flows, e.g. 17 is PumpColor[1] and 19 is FlowColor[1].
Int32& LogViewer::colorRef(int i) {
    if (i < 10) return m_settings.temp.TempColor.at(at(i));
    if (i < 16) return m_settings.fan.FanColor.at(at(i - 10));
    if (i < 18) return m_settings.pump.PumpColor.at(at(i - 16));
    return m_settings.pump.FlowColor.at(at(i - 18));
}

Int32 LogViewer::channelColor(int i) const {
    // Reuses the non-const mapping only to read the value.
    return const_cast<LogViewer*>(this)->colorRef(i);
}

Int32 LogViewer::lineColor(int i) const {
    return readableOnWhite(channelColor(i));
}

Int32 LogViewer::swatchColor(int i) const {
    return swatchEnabled(i) ? channelColor(i) : kDisabledSwatchColor;
}

bool LogViewer::mPickColor(int i) {
    if (!swatchEnabled(i)) return false;
    Int32& colour = colorRef(i);
    const auto chosen = m_dialogs.chooseColor(colour);
    // A cancelled chooser or the same colour changes nothing, so the system file is saved only for
    // a real change.
    if (!chosen || *chosen == colour) return false;
    colour = *chosen;
    m_host.saveSystemFile();
    return true;
}

void LogViewer::startDrag(LogChart chart, int yTwips) {
    m_dragging = true;
    m_dragChart = chart;
    m_dragStartY = yTwips;
    // dragTo moves by the distance from this start point, not by the step since the last move.
    m_dragStartTop = top(chart);
}

void LogViewer::dragTo(int yTwips) {
    if (!m_dragging || m_zoomed) return;
    // Tops stay between lowestTop and 0: starting at top -300 and y 1000, y 1200 gives -100 and y
    // 1500 would give 200, so it stops at 0.
    m_tops[index(m_dragChart)] = std::clamp(m_dragStartTop + (yTwips - m_dragStartY), lowestTop(m_dragChart), 0);
}

void LogViewer::mResizeBox(LogChart chart) {
    // The first call enlarges chart at top 0 and keeps its scroll in m_savedTop.
    if (!m_zoomed) {
        m_zoomedChart = chart;
        m_savedTop = top(chart);
        m_tops[index(chart)] = 0;
        m_zoomed = true;
        return;
    }
    // While a pane is enlarged, any chart argument restores the enlarged pane's scroll and leaves
    // the four-pane view.
    m_tops[index(m_zoomedChart)] = m_savedTop;
    m_zoomed = false;
}

bool LogViewer::mImgCapture(const std::function<std::string(LogChart, PictureFormat)>& encode) {
    if (!m_recording) return false;
    SaveFileRequest request = bmpSaveRequest(m_programFolder);
    request.filter = "BMP files(*.bmp)|*.bmp|PNG files(*.png)|*.png|All Files(*.*)|*.*";
    const std::string chosen = m_dialogs.saveFile(request);
    // A path ending in '/' names a folder, not a file.
    if (chosen.empty() || chosen.back() == '/') return false;
    const PictureFormat format = pictureFormatOf(chosen);
    const auto paths = capturePaths(chosen);
    // The chooser asked about the name typed, which is never one of the files written.
    for (const std::string& path : paths)
        if (!mayReplacePicture(m_dialogs, kCaptureTitle, path)) return false;
    // Files are written in chart order and writing stops at the first failure, so the charts
    // before it stay on disk.
    for (int c = 0; c < kLogCharts; ++c) {
        const std::string& path = paths[at(c)];
        const std::string bytes = encode(static_cast<LogChart>(c), format);
        if (bytes.empty()) return writeFailed("FrmxPlayer.mImgCapture", path, "the chart could not be drawn");
        if (const FileOutcome out = fileAccess().write(path, bytes); !out.ok())
            return writeFailed("FrmxPlayer.mImgCapture", path, out.description);
    }
    m_dialogs.standardBox(kCaptureTitle, MessageText(109), BoxIcon::Information, BoxButtons::Ok);
    return true;
}

bool LogViewer::writeFailed(const std::string& procedure, const std::string& path, const std::string& reason) {
    // Logs with number 0 and returns false so callers can return its result directly.
    m_host.logError(procedure, 0, path + ": " + reason);
    m_dialogs.standardBox(kCaptureTitle, "The file could not be saved as " + path + ":\n" + reason + "   ",
                          BoxIcon::Critical, BoxButtons::Ok);
    return false;
}

CaptureStrip LogViewer::captureStrip(LogChart chart, const TextMeasure& measure) const {
    static const std::array<const char*, kLogCharts> names{"CH.", "Fan.", "Pump.", "Flowmeter."};
    // The classic places of the first box and the step to the next.
    static constexpr std::array<std::array<int, 2>, kLogCharts> classic{{{2360, 570}, {2800, 860}, {5300, 1430}, {4820, 1690}}};
    const std::size_t c = index(chart);
    CaptureStripInput in{chartCaption(chart) + " :", {}, classic[c][0], classic[c][1], std::nullopt};
    const ChannelRange range = chartChannels(chart);
    for (int k = 0; k < range.count; ++k) {
        const int i = range.first - 1 + k;
        // Legend boxes are named like "Fan.1"; an unticked channel gets a light-grey box.
        in.legend.push_back({names[c] + std::to_string(k + 1), m_shown[at(i)], m_shown[at(i)] ? lineColor(i) : 0xC0C0C0});
    }
    // The start, end, interval and file details appear only when a recording is loaded.
    if (m_recording) {
        CaptureDetails d{"Start : " + startText(*m_recording), "End : " + endText(*m_recording),
                         "Interval : " + intervalText(m_recording->LogLineLimit), "Log File: " + m_fileNameText, {}};
        for (int j = 0; j < 2; ++j)
            if (m_shown[at(18 + j)]) d.flowTexts[at(j)] = flowModelText(*m_recording, j) + " " + tubingText(*m_recording, j);
        in.details = std::move(d);
    }
    return layoutCaptureStrip(in, measure);
}

std::vector<PlacedText> LogViewer::captureTexts(LogChart chart, const TextMeasure& measure) const {
    // Scales are labelled in Celsius whatever the view unit, because the charts' scales never
    // change.
    std::vector<PlacedText> out = scaleLabels(chart, 'C', m_units.flowLpm);
    std::vector<PlacedText> strip = captureStrip(chart, measure).texts;
    out.insert(out.end(), strip.begin(), strip.end());
    return out;
}

std::vector<LegendBox> LogViewer::captureLegend(LogChart chart, const TextMeasure& measure) const {
    return captureStrip(chart, measure).boxes;
}

bool LogViewer::exportCsv() {
    if (!m_recording) return false;
    SaveFileRequest request;
    request.title = "Export CSV";
    request.filter = "CSV Files (*.csv)|*.csv|All Files (*.*)|*.*";
    request.defaultExtension = ".csv";
    // The chooser opens in the log's folder with the name csvPathFor derives from the log's path.
    request.folder = folderOf(m_path);
    request.name = nameOf(csvPathFor(m_path));
    const std::string chosen = m_dialogs.saveFile(request);
    if (chosen.empty() || chosen.back() == '/') return false;
    if (const FileOutcome out = fileAccess().write(chosen, recordingCsv(*m_recording)); !out.ok())
        return writeFailed("FrmxPlayer.mExportCsv", chosen, out.description);
    return true;
}

std::optional<std::array<int, 2>> LogViewer::savedPosition() const {
    const Int32 left = m_settings.sys.WindowPos[2], top = m_settings.sys.WindowPos[3];
    // A stored 0,0 is read as never placed, so the window is centred.
    if (left == 0 && top == 0) return std::nullopt;
    return std::array<int, 2>{left, top};
}

void LogViewer::closed(int leftTwips, int topTwips) {
    m_settings.sys.WindowPos[2] = leftTwips;
    m_settings.sys.WindowPos[3] = topTwips;
    // The new position is persisted at once through the host.
    m_host.saveSystemFile();
}

} // namespace vrx
