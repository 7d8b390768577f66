// The print preview inside the main frame: its framing at both display sizes, its pages, and
// a student's way to it from the main menu.
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "platform/print/print_preview_pane.h"
#include "platform/print/testing/print_dialog_answers.h"
#include "platform/ui/testing/scripted_modals.h"
#include "reports/print/testing/test_report_job.h"
#include "reports/print/tests/print_test_support.h"
#include "resources/ids/commands.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"
#include "resources/ids/screens.h"

namespace reports {
namespace {

using platform::testing::ModalScript;
using shell::testing::ScopedEnv;

// A picture for a person to look at, when DRAVIMOX_GRAB_DIR names a folder: the whole display
// on a real one, else the frame.
void SaveGrab(QWidget& frame, const QString& name) {
    // Without the variable no picture is taken, so ordinary runs write nothing.
    const QString folder = qEnvironmentVariable("DRAVIMOX_GRAB_DIR");
    if (folder.isEmpty()) return;
    const QString screen = qEnvironmentVariable("DRAVIMOX_SCREEN");
    const QString path = QDir(folder).filePath(QString("preview-%1-%2.png").arg(screen, name));
    // On an X display the whole screen is grabbed, which needs the window to be exposed and
    // painted first. On other platforms the widget draws itself into the picture. A failed wait
    // returns from this helper, not from the calling test.
    if (QGuiApplication::platformName() == "xcb") {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        frame.repaint();
        QGuiApplication::primaryScreen()->grabWindow(0).save(path);
    } else {
        frame.grab().save(path);
    }
}

// Looks the button up by object name and gives null if there is none. The callers click the result
// straight away.
QPushButton* PaneButton(platform::PrintPreviewPane& pane, const char* name) {
    return pane.findChild<QPushButton*>(QString::fromLatin1(name));
}

// Starts the frame for a display size named in the environment and tells its two states apart:
// fixed size with the view inside, or resizable with the preview in the view's place.
class PreviewTest : public testing::PrintTest {
  protected:
    void StartFrame(const char* screen) {
        // Set before the frame is made, because the frame takes its size and its buttons from the
        // display named here. The optional keeps the variable in force until it is reset.
        m_screen.emplace("DRAVIMOX_SCREEN", screen);
        RegisterReportJob(shell::kPrintJobStudentReports,
                          {[] { testing::RunTestReportJob(); }, {}});
        GiveRecordResults();
        MakeFrame(true);
    }
    void TearDown() override {
        // The base class cleans up while the display variable is still set; it is restored after
        // that.
        testing::PrintTest::TearDown();
        m_screen.reset();
    }

    bool MaximizeBox() const {
        return m_frame->windowFlags().testFlag(Qt::WindowMaximizeButtonHint);
    }
    // The frame counts as fixed when its smallest and largest sizes are both the fixed size.
    // Changing just one of them would already let it be resized.
    bool FixedSize() const {
        return m_frame->minimumSize() == shell::FrameFixedSize() &&
               m_frame->maximumSize() == shell::FrameFixedSize();
    }

    std::optional<ScopedEnv> m_screen;
};

TEST_F(PreviewTest, ThePreviewTakesTheViewsPlaceInAResizableFrame) {
    StartFrame("1024x768");
    // Shows the starting state, so that the changes found below really come from opening the
    // preview.
    ASSERT_TRUE(FixedSize());
    ASSERT_FALSE(MaximizeBox());
    ModalScript script;
    script.OnDialog(kIddViewReports).Press(platform::kIdOk);
    platform::SendCommand(&View(), kCmdShowReport);
    // The pane is not used after Close is clicked; from then on the cycle is asked again and must
    // give null.
    platform::PrintPreviewPane* pane = Cycle().Preview();
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(m_frame->PaneInPlaceOfView(), pane);
    EXPECT_FALSE(View().isVisible());
    EXPECT_TRUE(shell::AllowFrameResize());
    EXPECT_TRUE(MaximizeBox());
    EXPECT_FALSE(FixedSize());
    // This size takes effect only because the preview has lifted the fixed limits.
    m_frame->resize(1000, 700);
    EXPECT_EQ(m_frame->size(), QSize(1000, 700));
    EXPECT_EQ(pane->PageCount(), Cycle().MaxPage());
    // The first comparison ties the pane to the counting pass; this one fixes the number for the
    // job's default list of 60 lines.
    EXPECT_EQ(pane->PageCount(), 5);
    EXPECT_EQ(pane->Pages()->orientation(), QPageLayout::Landscape);
    SaveGrab(*m_frame, "first-page");

    PaneButton(*pane, "Close")->click();
    EXPECT_EQ(Cycle().Preview(), nullptr);
    EXPECT_TRUE(View().isVisible());
    EXPECT_FALSE(shell::AllowFrameResize());
    EXPECT_FALSE(MaximizeBox());
    EXPECT_TRUE(FixedSize());
    // The size of 1000 by 700 set during the preview is not kept: closing puts the frame back to
    // the fixed size of this display.
    EXPECT_EQ(m_frame->size(), QSize(808, 620));
}

TEST_F(PreviewTest, PrintInThePreviewEndsItAndPrintsTheReport) {
    StartFrame("1024x768");
    ModalScript script;
    platform::testing::PrintDialogAnswers printer;
    script.OnDialog(kIddViewReports).Press(platform::kIdOk);
    platform::SendCommand(&View(), kCmdShowReport);
    ASSERT_NE(Cycle().Preview(), nullptr);
    // Print in the preview leads to the print command's own section dialog and then the print
    // dialog. Both answers must be there before the click, which returns only after printing.
    script.OnDialog(kIddPrintReports).Press(platform::kIdOk);
    const std::string pdf = TempFile("from-preview.pdf");
    printer.PrintToPdf(pdf);
    PaneButton(*Cycle().Preview(), "Print")->click();
    // The preview is gone and the frame fixed again by the time the click returns, whether or not
    // the report went to a printer.
    EXPECT_EQ(Cycle().Preview(), nullptr);
    EXPECT_TRUE(FixedSize());
    EXPECT_EQ(testing::PdfInfo(pdf, "Pages"), std::to_string(Cycle().MaxPage()));
}

TEST_F(PreviewTest, AFrameOfAnEightHundredPixelDisplayGetsNoMaximiseBox) {
    StartFrame("800x600");
    ModalScript script;
    script.OnDialog(kIddViewReports).Press(platform::kIdOk);
    platform::SendCommand(&View(), kCmdShowReport);
    ASSERT_NE(Cycle().Preview(), nullptr);
    // The frame is almost as wide as the display. Resizing is therefore allowed during the preview
    // as on larger displays, but the maximise box stays away.
    EXPECT_EQ(shell::FrameGeometryFor(800).width, 796);
    EXPECT_TRUE(shell::AllowFrameResize());
    EXPECT_FALSE(MaximizeBox());
    EXPECT_EQ(Cycle().Preview()->PageCount(), Cycle().MaxPage());
    SaveGrab(*m_frame, "first-page");
    // Escape sent to the pane ends the preview just as its Close button does.
    QTest::keyClick(Cycle().Preview(), Qt::Key_Escape);
    EXPECT_EQ(Cycle().Preview(), nullptr);
    EXPECT_FALSE(shell::AllowFrameResize());
    EXPECT_FALSE(MaximizeBox());
}

// From a student's main menu: the toolbar's report button, Levels..., View, the next page,
// Close, and the frame is back at its fixed size.
TEST_F(PreviewTest, AStudentViewsTheReportFromTheMainMenu) {
    // Both display sizes run in one test, so each round must take down its own frame and variable
    // before the next one starts.
    for (const char* screen : {"1024x768", "800x600"}) {
        StartFrame(screen);
        ASSERT_TRUE(View().CreateScreen(kScreenMainMenu));
        // Creating the main menu already chooses this job type. It is cleared so that the report
        // can appear only if the button sets it too.
        EXPECT_EQ(shell::PrintJobType(), shell::kPrintJobStudentReports);
        shell::PrintJobType() = 0;  // the report button sets it again
        QWidget* report = View().FindItemById(kCmdShowReport);
        ASSERT_NE(report, nullptr);
        ASSERT_TRUE(report->isVisible());

        ModalScript script;
        // The levels dialog opens on top of the reports dialog, after the first press and before
        // OK. Answers for both are queued before the click, as there is no chance to add them
        // later.
        script.OnDialog(kIddViewReports).Press(kIdcChooseLevels).Press(platform::kIdOk);
        // The offset from the first box is the level's index, so this ticks the entry checked
        // below as LevelChartChoice()[3].
        script.OnDialog(kIddPrintLevels).Check(kIdcFirstLevelBox + 3).Press(platform::kIdOk);
        QTest::mouseClick(report, Qt::LeftButton);
        // The preview need not be there when the click returns, so events are processed until it
        // appears, for at most a minute.
        ASSERT_TRUE(QTest::qWaitFor([this] { return Cycle().Preview() != nullptr; }, 60000));
        EXPECT_EQ(shell::LevelChartChoice()[3], shell::kLevelChartChosen);
        EXPECT_EQ(shell::LevelChartChoice()[0], shell::kLevelChartNotChosen);
        // Valid until Close is clicked; the checks after that ask the cycle again.
        platform::PrintPreviewPane& pane = *Cycle().Preview();
        EXPECT_EQ(pane.CurrentPage(), 1);
        PaneButton(pane, "NextPage")->click();
        EXPECT_EQ(pane.CurrentPage(), 2);
        SaveGrab(*m_frame, QStringLiteral("main-menu-page-2"));
        PaneButton(pane, "Close")->click();
        EXPECT_EQ(Cycle().Preview(), nullptr);
        EXPECT_TRUE(FixedSize()) << screen;
        EXPECT_EQ(m_frame->size(), shell::FrameFixedSize()) << screen;
        EXPECT_EQ(View().CurrentScreenId(), kScreenMainMenu);
        // The frame goes before the variable it was built under, and the next round then builds a
        // new frame for the other display.
        m_frame.reset();
        m_screen.reset();
    }
}

}  // namespace
}  // namespace reports
