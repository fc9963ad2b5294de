#include "qt_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <gtest/gtest.h>

namespace vrx::gui {
namespace {

// A notice returns at once with its box on screen, one box at a time; once the program is
// ending nothing opens. What is not shown goes to standard error.
TEST(QtDialogs, NoticesNeverWaitAndOpenOneBoxAtATime) {
    QtDialogs dialogs;
    testing::internal::CaptureStderr();
    dialogs.notice("Error", "No space left on device", BoxIcon::Critical);
    QMessageBox* first = dialogs.shownNotice();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->text(), "No space left on device");

    dialogs.notice("Debug Log", "Read-only file system", BoxIcon::Warning);
    EXPECT_EQ(dialogs.shownNotice(), first);

    first->button(QMessageBox::Ok)->click();
    QApplication::processEvents();
    dialogs.notice("Error", "Second", BoxIcon::Critical);
    ASSERT_NE(dialogs.shownNotice(), nullptr);
    EXPECT_EQ(dialogs.shownNotice()->text(), "Second");
    dialogs.shownNotice()->close();
    QApplication::processEvents();

    dialogs.ending();
    dialogs.notice("Error", "At the end", BoxIcon::Critical);
    EXPECT_EQ(dialogs.shownNotice(), nullptr);
    const std::string err = testing::internal::GetCapturedStderr(); // with the platform's own lines
    EXPECT_NE(err.find("vrx: Debug Log: Read-only file system\n"), std::string::npos) << err;
    EXPECT_NE(err.find("vrx: Error: At the end\n"), std::string::npos) << err;
    EXPECT_EQ(err.find("Second"), std::string::npos) << err;
}

} // namespace
} // namespace vrx::gui
