// The buttons of the screens: they speak their text on a right click, click audibly and give
// the keyboard focus back to the main window, so typing always reaches the view. The plain
// talking button and its invisible hot-spot variant, the owner-drawn menu item, the bitmap
// button with a caption (with its movie and kept-text variants) and the picture buttons.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <string>

#include "platform/ui/window.h"
#include "shell/speech/speaker.h"

namespace shell {

// Where a bitmap or picture button draws its caption, and how it looks pressed.
enum CaptionPlacement : int {
    kCaptionInert = 0,     // left, 10 px in; the button does not react to the left button
    kCaptionLeft = 1,      // left, 10 px in; pressed: moved 1 px right and down
    kCaptionBottom = 2,    // centred on the bottom line, raised 10 px; pressed: moved
    kCaptionCentred = 3,   // centred both ways; pressed: moved
    kCaptionColoured = 4,  // 33 px in, blue; pressed: drawn in another colour instead
};

// The notification a menu item posts to its screen on a double click.
inline constexpr int kNotifyMenuItemDoubleClick = 5;

// Press and release as the system's buttons do it: a left press arms the button, a release
// over it sends the click (the control ID, notification 0) to the parent window.
class ButtonBase : public platform::Window {
  public:
    explicit ButtonBase(QWidget* parent = nullptr);

    bool IsPressed() const { return m_armed && m_over; }

  protected:
    // Places the window; shared by every button's creation.
    void CreateWindow(bool visible, const QRect& rect, QWidget* parent, int controlId);

    // Left button down: true lets the button press.
    virtual bool OnLeftDown() { return true; }
    // Left button up, after the click (if any) was sent.
    virtual void OnLeftUp() {}
    virtual void OnRightUp() {}
    // A left double click; the default swallows it (it is no second click). Buttons for which
    // it is a second press say so.
    virtual void OnLeftDoubleClick(const QPoint&) {}
    virtual bool DoubleClickPresses() const { return false; }
    // The text the pointer leaves for Speak Object.
    virtual std::string HoverText() const { return {}; }

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

    // Sends the click to the parent window.
    void SendClick();

  private:
    bool m_armed = false;
    bool m_over = false;
};

class CSimpleButton : public ButtonBase {
  public:
    explicit CSimpleButton(QWidget* parent = nullptr);

    // clickValue > 0: the button plays the click sound when pressed.
    bool Create(const std::string& caption, bool visible, const QRect& rect, QWidget* parent,
                int controlId, const std::string& spokenText, int clickValue);

    const std::string& Caption() const { return m_caption; }
    const std::string& SpokenText() const { return m_spokenText; }
    void SetSpokenText(const std::string& text) { m_spokenText = text; }
    int ClickValue() const { return m_clickValue; }

  protected:
    bool OnLeftDown() override;
    void OnLeftUp() override;
    void OnRightUp() override;
    std::string HoverText() const override { return m_spokenText; }
    void paintEvent(QPaintEvent* event) override;

    // Stops running speech and speaks the text, when speech is not switched off.
    void SpeakIfOn(const std::string& text);

    int m_clickValue = 0;
    std::string m_caption;
    std::string m_spokenText;
    CSpeaker m_speaker;
};

// An invisible hot spot over a picture: it draws nothing, yet clicks and speaks.
class CTalkButton : public CSimpleButton {
  public:
    explicit CTalkButton(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent*) override {}
};

class CMenuItem : public CSimpleButton {
  public:
    inline static const QColor kNormalFrame{216, 232, 248};
    inline static const QColor kSelectedFrame{184, 208, 248};

    explicit CMenuItem(QWidget* parent = nullptr);

    bool Create(const std::string& caption, bool visible, const QRect& rect, QWidget* parent,
                int controlId, QColor normalFrame, QColor selectedFrame,
                const std::string& spokenText);

    void SetText(const std::string& text) { SetTexts(text, text); }
    void SetTexts(const std::string& caption, const std::string& spokenText);
    void SetEnabled(int flag);
    void SetChecked(int flag);
    void SetSelected(int flag);
    void SetTextCentered(int flag);

    bool IsItemEnabled() const { return m_enabled != 0; }
    bool IsChecked() const { return m_checked != 0; }
    bool IsSelected() const { return m_selected != 0; }

    // The spoken text with lone punctuation read by name: " ." " period ", " -" " hyphen ",
    // " ," " comma ".
    static std::string NamePunctuation(std::string text);

  protected:
    bool OnLeftDown() override;
    void OnLeftUp() override;
    void OnRightUp() override;
    void OnLeftDoubleClick(const QPoint& at) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    int m_enabled = 0;
    int m_checked = 0;
    int m_selected = 0;
    int m_centred = 0;
    QColor m_normalFrame = kNormalFrame;
    QColor m_selectedFrame = kSelectedFrame;
};

// A button drawn from an up and a down picture, with a caption placed on it.
class CBitmapTextButton : public ButtonBase {
  public:
    explicit CBitmapTextButton(QWidget* parent = nullptr);

    // Each returns false, leaving the button without faces, when a picture is missing.
    // Pictures bitmapId (up) and bitmapId + 1 (down).
    bool CreateById(bool visible, const QRect& rect, QWidget* parent, int controlId, int bitmapId,
                    int captionId, int spokenId, int placement);
    // Pictures bitmapName + "U" and bitmapName + "D".
    bool CreateByName(bool visible, const QRect& rect, QWidget* parent, int controlId,
                      const std::string& bitmapName, int captionId, int spokenId, int placement);
    // As by name with a ready caption; the spoken text is string spokenId, empty when 0.
    bool CreateWithTexts(bool visible, const QRect& rect, QWidget* parent, int controlId,
                         const std::string& bitmapName, const std::string& caption, int spokenId,
                         int placement);

    void SetTexts(const std::string& caption, const std::string& spokenText);
    // The caption, and as spoken text the one given or else the caption; repaints at once.
    void SetCaption(const std::string& caption);
    void SetCaption(const std::string& caption, const std::string& spokenText);
    void SetPlacement(int placement);

    const std::string& Caption() const { return m_caption; }
    const std::string& SpokenText() const { return m_spokenText; }
    int Placement() const { return m_placement; }
    const QImage& UpFace() const { return m_up; }
    const QImage& DownFace() const { return m_down; }

    // Commands of elements placed on the button go on to its parent.
    bool OnCommand(const platform::Command& command) override;

  protected:
    bool OnLeftDown() override;
    void OnLeftUp() override;
    void OnRightUp() override;
    std::string HoverText() const override { return m_spokenText; }
    void paintEvent(QPaintEvent* event) override;

  private:
    bool Finish(bool visible, const QRect& rect, QWidget* parent, int controlId, QImage up,
                QImage down);

    QImage m_up;
    QImage m_down;
    std::string m_caption;
    int m_placement = 0;
    std::string m_spokenText;
    CSpeaker m_speaker;
};

// The screen's movie button: keeps the movie file that the screen plays.
class CTalkBitmapTextButton : public CBitmapTextButton {
  public:
    explicit CTalkBitmapTextButton(QWidget* parent = nullptr) : CBitmapTextButton(parent) {}

    void SetMovieFile(const std::string& file) { m_movieFile = file; }
    const std::string& MovieFile() const { return m_movieFile; }

  private:
    std::string m_movieFile;
};

// A bitmap button that keeps a text given by its layout row.
class CSpeakBitmapButton : public CBitmapTextButton {
  public:
    explicit CSpeakBitmapButton(QWidget* parent = nullptr) : CBitmapTextButton(parent) {}

    void SetKeptText(const std::string& text) { m_keptText = text; }
    const std::string& KeptText() const { return m_keptText; }

  private:
    std::string m_keptText;
};

// A button that shows a picture; it does not speak and leaves the focus where it is.
class CPictButton : public ButtonBase {
  public:
    explicit CPictButton(QWidget* parent = nullptr);

    // False when the picture is missing.
    bool CreateById(bool visible, const QRect& rect, QWidget* parent, int controlId, int pictureId);
    bool SetPicture(int pictureId);
    // Shows a picture the screen made itself (one composed in memory, or framed).
    void SetPictureImage(const QImage& picture);
    const QImage& Picture() const { return m_picture; }
    int ClickValue() const { return m_clickValue; }

    // Commands of elements placed on the picture go on to its parent.
    bool OnCommand(const platform::Command& command) override;

  protected:
    bool OnLeftDown() override;
    bool DoubleClickPresses() const override { return true; }
    void paintEvent(QPaintEvent* event) override;

    int m_clickValue = 1;
    QImage m_picture;
};

class CPictTextButton : public CPictButton {
  public:
    explicit CPictTextButton(QWidget* parent = nullptr) : CPictButton(parent) {}

    // The click value becomes the placement.
    bool CreateById(bool visible, const QRect& rect, QWidget* parent, int controlId, int pictureId,
                    int captionId, int placement);
    const std::string& Caption() const { return m_caption; }
    int Placement() const { return m_placement; }

  protected:
    bool OnLeftDown() override;
    void paintEvent(QPaintEvent* event) override;

  private:
    std::string m_caption;
    int m_placement = 0;
};

}  // namespace shell
