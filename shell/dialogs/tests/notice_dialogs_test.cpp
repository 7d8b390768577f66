/*
 * Checks the notices that stay up beside running work: the splash, the delay notice and the
 * processing notice. They are opened with Create, which shows them and returns, so no modal hook
 * is needed and keys go straight to the widget. Escape merely sets a flag in the shared
 * CNoticeDialog part; the owner reads it through CancelFlag and decides when to close. The
 * remaining tests compare the start texts with those set later.
 */
#include "shell/dialogs/notice_dialogs.h"

#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <memory>

#include "resources/dialogs/shell_dialogs.h"
#include "resources/ids/controls.h"

namespace shell {
namespace {

class NoticeDialogTest : public ::testing::Test {
  protected:
    void SetUp() override { resources::RegisterShellDialogs(); }
};

TEST_F(NoticeDialogTest, EscapeSetsTheCancelFlagOfEveryNoticeAndOtherKeysDoNothing) {
    // Makers that return the base type let one loop put the same checks to the three classes, each
    // time on a new notice.
    const std::function<std::unique_ptr<CNoticeDialog>()> kMakers[] = {
        [] { return std::make_unique<CSplashDialog>(); },
        [] { return std::make_unique<CDelayDialog>(); },
        [] { return std::make_unique<CProcessingDialog>(); },
    };
    for (const auto& make : kMakers) {
        std::unique_ptr<CNoticeDialog> notice = make();
        notice->Create();
        ASSERT_TRUE(notice->isVisible());
        // Return and Space are the keys that commonly press a button in a dialog, so they must not
        // count as a cancel here.
        for (Qt::Key key : {Qt::Key_A, Qt::Key_Return, Qt::Key_Space}) {
            QTest::keyClick(notice.get(), key);
        }
        // Checked before Escape is struck, so the 1 found afterwards can come from Escape alone.
        EXPECT_EQ(notice->CancelFlag(), 0) << notice->DialogId();
        QTest::keyClick(notice.get(), Qt::Key_Escape);
        EXPECT_EQ(notice->CancelFlag(), 1) << notice->DialogId();
        // A plain QDialog hides itself on Escape; a notice must stay visible.
        EXPECT_TRUE(notice->isVisible()) << "only its owner closes a notice";
    }
}

TEST_F(NoticeDialogTest, TheSplashShowsItsStartTextsThenEachStatus) {
    CSplashDialog splash;
    splash.Create();
    EXPECT_EQ(splash.ItemText(kIdcText1), "Loading Dravimox...");
    EXPECT_EQ(splash.Status(), "One moment please...");
    splash.SetStatus("Initializing speech");
    EXPECT_EQ(splash.Status(), "Initializing speech");
}

TEST_F(NoticeDialogTest, TheDelayNoticeShowsBothLinesAndKeepsTheSecond) {
    CDelayDialog delay;
    delay.Create();
    EXPECT_EQ(delay.ItemText(kIdcText1), "Getting information...");
    EXPECT_EQ(delay.ItemText(kIdcText2), "Strike Escape key to cancel.");
    delay.SetTexts("Delay encountered while accessing: GENERAL/FILE1000.DX4 [reading]...",
                   "Total delay:  5 seconds");
    EXPECT_EQ(delay.ItemText(kIdcText1),
              "Delay encountered while accessing: GENERAL/FILE1000.DX4 [reading]...");
    EXPECT_EQ(delay.ItemText(kIdcText2), "Total delay:  5 seconds");
    // The second line is kept by the notice as well as shown, so it can be asked for without going
    // to the control.
    EXPECT_EQ(delay.StatusText(), "Total delay:  5 seconds");
}

TEST_F(NoticeDialogTest, TheProcessingNoticeExchangesItsStatusLine) {
    CProcessingDialog processing;
    processing.Create();
    EXPECT_EQ(processing.ItemText(kIdcText1), "Processing:");
    EXPECT_EQ(processing.ItemText(kIdcText2), "");
    // SetStatus exchanges the second line alone, while SetTexts below exchanges both; StatusText
    // follows the second line.
    processing.SetStatus("Smith, Anna");
    EXPECT_EQ(processing.ItemText(kIdcText2), "Smith, Anna");
    processing.SetTexts("Enrolling:", "Jones, Ben");
    EXPECT_EQ(processing.ItemText(kIdcText1), "Enrolling:");
    EXPECT_EQ(processing.ItemText(kIdcText2), "Jones, Ben");
    EXPECT_EQ(processing.StatusText(), "Jones, Ben");
}

}  // namespace
}  // namespace shell
