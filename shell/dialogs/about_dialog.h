// The About card: a modal picture card with the version and contact lines that any key or
// click puts away.
#pragma once

#include <QPixmap>

#include "platform/ui/template_dialog.h"

namespace shell {

class CAboutDialog : public platform::TemplateDialog {
  public:
    explicit CAboutDialog(QWidget* parent = nullptr);

  protected:
    void OnInitDialog() override;
    // The picture buttons put the card away as any click does.
    bool OnCommand(int id, int notification) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    // A key or a mouse button anywhere on the card (its controls and title bar too) ends it.
    static bool PutsAway(const QEvent& event);

    QPixmap m_background;
};

}  // namespace shell
