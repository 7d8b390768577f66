/*
 * Runs both ends of the companion channel in one process over a local socket, and checks claiming,
 * forwarding, delivery and the handling of bad input. A successful send does not mean the server
 * has reported the request yet: its signals arrive through the event loop, so the tests wait on a
 * QSignalSpy after sending.
 */
#include "viewers/web/companion_channel.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QWidget>

#include "viewers/web/pagora_client.h"

namespace viewers {
namespace {

// Tests that share this name share one socket path per user, so two of them running at the same
// time would meet each other's server.
constexpr char kTestClass[] = "TestWndXQW";

TEST(CompanionChannelTest, SocketIsNamedAfterClassAndUserInRuntimeFolder) {
    QString path = CompanionSocketPath(kTestClass);
    // With a runtime folder of /run/user/1000 and user 1000 this is /run/user/1000/TestWndXQW1000.
    EXPECT_EQ(path, qEnvironmentVariable("XDG_RUNTIME_DIR") + "/TestWndXQW" +
                        QString::number(::geteuid()));
}

TEST(CompanionChannelTest, RequestsReachTheRunningServer) {
    CompanionServer server(kTestClass);
    ASSERT_EQ(server.Claim(), CompanionServer::Start::kFirst);
    QSignalSpy raised(&server, &CompanionServer::raiseRequested);
    QSignalSpy closed(&server, &CompanionServer::closeRequested);

    ASSERT_TRUE(SendCompanionRequest(kTestClass, kRaiseRequest, 1000));
    ASSERT_TRUE(raised.wait(5000));
    ASSERT_TRUE(SendCompanionRequest(kTestClass, kCloseRequest, 1000));
    ASSERT_TRUE(closed.wait(5000));
    // Counted after both waits, so a request that fired twice or set off the other signal as well
    // would show here.
    EXPECT_EQ(raised.count(), 1);
    EXPECT_EQ(closed.count(), 1);
}

TEST(CompanionChannelTest, SecondStartIsForwardedAndAsksTheFirstToComeForward) {
    CompanionServer first(kTestClass);
    ASSERT_EQ(first.Claim(), CompanionServer::Start::kFirst);
    QSignalSpy raised(&first, &CompanionServer::raiseRequested);

    // The test sends no request of its own: the raise the first server reports comes from this
    // Claim.
    CompanionServer second(kTestClass);
    EXPECT_EQ(second.Claim(), CompanionServer::Start::kForwarded);
    EXPECT_TRUE(raised.wait(5000));
}

TEST(CompanionChannelTest, LeftoverSocketOfAnEndedProgramIsReplaced) {
    // A plain file takes the place of a dead socket: the path exists but nobody answers there, and
    // Claim must still come out as the first.
    QFile leftover(CompanionSocketPath(kTestClass));
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.close();

    CompanionServer server(kTestClass);
    ASSERT_EQ(server.Claim(), CompanionServer::Start::kFirst);
    QSignalSpy raised(&server, &CompanionServer::raiseRequested);
    ASSERT_TRUE(SendCompanionRequest(kTestClass, kRaiseRequest, 1000));
    EXPECT_TRUE(raised.wait(5000));
}

TEST(CompanionChannelTest, UnknownAndOverlongRequestsAreIgnored) {
    CompanionServer server(kTestClass);
    ASSERT_EQ(server.Claim(), CompanionServer::Start::kFirst);
    QSignalSpy raised(&server, &CompanionServer::raiseRequested);
    QSignalSpy closed(&server, &CompanionServer::closeRequested);

    QLocalSocket noise;
    QSignalSpy dropped(&noise, &QLocalSocket::disconnected);
    noise.connectToServer(CompanionSocketPath(kTestClass));
    ASSERT_TRUE(noise.waitForConnected(1000));
    // Two complete lines that are no known request, then 4096 bytes without a line end.
    noise.write("raise the roof\nclosed\n" + QByteArray(4096, 'r'));
    // The server drops a peer that floods it.
    EXPECT_TRUE(dropped.wait(5000));

    // A proper request afterwards shows that the server still serves others. Had the noise counted
    // as a raise, the total would be above one.
    ASSERT_TRUE(SendCompanionRequest(kTestClass, kRaiseRequest, 1000));
    ASSERT_TRUE(raised.wait(5000));
    EXPECT_EQ(raised.count(), 1);
    EXPECT_EQ(closed.count(), 0);
}

TEST(CompanionChannelTest, NoServerMeansNoDelivery) {
    EXPECT_FALSE(SendCompanionRequest(kTestClass, kRaiseRequest, 200));
    // These two ask for Pagora's real window class, so the test needs a user and runtime folder
    // with no Pagora running.
    EXPECT_FALSE(IsPagoraRunning());
    EXPECT_FALSE(AskPagoraToClose());
}

TEST(CompanionChannelTest, MainProgramSeesPagoraAndAsksItToClose) {
    CompanionServer pagora(kPagoraWindowClass);
    // A Pagora already running for this user would make this kForwarded and stop the test here.
    ASSERT_EQ(pagora.Claim(), CompanionServer::Start::kFirst);
    QSignalSpy closed(&pagora, &CompanionServer::closeRequested);

    EXPECT_TRUE(IsPagoraRunning());
    EXPECT_TRUE(AskPagoraToClose());
    EXPECT_TRUE(closed.wait(5000));
}

TEST(CompanionChannelTest, BringWindowForwardRestoresAMinimisedWindow) {
    QWidget window;
    window.showMinimized();
    // Without a window that is really minimised, the later check would pass even if nothing had
    // been restored.
    ASSERT_TRUE(window.isMinimized());
    BringWindowForward(&window);
    EXPECT_FALSE(window.isMinimized());
    EXPECT_TRUE(window.isVisible());
}

}  // namespace
}  // namespace viewers
