/*
 * A non-modal log viewer window built around a LogViewer member that holds the loaded recording,
 * the cursor position, which channels are shown and how the charts are zoomed. Controls call into
 * the viewer, and refresh() then reads everything back: labels, check boxes, colour swatches, the
 * slider's range and place, and the chart panes. Cursor moves take the lighter refreshCursor path.
 * The panes are placed in twip-derived pixel sizes multiplied by the chart area's scale, and each
 * close reports the window's position in twips to the viewer once.
 */
#include "frm_xplayer.h"

#include <QBuffer>
#include <QCheckBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>
#include <cmath>

#include "dialog_look.h"
#include "live_graph_widget.h"
#include "log_chart_widget.h"
#include "scaled_area.h"
#include "twips.h"

namespace vrx::gui {

// Room right of a pane for its right-hand scale, and below an enlarged pane for its time axis,
// which the pane's own size would cut off.
constexpr int kRightScalePx = 36;
// Extra height so an enlarged pane's time axis is not cut off.
constexpr int kTimeAxisPx = 14;
// Kept free at the top of the screen's available area when placeWindow clamps the window's size.
constexpr int kTitleBarPx = 32;
namespace {

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

// Caption labels keep this height unscaled and sit just above their pane.
constexpr int kCaptionHeight = 16;
// The order matches the case numbers in command(): index 3 is Capture and index 5 is Export CSV.
const char* const kButtonCaptions[] = {" C/F", " LPM/GPM", " Open ", " Capture", " Close", "Export CSV"};

// The index is used directly as the LogChart value, so pane index and chart are the same number
// throughout.
LogChart chartOf(int i) {
    return static_cast<LogChart>(i);
}

// The chart a channel's check box redraws.
LogChart chartOfChannel(int i) {
    if (i < 10) return LogChart::Temperatures;
    if (i < 16) return LogChart::Fans;
    if (i < 18) return LogChart::Pumps;
    return LogChart::Flows;
}

} // namespace

// Renders the chart and encodes it into memory, returning the encoded bytes as a string. A null
// image, a buffer that will not open or a failed encode all yield an empty string.
std::string capturePicture(const LogViewer& viewer, LogChart chart, PictureFormat format) {
    const QImage image = renderCapture(viewer, chart);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    const char* encoding = format == PictureFormat::Png ? "PNG" : "BMP";
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, encoding)) return {};
    return bytes.toStdString();
}

FrmxPlayer::FrmxPlayer(Settings& settings, Dialogs& dialogs, LogViewerHost& host, const std::string& programFolder,
                       QWidget* parent)
    : QDialog(parent), m_viewer(settings, dialogs, host, programFolder), m_tpp(screenTwipsPerPixel()) {
    setWindowTitle(" Log Viewer");
    setModal(false);
    auto* left = new QVBoxLayout;
    left->addWidget(makeChartArea());
    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setAccessibleName("Cursor position");
    // A slider move only updates the cursor readings and redraws the charts, not the whole window.
    connect(m_slider, &QSlider::valueChanged, this, [this](int v) {
        m_viewer.setPosition(v);
        refreshCursor();
    });
    left->addWidget(m_slider);
    auto* right = new QVBoxLayout;
    right->addWidget(makeDetails());
    // On a small screen the channel list scrolls rather than push the window off the screen.
    auto* channels = new QScrollArea(this);
    channels->setWidget(makeChannels());
    channels->setWidgetResizable(true);
    channels->setFrameShape(QFrame::NoFrame);
    channels->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    channels->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    channels->setAccessibleName("Channels");
    channels->verticalScrollBar()->setAccessibleName("Scroll the channels");
    right->addWidget(channels, 1);
    right->addWidget(makeButtons());
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right);
    // Fills the channel names, so the size hints measured below include them.
    refresh();
    // Measured once the channels carry their names: the list never needs to scroll sideways.
    channels->setMinimumWidth(channels->widget()->sizeHint().width() +
                              channels->verticalScrollBar()->sizeHint().width());
    // Half the list's natural height must stay visible; the rest scrolls.
    channels->setMinimumHeight(channels->widget()->sizeHint().height() / 2);
}

QLabel* FrmxPlayer::label(const QString& accessibleName, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setAccessibleName(accessibleName);
    return l;
}

// The area's base size comes from the enlarged temperature pane: a left margin on both sides plus
// width and scale room, and top plus height plus time axis and 4 pixels. Every resize re-places
// the panes.
QWidget* FrmxPlayer::makeChartArea() {
    // The panes are placed at their sizes for this screen and grow with the window.
    const PaneRect whole = paneRect(LogChart::Temperatures, true, m_tpp);
    auto* area = new ScaledArea(
        QSize(whole.left * 2 + whole.width + kRightScalePx, whole.top + whole.height + kTimeAxisPx + 4),
        this);
    area->onResize = [this] { placePanes(); };
    m_area = area;
    for (int i = 0; i < kLogCharts; ++i) {
        auto* chart = new LogChartWidget(m_viewer, chartOf(i), m_tpp, area);
        // Press, drag and release pass the vertical mouse position to the viewer's drag. A drag
        // repaints only the pane under the mouse.
        chart->onPress = [this, i](int y) { m_viewer.startDrag(chartOf(i), y); };
        chart->onDrag = [this, chart](int y) {
            m_viewer.dragTo(y);
            chart->update();
        };
        chart->onRelease = [this] { m_viewer.endDrag(); };
        // Any drag is ended first. After mResizeBox the whole window is refreshed, so placePanes
        // shows the new zoom.
        chart->onDoubleClick = [this, i] {
            m_viewer.endDrag();
            m_viewer.mResizeBox(chartOf(i));
            refresh();
        };
        m_charts[at(i)] = chart;
        // Parented to the area so it is placed together with its pane.
        m_labCaption[at(i)] = label(QString("Chart caption %1").arg(i + 1), area);
    }
    return area;
}

QWidget* FrmxPlayer::makeDetails() {
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    int row = 0;
    // Each value label spans columns 1 to 3. row advances only after the value is placed.
    auto add = [&](const QString& caption, QLabel* value) {
        grid->addWidget(new QLabel(caption, box), row, 0);
        grid->addWidget(value, row++, 1, 1, 3);
    };
    add("Log File:", m_labFileName = label("Log file", box));
    add("Interval :", m_labInterval = label("Interval", box));
    add("Start :", m_labTime[0] = label("Start", box));
    add("End :", m_labTime[1] = label("End", box));
    add("Point :", m_labPoint = label("Point", box));
    // Each flow meter gets a row with its model and tubing labels, two columns each.
    for (int j = 0; j < 2; ++j) {
        m_labFlow[at(j)] = label(QString("Flow meter %1 model").arg(j + 1), box);
        m_labHose[at(j)] = label(QString("Flow meter %1 tubing").arg(j + 1), box);
        grid->addWidget(m_labFlow[at(j)], row, 0, 1, 2);
        grid->addWidget(m_labHose[at(j)], row++, 2, 1, 2);
    }
    return box;
}

QWidget* FrmxPlayer::makeChannels() {
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(1);
    grid->addWidget(new QLabel("Max", box), 0, 3);
    grid->addWidget(new QLabel("Min", box), 0, 4);
    // Row 0 holds the Max and Min headers, so channel i sits on row i + 1. Only temperature
    // channels get maximum and minimum labels.
    for (int i = 0; i < kLogChannels; ++i) {
        const int row = i + 1;
        auto* chk = new QCheckBox(box);
        connect(chk, &QCheckBox::clicked, this, [this, i](bool on) {
            // The channel's chart is redrawn when setShown reports a change. refresh runs either
            // way, so the check box shows the viewer's state.
            if (m_viewer.setShown(i, on)) m_charts[at(static_cast<int>(chartOfChannel(i)))]->update();
            refresh();
        });
        auto* swatch = new QPushButton(box);
        swatch->setFixedSize(22, 12);
        swatch->setAutoDefault(false);
        connect(swatch, &QPushButton::clicked, this, [this, i] {
            if (m_viewer.mPickColor(i)) refresh();
        });
        m_chkDat[at(i)] = chk;
        m_cmdColor[at(i)] = swatch;
        m_labLogs[at(i)] = label(QString("Reading %1").arg(i + 1), box);
        // Sized for a long sample reading, so labels do not resize as the cursor moves.
        m_labLogs[at(i)]->setMinimumWidth(m_labLogs[at(i)]->fontMetrics().horizontalAdvance("22.50 LPM / 5.9 GPM"));
        grid->addWidget(chk, row, 0);
        grid->addWidget(swatch, row, 1);
        grid->addWidget(m_labLogs[at(i)], row, 2);
        if (i < kTempChannels) {
            m_labMax[at(i)] = label(QString("Maximum %1").arg(i + 1), box);
            m_labMin[at(i)] = label(QString("Minimum %1").arg(i + 1), box);
            grid->addWidget(m_labMax[at(i)], row, 3);
            grid->addWidget(m_labMin[at(i)], row, 4);
        }
    }
    return box;
}

QWidget* FrmxPlayer::makeButtons() {
    auto* box = new QWidget(this);
    // Two rows of three, so the buttons do not widen the window.
    auto* row = new QGridLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    // Row and column come from the index: button 4 (Close) is at row 1, column 1.
    for (int i = 0; i < 6; ++i) {
        auto* b = new QPushButton(kButtonCaptions[i], box);
        b->setAccessibleName(QString(kButtonCaptions[i]).trimmed());
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { command(i); });
        row->addWidget(b, i / 3, i % 3);
        m_buttons[at(i)] = b;
    }
    return box;
}

// Indices match kButtonCaptions. Open and Capture show a wait cursor while they run. Close returns
// without a refresh, and an unknown index does nothing.
void FrmxPlayer::command(int index) {
    switch (index) {
    case 0: m_viewer.mTempChang(); break;
    case 1: m_viewer.mFlowUnitChang(); break;
    case 2:
        setCursor(Qt::WaitCursor);
        m_viewer.mOpenFile();
        unsetCursor();
        break;
    case 3:
        setCursor(Qt::WaitCursor);
        // The viewer chooses chart and format and gets back the encoded bytes, empty on failure.
        m_viewer.mImgCapture([this](LogChart c, PictureFormat f) { return capturePicture(m_viewer, c, f); });
        unsetCursor();
        break;
    case 4: reject(); return;
    case 5: m_viewer.exportCsv(); break;
    default: return;
    }
    refresh();
}

void FrmxPlayer::refresh() {
    const Recording* r = m_viewer.recording();
    m_labFileName->setText(q(m_viewer.fileNameText()));
    m_labInterval->setText(r ? q(intervalText(r->LogLineLimit)) : QString());
    m_labTime[0]->setText(r ? q(startText(*r)) : QString());
    m_labTime[1]->setText(r ? q(endText(*r)) : QString());
    for (int j = 0; j < 2; ++j) {
        // A small board has no second flow meter: its texts stay blank.
        const bool blank = !r || (j == 1 && r->smallBoard());
        m_labFlow[at(j)]->setText(blank ? QString() : q(flowModelText(*r, j)));
        m_labHose[at(j)]->setText(blank ? QString() : q(tubingText(*r, j)));
        // Flow meter texts follow the enabled state of channels 18 and 19.
        m_labFlow[at(j)]->setEnabled(m_viewer.channelEnabled(18 + j));
        m_labHose[at(j)]->setEnabled(m_viewer.channelEnabled(18 + j));
    }
    for (int i = 0; i < kLogChannels; ++i) {
        const QString name = q(m_viewer.channelName(i));
        m_chkDat[at(i)]->setText(name);
        m_chkDat[at(i)]->setAccessibleName(name);
        m_chkDat[at(i)]->setChecked(m_viewer.shown(i));
        m_chkDat[at(i)]->setEnabled(m_viewer.channelEnabled(i));
        m_cmdColor[at(i)]->setAccessibleName(name + " colour");
        m_cmdColor[at(i)]->setEnabled(m_viewer.swatchEnabled(i));
        m_cmdColor[at(i)]->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray;")
                                             .arg(fromBgr(m_viewer.swatchColor(i)).name()));
    }
    for (int i = 0; i < kTempChannels; ++i) {
        m_labMax[at(i)]->setText(q(m_viewer.maxText(i)));
        m_labMin[at(i)]->setText(q(m_viewer.minText(i)));
    }
    for (int i = 0; i < kLogCharts; ++i)
        m_labCaption[at(i)]->setText(q(m_viewer.chartCaption(chartOf(i))));
    {
        // Blocks valueChanged, so setting the range and value does not loop back into setPosition.
        const QSignalBlocker block(m_slider);
        m_slider->setRange(0, m_viewer.lineLimit());
        m_slider->setValue(m_viewer.position());
    }
    // Capture and Export CSV work only with a loaded file.
    m_buttons[3]->setEnabled(m_viewer.FileLoaded());
    m_buttons[5]->setEnabled(m_viewer.FileLoaded());
    // Panes are placed before the cursor pass repaints every chart.
    placePanes();
    refreshCursor();
}

void FrmxPlayer::refreshCursor() {
    m_labPoint->setText(q(m_viewer.pointLabel()));
    const auto readOuts = m_viewer.readOuts();
    for (int i = 0; i < kLogChannels; ++i)
        m_labLogs[at(i)]->setText(q(readOuts[at(i)]));
    for (LogChartWidget* c : m_charts)
        c->update();
}

// Pane sizes are screen pixels multiplied by the area's scale and rounded: at scale 1.5 a left of
// 10 becomes 15. When zoomed, only the zoomed chart and its caption show, with room for the time
// axis.
void FrmxPlayer::placePanes() {
    const bool zoomed = m_viewer.ChartZoomed();
    const double scale = m_area->scale();
    const auto scaled = [scale](int px) { return static_cast<int>(std::lround(px * scale)); };
    for (int i = 0; i < kLogCharts; ++i) {
        const bool visible = !zoomed || m_viewer.ZoomedChart() == chartOf(i);
        const PaneRect pane = paneRect(chartOf(i), zoomed, m_tpp);
        // A load opens each pane on its readings, as tall as the four-pane layout has it.
        m_viewer.setViewHeight(chartOf(i), paneRect(chartOf(i), false, m_tpp).height * m_tpp);
        m_charts[at(i)]->setZoom(scale);
        m_charts[at(i)]->setGeometry(scaled(pane.left), scaled(pane.top), scaled(pane.width + kRightScalePx),
                                     scaled(pane.height + (zoomed ? kTimeAxisPx : 0)));
        m_charts[at(i)]->setVisible(visible);
        m_labCaption[at(i)]->setGeometry(scaled(pane.left), scaled(pane.top) - kCaptionHeight,
                                         scaled(pane.width), kCaptionHeight);
        m_labCaption[at(i)]->setVisible(visible);
    }
}

void FrmxPlayer::showEvent(QShowEvent* event) {
    // Reset on every show, so the next close stores the position again.
    m_closed = false;
    placeWindow();
    QDialog::showEvent(event);
}

void FrmxPlayer::placeWindow() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // No larger than the screen's free area (less a title bar), where the window can shrink.
    // The first time at the size the window asks for; later at the size the user left it.
    const QSize wanted = testAttribute(Qt::WA_Resized) ? size() : sizeHint();
    // The size is clamped into the available area but never below the minimum hint. A 1400 by 800
    // hint on a 1366 by 728 area becomes 1366 by 696.
    if (screen)
        resize(wanted
                   .boundedTo(screen->availableGeometry().size() - QSize(0, kTitleBarPx))
                   .expandedTo(minimumSizeHint()));
    // A saved position is in twips and takes precedence over centring.
    if (const auto saved = m_viewer.savedPosition()) {
        move(twipsToPixels((*saved)[0], m_tpp), twipsToPixels((*saved)[1], m_tpp));
        return;
    }
    if (screen) {
        // Centred on the whole screen's geometry, not its available area.
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

void FrmxPlayer::keyPressEvent(QKeyEvent* event) {
    // Left and right walk the five window buttons.
    if ((event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) &&
        walkButtonRow(std::span(m_buttons).first(5), event->key() == Qt::Key_Right))
        return;
    QDialog::keyPressEvent(event);
}

void FrmxPlayer::done(int result) {
    // Every way out (Close, Escape, the close box) stores the window's place once.
    if (!m_closed) {
        m_closed = true;
        // The position is converted back to twips, the unit savedPosition returns.
        m_viewer.closed(pos().x() * m_tpp, pos().y() * m_tpp);
    }
    QDialog::done(result);
}

} // namespace vrx::gui
