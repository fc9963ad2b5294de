/*
 * A modal settings dialog that edits a working copy of the options editor (m_work, built from the
 * editor it is given). Each control writes its value into m_work.values() as the user changes it,
 * and anything that must be checked, such as offsets and the port, is checked by m_work on leaving
 * a field or on Save. Save runs checkFields and only when nothing is refused assigns m_work back
 * to m_editor and accepts; Close rejects and the copy is dropped. The constructor builds every
 * group before showBoard hides the rows the board lacks, and an event filter gives Enter and arrow
 * keys their meaning in the offset boxes and on the two buttons.
 */
#include "frm_options.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "dialog_look.h"
#include "live_graph_widget.h"

namespace vrx::gui {

namespace {
// Indices into m_buttons. leaveOffset and eventFilter also use them to tell where the focus is
// going.
constexpr int kSave = 0, kClose = 1;

// Captions are kept with their leading or trailing spaces. Accessible names trim them off.
QString text(const char* s) {
    return QString::fromLatin1(s);
}

QString str(const std::string& s) {
    return QString::fromStdString(s);
}

// The graph's look in small: background, grid and a "Text" label in the text colour.
class GraphPreview : public QWidget {
public:
    // At 120 by 54 pixels the grid below draws vertical lines at x = 0, 12, …, 108 and horizontal
    // lines at y = 0, 9, …, 45.
    explicit GraphPreview(QWidget* parent) : QWidget(parent) {
        setFixedSize(120, 54);
        setAccessibleName(QStringLiteral("Preview of the graph colours"));
    }
    // The colours arrive packed as blue-green-red integers and go through fromBgr. update() only
    // schedules the repaint.
    void setColors(std::int32_t back, std::int32_t textColor, std::int32_t grid) {
        m_back = fromBgr(back);
        m_text = fromBgr(textColor);
        m_grid = fromBgr(grid);
        update();
    }

protected:
    // Background first, then the grid, then the label on top, so the text stays readable over the
    // grid lines.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), m_back);
        p.setPen(m_grid);
        for (int x = 0; x < width(); x += 12)
            p.drawLine(x, 0, x, height());
        for (int y = 0; y < height(); y += 9)
            p.drawLine(0, y, width(), y);
        p.setPen(m_text);
        p.drawText(rect(), Qt::AlignCenter, QStringLiteral("Text"));
    }

private:
    QColor m_back, m_text, m_grid;
};

// The index is zero-based and the caption one-based: Fan with index 2 gives "Fan3". Graph has no
// caption and yields an empty string.
QString seriesCaption(Swatch kind, int index) {
    const QString n = QString::number(index + 1);
    switch (kind) {
    case Swatch::Temp:
        return QStringLiteral("Ch ") + n;
    case Swatch::Fan:
        return QStringLiteral("Fan") + n;
    case Swatch::Pump:
        return QStringLiteral("Pump") + n;
    case Swatch::Flow:
        return QStringLiteral("Flow") + n;
    case Swatch::Graph:
        break;
    }
    return {};
}

// These counts fix how many rows buildSeries creates and how many showBoard walks. Graph's 3
// matches the Background, Text and Grid swatches.
int seriesCount(Swatch kind) {
    switch (kind) {
    case Swatch::Temp:
        return 10;
    case Swatch::Fan:
        return 6;
    case Swatch::Pump:
    case Swatch::Flow:
        return 2;
    case Swatch::Graph:
        return 3;
    }
    return 0;
}

// Returns a reference so a check box's handler writes straight into the values. Flow reaches
// flowGraph after the switch. Each .at throws std::out_of_range for an index past its array.
bool& seriesFlag(OptionValues& v, Swatch kind, int index) {
    const auto i = static_cast<std::size_t>(index);
    switch (kind) {
    case Swatch::Temp:
        return v.tempGraph.at(i);
    case Swatch::Fan:
        return v.fanGraph.at(i);
    case Swatch::Pump:
        return v.pumpGraph.at(i);
    case Swatch::Flow:
    case Swatch::Graph:
        break;
    }
    return v.flowGraph.at(i);
}

// Both the main Return key and the keypad Enter count.
bool isEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}
} // namespace

// The scan handler is kept and called with the working copy when the scan button is pressed.
FrmOptions::FrmOptions(QWidget* parent, OptionsEditor& editor, Dialogs& dialogs, bool alwaysOnTop,
                       ScanHandler scan)
    : QDialog(parent), m_editor(editor), m_work(editor), m_dialogs(dialogs), m_scanHandler(std::move(scan)) {
    prepareModalDialog(*this, alwaysOnTop);
    paintSettingsBackground(*this);
    setWindowTitle(text(OptionsEditor::kCaption));

    // Built in the order the keyboard walks them; laid out so that the two columns are about as
    // tall, which keeps the window short enough for a small screen at 125 %.
    QWidget* port = buildPort();
    QWidget* start = buildStart();
    QWidget* temperatures = buildTemperatures();
    QWidget* flow = buildFlow();
    QWidget* series = buildSeries();
    QWidget* colors = buildColors();
    QWidget* graphChoice = buildGraphChoice();
    QLayout* buttons = buildButtons();
    // The left column gets port, start, temperatures and item choice. The right column gets
    // series, colours and flow, then a stretch that pushes the buttons to the bottom.
    auto* left = new QVBoxLayout;
    for (QWidget* w : {port, start, temperatures, graphChoice})
        left->addWidget(w);
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    for (QWidget* w : {series, colors, flow})
        right->addWidget(w);
    right->addStretch(1);
    right->addLayout(buttons);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 10, 14, 12);
    layout->addLayout(columns);
    // Hidden rows take no room, so a small board's window is shorter.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Runs last because it touches series rows, offset rows and the second meter row, which must
    // all exist by now.
    showBoard();
}

// Each radio button's group id is its code, so the button whose code equals selected starts
// checked; if no code matches, none is. idToggled fires for the button turning off as well as the
// one turning on, so store is called only with the newly chosen code. Every button is also filed
// under group and code for option().
QWidget* FrmOptions::optionRow(const QString& group, const std::vector<std::pair<int, QString>>& codes,
                               int selected, const std::function<void(int)>& store) {
    auto* row = new QWidget(this);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    auto* buttons = new QButtonGroup(row);
    for (const auto& [code, caption] : codes) {
        auto* b = new QRadioButton(caption, row);
        b->setAccessibleName(group + QStringLiteral(": ") + caption.trimmed());
        b->setChecked(code == selected);
        buttons->addButton(b, code);
        h->addWidget(b);
        m_options[group][code] = b;
    }
    h->addStretch(1);
    connect(buttons, &QButtonGroup::idToggled, this, [store](int id, bool on) {
        if (on) store(id);
    });
    return row;
}

// Both lookups throw std::out_of_range for an unknown group or code.
QRadioButton* FrmOptions::option(const QString& group, int code) const {
    return m_options.at(group).at(code);
}

QGroupBox* FrmOptions::buildPort() {
    auto* box = new QGroupBox(QStringLiteral("Port"), this);
    auto* h = new QHBoxLayout(box);
    m_portBox = new QComboBox(box);
    m_portBox->setEditable(true);
    // A typed number stays just that number: no completion to a listed entry's label (which is
    // not a number), and Enter adds no entry to the list.
    m_portBox->setCompleter(nullptr);
    m_portBox->setInsertPolicy(QComboBox::NoInsert);
    m_portBox->setAccessibleName(QStringLiteral("Port number"));
    m_portBox->lineEdit()->setAccessibleName(QStringLiteral("Port number"));
    m_portBox->view()->setAccessibleName(QStringLiteral("Ports found"));
    m_portBox->setToolTip(QStringLiteral("A port number from 1 to 255; empty to scan every port"));
    // Wide enough for the longest expected label plus room for the drop-down arrow.
    m_portBox->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("255  (/dev/ttyUSB31)")) + 40);
    // Each entry shows its label and carries its port number as item data, which the activated
    // handler reads.
    for (const PortEntry& p : m_work.ports())
        m_portBox->addItem(str(p.label), p.number);
    // The box opens on the stored text rather than on a list index, so a number with no matching
    // entry still shows.
    m_portBox->setEditText(str(m_work.values().portText));
    // A chosen list entry puts its number in the box; the device name is only there to see.
    connect(m_portBox, &QComboBox::activated, this, [this](int index) {
        // Picking an entry whose number is 3 sets the text to "3". That emits editTextChanged, so
        // portText becomes "3" as well.
        m_portBox->setEditText(QString::number(m_portBox->itemData(index).toInt()));
    });
    // Any text, typed or set from code, is stored as it stands. Whether it is a valid port is
    // decided only by checkFields on Save.
    connect(m_portBox, &QComboBox::editTextChanged, this,
            [this](const QString& t) { m_work.values().portText = t.toStdString(); });
    m_fixed = new QCheckBox(QStringLiteral("Fixed"), box);
    m_fixed->setAccessibleName(QStringLiteral("Fixed port"));
    m_fixed->setChecked(m_work.values().fixedPort);
    connect(m_fixed, &QCheckBox::toggled, this, [this](bool on) { m_work.values().fixedPort = on; });
    m_portLabel = new QLabel(box);
    m_portLabel->setAccessibleName(QStringLiteral("Port state"));
    m_portLabel->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("Scanning...")));
    m_scan = new QPushButton(box);
    connect(m_scan, &QPushButton::clicked, this, [this] {
        // The handler works on the copy. When it returns false the focus goes back to the port
        // box; the label and caption are refreshed through showLinkState, not here.
        if (!m_scanHandler(m_work)) m_portBox->setFocus(Qt::OtherFocusReason);
    });
    h->addWidget(m_portBox);
    h->addWidget(m_fixed);
    h->addWidget(m_portLabel);
    h->addWidget(m_scan);
    showPortState();
    return box;
}

// All three texts come from m_work, so this runs after any change to the scan or link state.
void FrmOptions::showPortState() {
    m_portLabel->setText(str(m_work.portState()));
    m_scan->setText(str(m_work.scanCaption()));
    m_scan->setAccessibleName(str(m_work.scanCaption()) + QStringLiteral(" (port scan)"));
}

// m_work takes the view first. The port box's text is rewritten from portText only when
// view.portBox is zero or more.
void FrmOptions::showLinkState(const LinkStateView& view) {
    m_work.showLinkState(view);
    if (view.portBox >= 0) m_portBox->setEditText(str(m_work.values().portText));
    showPortState();
}

// The two rows use their codes the opposite way round: for OptTray code 0 is " On", while for
// OptStart code 0 is "Off".
QGroupBox* FrmOptions::buildStart() {
    OptionValues& v = m_work.values();
    auto* box = new QGroupBox(QStringLiteral("Start"), this);
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel(QStringLiteral("Window at start"), box), 0, 0);
    grid->addWidget(optionRow(QStringLiteral("OptTray"), {{0, text(" On")}, {1, text("Off")}}, v.trayIndex,
                              [this](int c) { m_work.values().trayIndex = c; }),
                    0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Start at login"), box), 1, 0);
    grid->addWidget(optionRow(QStringLiteral("OptStart"), {{0, text("Off")}, {1, text(" On")}}, v.startIndex,
                              [this](int c) { m_work.values().startIndex = c; }),
                    1, 1);
    m_log = new QCheckBox(QStringLiteral("Debug Log"), box);
    m_memory = new QCheckBox(QStringLiteral("Share Data Memory"), box);
    m_log->setAccessibleName(m_log->text());
    m_memory->setAccessibleName(m_memory->text());
    m_log->setChecked(v.debugLog);
    m_memory->setChecked(v.shareMemory);
    connect(m_log, &QCheckBox::toggled, this, [this](bool on) { m_work.values().debugLog = on; });
    connect(m_memory, &QCheckBox::toggled, this, [this](bool on) { m_work.values().shareMemory = on; });
    grid->addWidget(m_log, 2, 0);
    grid->addWidget(m_memory, 2, 1);
    return box;
}

QGroupBox* FrmOptions::buildTemperatures() {
    auto* box = new QGroupBox(QStringLiteral("Temperatures"), this);
    auto* v = new QVBoxLayout(box);
    v->addWidget(optionRow(QStringLiteral("OptTemp"), {{1, text("Celsius (C)")}, {2, text("Fahrenheit (F)")}},
                           m_work.values().tempUnit, [this](int c) { m_work.values().tempUnit = c; }));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    // One row per channel for all ten. showBoard later hides the channels the board does not have.
    for (int i = 0; i < 10; ++i) {
        OffsetRow& row = m_offsets[static_cast<std::size_t>(i)];
        const QString name = str(m_work.channelName(i));
        row.name = new QLabel(name, box);
        row.edit = new QLineEdit(box);
        // Fits "-1000" plus a margin, one digit more than the allowed range needs.
        row.edit->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("-1000")) + 12);
        row.edit->setAccessibleName(QStringLiteral("Temperature offset of ") + name);
        row.edit->setToolTip(QStringLiteral("Added to the reading: a whole number from -100 to 100"));
        row.edit->installEventFilter(this);
        row.bar = new QScrollBar(Qt::Vertical, box);
        row.bar->setRange(-kOffsetLimit, kOffsetLimit);
        row.bar->setFixedHeight(row.edit->sizeHint().height());
        row.bar->setAccessibleName(QStringLiteral("Adjust the temperature offset of ") + name);
        // textEdited fires only for the user's edits, not for setText in showOffset. The raw text
        // is stored and judged when the box is left.
        connect(row.edit, &QLineEdit::textEdited, this, [this, i](const QString& t) {
            m_work.values().offsetText.at(static_cast<std::size_t>(i)) = t.toStdString();
        });
        connect(row.edit, &QLineEdit::editingFinished, this, [this, i] { leaveOffset(i); });
        connect(row.bar, &QScrollBar::valueChanged, this, [this, i](int value) {
            // showOffset sets the bar's value, which emits valueChanged. Without this guard,
            // redisplaying a typed offset would feed it back through VScroll1_Change and overwrite
            // the text.
            if (m_showing) return;
            m_work.VScroll1_Change(i, value);
            showOffset(i);
        });
        // Channels fill two groups of five rows, three grid columns each: channel 7 gives r = 2
        // and c = 3, the third row of the second group.
        const int r = i % 5, c = (i / 5) * 3;
        grid->addWidget(row.name, r, c);
        grid->addWidget(row.edit, r, c + 1);
        grid->addWidget(row.bar, r, c + 2);
        showOffset(i);
    }
    v->addLayout(grid);
    return box;
}

void FrmOptions::showOffset(int channel) {
    const OffsetRow& row = m_offsets.at(static_cast<std::size_t>(channel));
    m_showing = true;
    row.edit->setText(str(m_work.values().offsetText.at(static_cast<std::size_t>(channel))));
    // When scrollPosition yields nothing, the bar stays where it was and only the text is shown.
    if (const auto position = m_work.scrollPosition(channel)) row.bar->setValue(*position);
    m_showing = false;
}

// When the check accepts, the cleaned value is shown again. Otherwise the focus returns to the box
// with its text selected, so the user can type over it.
void FrmOptions::leaveOffset(int channel) {
    // Save checks every box anyway, and Close discards them: no warning on the way to either.
    QWidget* to = QApplication::focusWidget();
    // A box left while the dialog is no longer visible is not checked either.
    if (to == button(kSave) || to == button(kClose) || !isVisible()) return;
    if (m_work.TxtOffset_LostFocus(channel, m_dialogs)) {
        showOffset(channel);
        return;
    }
    offsetEdit(channel)->setFocus(Qt::OtherFocusReason);
    offsetEdit(channel)->selectAll();
}

QGroupBox* FrmOptions::buildFlow() {
    OptionValues& v = m_work.values();
    auto* box = new QGroupBox(QStringLiteral("Flowmeter"), this);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(optionRow(QStringLiteral("OptUnit"), {{1, text("LPM")}, {2, text("GPM")}}, v.flowUnit,
                                [this](int c) { m_work.values().flowUnit = c; }));
    // Group names gain the meter's number ("OptFlow1", "OptHose2"). Each meter's row widget is
    // kept so showBoard can hide the second one.
    for (int m = 0; m < 2; ++m) {
        const auto mi = static_cast<std::size_t>(m);
        const QString suffix = QString::number(m + 1);
        auto* meter = new QWidget(box);
        auto* grid = new QGridLayout(meter);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->addWidget(new QLabel(QStringLiteral("Flow Meter #") + suffix + QStringLiteral(" :"), meter), 0,
                        0);
        grid->addWidget(optionRow(QStringLiteral("OptFlow") + suffix,
                                  {{1, text("ZRT-VX17")}, {2, text("ZRT-VX16")}}, v.flowModel[mi],
                                  [this, mi](int c) { m_work.values().flowModel[mi] = c; }),
                        0, 1);
        grid->addWidget(new QLabel(QStringLiteral("Tubing(I.D.) :"), meter), 1, 0);
        grid->addWidget(
            optionRow(QStringLiteral("OptHose") + suffix,
                      {{1, QStringLiteral("10/13mm (3/8\", 1/2\")")}, {2, QStringLiteral("6mm (1/4\")")}},
                      v.tubeSize[mi], [this, mi](int c) { m_work.values().tubeSize[mi] = c; }),
            1, 1);
        layout->addWidget(meter);
        m_meterRows[mi] = meter;
    }
    return box;
}

// The swatch is repainted only when pickColor reports that a colour was chosen.
QToolButton* FrmOptions::makeSwatch(Swatch kind, int index, const QString& what) {
    auto* b = new QToolButton(this);
    b->setFixedSize(34, 16);
    b->setAccessibleName(what);
    b->setToolTip(QStringLiteral("Choose a colour"));
    connect(b, &QToolButton::clicked, this, [this, kind, index] {
        if (m_work.pickColor(kind, index, m_dialogs)) showSwatch(kind, index);
    });
    return b;
}

// A 28 by 10 fill sits inside the 34 by 16 button. A graph colour also repaints the preview from
// all three graph colours, so m_preview must exist before any Graph swatch is shown.
void FrmOptions::showSwatch(Swatch kind, int index) {
    QPixmap fill(28, 10);
    fill.fill(fromBgr(m_work.color(kind, index)));
    QToolButton* b = swatch(kind, index);
    b->setIcon(QIcon(fill));
    b->setIconSize(fill.size());
    if (kind == Swatch::Graph) {
        const auto& g = m_work.values().graphColor;
        static_cast<GraphPreview*>(m_preview)->setColors(g[kGraphBack], g[kGraphText], g[kGraphGrid]);
    }
}

// Temperatures use grid columns 0 to 3 as two check-and-swatch pairs, fans 4 and 5, pumps and
// flows 6 and 7. Pump 1 lands at row 1, column 6, and Flow 1 at row 4, column 6.
QGroupBox* FrmOptions::buildSeries() {
    auto* box = new QGroupBox(QStringLiteral("Series"), this);
    auto* grid = new QGridLayout(box);
    grid->setVerticalSpacing(2);
    int column = 0;
    for (const Swatch kind : {Swatch::Temp, Swatch::Fan, Swatch::Pump, Swatch::Flow}) {
        // Rows are pushed in index order, so a series' vector index equals its channel index for
        // seriesBox and swatch.
        std::vector<SeriesRow>& rows = m_series[kind];
        const int count = seriesCount(kind);
        for (int i = 0; i < count; ++i) {
            const QString caption = seriesCaption(kind, i);
            SeriesRow row;
            row.check = new QCheckBox(caption, box);
            row.check->setAccessibleName(QStringLiteral("Draw ") + caption + QStringLiteral(" in the graph"));
            row.check->setChecked(seriesFlag(m_work.values(), kind, i));
            connect(row.check, &QCheckBox::toggled, this,
                    [this, kind, i](bool on) { seriesFlag(m_work.values(), kind, i) = on; });
            row.swatch = makeSwatch(kind, i, QStringLiteral("Graph colour of ") + caption);
            rows.push_back(row);
            // Temperatures fill two columns of five; fans one of six; pumps and flows share one.
            const int r = kind == Swatch::Flow ? i + 3 : (kind == Swatch::Temp ? i % 5 : i);
            const int c = kind == Swatch::Temp ? (i / 5) * 2 : column;
            grid->addWidget(row.check, r, c);
            grid->addWidget(row.swatch, r, c + 1);
            showSwatch(kind, i);
        }
        // The column moves on only after a kind's rows are placed. Pumps and flows both use 6 and
        // are separated by row.
        if (kind == Swatch::Temp)
            column = 4;
        else if (kind == Swatch::Fan)
            column = 6;
    }
    return box;
}

QGroupBox* FrmOptions::buildColors() {
    auto* box = new QGroupBox(QStringLiteral("Color"), this);
    auto* h = new QHBoxLayout(box);
    // Created before the swatches, since showSwatch for Graph updates it.
    m_preview = new GraphPreview(box);
    auto* grid = new QGridLayout;
    const std::array<QString, 3> names = {QStringLiteral("Background"), QStringLiteral("Text"),
                                          QStringLiteral("Grid")};
    for (int i = 0; i < 3; ++i) {
        const QString& name = names[static_cast<std::size_t>(i)];
        grid->addWidget(new QLabel(name, box), i, 0);
        m_graphSwatches[static_cast<std::size_t>(i)] = makeSwatch(
            Swatch::Graph, i, QStringLiteral("Graph ") + name.toLower() + QStringLiteral(" colour"));
        grid->addWidget(m_graphSwatches[static_cast<std::size_t>(i)], i, 1);
        showSwatch(Swatch::Graph, i);
    }
    h->addLayout(grid);
    h->addWidget(m_preview);
    h->addStretch(1);
    return box;
}

QGroupBox* FrmOptions::buildGraphChoice() {
    OptionValues& v = m_work.values();
    auto* box = new QGroupBox(QStringLiteral("Item"), this);
    auto* layout = new QVBoxLayout(box);
    // Cycle codes run from 0 for automatic cycling to 4 for the flowmeter. The interval row's
    // codes are list positions, not seconds.
    layout->addWidget(optionRow(QStringLiteral("OptCycle"),
                                {{0, text("Auto-cycle ")},
                                 {1, text("Temperature")},
                                 {2, text("Fan")},
                                 {3, text("Pump")},
                                 {4, text("Flowmeter")}},
                                v.cycleMode, [this](int c) { m_work.values().cycleMode = c; }));
    layout->addWidget(new QLabel(text("Time inteval "), box));
    layout->addWidget(
        optionRow(QStringLiteral("OptSec"),
                  {{0, text("5sec")}, {1, text("10sec")}, {2, text("20 sec")}, {3, text("30 sec")}},
                  v.cycleTimeIndex, [this](int c) { m_work.values().cycleTimeIndex = c; }));
    return box;
}

QLayout* FrmOptions::buildButtons() {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (const int index : {kSave, kClose}) {
        const QString caption = text(index == kSave ? " Save" : " Close");
        auto* b = new QPushButton(caption, this);
        b->setAccessibleName(caption.trimmed());
        b->setMinimumWidth(80);
        // With autoDefault off, neither button becomes the default when it takes the focus, so
        // Enter in a field does not press it.
        b->setAutoDefault(false);
        b->installEventFilter(this);
        row->addWidget(b);
        m_buttons[static_cast<std::size_t>(index)] = b;
    }
    // Save goes through the checks in save(). Close rejects straight away, leaving m_editor
    // unchanged.
    connect(button(kSave), &QPushButton::clicked, this, &FrmOptions::save);
    connect(button(kClose), &QPushButton::clicked, this, &QDialog::reject);
    return row;
}

// Throws std::out_of_range for a kind with no rows or an index past its count.
QCheckBox* FrmOptions::seriesBox(Swatch kind, int index) const {
    return m_series.at(kind).at(static_cast<std::size_t>(index)).check;
}

// Graph swatches live in their own array. Every other kind comes from its series rows.
QToolButton* FrmOptions::swatch(Swatch kind, int index) const {
    if (kind == Swatch::Graph) return m_graphSwatches.at(static_cast<std::size_t>(index));
    return m_series.at(kind).at(static_cast<std::size_t>(index)).swatch;
}

// Pumps and flows both follow deviceRows. With tempRows at 4, channels 5 to 10 disappear from both
// the series grid and the offset grid, and the second flow meter shows only when deviceRows is
// above 1.
void FrmOptions::showBoard() {
    const auto showSeries = [this](Swatch kind, int shown) {
        for (int i = 0; i < seriesCount(kind); ++i) {
            seriesBox(kind, i)->setVisible(i < shown);
            swatch(kind, i)->setVisible(i < shown);
        }
    };
    showSeries(Swatch::Temp, m_work.tempRows());
    showSeries(Swatch::Fan, m_work.fanRows());
    showSeries(Swatch::Pump, m_work.deviceRows());
    showSeries(Swatch::Flow, m_work.deviceRows());
    for (int i = 0; i < 10; ++i) {
        const OffsetRow& row = m_offsets.at(static_cast<std::size_t>(i));
        for (QWidget* w : {static_cast<QWidget*>(row.name), static_cast<QWidget*>(row.edit),
                           static_cast<QWidget*>(row.bar)})
            w->setVisible(i < m_work.tempRows());
    }
    m_meterRows[1]->setVisible(m_work.deviceRows() > 1);
}

void FrmOptions::save() {
    if (const std::optional<RefusedField> bad = m_work.checkFields(m_dialogs)) {
        // An offset refusal focuses that channel's box. Any other refused field sends the focus to
        // the port box.
        QWidget* field = bad->field == OptionField::Offset ? static_cast<QWidget*>(offsetEdit(bad->index))
                                                           : static_cast<QWidget*>(m_portBox);
        field->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Reached only when every field passed, so m_editor never receives a refused value.
    m_editor = m_work;
    accept();
}

// The loop finds which offset box the event is for. Events other than a double-click or a key
// press end the search and fall through to the button check and the base filter.
bool FrmOptions::eventFilter(QObject* watched, QEvent* event) {
    for (int i = 0; i < 10; ++i) {
        if (watched != offsetEdit(i)) continue;
        if (event->type() == QEvent::MouseButtonDblClick) {
            // A double-click lets m_work change the offset, and the row is redrawn from the
            // result.
            m_work.TxtOffset_DblClick(i);
            showOffset(i);
            return true;
        }
        if (event->type() != QEvent::KeyPress) break;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter goes on to the next control; Left goes back to the previous box.
        if (isEnter(key)) {
            focusNextChild();
            return true;
        }
        // On the first box Left is not taken, so it falls through and moves the caret as usual.
        if (key->key() == Qt::Key_Left && i > 0) {
            offsetEdit(i - 1)->setFocus(Qt::BacktabFocusReason);
            return true;
        }
    }
    // Left always focuses Save and Right always Close, whichever of the two has the focus.
    if (event->type() == QEvent::KeyPress && (watched == button(kSave) || watched == button(kClose))) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right) {
            button(key->key() == Qt::Key_Left ? kSave : kClose)->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace vrx::gui
