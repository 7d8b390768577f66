// Cinvara, the movie player that Dravimox starts for its movies.
#include <QApplication>

#include "platform/speech/qt_media_environment.h"
#include "viewers/movie/cinvara_app.h"

int main(int argc, char** argv) {
    platform::SelectQtMediaBackend();
    QApplication application(argc, argv);
    cinvara::CCinvaraApp app;
    // Queued because exit() does nothing before exec() has started: a movie that fails while
    // InitInstance is still running then ends the program once the event loop runs.
    QObject::connect(&app, &cinvara::CCinvaraApp::ended, &application, &QApplication::exit,
                     Qt::QueuedConnection);
    if (!app.InitInstance(QApplication::arguments().mid(1))) return app.ExitCode();
    return QApplication::exec();
}
