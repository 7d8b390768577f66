#include "viewers/movie/cinvara_app.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <string>
#include <vector>

#include "platform/core/process.h"
#include "viewers/movie/cinvara_strings.h"
#include "viewers/movie/cinvara_view.h"
#include "viewers/movie/main_frame.h"
#include "viewers/movie/movie_window.h"
#include "viewers/web/companion_channel.h"
#include "viewers/web/companion_prompts.h"
#include "viewers/web/pagora_client.h"

namespace cinvara {

namespace {

// An address such as "http://..." or "file:..." rather than a path; a one-letter scheme
// would be a drive letter, and an existing file of that name is a file.
bool IsAddress(const QString& parameter) {
    QUrl url(parameter);
    return url.scheme().size() > 1 && !QFileInfo::exists(parameter);
}

}  // namespace

CCinvaraApp::CCinvaraApp() = default;

CCinvaraApp::~CCinvaraApp() = default;

bool CCinvaraApp::InitInstance(const QStringList& arguments) {
    m_server = std::make_unique<viewers::CompanionServer>(viewers::kCinvaraWindowClass);
    switch (m_server->Claim()) {
        case viewers::CompanionServer::Start::kFirst:
            break;
        case viewers::CompanionServer::Start::kForwarded:
            return false;  // the running player keeps its movie
        case viewers::CompanionServer::Start::kFailed:
            m_exitCode = 1;
            return false;
    }

    std::vector<std::string> raw;
    for (const QString& argument : arguments) raw.push_back(argument.toStdString());
    platform::CommandLine line = platform::ParseCommandLine(raw);
    QString path =
        line.parameters.empty() ? QString() : QString::fromStdString(line.parameters.front());
    if (!path.isEmpty()) {
        // Only movie files on this computer are played, never an address.
        if (IsAddress(path)) return End(1, kMovieNotLocalText, path);
        if (!QFileInfo(path).isFile()) return End(1, kMovieNotFoundText, path);
        path = QFileInfo(path).absoluteFilePath();
    }

    m_frame = std::make_unique<CMainFrame>(m_movieBox);
    CMainFrame* frame = m_frame.get();
    connect(m_server.get(), &viewers::CompanionServer::raiseRequested, frame,
            [frame] { viewers::BringWindowForward(frame); });
    if (path.isEmpty()) {
        frame->ShowCentred();
        return true;
    }

    // The frame shows once the movie's size is known, sized to it.
    CMovieWindow* movie = frame->View()->MovieWindow();
    connect(movie, &CMovieWindow::opened, this, [this, frame, movie] {
        m_movieBox = movie->MovieBox();
        frame->ShowCentred();
        emit moviePlaying();
    });
    connect(movie, &CMovieWindow::openFailed, this, [this, path] { OnMovieFailed(path); });
    frame->View()->OpenDocument(path);
    return true;
}

bool CCinvaraApp::End(int exitCode, const char* message, const QString& path) {
    viewers::Prompts().ShowMessage(m_frame.get(), QString::fromUtf8(kAppTitle),
                                   QString::fromUtf8(message).arg(QDir::toNativeSeparators(path)),
                                   QMessageBox::Warning);
    m_exitCode = exitCode;
    return false;
}

void CCinvaraApp::OnMovieFailed(const QString& path) {
    End(1, kMovieNotPlayableText, path);
    m_frame->close();
    emit ended(m_exitCode);
}

}  // namespace cinvara
