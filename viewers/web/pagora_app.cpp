/*
 * Starts the program in a fixed order: settle which copy runs, read the command line, check the
 * start page, then build, connect and show the frame. When InitInstance returns false, the exit
 * code is 0 if a running copy took over and 1 if something failed.
 */
#include "viewers/web/pagora_app.h"

#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "viewers/web/companion_channel.h"
#include "viewers/web/companion_prompts.h"
#include "viewers/web/main_frame.h"
#include "viewers/web/pagora_client.h"
#include "viewers/web/pagora_command_line.h"
#include "viewers/web/pagora_strings.h"

namespace pagora {

void PrepareWebEngine() {
    // The engine refuses to run as root with its sandbox on; everyone else keeps it.
    if (::geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Qt needs this set before the application object is constructed.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

QString UserFavoritesFolder() { return QDir::homePath() + QStringLiteral("/Favorites"); }

CPagoraApp::CPagoraApp() = default;

CPagoraApp::~CPagoraApp() = default;

bool CPagoraApp::InitInstance(const QStringList& arguments, const QString& favoritesFolder) {
    m_server = std::make_unique<viewers::CompanionServer>(viewers::kPagoraWindowClass);
    // Comes before the arguments are read, so a forwarded start ends with code 0 even if the page
    // it names does not exist.
    switch (m_server->Claim()) {
        case viewers::CompanionServer::Start::kFirst:
            break;
        case viewers::CompanionServer::Start::kForwarded:
            return false;  // the running copy shows its own page
        case viewers::CompanionServer::Start::kFailed:
            m_exitCode = 1;
            return false;
    }

    CPagoraCommandLineInfo info = ParsePagoraCommandLine(arguments);
    m_internetAllowed = info.internetAllowed != 0;
    if (!info.fileName.isEmpty()) {
        // The start page is a file on this computer; a missing one ends the program.
        QFileInfo page(info.fileName);
        // A folder fails this test as well.
        if (!page.isFile()) {
            viewers::Prompts().ShowMessage(nullptr, LoadString(kIdsAppTitle),
                                           QString::fromUtf8(kStartPageMissingText)
                                               .arg(QDir::toNativeSeparators(info.fileName)),
                                           QMessageBox::Warning);
            m_exitCode = 1;
            return false;
        }
        // Made absolute so that a relative name such as help.htm no longer depends on the current
        // folder.
        info.fileName = page.absoluteFilePath();
    }
    m_startPage = info.fileName;

    m_frame = std::make_unique<CMainFrame>(info, favoritesFolder);
    CMainFrame* frame = m_frame.get();
    // The frame is the context of both connections, so they end with it. Members are destroyed in
    // reverse order, which takes the frame down before the server.
    QObject::connect(m_server.get(), &viewers::CompanionServer::raiseRequested, frame,
                     [frame] { viewers::BringWindowForward(frame); });
    QObject::connect(m_server.get(), &viewers::CompanionServer::closeRequested, frame,
                     &CMainFrame::close);
    frame->show();
    frame->OnInitialUpdate();
    return true;
}

}  // namespace pagora
