// The on-screen keyboard under the lesson and finger screens: two hands rest on it, and when a
// screen asks for a key, the hand that types it moves to the key, presses it and returns,
// again and again, until the screen stops it or asks for another key. It also blinks the home
// letters under the finger tips. Frames are composed on a 32-bit canvas and shown at once.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "shell/keyboard/gr_item.h"
#include "shell/keyboard/key_animation.h"
#include "shell/keyboard/key_frame.h"
#include "shell/panels/panel.h"

namespace shell {

inline constexpr int kKeyboardPanelId = 24593;
inline constexpr std::string_view kKeyboardPanelName = "PanelKbd";

// Home-letter kinds of HandsHome and SetRestPose.
inline constexpr int kHomeLettersBoth = 50;
inline constexpr int kHomeLettersLeft = 52;
inline constexpr int kHomeLettersRight = 54;

class CPanelKbd : public CPanel {
  public:
    explicit CPanelKbd(QWidget* parent = nullptr);
    ~CPanelKbd() override;

    bool Create(std::string_view windowName, bool visible, const QRect& rect, QWidget* parent,
                int controlId) override;

    // Which hands are shown; the skin tone comes from the settings in force. Draws nothing.
    void ShowHands(int left, int right);
    // Animates the key of the character from the hands at rest; kNoKey (-1): the keyboard
    // without hands at the next frame.
    void ShowKey(char character);
    // As ShowKey, without the first wait at rest.
    void ShowKeyNow(char character);
    // Two keys in turn; with "$", the pound sign or a capital letter among them, the first key
    // alone.
    void ShowKeyPair(char first, char second);
    void StopKeyAnimation();
    // Shows both hands at rest at once and blinks the home letters of both hands (50), the
    // left (52) or the right one (54).
    void HandsHome(int kind);
    // The home letters later frames draw, still.
    void SetRestPose(int kind);
    // Draws the hands at rest at once.
    void RedrawKeyboard();
    // 1: frames are not drawn (the view is inactive or covered); 0: they are again.
    void SuspendDrawing(int flag) override;

    // The key the panel shows (its own key for a shifted symbol).
    char Key() const { return m_animation.single.key; }
    // The key struck first: the single key, or the first of a pair.
    char FirstKey() const {
        return m_animation.mode == keyboard::kModeSingle ? m_animation.single.key
                                                         : m_animation.pair.first.key;
    }

    // The state as the animation sees it.
    int Mode() const { return m_animation.mode; }
    int Step() const { return m_step; }
    int LastDrawnStep() const { return m_lastDrawnStep; }
    int KeyRow() const { return m_animation.single.row; }
    bool ShiftNeeded() const { return m_animation.single.shiftNeeded; }
    int HomeLetterKind() const { return m_homeLetterKind; }
    bool IsDrawingSuspended() const { return m_drawingSuspended; }
    // The wait timer 1 runs with, 0 while it is off.
    int TimerWait() const { return HasTimer(kAnimationTimer) ? m_timerWait : 0; }
    // Frames composed so far; the canvas holds the last of them.
    int FramesDrawn() const { return m_framesDrawn; }
    const Dib32& Canvas() const { return m_canvas; }

    void OnTimer(int id) override;

    static constexpr int kAnimationTimer = 1;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void StartAnimation(int firstStep);
    void RestartTimer(int milliseconds);
    // Composes the frame (null: no hands) and shows it at once; nothing while drawing is held.
    bool DrawKeyboard(const keyboard::Frame* frame);
    void BlinkHomeLetters();
    keyboard::KeyboardLook CurrentLook() const;
    // The letters of kHomeLetters to draw after the frame: a bit per letter.
    unsigned HomeLettersToDraw() const;

    keyboard::Animation m_animation;
    int m_step = keyboard::kStepNone;
    int m_lastDrawnStep = -1;
    bool m_shown = false;
    bool m_leftShown = true;
    bool m_rightShown = true;
    int m_skinRed = 255;
    int m_skinGreen = 255;
    int m_skinBlue = 255;
    int m_skinOpacity = 255;
    int m_homeLetterKind = -1;
    bool m_drawingSuspended = false;
    int m_timerWait = 0;

    Dib32 m_canvas;
    int m_framesDrawn = 0;
    // What the last frame showed: which hands, and whether hands were on at all.
    bool m_leftDrawn = false;
    bool m_rightDrawn = false;
    bool m_largeScreen = true;
    unsigned m_stillLetters = 0;  // the home letters shown with it
    // The blink in progress: letters before this one are shown, this one in white when set.
    int m_blinkLetter = -1;
    bool m_blinkShown = false;
    bool m_blinkWhite = false;
    unsigned m_blinkLetters = 0;
};

// The keyboard pictures, each decoded once from the picture registry and kept for every panel.
keyboard::PictureSource& KeyboardPictures();

// Registers the keyboard, hand, Enter and tone preview pictures with the picture registry.
void RegisterKeyboardPictures();
// The keyboard's pictures, and CPanelKbd as the keyboard panel that screens create.
void RegisterKeyboardPanel();

}  // namespace shell
