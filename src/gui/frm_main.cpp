/*
 * The main window: it builds every name box, reading, bar, legend mark, graph label, status label
 * and window button once, then sizes and places them in pixels from twip rectangles each time a
 * layout is applied. The core drives it through MainView calls that only write values into these
 * widgets. User actions go back out through the std::function members, through an event filter on
 * the name boxes, the graph scale labels and the window handle, and through the two window
 * buttons. m_tpp converts the core's twips to pixels and is replaced by each applied layout. The
 * six timers are created stopped; they get handlers from setTimerHandler and start through
 * setTimerEnabled.
 */
#include "frm_main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QWindow>

#include "app/name_boxes.h"
#include "art_underlay.h"
#include "board_art.h"
#include "reading_label.h"
#include "twips.h"
#include "window_shape.h"

namespace vrx::gui {
namespace {

// Only a differing text is passed to setText, so the graph scale, which is set again at each
// update, is left alone when it has not changed.
void setTextIfChanged(QLabel* label, const std::string& text) {
    const QString value = QString::fromStdString(text);
    if (label->text() != value) label->setText(value);
}

// The box looks like plain row text until it has the focus; the 1 pixel focus border is the extra
// pixel per side that fitText leaves room for.
const char* kNameStyle =
    "QLineEdit { background: transparent; border: none; color: #dfe7ef; padding: 0; }"
    "QLineEdit:focus { background: #2b3643; border: 1px solid #4d7fae; border-radius: 3px; }";
const char* kValueStyle = "QLabel { color: #f2f6fa; background: transparent; }";

// A name box reached with Tab (or Enter and Up, which move the focus the same way) has its cursor
// at the end of the name and nothing selected, so a key typed next adds to the name instead of
// replacing it.
class NameBox : public QLineEdit {
public:
    explicit NameBox(QWidget* parent) : QLineEdit(parent) {
        // Refitting at each edit lets a name shrink while it is typed and grow back when letters
        // are deleted.
        connect(this, &QLineEdit::textChanged, this, [this] { fitText(); });
    }

    // The font of the rows; a name too wide for the box at this size is drawn just small enough
    // to show whole, so no name is cut, however wide its letters.
    void setRowFont(const QFont& font) {
        m_rowFont = font;
        fitText();
    }

protected:
    // The room for the text depends on the width, so each resize refits the font.
    void resizeEvent(QResizeEvent* event) override {
        QLineEdit::resizeEvent(event);
        fitText();
    }
    // Only Tab and Backtab move the cursor to the end; a mouse click keeps the cursor where it was
    // clicked.
    void focusInEvent(QFocusEvent* event) override {
        QLineEdit::focusInEvent(event);
        if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
            deselect();
            end(false);
        }
    }

private:
    // Shrinks one pixel at a time from the full row size. For example, a 106 pixel box leaves 100
    // pixels of room; a name 120 pixels wide at 13 pixels is tried at 12, then 11, stopping at the
    // first size that fits or at kSmallestPixels. A pixel size of 0 or below means no row font has
    // been set yet, so nothing is fitted before the first layout.
    void fitText() {
        if (m_rowFont.pixelSize() <= 0) return;
        // The line edit keeps 2 pixels on each side of its text; 1 more each side for the focus
        // border.
        const int room = width() - 6;
        QFont font = m_rowFont;
        int size = m_rowFont.pixelSize();
        while (size > kSmallestPixels && QFontMetrics(font).horizontalAdvance(text()) > room)
            font.setPixelSize(--size);
        // Each fit starts again from the full row size, so a shortened name returns to it; setFont
        // runs only on a real change.
        if (font != this->font()) setFont(font);
    }

    static constexpr int kSmallestPixels = 6;
    QFont m_rowFont;
};

} // namespace

// Closing does not delete the window (WA_DeleteOnClose off), so it can be shown again. The
// translucent ground lets paintEvent draw rounded corners.
FrmMain::FrmMain(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    setWindowTitle("VRX");
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_TranslucentBackground);
    m_tpp = screenTwipsPerPixel();
    m_layout.twipsPerPixel = m_tpp;
    buildControls();
    // The Scan timer ticks every 1500 ms and the other five every 1000 ms. None is started here,
    // and all are children of the window, so they go with it.
    for (MainTimer t : {MainTimer::Scan, MainTimer::Com, MainTimer::View, MainTimer::ShutDown,
                        MainTimer::Graph, MainTimer::Log}) {
        auto* timer = new QTimer(this);
        timer->setInterval(t == MainTimer::Scan ? 1500 : 1000);
        m_timers[t] = timer;
    }
    resize(m_layout.widthPx(), m_layout.heightPx());
}

QLabel* FrmMain::makeLabel(Qt::Alignment align) {
    auto* label = new QLabel(this);
    // Vertical centring is always added to the alignment the caller passes.
    label->setAlignment(align | Qt::AlignVCenter);
    label->setStyleSheet(kValueStyle);
    return label;
}

// A reading that changes every second: a plain palette (no style sheet to resolve at each paint)
// and the art under it drawn by the label itself.
ReadingLabel* FrmMain::makeReading(int box, ReadingKind kind) {
    auto* label = new ReadingLabel(this);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    label->setUnderlay(m_underlay);
    // The spoken name is built when it is asked for, from the box's current text, so both pointers
    // are captured. The name boxes must already exist, which is why buildControls creates them
    // first. Both widgets are children of this window.
    const QLineEdit* nameBox = m_txtTname[static_cast<std::size_t>(box)];
    label->setSpokenName([nameBox, label, kind, box] {
        return QString::fromStdString(
            readingSpokenName(box, kind, nameBox->text().toStdString(), label->text().toStdString()));
    });
    return label;
}

void FrmMain::buildControls() {
    // placeControls and placeDeviceCell use boxes 0 to 9 for temperature rows, 10 and 12 for
    // flows, 11 and 13 for pumps, and 14 upward for fans.
    for (int i = 0; i < kNameBoxes; ++i) {
        auto* box = new NameBox(this);
        box->setObjectName(QString("txtTname_%1").arg(i));
        box->setAccessibleName(QString::fromStdString(nameBoxPurpose(i)));
        box->setStyleSheet(kNameStyle);
        // A longer name would not fit the recording's fixed columns.
        box->setMaxLength(nameBoxLimit(i));
        box->installEventFilter(this); // entering, Enter, Up, Down, Esc and leaving go to the core
        m_txtTname[static_cast<std::size_t>(i)] = box;
    }
    // This must come before any reading or bar is made, because each of them takes m_underlay when
    // it is created.
    m_underlay = new ArtUnderlay(m_art, *this);
    for (int i = 0; i < 10; ++i)
        m_labTemp[static_cast<std::size_t>(i)] = makeReading(i, ReadingKind::Temperature);
    for (auto& b : m_tempBars) {
        b = new BarGauge(this);
        b->setUnderlay(m_underlay);
        b->setMaximum(160);
        b->setColor(QColor(230, 120, 60));
    }
    for (auto& m : m_marks) {
        m = new QWidget(this);
        m->setAttribute(Qt::WA_StyledBackground);
        m->hide();
    }
    m_graph = new LiveGraphWidget(this);
    m_graphMenu = new GraphMenu(this);
    connect(m_graph, &LiveGraphWidget::menuRequested, this, &FrmMain::popupGraphMenu);
    for (auto& l : m_labGhp) {
        l = makeLabel(Qt::AlignRight);
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this); // a click on the scale opens the graph menu
    }
    m_labGhp[0]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int i = 0; i < 6; ++i)
        m_labFan[static_cast<std::size_t>(i)] = makeReading(kFirstFanBox + i, ReadingKind::Speed);
    for (auto& b : m_fanBars) {
        b = new BarGauge(this);
        b->setUnderlay(m_underlay);
        b->setMaximum(100);
        b->setColor(QColor(70, 170, 230));
    }
    // Traced: i = 0 and 1 give Speed labels for boxes kFirstFlowBox+1 and +3; i = 2 and 3 give
    // Drive labels for the same two boxes. So label k+2 is the drive of pump k, as placeDeviceCell
    // and showStatus expect.
    for (int i = 0; i < 4; ++i) // speeds of pumps 1 and 2, then their drives
        m_labPump[static_cast<std::size_t>(i)] =
            makeReading(kFirstFlowBox + 1 + 2 * (i % 2), i < 2 ? ReadingKind::Speed : ReadingKind::Drive);
    for (auto& b : m_pumpBars) {
        b = new BarGauge(this);
        b->setUnderlay(m_underlay);
        b->setMaximum(32);
        b->setColor(QColor(90, 200, 140));
    }
    for (int i = 0; i < 2; ++i)
        m_labLPM[static_cast<std::size_t>(i)] = makeReading(kFirstFlowBox + 2 * i, ReadingKind::Flow);
    m_labVRX = makeLabel(Qt::AlignLeft);
    m_labVRX->setStyleSheet("QLabel { color: #8fa3b8; background: transparent; }");
    m_labPort = makeLabel(Qt::AlignRight);
    m_labPort->setStyleSheet("QLabel { color: #e8f0f8; background: transparent; font-weight: bold; }");
    m_imgAct = makeLabel(Qt::AlignCenter);
    // A filled dot; setActivityImageVisible shows and hides it.
    m_imgAct->setText(QString::fromUtf8("\u25CF"));
    m_imgAct->setStyleSheet("QLabel { color: #e04848; background: transparent; }");
    // This creates m_imgMode, which placeControls positions later.
    buildAlarmModeImage();
    m_hideButton = new WindowButton(WindowButton::Glyph::Hide, this);
    m_hideButton->setToolTip("Hide to the tray");
    m_hideButton->setAccessibleName("Hide to the notification area");
    m_exitButton = new WindowButton(WindowButton::Glyph::Close, this);
    m_exitButton->setToolTip("Exit");
    m_exitButton->setAccessibleName("Exit");
    // Without a callback the hide button still hides the window; without one the exit button does
    // nothing.
    connect(m_hideButton, &QAbstractButton::clicked, this, [this] {
        if (onHideRequested)
            onHideRequested();
        else
            hideWindow();
    });
    connect(m_exitButton, &QAbstractButton::clicked, this, [this] {
        if (onExitRequested) onExitRequested();
    });
    // The command row must be built before the focus line below, which looks up one of its
    // buttons.
    buildCommandRow();
    // The window opens with the keyboard on the first command button rather than in a name box,
    // where Shift and a letter would be typed instead of reaching the window's shortcuts.
    commandButton(kOptionsButton)->setFocus(Qt::OtherFocusReason);
}

// Each call adds another connection, so calling it twice for one timer runs both handlers. at()
// throws for a timer the constructor did not create.
void FrmMain::setTimerHandler(MainTimer timer, std::function<void()> handler) {
    connect(m_timers.at(timer), &QTimer::timeout, this, std::move(handler));
}

// The size comes in twips: a 1920 by 1080 screen at 15 twips per pixel gives 28800 by 16200.
// Without a primary screen, 1280 by 1024 pixels is assumed.
ScreenInfo FrmMain::screen() const {
    const QScreen* s = QGuiApplication::primaryScreen();
    const QSize size = s ? s->geometry().size() : QSize(1280, 1024);
    return {size.width() * m_tpp, size.height() * m_tpp, m_tpp};
}

// The getters below multiply whole pixels by m_tpp, so at 15 they return only multiples of 15;
// moving to 100 twips reads back a multiple of 15, never 100.
void FrmMain::moveToTwips(int left, int top) {
    move(twipsToPixels(left, m_tpp), twipsToPixels(top, m_tpp));
}
void FrmMain::setWidthTwips(int width) {
    resize(twipsToPixels(width, m_tpp), height());
}
int FrmMain::leftTwips() const {
    return x() * m_tpp;
}
int FrmMain::topTwips() const {
    return y() * m_tpp;
}
int FrmMain::widthTwips() const {
    return width() * m_tpp;
}
int FrmMain::heightTwips() const {
    return height() * m_tpp;
}

// m_tpp is replaced first, because the art, placeControls and the twip getters all use it. The
// mask is built from size(), so it must follow setFixedSize.
void FrmMain::applyLayout(const FormLayout& layout) {
    m_layout = layout;
    m_tpp = layout.twipsPerPixel;
    m_art = drawBoardArt(layout);
    setFixedSize(layout.widthPx(), layout.heightPx());
    // Rounded corners: painted smooth on a transparent ground, and cut by the mask where the
    // desktop cannot show a transparent ground.
    setMask(roundedWindowMask(size(), layout.cornerPx));
    placeControls();
    update();
}

void FrmMain::placeControls() {
    const FormLayout& l = m_layout;
    const int tpp = m_tpp;
    const MainLayoutRects r = computeMainLayout(l);
    auto px = [tpp](const QRect& tw) { return twipsRect(tw.x(), tw.y(), tw.width(), tw.height(), tpp); };
    QFont valueFont = font();
    // At 15 twips per pixel this gives 12 pixels for full board rows and 13 otherwise; the small
    // font gives 10, never below 8.
    valueFont.setPixelSize(twipsToPixels(l.fullBoardRows ? 180 : 195, tpp));
    QFont small = valueFont;
    small.setPixelSize(std::max(8, twipsToPixels(150, tpp)));

    for (int i = 0; i < 10; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Rows 5 to 9 show only on a full board. The marks are not in this list; setLegend decides
        // whether they show.
        const bool shown = i < 5 || l.fullBoardRows;
        m_txtTname[k]->setGeometry(px(r.temps[k].name));
        m_tempBars[k]->setGeometry(px(r.temps[k].bar));
        m_labTemp[k]->setGeometry(px(r.temps[k].value));
        m_marks[k]->setGeometry(px(r.temps[k].mark));
        // The cast holds because buildControls creates every m_txtTname entry as a NameBox.
        static_cast<NameBox*>(m_txtTname[k])->setRowFont(valueFont);
        m_tempBars[k]->setFont(valueFont);
        m_labTemp[k]->setFont(valueFont);
        for (QWidget* w : {static_cast<QWidget*>(m_txtTname[k]), static_cast<QWidget*>(m_tempBars[k]),
                           static_cast<QWidget*>(m_labTemp[k])})
            w->setVisible(shown);
    }

    // Every device widget is hidden first, and placeDeviceCell shows only those with a cell in
    // r.devices, so a device dropped from the layout does not stay on screen.
    auto hideAll = [](auto& widgets) {
        for (QWidget* w : widgets)
            w->setVisible(false);
    };
    hideAll(m_labFan);
    hideAll(m_fanBars);
    hideAll(m_labPump);
    hideAll(m_pumpBars);
    hideAll(m_labLPM);
    for (std::size_t i = 10; i < 20; ++i)
        m_txtTname[i]->setVisible(false);
    // Device cells are half as wide as a temperature row: keep their text at the compact size.
    QFont deviceFont = valueFont;
    // This font stays at 180 twips even when the temperature rows use 195.
    deviceFont.setPixelSize(twipsToPixels(180, tpp));
    for (const DeviceCell& cell : r.devices)
        placeDeviceCell(cell, deviceFont, small);

    m_graph->setTwipsPerPixel(tpp);
    m_graph->setGeometry(px(r.graph));
    for (std::size_t i = 0; i < m_labGhp.size(); ++i) {
        m_labGhp[i]->setGeometry(px(r.graphLabels[i]));
        // Label 0 is then made bold at the row size; the rest of the scale uses the small font.
        m_labGhp[i]->setFont(i == 0 ? valueFont : small);
    }
    QFont bold = valueFont;
    bold.setBold(true);
    m_labGhp[0]->setFont(bold);

    m_labVRX->setGeometry(px(r.version));
    m_labVRX->setFont(small);
    m_labPort->setGeometry(px(r.linkStatus));
    m_imgAct->setGeometry(px(r.activity));
    m_imgMode->setGeometry(px(r.alarmMode));
    m_hideButton->setGeometry(px(r.hideButton));
    m_exitButton->setGeometry(px(r.exitButton));
    for (std::size_t k = 0; k < m_commandButtons.size(); ++k)
        if (m_commandButtons[k]) m_commandButtons[k]->setGeometry(px(r.commandButtons[k]));
}

// cell.index must be below 6 for fans and below 2 for pumps and flows, the sizes of the arrays it
// indexes. Marks 10 to 15 belong to fans, 16 and 17 to pumps, and 18 and 19 to flows, matching
// setLegend's order.
void FrmMain::placeDeviceCell(const DeviceCell& cell, const QFont& font, const QFont& small) {
    const int tpp = m_tpp;
    auto px = [tpp](const QRect& tw) { return twipsRect(tw.x(), tw.y(), tw.width(), tw.height(), tpp); };
    const auto i = static_cast<std::size_t>(cell.index);
    QLineEdit* name = nullptr;
    QWidget* mark = nullptr;
    std::vector<QWidget*> parts;
    switch (cell.kind) {
    case DeviceKind::Fan:
        name = m_txtTname[14 + i];
        mark = m_marks[10 + i];
        m_fanBars[i]->setGeometry(px(cell.bar));
        m_labFan[i]->setGeometry(px(cell.value));
        parts = {m_fanBars[i], m_labFan[i]};
        break;
    case DeviceKind::Pump:
        name = m_txtTname[i == 0 ? 11 : 13];
        mark = m_marks[16 + i];
        m_pumpBars[i]->setGeometry(px(cell.bar));
        m_labPump[i]->setGeometry(px(cell.value));
        m_labPump[i + 2]->setGeometry(px(cell.drive));
        m_labPump[i + 2]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        parts = {m_pumpBars[i], m_labPump[i], m_labPump[i + 2]};
        break;
    case DeviceKind::Flow:
        name = m_txtTname[i == 0 ? 10 : 12];
        mark = m_marks[18 + i];
        m_labLPM[i]->setGeometry(px(cell.value));
        parts = {m_labLPM[i]};
        break;
    }
    // The mark is placed but not shown here; setLegend decides its visibility.
    mark->setGeometry(px(cell.mark));
    name->setGeometry(px(cell.name));
    static_cast<NameBox*>(name)->setRowFont(font);
    name->setVisible(true);
    for (QWidget* w : parts) {
        // For a pump the parts are bar, speed and drive, so only the drive label, which is last,
        // gets the small font.
        w->setFont(cell.kind == DeviceKind::Pump && w == parts.back() ? small : font);
        w->setVisible(true);
    }
}

void FrmMain::setNameBox(int index, const std::string& text) {
    QLineEdit* box = nameBox(index);
    const QString value = QString::fromStdString(text);
    if (box->text() != value) box->setText(value);
    // The cursor goes back to the start even when the text is unchanged, so a name too long for
    // the box shows from its beginning.
    box->setCursorPosition(0);
}

void FrmMain::clearTempLabel(int index) {
    tempLabel(index)->clear();
}

void FrmMain::showStatus(const StatusDisplay& d) {
    // The counts come from the display and must not exceed 10 temperature rows, 6 fan rows and 2
    // device rows. Each device row k fills pump speed k, pump drive k+2 and flow k.
    for (int i = 0; i < d.temperatureRows; ++i) {
        const auto k = static_cast<std::size_t>(i);
        m_labTemp[k]->setText(QString::fromStdString(d.temps[k].text));
        m_tempBars[k]->setValue(d.temps[k].bar);
    }
    for (int i = 0; i < d.fanRows; ++i) {
        const auto k = static_cast<std::size_t>(i);
        m_labFan[k]->setText(QString::fromStdString(d.fans[k].text));
        m_fanBars[k]->setValue(d.fans[k].bar);
    }
    for (int i = 0; i < d.deviceRows; ++i) {
        const auto k = static_cast<std::size_t>(i);
        m_labPump[k]->setText(QString::fromStdString(d.pumps[k].speedText));
        m_labPump[k + 2]->setText(QString::fromStdString(d.pumps[k].driveText));
        m_pumpBars[k]->setValue(d.pumps[k].bar);
        m_labLPM[k]->setText(QString::fromStdString(d.flows[k].text));
    }
}

void FrmMain::setFanBarStyle(int style) {
    for (auto* b : m_fanBars)
        b->setDisplayStyle(style);
}

void FrmMain::setActivityImageVisible(bool visible) {
    m_imgAct->setVisible(visible);
}
void FrmMain::setVersionLabel(const std::string& text) {
    m_labVRX->setText(QString::fromStdString(text));
}
void FrmMain::setLinkStatus(const std::string& text) {
    m_labPort->setText(QString::fromStdString(text));
}
void FrmMain::setLinkStatusTip(const std::string& tip) {
    m_labPort->setToolTip(QString::fromStdString(tip));
}

void FrmMain::setAlwaysOnTop(bool onTop) {
    const bool wasVisible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (wasVisible) show(); // changing flags hides a window
}

void FrmMain::setTaskbarButton() {
    // A frameless top-level window still gets a taskbar entry unless told otherwise; keep it hidden
    // until the program decides to show it.
    setWindowFlag(Qt::Tool, false);
    hide();
}

void FrmMain::showWindow() {
    show();
    // raise and activateWindow bring the window in front and give it the keyboard even when it was
    // already shown behind others.
    raise();
    activateWindow();
}

void FrmMain::hideWindow() {
    hide();
}

void FrmMain::setTimerEnabled(MainTimer timer, bool enabled) {
    QTimer* t = m_timers.at(timer);
    // Checking isActive keeps a repeated enable from calling start() again, which would restart
    // the interval of a running timer.
    if (enabled && !t->isActive()) t->start();
    if (!enabled && t->isActive()) t->stop();
}

bool FrmMain::timerEnabled(MainTimer timer) const {
    return m_timers.at(timer)->isActive();
}

void FrmMain::closeAllAndQuit() {
    // These close events come from code, so closeEvent sees them as not spontaneous and
    // closeRequested lets them through without asking.
    QApplication::closeAllWindows();
    hide();
    // Deferred, so that an exit during start-up, before the event loop runs, still ends it.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

// Only texts and bar values are cleared; text colours set by the alarm looks stay as they were.
void FrmMain::clearReadings() {
    for (auto* l : m_labTemp)
        l->clear();
    for (auto* l : m_labPump)
        l->clear();
    for (auto* l : m_labFan)
        l->clear();
    for (auto* l : m_labLPM)
        l->clear();
    for (auto* b : m_tempBars)
        b->setValue(0);
    for (auto* b : m_pumpBars)
        b->setValue(0);
    for (auto* b : m_fanBars)
        b->setValue(0);
}

void FrmMain::setGraphAxis(const std::array<std::string, 9>& labels) {
    for (std::size_t i = 0; i < labels.size(); ++i)
        setTextIfChanged(m_labGhp[i], labels[i]);
}

void FrmMain::drawGraph(const std::vector<GraphLine>& grid, const std::vector<GraphLine>& lines) {
    m_graph->setPicture(grid, lines);
}

// Both colours arrive in BGR order and go through fromBgr. The link status label takes the graph
// text colour too, keeping its bold.
void FrmMain::setGraphColors(std::int32_t backColor, std::int32_t textColor) {
    m_graph->setBackColor(fromBgr(backColor));
    const QString style =
        QString("QLabel { color: %1; background: transparent; }").arg(fromBgr(textColor).name());
    for (auto* l : m_labGhp)
        l->setStyleSheet(style);
    m_labPort->setStyleSheet(QString("QLabel { color: %1; background: transparent; font-weight: bold; }")
                                 .arg(fromBgr(textColor).name()));
}

void FrmMain::setLegend(const std::array<LegendMark, 20>& marks) {
    for (std::size_t i = 0; i < marks.size(); ++i) {
        m_marks[i]->setVisible(marks[i].visible);
        m_marks[i]->setStyleSheet(QString("background: %1; border: 1px solid #0c0f12; border-radius: 2px;")
                                      .arg(fromBgr(marks[i].color).name()));
    }
}

void FrmMain::popupGraphMenu(const QPoint& globalPos) {
    // The check marks are fetched again each time the menu opens, so they show the current state.
    if (graphMenuChecks) m_graphMenu->setChecks(graphMenuChecks());
    m_graphMenu->popup(globalPos);
}

bool FrmMain::eventFilter(QObject* watched, QEvent* event) {
    // The window handle's key presses are decided by previewKey alone. Name box events of any type
    // are checked next, then a left click on a scale label. Anything else goes to QWidget.
    if (event->type() == QEvent::KeyPress) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (watched == static_cast<QObject*>(windowHandle())) return previewKey(key);
        if (commandButtonKey(watched, key)) return true;
    }
    if (const int box = nameBoxIndex(watched); box >= 0 && nameBoxEvent(box, event)) return true;
    if (event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            for (QLabel* l : m_labGhp)
                if (watched == l) {
                    popupGraphMenu(mouse->globalPosition().toPoint());
                    return true;
                }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FrmMain::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // A plain dark fill is painted until applyLayout has drawn the art.
    paintRoundedWindow(p, size(), m_layout.cornerPx, m_art.isNull() ? QBrush(QColor(22, 26, 32)) : QBrush(m_art));
}

void FrmMain::mousePressEvent(QMouseEvent* event) {
    // Any button drags the window by its body (the graph keeps its right-button menu: it takes
    // that press itself).
    if (event->button() == Qt::NoButton) return QWidget::mousePressEvent(event);
    // The desktop moves the window where it offers that (it must under Wayland, where a program
    // cannot place its own window); elsewhere the window follows the mouse itself. Under X11 the
    // desktop is asked to move as for the left button, so other buttons drag the program's way.
    const bool systemMove = event->button() == Qt::LeftButton ||
                            QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    // If the desktop cannot start the move, the window falls back to following the mouse itself.
    if (systemMove && windowHandle() != nullptr && windowHandle()->startSystemMove()) return;
    m_dragging = true;
    // For example, a press at screen point (500, 300) on a window at (400, 250) stores (100, 50);
    // moving the mouse to (520, 310) moves the window to (420, 260).
    m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

bool FrmMain::closeRequested(bool fromDesktop) {
    // Alt+F4 or the desktop's close command asks like the exit button; the program's own
    // closing goes through.
    if (!fromDesktop || !onExitRequested) return true;
    onExitRequested();
    return false;
}

void FrmMain::closeEvent(QCloseEvent* event) {
    // Spontaneous events come from the desktop, such as Alt+F4; a close() call from code is not
    // spontaneous.
    if (closeRequested(event->spontaneous()))
        QWidget::closeEvent(event);
    else
        event->ignore();
}

void FrmMain::mouseMoveEvent(QMouseEvent* event) {
    if (m_dragging) move(event->globalPosition().toPoint() - m_dragOffset);
}

void FrmMain::mouseReleaseEvent(QMouseEvent*) {
    // Releasing any button ends a drag, whichever button started it.
    m_dragging = false;
}

} // namespace vrx::gui
