/*
 * Tests FrmMain's layout, name boxes, spoken names, closing, timers and window dragging. The
 * layout tests apply computeFormLayout for board type 1 or 2 at several twips-per-pixel values.
 * They compare each pixel size with the converted twips value, so every check holds at each scale.
 * Names go in through setNameBox, which cuts each name to its box's limit and picks the font. The
 * reading labels take their spoken names from the name boxes' current text. Only the drag test
 * shows the window, and it waits until the window is exposed before sending mouse events.
 */
#include "frm_main.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "app/name_boxes.h"

namespace vrx::gui {
namespace {

TEST(FrmMain, LayoutShowsTheRowsOfTheControllerType) {
    // 15 and 12 twips per pixel are 96 and 120 dots per inch, since an inch holds 1440 twips.
    for (int tpp : {15, 12}) {
        FrmMain w;
        w.applyLayout(computeFormLayout(1, tpp));
        EXPECT_EQ(w.width(), twipsToPixels(8790, tpp));
        EXPECT_EQ(w.height(), twipsToPixels(4822, tpp));
        EXPECT_FALSE(w.nameBox(4)->isHidden());
        // Board 1 shows five temperature names, boxes 0 to 4, so box 5 stays hidden.
        EXPECT_TRUE(w.nameBox(5)->isHidden());
        EXPECT_TRUE(w.nameBox(17)->isHidden()); // fan 4
        EXPECT_TRUE(w.nameBox(13)->isHidden()); // pump 2
        // The gap is taken as the difference of two converted positions rather than by converting
        // 600 on its own. This way the rounding of each row's position is counted the same way the
        // layout counts it.
        EXPECT_EQ(w.nameBox(1)->y() - w.nameBox(0)->y(), twipsToPixels(1600 + 600, tpp) - twipsToPixels(1600, tpp));

        // The same window is re-laid out for board 2, so the relayout has to show again what board
        // 1 hid, not only move it.
        w.applyLayout(computeFormLayout(2, tpp));
        EXPECT_EQ(w.height(), twipsToPixels(5570, tpp));
        for (int i : {5, 9, 12, 13, 17, 19}) EXPECT_FALSE(w.nameBox(i)->isHidden()) << i;
        EXPECT_FALSE(w.mask().isEmpty());
        EXPECT_FALSE(w.mask().contains(QPoint(0, 0))); // the corners are cut
    }
}

// A name as long as its box takes (8, 11 or 7 characters) shows whole, even in the widest letters,
// at 1x and 1.5x; a name that fits keeps the font of the readings beside it.
TEST(FrmMain, NamesAtTheirLongestFitTheirBoxes) {
    for (const int tpp : {15, 10}) {
        for (const int board : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "tpp " << tpp << " board " << board);
            FrmMain w;
            w.applyLayout(computeFormLayout(board, tpp));
            for (const int i : nameBoxOrder(board)) {
                QLineEdit* box = w.nameBox(i);
                w.setNameBox(i, "Ch");
                // The pixel size a short name gets is the baseline. The long name may not shrink
                // below a share of it, and a short name must return to it.
                const int usual = box->font().pixelSize();
                // A run of W characters as long as the box's limit is the widest text the box can
                // receive.
                w.setNameBox(i, std::string(static_cast<std::size_t>(nameBoxLimit(i)), 'W'));
                const int needed = QFontMetrics(box->font()).horizontalAdvance(box->text());
                // QLineEdit keeps 2 pixels free on each side of its text.
                EXPECT_LE(needed + 4, box->width()) << "box " << i << ": " << box->text().toStdString();
                // Size times 10 must be at least usual size times 7, so the font may shrink to no
                // less than 70%. With a usual size of 14, this allows 10 but not 9.
                EXPECT_GE(box->font().pixelSize() * 10, usual * 7) << "box " << i << " shrank too far";
                w.setNameBox(i, "Ch 1");
                EXPECT_EQ(box->font().pixelSize(), usual) << "box " << i;
            }
        }
    }
}

// A screen reader finds each reading under its channel's name, as the user typed it.
TEST(FrmMain, ReadingsAreSpokenWithTheirChannelsName) {
    FrmMain w;
    // Asks the accessibility interface of the label for its name, the text a screen reader
    // announces.
    const auto spoken = [](QWidget* reading) {
        return QAccessible::queryAccessibleInterface(reading)->text(QAccessible::Name).toStdString();
    };
    w.nameBox(0)->setText("CPU");
    w.tempLabel(0)->setText("45 C");
    EXPECT_EQ(spoken(w.tempLabel(0)), "CPU temperature: 45 C");
    // Renaming the channel changes the spoken name at once, while the reading part stays the same.
    w.nameBox(0)->setText("GPU");
    EXPECT_EQ(spoken(w.tempLabel(0)), "GPU temperature: 45 C");
    // Name box 13 names pump 2, and its drive reading is pumpLabel(3).
    w.nameBox(13)->setText("Loop"); // pump 2
    w.pumpLabel(3)->setText("Level 10 (12.73v)");
    EXPECT_EQ(spoken(w.pumpLabel(3)), "Loop drive: Level 10 (12.73v)");
    // An emptied name box makes the reading fall back to a numbered name, here fan 6 for box 19.
    w.nameBox(19)->clear();
    EXPECT_EQ(spoken(w.fanLabel(5)), "Fan 6 speed");
    // Name box 12 names flow meter 2, whose reading is flowLabel(1); an empty reading leaves only
    // the name and the kind of reading.
    w.nameBox(12)->setText("Loop");
    EXPECT_EQ(spoken(w.flowLabel(1)), "Loop flow");
}

TEST(FrmMain, ClosingFromTheDesktopAsksLikeTheExitButton) {
    FrmMain w;
    int asked = 0;
    // With no onExitRequested handler set, closeRequested returns true and the window may close.
    EXPECT_TRUE(w.closeRequested(true)) << "nobody to ask yet: the window may close";
    w.onExitRequested = [&asked] { ++asked; };
    EXPECT_FALSE(w.closeRequested(true)); // Alt+F4: the question, and the window stays
    EXPECT_EQ(asked, 1);
    // The false argument marks the program's own closing. The handler is not called again and the
    // close goes ahead.
    EXPECT_TRUE(w.closeRequested(false)); // the program's own closing
    EXPECT_EQ(asked, 1);
}

TEST(FrmMain, TimersStartDisabledAndFollowTheCore) {
    FrmMain w;
    int ticks = 0;
    // Setting a handler does not enable its timer; every timer starts off until the core enables
    // it.
    w.setTimerHandler(MainTimer::Com, [&] { ++ticks; });
    for (MainTimer t : {MainTimer::Scan, MainTimer::Com, MainTimer::View, MainTimer::ShutDown, MainTimer::Graph,
                        MainTimer::Log})
        EXPECT_FALSE(w.timerEnabled(t));
    w.setTimerEnabled(MainTimer::Com, true);
    EXPECT_TRUE(w.timerEnabled(MainTimer::Com));
    w.setTimerEnabled(MainTimer::Com, false);
    EXPECT_FALSE(w.timerEnabled(MainTimer::Com));
}

TEST(FrmMain, NameBoxesAndLabelsShowWhatTheyAreGiven) {
    FrmMain w;
    // The two escaped bytes form one UTF-8 character, so the cut to 8 counts characters, not
    // bytes: 9 characters in, 8 out.
    w.setNameBox(3, "Caf\xC3\xA9 loop");
    w.setVersionLabel("VRX v.2.1.30 f14.");
    w.setLinkStatus("COM 3");
    EXPECT_EQ(w.nameBox(3)->text(), QString::fromUtf8("Caf\xC3\xA9 loo")); // a channel name holds 8 characters
    w.setNameBox(12, "Flow meter 2");
    // Box 12 holds 11 characters, so "Flow meter 2" loses its last character and keeps the
    // trailing space untrimmed.
    EXPECT_EQ(w.nameBox(12)->text(), "Flow meter ");
    EXPECT_EQ(w.versionLabel()->text(), "VRX v.2.1.30 f14.");
    EXPECT_EQ(w.linkStatusLabel()->text(), "COM 3");
}

// The window's body drags the window with any mouse button; a right press on the graph still
// opens the graph menu and moves nothing.
TEST(FrmMain, AnyButtonDragsTheWindowByItsBody) {
    FrmMain w;
    w.applyLayout(computeFormLayout(2, 15));
    w.move(100, 100);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QPoint body;
    // Scans in steps of 3 pixels, starting from mid-height and a quarter of the width, for a point
    // with no child widget, so the press lands on the window's own body.
    for (int y = w.height() / 2; y < w.height() && body.isNull(); y += 3)
        for (int x = w.width() / 4; x < w.width() && body.isNull(); x += 3)
            if (w.childAt(x, y) == nullptr) body = QPoint(x, y);
    ASSERT_FALSE(body.isNull());
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(button);
        const QPoint from = w.pos();
        QTest::mousePress(&w, button, {}, body);
        QTest::mouseMove(&w, body + QPoint(30, 20));
        QTest::mouseRelease(&w, button, {}, body + QPoint(30, 20));
        // Each button moves the window by exactly the mouse's offset.
        EXPECT_EQ(w.pos(), from + QPoint(30, 20));
    }

    const QPoint from = w.pos();
    const QPoint onGraph = w.graph()->rect().center();
    // A right press on the graph opens its menu instead of starting a drag. The menu is hidden
    // before the move so the popup does not take the following mouse events.
    QTest::mousePress(w.graph(), Qt::RightButton, {}, onGraph);
    EXPECT_TRUE(w.graphMenu()->isVisible());
    w.graphMenu()->hide();
    QTest::mouseMove(w.graph(), onGraph + QPoint(30, 20));
    QTest::mouseRelease(w.graph(), Qt::RightButton, {}, onGraph + QPoint(30, 20));
    EXPECT_EQ(w.pos(), from);
}

} // namespace
} // namespace vrx::gui
