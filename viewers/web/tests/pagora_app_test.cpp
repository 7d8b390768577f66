/*
 * Starts CPagoraApp with different arguments, first inside the test process and at the end as a
 * real program run twice. InitInstance returns false when the program should end, and ExitCode
 * then tells why: 0 when a running copy was asked to come forward, 1 when the page cannot be
 * opened. The copies find each other through a channel named by kPagoraWindowClass, so each test
 * keeps its app local and gives the name up before the next one begins.
 */
#include "viewers/web/pagora_app.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "viewers/web/companion_channel.h"
#include "viewers/web/main_frame.h"
#include "viewers/web/mfcie_view.h"
#include "viewers/web/pagora_client.h"
#include "viewers/web/tests/viewers_test_support.h"

namespace pagora {
namespace {

class PagoraAppTest : public ::testing::Test {
  protected:
    // Writes the page and returns its path, so the file exists by the time InitInstance looks for
    // it.
    QString Page() {
        return viewers::WriteTestFile(m_dir.filePath("DMOXHTM/index.htm"),
                                      "<html><head><title>Index</title></head></html>");
    }

    QTemporaryDir m_dir;
    viewers::ScriptedPrompts m_prompts;
};

TEST_F(PagoraAppTest, StartsWithThePageAndTheSwitches) {
    CPagoraApp app;
    QString page = Page();
    ASSERT_TRUE(app.InitInstance({"/w", "-a", page}, QString()));
    EXPECT_TRUE(app.InternetAllowed());
    EXPECT_EQ(app.StartPage(), page);
    ASSERT_TRUE(app.MainFrame()->isVisible());
    // Attaching the spy this late loses nothing: loadFinished comes from the event loop, which
    // does not run between InitInstance and this line.
    QSignalSpy loaded(app.MainFrame()->View()->Page(), &QWebEnginePage::loadFinished);
    ASSERT_TRUE(loaded.wait(viewers::kEventWaitMs));
    EXPECT_EQ(app.MainFrame()->View()->url().toLocalFile(), page);
}

TEST_F(PagoraAppTest, StartPageThatIsNoFileEndsTheProgramWithAMessage) {
    // The second entry shows that a start page is taken as a file name even when it looks like a
    // web address.
    const char* pages[] = {"/no/such/page.htm", "http://example.com/page.htm"};
    for (const char* page : pages) {
        SCOPED_TRACE(page);
        m_prompts.messages.clear();
        CPagoraApp app;
        EXPECT_FALSE(app.InitInstance({page}, QString()));
        EXPECT_EQ(app.ExitCode(), 1);
        EXPECT_EQ(app.MainFrame(), nullptr);
        EXPECT_EQ(m_prompts.messages,
                  QStringList({QString("Pagora: Cannot open the page \"%1\": there is no such "
                                       "file.")
                                   .arg(page)}));
    }
}

TEST_F(PagoraAppTest, SecondStartAsksTheRunningOneToComeForwardAndEnds) {
    CPagoraApp second;
    EXPECT_TRUE(viewers::AsksRunningCopyForward(viewers::kPagoraWindowClass, [&] {
        // The page exists, so the false can only come from the place being taken; the exit code of
        // 0 below confirms it.
        EXPECT_FALSE(second.InitInstance({Page()}, QString()));
    }));
    EXPECT_EQ(second.ExitCode(), 0);
    EXPECT_EQ(second.MainFrame(), nullptr);
}

TEST_F(PagoraAppTest, RunningWindowComesForwardAndClosesOnRequest) {
    CPagoraApp app;
    ASSERT_TRUE(app.InitInstance({Page()}, QString()));
    CMainFrame* frame = app.MainFrame();
    // Minimised first, so that coming forward makes a change the test can see.
    frame->showMinimized();
    ASSERT_TRUE(frame->isMinimized());

    ASSERT_TRUE(viewers::SendCompanionRequest(viewers::kPagoraWindowClass, viewers::kRaiseRequest,
                                              viewers::kEventWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !frame->isMinimized(); }, viewers::kEventWaitMs));
    EXPECT_TRUE(frame->isVisible());

    EXPECT_TRUE(viewers::AskPagoraToClose());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !frame->isVisible(); }, viewers::kEventWaitMs));
}

// The real program, twice: the second start ends at once, the first ends on the main
// program's close request.
TEST_F(PagoraAppTest, SecondProgramEndsAndCloseRequestEndsTheFirst) {
    QString page = Page();
    viewers::ProgramRun first(PAGORA_PROGRAM, {page});
    // The second program may start only when the first one answers, otherwise either of them could
    // become the running copy.
    ASSERT_TRUE(first.WaitForChannel(viewers::kPagoraWindowClass)) << first.Output();

    viewers::ProgramRun second(PAGORA_PROGRAM, {page});
    EXPECT_EQ(second.WaitForEnd(), 0) << second.Output();
    // Being asked to come forward must not end the first program.
    EXPECT_TRUE(first.IsRunning());

    ASSERT_TRUE(viewers::AskPagoraToClose());
    EXPECT_EQ(first.WaitForEnd(), 0) << first.Output();
}

}  // namespace
}  // namespace pagora
