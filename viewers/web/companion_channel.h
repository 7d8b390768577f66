// The per-user request channel of the companion programs. Each program listens on a local
// socket named after its window class plus the user's numeric ID; a second start, or the
// main program, connects and sends one line per request ("raise", "close").
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;
class QLocalSocket;
class QWidget;

namespace platform {
class SingleInstanceLock;
}

namespace viewers {

inline constexpr char kRaiseRequest[] = "raise";
inline constexpr char kCloseRequest[] = "close";

// The socket path of a window class: the class name plus the user ID, in the user's own
// runtime folder (mode 0700, so no other user can connect).
QString CompanionSocketPath(const QString& windowClass);

// True when the program of windowClass answers within timeoutMs.
bool IsCompanionAnswering(const QString& windowClass, int timeoutMs);

// Connects to the program of windowClass and sends one request line. False when no such
// program listens within timeoutMs.
bool SendCompanionRequest(const QString& windowClass, const QByteArray& request, int timeoutMs);

// Restores a minimised window and brings it, or the dialog it shows, to the front.
void BringWindowForward(QWidget* window);

// One companion program's single-instance lock and request server.
class CompanionServer : public QObject {
    Q_OBJECT
  public:
    enum class Start {
        kFirst,      // this process runs the program and now listens
        kForwarded,  // another instance runs; it was asked to come forward
        kFailed,     // the channel could not be set up
    };

    explicit CompanionServer(QString windowClass, QObject* parent = nullptr);
    ~CompanionServer() override;

    Start Claim();

  signals:
    void raiseRequested();
    void closeRequested();

  private:
    void AcceptConnections();
    void ReadRequests(QLocalSocket* socket);

    QString m_windowClass;
    std::unique_ptr<platform::SingleInstanceLock> m_lock;
    QLocalServer* m_server = nullptr;
};

}  // namespace viewers
