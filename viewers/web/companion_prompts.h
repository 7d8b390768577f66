// Every dialog the companion programs show goes through one replaceable object, so tests
// answer them without a modal loop and can see what was shown.
#pragma once

#include <QMessageBox>
#include <QString>

class QIcon;
class QPrinter;
class QWidget;

namespace viewers {

class ViewerPrompts {
  public:
    virtual ~ViewerPrompts() = default;
    // An OK message box.
    virtual void ShowMessage(QWidget* owner, const QString& caption, const QString& text,
                             QMessageBox::Icon icon) = 0;
    // A file-open dialog; the chosen path, or "" when cancelled.
    virtual QString ChooseFileToOpen(QWidget* owner, const QString& filter) = 0;
    // The print dialog; true when the user chose to print.
    virtual bool ChoosePrinter(QWidget* owner, QPrinter* printer) = 0;
    virtual void ShowAbout(QWidget* owner, const QString& caption, const QString& text,
                           const QIcon& icon) = 0;
};

// The prompts in use: the real dialogs unless a replacement is installed.
ViewerPrompts& Prompts();
// Installs a replacement (not owned); nullptr goes back to the real dialogs.
void SetPrompts(ViewerPrompts* prompts);

}  // namespace viewers
