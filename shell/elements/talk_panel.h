// The container panel: the window in which a screen's elements live, framed or showing the
// desktop, with its own spoken text, and the slide by which the view brings screens in and
// takes them out.
#pragma once

#include <QRect>
#include <string>

#include "platform/ui/window.h"
#include "shell/speech/speaker.h"

namespace shell {

// Background kinds.
inline constexpr int kPanelFramed = 0;
inline constexpr int kPanelDesktop = 1;

class CTalkPanel : public platform::Window {
  public:
    explicit CTalkPanel(QWidget* parent = nullptr);

    bool Create(bool visible, const QRect& rect, QWidget* parent, int controlId, int backgroundKind,
                const std::string& spokenText);

    // The screen (the panel's parent) shrinks to 1 pixel high, or grows to the panel's full
    // height; atOnce sets the final height without the animation.
    void SlideOut(bool atOnce);
    void SlideIn(bool atOnce);

    int BackgroundKind() const { return m_backgroundKind; }
    const std::string& SpokenText() const { return m_spokenText; }
    int SlidePosition() const { return m_slidePosition; }

    // Every command from an element goes on to the screen (notification dropped).
    bool OnCommand(const platform::Command& command) override;

    // How long a slide takes when animated, in milliseconds.
    static constexpr int kSlideMilliseconds = 240;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void Slide(int direction, bool atOnce);
    void MoveChildren(int dx);

    std::string m_spokenText;
    int m_slidePosition = 0;
    int m_slideDirection = 0;
    int m_backgroundKind = kPanelFramed;
    CSpeaker m_speaker;
};

}  // namespace shell
