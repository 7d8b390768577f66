// Cinvara's start-up: one instance per user, the movie named on the command line, and the
// frame sized to it.
#pragma once

#include <QObject>
#include <QRect>
#include <QStringList>
#include <memory>

namespace viewers {
class CompanionServer;
}

namespace cinvara {

class CMainFrame;

class CCinvaraApp : public QObject {
    Q_OBJECT
  public:
    CCinvaraApp();
    ~CCinvaraApp() override;

    // Runs start-up with the command line (without the program name). False: the program
    // ends now, with ExitCode(). True: it runs; a movie that then fails to open ends it
    // through ended().
    bool InitInstance(const QStringList& arguments);
    int ExitCode() const { return m_exitCode; }

    CMainFrame* MainFrame() const { return m_frame.get(); }
    // The box of the movie named on the command line once known; 0, 0, 100, 100 before.
    QRect MovieBox() const { return m_movieBox; }

  signals:
    // The movie is playing in the shown frame.
    void moviePlaying();
    // The program must end with exitCode.
    void ended(int exitCode);

  private:
    bool End(int exitCode, const char* message, const QString& path);
    void OnMovieFailed(const QString& path);

    std::unique_ptr<viewers::CompanionServer> m_server;
    std::unique_ptr<CMainFrame> m_frame;
    QRect m_movieBox{0, 0, 100, 100};
    int m_exitCode = 0;
};

}  // namespace cinvara
