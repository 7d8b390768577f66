#include "viewers/web/pagora_app.h"

#include <gtest/gtest.h>

#include <QProcess>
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

constexpr int kTimeoutMs = 30000;

class PagoraAppTest : public ::testing::Test {
  protected:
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
    QSignalSpy loaded(app.MainFrame()->View()->Page(), &QWebEnginePage::loadFinished);
    ASSERT_TRUE(loaded.wait(kTimeoutMs));
    EXPECT_EQ(app.MainFrame()->View()->url().toLocalFile(), page);
}

TEST_F(PagoraAppTest, StartPageThatIsNoFileEndsTheProgramWithAMessage) {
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
    viewers::CompanionServer running(viewers::kPagoraWindowClass);
    ASSERT_EQ(running.Claim(), viewers::CompanionServer::Start::kFirst);
    QSignalSpy raised(&running, &viewers::CompanionServer::raiseRequested);

    CPagoraApp second;
    EXPECT_FALSE(second.InitInstance({Page()}, QString()));
    EXPECT_EQ(second.ExitCode(), 0);
    EXPECT_EQ(second.MainFrame(), nullptr);
    EXPECT_TRUE(raised.wait(kTimeoutMs));
}

TEST_F(PagoraAppTest, RunningWindowComesForwardAndClosesOnRequest) {
    CPagoraApp app;
    ASSERT_TRUE(app.InitInstance({Page()}, QString()));
    CMainFrame* frame = app.MainFrame();
    frame->showMinimized();
    ASSERT_TRUE(frame->isMinimized());

    ASSERT_TRUE(
        viewers::SendCompanionRequest(viewers::kPagoraWindowClass, viewers::kRaiseRequest, 1000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !frame->isMinimized(); }, kTimeoutMs));
    EXPECT_TRUE(frame->isVisible());

    EXPECT_TRUE(viewers::AskPagoraToClose());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !frame->isVisible(); }, kTimeoutMs));
}

// The real program, twice: the second start ends at once, the first ends on the main
// program's close request.
TEST_F(PagoraAppTest, SecondProgramEndsAndCloseRequestEndsTheFirst) {
    QString page = Page();
    QProcess first;
    first.setProcessChannelMode(QProcess::MergedChannels);
    first.start(PAGORA_PROGRAM, {page});
    ASSERT_TRUE(first.waitForStarted(kTimeoutMs));
    ASSERT_TRUE(QTest::qWaitFor([] { return viewers::IsPagoraRunning(); }, kTimeoutMs))
        << first.readAll().toStdString();

    QProcess second;
    second.setProcessChannelMode(QProcess::MergedChannels);
    second.start(PAGORA_PROGRAM, {page});
    ASSERT_TRUE(second.waitForFinished(kTimeoutMs)) << second.readAll().toStdString();
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAll().toStdString();
    EXPECT_EQ(first.state(), QProcess::Running);

    ASSERT_TRUE(viewers::AskPagoraToClose());
    ASSERT_TRUE(first.waitForFinished(kTimeoutMs)) << first.readAll().toStdString();
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0) << first.readAll().toStdString();
}

}  // namespace
}  // namespace pagora
