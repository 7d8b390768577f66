// Pagora's start-up: one instance per user, the command line, the frame and its requests.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

namespace viewers {
class CompanionServer;
}

namespace pagora {

class CMainFrame;

// Settings the web engine reads before the application object exists.
void PrepareWebEngine();

class CPagoraApp {
  public:
    CPagoraApp();
    ~CPagoraApp();

    // Runs start-up with the command line (without the program name). False: the program
    // ends now, with ExitCode().
    bool InitInstance(const QStringList& arguments, const QString& favoritesFolder);
    int ExitCode() const { return m_exitCode; }

    CMainFrame* MainFrame() const { return m_frame.get(); }
    const QString& StartPage() const { return m_startPage; }
    bool InternetAllowed() const { return m_internetAllowed; }

  private:
    std::unique_ptr<viewers::CompanionServer> m_server;
    std::unique_ptr<CMainFrame> m_frame;
    QString m_startPage;
    bool m_internetAllowed = false;
    int m_exitCode = 0;
};

// The Favorites folder of the user: "Favorites" in the home folder.
QString UserFavoritesFolder();

}  // namespace pagora
