/*
 * Loads real pages in a CMainFrame and checks which addresses are shown, refused or printed. The
 * fixture writes its pages into a temporary folder, and Start builds the frame and waits for the
 * start page; after that each step runs inside LoadAndWait or RefuseAndWait, which turn the
 * engine's later signals into a plain true or false. A refusal is judged from several sides: the
 * page's signal, the message recorded by the scripted prompts, the unchanged address and a
 * loopback server that must see no connection. The print tests use the same fixture with a printer
 * that writes a PDF file.
 */
#include "viewers/web/mfcie_view.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include "viewers/web/favorites.h"
#include "viewers/web/main_frame.h"
#include "viewers/web/tests/viewers_test_support.h"

namespace pagora {
namespace {

using viewers::kEventWaitMs;
constexpr char kRefusal[] = "Warning: Internet access has been disabled on this copy of Dravimox.";

// A web server on the loopback that counts the requests reaching it.
class CountingServer {
  public:
    // No port is given, so the system picks a free one and test runs side by side do not collide;
    // Address reads it back.
    CountingServer() {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            // One newConnection signal can stand for several waiting sockets, so all of them are
            // taken.
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                // Counted on connecting, before a request is read, so even a connection that sends
                // nothing shows up in the tests.
                ++connections;
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                    // The request is dropped unread: each path gets the same page, titled
                    // "Remote".
                    socket->readAll();
                    socket->write(
                        "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n"
                        "<html><head><title>Remote</title></head></html>");
                    // The reply has no Content-Length, so closing the connection is what marks its
                    // end. The socket sends what is still waiting before it closes.
                    socket->disconnectFromHost();
                });
            }
        });
    }
    QString Address(const char* path) const {
        return QString("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }
    int connections = 0;

  private:
    QTcpServer m_server;
};

class MfcieViewTest : public ::testing::Test {
  protected:
    // Needed at the start of each test, since m_frame is null until then. The address box is
    // switched on so that tests can read it and type into it.
    void Start(int internetAllowed, const QString& favorites = QString()) {
        CPagoraCommandLineInfo info;
        info.addressBox = 1;
        info.internetAllowed = internetAllowed;
        info.fileName = Page("index.htm",
                             "<html><head><title>Help Index</title></head>"
                             "<body><p>Welcome</p></body></html>");
        m_frame = std::make_unique<CMainFrame>(info, favorites);
        m_frame->show();
        // The load begins in OnInitialUpdate, not in the constructor, so the spy of LoadAndWait
        // can be attached to the finished frame first.
        LoadAndWait([this] { m_frame->OnInitialUpdate(); });
    }
    QString Page(const QString& name, const QByteArray& html) {
        return viewers::WriteTestFile(m_dir.filePath(name), html);
    }
    // Returns true only for a load that ended well: a timeout and a loadFinished that carries
    // false both give false. The action must start exactly the load that is meant, because the
    // first one to finish decides.
    template <typename Action>
    bool LoadAndWait(Action action) {
        QSignalSpy finished(m_frame->View()->Page(), &QWebEnginePage::loadFinished);
        action();
        return finished.wait(kEventWaitMs) && finished.first().first().toBool();
    }
    // Runs action, which must end in a refused navigation, and lets the message show.
    template <typename Action>
    bool RefuseAndWait(Action action) {
        QSignalSpy refused(m_frame->View()->Page(), &PagoraPage::navigationRefused);
        action();
        if (!refused.wait(kEventWaitMs)) return false;
        // Callers read m_prompts.messages as soon as this returns, so events still queued when the
        // signal came are handled first.
        QCoreApplication::processEvents();
        return true;
    }
    // Empty when the current address is not a file, so a web page that slipped through would fail
    // the comparison.
    QString LocalPath() const { return m_frame->View()->url().toLocalFile(); }

    // The order of these members matters: the frame is declared last and so destroyed first, while
    // the prompts and the folder it uses still exist.
    QTemporaryDir m_dir;
    viewers::ScriptedPrompts m_prompts;
    std::unique_ptr<CMainFrame> m_frame;
};

TEST_F(MfcieViewTest, StartPageShowsWithTitleAndAddress) {
    Start(0);
    EXPECT_EQ(LocalPath(), m_dir.filePath("index.htm"));
    EXPECT_EQ(m_frame->windowTitle(), "Help Index - Pagora");
    EXPECT_EQ(m_frame->AddressBox()->currentText(), m_dir.filePath("index.htm"));
    EXPECT_TRUE(m_prompts.messages.isEmpty());
}

TEST_F(MfcieViewTest, InternetAddressesAreRefusedAndThePageStays) {
    Start(0);
    CountingServer server;
    const QString addresses[] = {server.Address("/a.htm"),
                                 server.Address("/b.htm").replace("http:", "HTTP:"),
                                 server.Address("/c.htm").replace("http:", "hTTpS:"),
                                 server.Address("/d.txt").replace("http:", "ftp:"),
                                 QStringLiteral("FTP://127.0.0.1/e.txt"),
                                 QStringLiteral("mailto:teacher@school.example")};
    for (const QString& address : addresses) {
        SCOPED_TRACE(address.toStdString());
        // Emptied in each round, so the comparison below means exactly one message per refused
        // address.
        m_prompts.messages.clear();
        ASSERT_TRUE(RefuseAndWait([&] { m_frame->View()->Navigate(QUrl(address)); }));
        EXPECT_EQ(m_prompts.messages, QStringList({kRefusal}));
        EXPECT_EQ(LocalPath(), m_dir.filePath("index.htm"));
    }
    EXPECT_EQ(server.connections, 0);
}

TEST_F(MfcieViewTest, LinksAndScriptsCannotLeaveTheComputer) {
    CountingServer server;
    Start(0);
    QString html = QString("<html><body><img src='%1'><iframe src='%2'></iframe></body></html>")
                       .arg(server.Address("/p.png"), server.Address("/f.htm"));
    // A page from a file, and an inline page, which the engine itself would let fetch
    // remote pictures.
    QString page = Page("links.htm", html.toUtf8());
    // Both loads must end well although the picture and the inner frame are blocked: a page with
    // remote parts is still shown, only without them.
    ASSERT_TRUE(LoadAndWait([&] { m_frame->View()->setHtml(html, QUrl("about:blank")); }));
    ASSERT_TRUE(LoadAndWait([&] { m_frame->View()->Navigate(QUrl::fromLocalFile(page)); }));
    // A script changes the address here, not Navigate, so this shows that the rule also covers
    // navigation begun by the page itself.
    ASSERT_TRUE(RefuseAndWait([&] {
        m_frame->View()->page()->runJavaScript(
            QString("location.href = '%1';").arg(server.Address("/js.htm")));
    }));
    // Checked after all three steps, so it covers the picture, the inner frame and the script
    // together.
    EXPECT_EQ(server.connections, 0);
    EXPECT_EQ(LocalPath(), page);
    EXPECT_FALSE(m_prompts.messages.isEmpty());
}

TEST_F(MfcieViewTest, WithInternetSwitchWebPagesLoad) {
    CountingServer server;
    Start(1);
    EXPECT_TRUE(LoadAndWait([&] { m_frame->View()->Navigate(QUrl(server.Address("/r.htm"))); }));
    // More than one is allowed, because a browser engine may open extra connections for a single
    // page.
    EXPECT_GT(server.connections, 0);
    EXPECT_EQ(m_frame->windowTitle(), "Remote - Pagora");
    EXPECT_TRUE(m_prompts.messages.isEmpty());
}

TEST_F(MfcieViewTest, TypedAddressIsAddedToTheListAndObeysTheRule) {
    Start(0);
    QString other = Page("other.htm", "<html><head><title>Other</title></head></html>");
    // Keys go to the box, which hands them to its edit field, as when the user types.
    QComboBox* box = m_frame->AddressBox();
    QLineEdit* edit = box->lineEdit();
    ASSERT_TRUE(LoadAndWait([&] {
        edit->setText(other);
        QTest::keyClick(box, Qt::Key_Return);
    }));
    EXPECT_EQ(LocalPath(), other);
    ASSERT_TRUE(RefuseAndWait([&] {
        // Without a scheme the text is still taken as an internet address and refused, while the
        // plain path typed above was opened as a file.
        edit->setText("www.example.com");
        QTest::keyClick(box, Qt::Key_Return);
    }));
    EXPECT_EQ(LocalPath(), other);
    EXPECT_EQ(m_prompts.messages, QStringList({kRefusal}));
    // Only typed entries count: the start page was shown in the box but is not in the list. The
    // refused address is kept as well, after the earlier one.
    ASSERT_EQ(box->count(), 2);
    EXPECT_EQ(box->itemText(0), other);
    EXPECT_EQ(box->itemText(1), "www.example.com");
}

TEST_F(MfcieViewTest, FavouritesNavigateUpToTheLastCommandId) {
    QTemporaryDir favorites;
    QString target = Page("fav.htm", "<html><head><title>Favourite</title></head></html>");
    // The numbers are padded to three digits (7 gives "s007.url"), so sorting by name and by
    // number agree. All shortcuts lead to the same page, so it does not matter which one the last
    // command id stands for.
    for (int i = 0; i < 513; ++i) {
        viewers::WriteTestFile(
            favorites.filePath(QString("s%1.url").arg(i, 3, 10, QChar('0'))),
            "[InternetShortcut]\nURL=" + QUrl::fromLocalFile(target).toEncoded());
    }
    Start(0, favorites.path());
    EXPECT_TRUE(LoadAndWait([&] { m_frame->OnCommand(kLastFavoriteCommand); }));
    EXPECT_EQ(LocalPath(), target);

    // Going back puts another page on show and ends that load before the spy below starts
    // counting.
    ASSERT_TRUE(LoadAndWait([&] { m_frame->OnCommand(kCmdBack); }));
    EXPECT_EQ(LocalPath(), m_dir.filePath("index.htm"));
    // A command beyond the last one loads nothing: the page loaded next is the only load.
    QSignalSpy started(m_frame->View()->Page(), &QWebEnginePage::loadStarted);
    m_frame->OnCommand(kLastFavoriteCommand + 1);
    const QString marker = Page("marker.htm", "<html><head><title>Marker</title></head></html>");
    ASSERT_TRUE(LoadAndWait([&] { m_frame->View()->Navigate(QUrl::fromLocalFile(marker)); }));
    // Had the command begun a load, there would be two starts here.
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(LocalPath(), marker);
}

TEST_F(MfcieViewTest, OpenDialogChoiceIsShown) {
    Start(0);
    m_prompts.fileToOpen = Page("chosen.htm", "<html><head><title>Chosen</title></head></html>");
    EXPECT_TRUE(LoadAndWait([&] { m_frame->OnCommand(kCmdOpen); }));
    EXPECT_EQ(LocalPath(), m_prompts.fileToOpen);
}

// The words of a PDF file, as a reader would find them.
QString PdfText(const QString& pdf) {
    // The "-" sends the text to standard output. If the tool is absent, fails or takes too long,
    // the result is empty and the callers' contains() checks fail.
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    if (!reader.waitForFinished(kEventWaitMs) || reader.exitCode() != 0) return {};
    return QString::fromUtf8(reader.readAllStandardOutput());
}

// Starts each test with the page already loaded, so the word to look for in the PDF is "Welcome".
// The print dialog is answered by a function that points the printer at a file and accepts.
class PrintTest : public MfcieViewTest {
  protected:
    void SetUp() override {
        Start(0);
        m_prompts.choosePrinter = [this](QPrinter* printer) {
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(m_pdf);
            return true;
        };
    }
    // Can use m_dir because the base class is constructed first; the PDF disappears with that
    // folder.
    QString m_pdf = m_dir.filePath("out.pdf");
};

TEST_F(PrintTest, APrintToAFileKeepsThePagesTextAsText) {
    QSignalSpy ended(m_frame.get(), &CMainFrame::printEnded);
    m_frame->OnCommand(kCmdPrint);
    // The command returns while the print is still running. Its end is reported later by
    // printEnded, whose argument tells whether it succeeded.
    EXPECT_TRUE(m_frame->IsPrinting());
    ASSERT_TRUE(ended.wait(kEventWaitMs));
    EXPECT_TRUE(ended.first().first().toBool());
    EXPECT_FALSE(m_frame->IsPrinting());
    EXPECT_TRUE(PdfText(m_pdf).contains(QStringLiteral("Welcome")));
}

TEST_F(PrintTest, ClosingDuringAPrintClosesOnceThePrintHasEnded) {
    QSignalSpy ended(m_frame.get(), &CMainFrame::printEnded);
    m_frame->OnCommand(kCmdPrint);
    // The first close is turned down but remembered: once the print has ended the window goes away
    // without a second request.
    EXPECT_FALSE(m_frame->close());
    EXPECT_TRUE(m_frame->isVisible()) << "the print is still drawing";
    ASSERT_TRUE(ended.wait(kEventWaitMs));
    EXPECT_FALSE(m_frame->isVisible());
    EXPECT_TRUE(PdfText(m_pdf).contains(QStringLiteral("Welcome")));
}

TEST_F(PrintTest, AFrameThatGoesDuringAPrintFinishesItFirst) {
    m_frame->OnCommand(kCmdPrint);
    ASSERT_TRUE(m_frame->IsPrinting());
    // No event loop is run after this, so the destructor itself has to wait until the PDF is
    // complete.
    m_frame.reset();
    EXPECT_TRUE(PdfText(m_pdf).contains(QStringLiteral("Welcome")));
}

TEST_F(PrintTest, ACancelledPrintDialogPrintsNothing) {
    // With no function set, ChoosePrinter returns false, which is the answer of a cancelled
    // dialog.
    m_prompts.choosePrinter = nullptr;
    m_frame->OnCommand(kCmdPrint);
    EXPECT_FALSE(m_frame->IsPrinting());
    // With no print running, nothing holds the window back and close succeeds at once.
    EXPECT_TRUE(m_frame->close());
    EXPECT_FALSE(QFile::exists(m_pdf));
}

}  // namespace
}  // namespace pagora
