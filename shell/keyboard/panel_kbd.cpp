/*
 * Turns a request for a key into timed steps: the request fills m_animation and m_step, and timer
 * ticks then ask PlanStep for a frame, the next step and the wait before it. DrawKeyboard composes
 * the frame into m_canvas and repaints at once; paintEvent copies the canvas and lays the home
 * letters over it. m_lastDrawnStep remembers which step is on screen, so that the same one is not
 * composed twice. The pictures come from one cache shared by the panels.
 */
#include "shell/keyboard/panel_kbd.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <map>
#include <optional>

#include "platform/ui/wait.h"
#include "records/records_globals.h"
#include "resources/pictures/pictures.h"
#include "shell/dialogs/message_dialogs.h"
#include "shell/keyboard/keyboard_art.h"
#include "shell/keyboard/picture_dib.h"
#include "shell/screens/screen_registry.h"
#include "shell/speech/speech_state.h"
#include "shell/utility/texts.h"

namespace shell {
namespace {

using namespace keyboard;

// The pauses of the home-letter blink, in sixtieths of a second.
constexpr int kBlinkPause = 20;
// A letter takes 20 + 3 * (15 + 15) = 110 ticks, a little under two seconds.
constexpr int kBlinkChange = 15;
constexpr int kBlinkTimes = 3;

const QColor kHomeLetterColour(0x1F, 0x2A, 0x37);
const QColor kHomeLetterBlink(Qt::white);

// The registry's pictures, each turned once into the form the graphic items blend.
class RegistryPictures final : public PictureSource {
  public:
    const Dib32* Find(int id, int maskId) override {
        // A failed load is stored too, as nullopt, and not tried again. The returned pointer stays
        // good: map nodes do not move and no entry is removed.
        auto [slot, added] = m_pictures.try_emplace({id, maskId});
        if (added) slot->second = Decode(id, maskId);
        return slot->second ? &*slot->second : nullptr;
    }

  private:
    static std::optional<Dib32> Decode(int id, int maskId) {
        const QImage picture = resources::LoadPicture(id);
        if (picture.isNull()) return std::nullopt;
        if (maskId == 0) return DibFromImages(picture);
        // A picture comes from the registry with its own mask (id + 1) as its alpha channel;
        // another picture's mask is looked up by itself.
        if (maskId == id + 1) return DibFromTransparentImage(picture);
        const QImage mask = resources::LoadPicture(maskId);
        if (mask.isNull()) return std::nullopt;
        return DibFromImages(picture, mask);
    }

    std::map<std::pair<int, int>, std::optional<Dib32>> m_pictures;
};

// Bit i stands for kHomeLetters[i]: the low four bits are the left hand, the high four the right.
// Other kinds, such as the initial -1, give no letters.
unsigned LettersOfKind(int kind) {
    switch (kind) {
        case kHomeLettersBoth:
            return 0xFF;
        case kHomeLettersLeft:
            return 0x0F;
        case kHomeLettersRight:
            return 0xF0;
        default:
            return 0;
    }
}

void DrawLetter(QPainter& painter, const QRect& box, char letter, const QColor& colour) {
    // A thin halo of the opposite brightness keeps the letter readable on every skin tone.
    const QString text(QChar::fromLatin1(letter));
    const QFontMetricsF metrics(painter.font());
    const QRectF bounds = metrics.tightBoundingRect(text);
    // Centres the ink, not the line height: bounds with y from -10 to 0 have their centre at -5,
    // so the baseline goes 5 below the middle of the box.
    const QPointF origin(box.center().x() + 0.5 - bounds.center().x(),
                         box.center().y() + 0.5 - bounds.center().y());
    QPainterPath path;
    path.addText(origin, painter.font(), text);
    const bool light = colour.lightness() > 128;
    // The outline goes first; the fill then covers its inner half and leaves about 1.5 pixels
    // around the letter.
    painter.setPen(QPen(light ? QColor(0x1F, 0x2A, 0x37, 200) : QColor(255, 255, 255, 220), 3,
                        Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(path);
}

}  // namespace

PictureSource& KeyboardPictures() {
    static RegistryPictures pictures;
    return pictures;
}

void RegisterKeyboardPictures() {
    for (int id : KeyboardArtIds()) {
        resources::RegisterPicture(id, [id] { return RenderKeyboardArt(id); });
    }
}

void RegisterKeyboardPanel() {
    RegisterKeyboardPictures();
    SetKeyboardPanelFactory([] { return std::make_unique<CPanelKbd>(); });
}

CPanelKbd::CPanelKbd(QWidget* parent) : CPanel(parent), m_canvas(kCanvasWidth, kCanvasHeight) {
    // The panel paints every pixel itself: no background is erased first.
    SetTiledBackground(false);
}

CPanelKbd::~CPanelKbd() = default;

bool CPanelKbd::Create(std::string_view windowName, bool visible, const QRect& rect,
                       QWidget* parent, int controlId) {
    // Created hidden whatever visible says, so that the canvas holds a keyboard before the first
    // paint.
    CPanel::Create(windowName, false, rect, parent, controlId);
    DrawKeyboard(nullptr);
    setVisible(visible);
    return true;
}

void CPanelKbd::ShowHands(int left, int right) {
    m_leftShown = left != 0;
    m_rightShown = right != 0;
    // The tone is copied here and not read per frame: a changed setting shows only after the next
    // call.
    const auto& tones = records::CurrentSettings().m_values.skinTones;
    m_skinRed = tones[0];
    m_skinGreen = tones[1];
    m_skinBlue = tones[2];
    m_skinOpacity = tones[3];
}

void CPanelKbd::ShowKey(char character) {
    if (character == kNoKey) {
        m_step = kStepNone;
        // OnTimer then sees kStepNone, draws the keyboard without hands and stops the timer.
        RestartTimer(1);
        return;
    }
    m_animation.mode = kModeSingle;
    m_animation.single = ChooseKey(character);
    StartAnimation(0);
}

void CPanelKbd::ShowKeyNow(char character) {
    if (character == kNoKey) {
        ShowKey(character);
        return;
    }
    m_animation.mode = kModeSingle;
    m_animation.single = ChooseKey(character);
    StartAnimation(kStepSkipFirstWait);
}

void CPanelKbd::ShowKeyPair(char first, char second) {
    if (PairShownAsSingleKey(first, second)) {
        ShowKey(first);
        return;
    }
    m_animation.pair = ChoosePair(first, second);
    m_animation.mode = m_animation.pair.mode;
    StartAnimation(0);
}

// Draws nothing itself: the first step comes with the tick a millisecond later. m_lastDrawnStep is
// kept, so hands already drawn at rest are not composed again for step 0.
void CPanelKbd::StartAnimation(int firstStep) {
    m_step = firstStep;
    m_shown = true;
    RestartTimer(1);
}

void CPanelKbd::RestartTimer(int milliseconds) {
    KillTimer(kAnimationTimer);
    m_timerWait = milliseconds;
    if (milliseconds > 0) SetTimer(kAnimationTimer, milliseconds);
}

void CPanelKbd::StopKeyAnimation() {
    // A hand caught on its way goes back to rest at once; the timer is stopped first so that no
    // later tick replaces the rest frame.
    if (m_shown && InMovingPart(m_animation.mode, m_step)) {
        RestartTimer(0);
        const Frame rest = RestFrame();
        if (DrawKeyboard(&rest)) m_lastDrawnStep = 0;
    }
    m_step = kStepNone;
}

void CPanelKbd::HandsHome(int kind) {
    m_homeLetterKind = kind;
    m_step = 0;
    m_lastDrawnStep = -1;
    const Frame rest = RestFrame();
    if (!DrawKeyboard(&rest)) return;
    m_lastDrawnStep = 0;
    // Must stay last: the panel may be destroyed during the waits of the blink, so no member may
    // be touched after it.
    BlinkHomeLetters();
}

void CPanelKbd::SetRestPose(int kind) { m_homeLetterKind = kind; }

void CPanelKbd::RedrawKeyboard() {
    const Frame rest = RestFrame();
    if (DrawKeyboard(&rest)) m_lastDrawnStep = 0;
}

void CPanelKbd::SuspendDrawing(int flag) {
    // The timer is not touched: while drawing is held, ticks still advance m_step, from 0 on, but
    // compose nothing.
    m_step = 0;
    m_drawingSuspended = flag != 0;
}

void CPanelKbd::OnTimer(int id) {
    if (id != kAnimationTimer) {
        CPanel::OnTimer(id);
        return;
    }
    // The hands wait while something is being said, and go on after it.
    if (SharedSpeechState().utteranceCounter != 0) return;
    if (m_step == kStepNone) {
        if (DrawKeyboard(nullptr)) m_lastDrawnStep = kStepNone;
        RestartTimer(0);
        return;
    }
    const StepPlan plan = PlanStep(m_animation, m_step);
    // When DrawKeyboard refuses, m_lastDrawnStep stays as it was and still names the step on
    // screen.
    if (plan.frame && m_step != m_lastDrawnStep && DrawKeyboard(&*plan.frame)) {
        m_lastDrawnStep = m_step;
    }
    m_step = plan.nextStep;
    // Counts the rest step as drawn, so if the next step is 0, the test above skips it.
    if (plan.nextAlreadyDrawn) m_lastDrawnStep = 0;
    RestartTimer(plan.wait);
}

KeyboardLook CPanelKbd::CurrentLook() const {
    // Read anew for each frame, so a changed display setting shows with the next one, unlike the
    // skin tone, which ShowHands stored.
    const auto& display = records::CurrentSettings().m_values.kbdDisplay;
    KeyboardLook look;
    look.keyNames = display[0] != 0;
    look.colourCodes = display[1] != 0;
    look.keysFramed = display[3] != 0;
    look.handsAnimated = display[4] != 0;
    look.largeScreen = IsLargeScreen();
    look.leftShown = m_leftShown;
    look.rightShown = m_rightShown;
    look.skinColour = MakeRgb(m_skinRed, m_skinGreen, m_skinBlue);
    look.skinOpacity = m_skinOpacity;
    return look;
}

bool CPanelKbd::DrawKeyboard(const Frame* frame) {
    if (m_drawingSuspended) return false;
    const KeyboardLook look = CurrentLook();
    const int singleRow = m_animation.mode == kModeSingle ? m_animation.single.row : 0;
    ComposeFrame(m_canvas, KeyboardPictures(), look, frame, singleRow);
    ++m_framesDrawn;
    m_largeScreen = look.largeScreen;
    // Both flags must be set before HomeLettersToDraw, which reads them. A null frame or pose 0
    // means no hand, and so no letters for it.
    m_leftDrawn = frame && look.handsAnimated && look.leftShown && frame->left.pose != 0;
    m_rightDrawn = frame && look.handsAnimated && look.rightShown && frame->right.pose != 0;
    m_stillLetters = HomeLettersToDraw();
    repaint();
    return true;
}

unsigned CPanelKbd::HomeLettersToDraw() const {
    // Letters lie on the fingers: only the drawn hands' letters of the kind are shown.
    const unsigned drawn = (m_leftDrawn ? 0x0Fu : 0u) | (m_rightDrawn ? 0xF0u : 0u);
    // With kind 50 and only the left hand drawn: 0xFF & 0x0F = 0x0F.
    return LettersOfKind(m_homeLetterKind) & drawn;
}

void CPanelKbd::BlinkHomeLetters() {
    const unsigned letters = HomeLettersToDraw();
    if (letters == 0) return;
    // Each letter appears after a pause, then flashes white three times. The waits keep the
    // window painting and throw away what is typed meanwhile; the panel may be closed during
    // one of them, which ends the blink.
    const QPointer<CPanelKbd> alive(this);
    auto wait = [&alive](int ticks) {
        platform::WaitTicks(ticks);
        return !alive.isNull();
    };
    // A copy, so that SetRestPose during a wait does not change which letters blink.
    m_blinkLetters = letters;
    for (int i = 0; i < static_cast<int>(kHomeLetters.size()); ++i) {
        if (!(letters & 1u << i)) continue;
        m_blinkLetter = i;
        m_blinkWhite = false;
        m_blinkShown = false;
        repaint();
        // On false the panel is gone: return without touching a member.
        if (!wait(kBlinkPause)) return;
        m_blinkShown = true;
        for (int flash = 0; flash < kBlinkTimes; ++flash) {
            m_blinkWhite = true;
            repaint();
            if (!wait(kBlinkChange)) return;
            m_blinkWhite = false;
            repaint();
            if (!wait(kBlinkChange)) return;
        }
    }
    m_blinkLetter = -1;
    repaint();
}

void CPanelKbd::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // The letters are never put into the canvas, so a blink step needs only a repaint, not a new
    // frame.
    painter.drawImage(0, 0, ImageOfCanvas(m_canvas));
    unsigned letters = m_stillLetters;
    // With m_blinkLetters 0xF0 and m_blinkLetter 6, the mask 0x3F leaves 0x30: letters 4 and 5
    // stand while 6 blinks.
    if (m_blinkLetter >= 0) {
        // Blinking: the letters before this one are shown, those after it not yet.
        letters = m_blinkLetters & ((1u << m_blinkLetter) - 1);
        if (m_blinkShown) letters |= 1u << m_blinkLetter;
    }
    if (letters == 0) return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(StandardMessageFont());
    // Uses the screen size of the last composed frame, not a fresh reading, so the letters match
    // the canvas.
    const ScreenOffset offset = m_largeScreen ? kLargeScreenOffset : kNormalScreenOffset;
    for (int i = 0; i < static_cast<int>(kHomeLetters.size()); ++i) {
        if (!(letters & 1u << i)) continue;
        const HomeLetter& home = kHomeLetters[i];
        const QRect box(home.x + offset.x, home.y + offset.y, kHomeLetterBox, kHomeLetterBox);
        const bool white = i == m_blinkLetter && m_blinkWhite;
        DrawLetter(painter, box, home.letter, white ? kHomeLetterBlink : kHomeLetterColour);
    }
}

}  // namespace shell
