// The read-only passage display of typing tests and skill checks, and of their report pages:
// black text on white, keys never stay in it, and a right click can speak the selection.
#pragma once

#include <QPlainTextEdit>
#include <memory>

#include "shell/speech/speaker.h"

namespace shell {

class CDisplayEdit : public QPlainTextEdit {
  public:
    explicit CDisplayEdit(QWidget* parent = nullptr);
    ~CDisplayEdit() override;

    // > 0: a right click speaks the selection.
    int m_speechAllowed = 0;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    std::unique_ptr<CSpeaker> m_speaker;
};

}  // namespace shell
