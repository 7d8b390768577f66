/*
 * Assembles the player's window: the rows of kMainMenu become actions that lead to OnCommand, and
 * a CCinvaraView becomes the central widget. The constructor leaves the frame hidden. CCinvaraApp
 * calls ShowCentred at once when no movie is named, and otherwise after the movie has opened and
 * resized the view. Changes of the application's state go to OnActivateApp, which closes the frame
 * when the player is left.
 */
#include "viewers/movie/main_frame.h"

#include <QAction>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>

#include "viewers/movie/cinvara_strings.h"
#include "viewers/movie/cinvara_view.h"
#include "viewers/movie/movie_window.h"
#include "viewers/web/companion_prompts.h"
#include "viewers/web/menu_table.h"

namespace cinvara {

namespace {

using viewers::MenuRow;
using Row = viewers::MenuRowKind;

// The Edit items have no handlers and stay disabled.
constexpr MenuRow kMainMenu[] = {
    {Row::kPopup, 0, "&File"},
    {Row::kItem, kCmdExit, "E&xit"},
    {Row::kPopupEnd, 0, nullptr},
    {Row::kPopup, 0, "&Edit"},
    {Row::kItem, kCmdUndo, "&Undo\tCtrl+Z"},
    {Row::kSeparator, 0, nullptr},
    {Row::kItem, kCmdCut, "Cu&t\tCtrl+X"},
    {Row::kItem, kCmdCopy, "&Copy\tCtrl+C"},
    {Row::kItem, kCmdPaste, "&Paste\tCtrl+V"},
    {Row::kPopupEnd, 0, nullptr},
    {Row::kPopup, 0, "&Help"},
    {Row::kItem, kCmdAbout, "&About Cinvara for Dravimox..."},
    {Row::kPopupEnd, 0, nullptr},
};

}  // namespace

// Adds the offset and the extent because QRect::right() and bottom() are one less than these sums.
// A box at 0, 0 of 320 by 240 gives 320 by 258 with the bar of 18.
QSize FrameSizeForMovieBox(const QRect& box) {
    return QSize(box.x() + box.width(), box.y() + box.height() + kControlBarHeight);
}

CMainFrame::CMainFrame(const QRect& movieBox, QWidget* parent) : QMainWindow(parent) {
    // A fixed size: no sizing border, no minimise or maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    viewers::BuildMenuBar(menuBar(), kMainMenu, [this](int command, const QString& text) {
        auto* action = new QAction(text, this);
        bool handled = command == kCmdExit || command == kCmdAbout;
        action->setEnabled(handled);
        if (handled)
            connect(action, &QAction::triggered, this, [this, command] { OnCommand(command); });
        return action;
    });

    m_view = new CCinvaraView(QString::fromUtf8(kAppTitle), this);
    m_view->setFixedSize(FrameSizeForMovieBox(movieBox));
    setCentralWidget(m_view);
    // The frame follows the view's size whenever it changes.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Any state other than active, so hidden or suspended as well as inactive, counts as leaving
    // the player.
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { OnActivateApp(state == Qt::ApplicationActive); });
}

void CMainFrame::ShowCentred() {
    // Takes the final size first, since the centring below reads rect(). In an area of 1000 by 800
    // at 0, 0 a frame of 320 by 280 goes to 499 - 159 = 340 and 399 - 139 = 260.
    adjustSize();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    show();
    raise();
    activateWindow();
    // Without the focus, Space would not reach the view's keyPressEvent.
    m_view->setFocus();
}

// The close is posted to the event loop, so the frame does not close inside the state signal. A
// caller sees it still visible right after this returns.
void CMainFrame::OnActivateApp(bool active) {
    if (active) {
        m_wasActive = true;
        return;
    }
    // Only a switch away counts, not the state before the player was first active.
    if (m_wasActive) QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void CMainFrame::OnCommand(int command) {
    switch (command) {
        case kCmdExit:
            close();
            return;
        case kCmdAbout:
            viewers::Prompts().ShowAbout(this, QString::fromUtf8(kAboutCaption),
                                         QString::fromUtf8(kAboutText), windowIcon());
            return;
        default:
            return;
    }
}

}  // namespace cinvara
