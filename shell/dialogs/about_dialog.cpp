/*
 * Builds the card from a dialog template, paints its background and closes it with result 0 at the
 * first key or mouse press. Presses on child controls arrive through the event filter, those on
 * the card itself through event(), and picture button commands through OnCommand.
 */
#include "shell/dialogs/about_dialog.h"

#include <QEvent>
#include <QPainter>
#include <QPushButton>

#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"
#include "shell/dialogs/message_dialogs.h"
#include "shell/dialogs/program_art.h"

namespace shell {
namespace {

void AttachPicture(QWidget* control, const QPixmap& picture) {
    auto* button = qobject_cast<QPushButton*>(control);
    // The cast gives null both for a missing control and for one that isn't a push button.
    if (!button) return;
    button->setIcon(QIcon(picture));
    button->setIconSize(picture.size());
    button->setFlat(true);
    button->setStyleSheet(QStringLiteral("border: none; background: transparent;"));
    button->resize(picture.size());
}

}  // namespace

CAboutDialog::CAboutDialog(QWidget* parent) : platform::TemplateDialog(kIddAbout, parent) {
    AttachPicture(Item(kIdcAboutPictureLeft), AboutPictureLeft());
    AttachPicture(Item(kIdcAboutPictureRight), AboutPictureRight());
    // The search is recursive, so nested controls are filtered too, but children added later are
    // not.
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

void CAboutDialog::OnInitDialog() {
    m_background = AboutBackground(size());
    if (QWidget* title = Item(kIdcText1)) {
        QFont font = title->font();
        font.setPixelSize(22);
        font.setBold(true);
        title->setFont(font);
    }
    if (QWidget* owner = DialogOwnerWindow(); owner && owner->isVisible()) {
        // Centres the card on the owner's frame: a 400 by 300 card over centre (500, 400) gets its
        // top left at (301, 251).
        QRect placed(QPoint(0, 0), size());
        placed.moveCenter(owner->frameGeometry().center());
        move(placed.topLeft());
    }
}

bool CAboutDialog::OnCommand(int id, int notification) {
    if (id == kIdcAboutPictureLeft || id == kIdcAboutPictureRight) {
        done(0);
        return true;
    }
    return platform::TemplateDialog::OnCommand(id, notification);
}

bool CAboutDialog::PutsAway(const QEvent& event) {
    switch (event.type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonDblClick:
            return true;
        default:
            return false;
    }
}

bool CAboutDialog::eventFilter(QObject* watched, QEvent* event) {
    if (PutsAway(*event)) {
        done(0);
        // Returning true keeps the press from the control.
        return true;
    }
    return platform::TemplateDialog::eventFilter(watched, event);
}

bool CAboutDialog::event(QEvent* event) {
    if (PutsAway(*event)) {
        done(0);
        return true;
    }
    return platform::TemplateDialog::event(event);
}

void CAboutDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // An unset pixmap has size 0 by 0, so this also covers a first paint without a background.
    if (m_background.size() != size()) m_background = AboutBackground(size());
    painter.drawPixmap(0, 0, m_background);
}

}  // namespace shell
