// The talking label, which shows one text and speaks another (and speaks a whole screen for
// it), and the slide bar, a coloured bar with up to three texts.
#pragma once

#include <QColor>
#include <QRect>
#include <string>

#include "platform/ui/window.h"
#include "shell/speech/speaker.h"

namespace shell {

// Fonts of a talking label.
enum LabelFont : int {
    kLabelCurrentTextFont = 0,
    kLabelArial12 = 1,
    kLabelArial19 = 2,
};

class CSpeakText : public platform::Window {
  public:
    explicit CSpeakText(QWidget* parent = nullptr);

    // background 0 paints white, anything else lets the parent show through.
    bool Create(bool visible, const QRect& rect, QWidget* parent, int controlId, int background,
                const std::string& displayText, const std::string& spokenText, int fontKind);

    // Replacing a text that was not empty clears the label before the new text is drawn.
    void SetTexts(const std::string& displayText, const std::string& spokenText);
    void SetTextIds(int displayId, int spokenId);
    const std::string& GetDisplayText() const { return m_displayText; }
    const std::string& GetSpokenText() const { return m_spokenText; }
    int Background() const { return m_background; }
    int FontKind() const { return m_fontKind; }

    // Stops running speech and speaks the text; with speech off or unavailable the facade
    // shows its message.
    void Speak(const std::string& text);

  protected:
    void paintEvent(QPaintEvent* event) override;
    // Takes the press so that the release comes here too.
    void mousePressEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

  private:
    int m_background = 0;
    std::string m_spokenText;
    std::string m_displayText;
    int m_fontKind = 0;
    int m_clearFirst = 0;
    CSpeaker m_speaker;
};

// Bar styles: what fills the bar and which text it shows and speaks.
enum SlideBarStyle : int {
    kSlideFilledFirst = 0,   // filled with the colour, first text
    kSlideFramedSecond = 1,  // framed in the colour, second text
    kSlideFilledSecond = 2,  // filled with the colour, second text
    kSlideWhiteFirst = 3,    // white, first text
    kSlideBlackFrame = 4,    // black frame, filled with the colour, second text
};

class CSlideBar : public platform::Window {
  public:
    explicit CSlideBar(QWidget* parent = nullptr);

    bool Create(const std::string& first, const std::string& second, bool visible,
                const QRect& rect, QWidget* parent, int controlId, int barStyle, QColor colour);

    void SetStyle(int barStyle);
    // The two texts; the third is emptied.
    void SetTexts(const std::string& first, const std::string& second);
    void SetAllTexts(const std::string& first, const std::string& second, const std::string& third);

    int Style() const { return m_style; }
    QColor Colour() const { return m_colour; }
    const std::string& FirstText() const { return m_first; }
    const std::string& SecondText() const { return m_second; }
    const std::string& ThirdText() const { return m_third; }
    // What a right click speaks: the first text for styles 0 and 3, else the third, or the
    // second when the third is empty.
    std::string SpokenText() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

  private:
    int m_style = 0;
    QColor m_colour = Qt::white;
    std::string m_first;
    std::string m_second;
    std::string m_third;
    CSpeaker m_speaker;
};

}  // namespace shell
