// Pagora, the help-page viewer that Dravimox starts for its help pages.
#include <QApplication>

#include "viewers/web/pagora_app.h"

int main(int argc, char** argv) {
    pagora::PrepareWebEngine();
    QApplication application(argc, argv);
    QStringList arguments = QApplication::arguments().mid(1);
    pagora::CPagoraApp app;
    if (!app.InitInstance(arguments, pagora::UserFavoritesFolder())) return app.ExitCode();
    return QApplication::exec();
}
