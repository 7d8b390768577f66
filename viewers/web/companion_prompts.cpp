/*
 * Supplies the object through which the companion programs show their dialogs: modal Qt dialogs by
 * default, or the replacement installed last. Prompts() reads the installed pointer on each call,
 * so a replacement counts from the next prompt on.
 */
#include "viewers/web/companion_prompts.h"

#include <QFileDialog>
#include <QIcon>
#include <QPrintDialog>
#include <QPrinter>

namespace viewers {

namespace {

class DialogPrompts final : public ViewerPrompts {
  public:
    void ShowMessage(QWidget* owner, const QString& caption, const QString& text,
                     QMessageBox::Icon icon) override {
        QMessageBox box(icon, caption, text, QMessageBox::Ok, owner);
        box.exec();
    }

    QString ChooseFileToOpen(QWidget* owner, const QString& filter) override {
        return QFileDialog::getOpenFileName(owner, QString(), QString(), filter);
    }

    bool ChoosePrinter(QWidget* owner, QPrinter* printer) override {
        // The dialog works on the caller's printer, so the user's choices are found there after it
        // is accepted.
        QPrintDialog dialog(printer, owner);
        return dialog.exec() == QDialog::Accepted;
    }

    void ShowAbout(QWidget* owner, const QString& caption, const QString& text,
                   const QIcon& icon) override {
        QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, owner);
        box.setIconPixmap(icon.pixmap(32, 32));
        box.exec();
    }
};

// Not owned: a replacement must outlive its use here, until SetPrompts() is given another or
// nullptr.
ViewerPrompts* g_installedPrompts = nullptr;

}  // namespace

ViewerPrompts& Prompts() {
    static DialogPrompts dialogs;
    return g_installedPrompts ? *g_installedPrompts : dialogs;
}

void SetPrompts(ViewerPrompts* prompts) { g_installedPrompts = prompts; }

}  // namespace viewers
