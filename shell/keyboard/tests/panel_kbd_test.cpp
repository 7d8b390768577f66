// The keyboard panel on the offscreen platform: timer 1 is delivered by the tests, the blink's
// waits pass on a clock the tests step through, and what the panel shows is read from grabs
// probed at known points. With DRAVIMOX_GRAB_DIR set, the grabs are saved there for a look.
#include "shell/keyboard/panel_kbd.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <bit>
#include <cstdlib>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/ui/wait.h"
#include "platform/ui/window.h"
#include "records/records_globals.h"
#include "resources/pictures/pictures.h"
#include "shell/elements/element_art.h"
#include "shell/keyboard/key_tables.h"
#include "shell/panels/skin_tone_dialog.h"
#include "shell/screens/testing/fixture_screen.h"
#include "shell/speech/speech_state.h"

namespace shell {
namespace {

using namespace keyboard;

// A wait clock that runs the event loop as the real one does and lets the test act inside
// each wait.
class SteppingClock final : public platform::WaitClock {
  public:
    // Called inside every Pass with the length of that wait. A test sets it to grab the panel,
    // post input or delete the panel in the middle of a blink; left empty, it is skipped.
    std::function<void(int milliseconds)> during;
    // The sum of the waits asked for, not of time that went by: Pass never sleeps, so tests can
    // compare this with exact totals.
    long long elapsed = 0;
    // Events are processed on both sides of the hook. The first pass delivers what was pending
    // when the wait began; the second delivers what the hook itself posted, still inside the same
    // wait.
    void Pass(int milliseconds) override {
        elapsed += milliseconds;
        QCoreApplication::processEvents();
        if (during) during(milliseconds);
        QCoreApplication::processEvents();
    }
};

// Puts a clock in place for one scope and restores the one before it. The clock is not owned, so
// declare it before the swap: locals die in reverse order, and the old clock is then back before
// the stepping one goes.
class ClockSwap {
  public:
    explicit ClockSwap(platform::WaitClock* clock) : m_previous(platform::SetWaitClock(clock)) {}
    ~ClockSwap() { platform::SetWaitClock(m_previous); }

  private:
    platform::WaitClock* m_previous;
};

// A window in place of the screen: records the keys that reach it.
class ProbeScreen : public platform::Window {
  public:
    std::vector<int> keys;
    bool OnKey(int code) override {
        keys.push_back(code);
        return true;
    }
};

// QImage equality also compares the pixel format, so pictures and grabs are both brought to RGB32
// before any comparison.
QImage Rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

class PanelKbdTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { RegisterKeyboardPictures(); }

    // The settings and the speech state are shared by the whole program, so each test starts by
    // writing all that it depends on. In kbdDisplay, index 0 switches key names, 1 colour codes, 3
    // the frame round a pressed key and 4 the hands. The first five skinTones values are red,
    // green, blue, opacity and tone number, as SetTone writes them.
    void SetUp() override {
        auto& values = records::CurrentSettings().m_values;
        values.kbdDisplay = {1, 1, 1, 1, 1};
        values.skinTones = {255, 255, 255, 255, 0, 1};
        SharedSpeechState().utteranceCounter = 0;
        UseLargeScreen(true);
        m_view.resize(800, 600);
    }
    // A counter left above zero would hold the hands still in whatever runs next, and the screen
    // size in the environment would outlive the test as well.
    void TearDown() override {
        SharedSpeechState().utteranceCounter = 0;
        qunsetenv("DRAVIMOX_SCREEN");
    }

    // Keeps m_large, which the helpers below read, in step with the environment variable. Call it
    // before MakePanel: a panel that already exists keeps its rectangle.
    void UseLargeScreen(bool large) {
        m_large = large;
        qputenv("DRAVIMOX_SCREEN", large ? "800x600" : "640x480");
    }

    // A panel where the screens create it: a child of the view at the screen size's place.
    CPanelKbd& MakePanel() {
        // The view is the parent, so a panel that a test does not delete goes with the view. Tests
        // that loop delete theirs at the end of each pass.
        auto* panel = new CPanelKbd;
        // A QRect built from two points includes both corners: 63 to 736 and 250 to 599 give 674
        // by 350, and the small rectangle gives 635 by 278.
        const QRect rect = m_large ? QRect(QPoint(63, 250), QPoint(736, 599))
                                   : QRect(QPoint(1, 202), QPoint(635, 479));
        panel->Create(kKeyboardPanelName, true, rect, &m_view, kKeyboardPanelId);
        return *panel;
    }

    ScreenOffset Offset() const { return m_large ? kLargeScreenOffset : kNormalScreenOffset; }
    // The key tables hold one set of coordinates for both sizes; adding the offset of the size in
    // use turns them into points on the panel.
    QPoint OnPanel(int x, int y) const { return QPoint(x + Offset().x, y + Offset().y); }
    // Right and bottom are one past the key's last pixel, which is why the loops over a key run
    // while x < right and y < bottom.
    GrRect KeyOnPanel(int row) const {
        const KeyGeometry& g = kKeyGeometry[row];
        return {g.left + Offset().x, g.top + Offset().y, g.right + Offset().x,
                g.bottom + Offset().y};
    }

    // The keyboard picture the settings choose.
    QImage KeyboardPicture() const {
        const auto& display = records::CurrentSettings().m_values.kbdDisplay;
        return Rgb(resources::LoadPicture(KeyboardPictureId(display[0], display[1], m_large)));
    }

    // Reads the panel through QWidget::grab, so it sees what painting produces. A file is written
    // only when the folder is set and a name is given; the name "rest" would be saved as
    // keyboard_rest.png.
    static QImage Grab(CPanelKbd& panel, const std::string& name = {}) {
        const QImage image = Rgb(panel.grab().toImage());
        if (const char* folder = std::getenv("DRAVIMOX_GRAB_DIR"); folder && !name.empty()) {
            image.save(QString::fromLocal8Bit(folder) + "/keyboard_" +
                       QString::fromStdString(name) + ".png");
        }
        return image;
    }

    // Delivers timer 1 until the step given has been drawn (at most a cycle's worth).
    static void RunUntilDrawn(CPanelKbd& panel, int step) {
        // The step is tested before each tick, so a step that is already on screen costs no tick.
        // For 'e' the steps run 0, 3, 4, so reaching step 4 takes three ticks; a capital also
        // passes 1 and 2 and takes five.
        for (int i = 0; i < 12 && panel.LastDrawnStep() != step; ++i) panel.OnTimer(1);
        // A fatal assertion in a helper leaves only the helper; the calling test carries on after
        // it.
        ASSERT_EQ(panel.LastDrawnStep(), step);
    }

    // Writes the tint, the opacity and the index of one table row together, so the stored tone
    // number always matches its colours.
    static void SetTone(int tone) {
        const SkinTone& t = kSkinTones[tone];
        records::CurrentSettings().m_values.skinTones = {t.red,     t.green, t.blue,
                                                         t.opacity, tone,    1};
    }

    platform::Window m_view;
    bool m_large = true;
};

// --- Timer steps -----------------------------------------------------------------------------

TEST_F(PanelKbdTest, TimerTicksDrawEachStepAndSetItsWait) {
    struct Case {
        const char* name;
        std::function<void(CPanelKbd&)> start;
        // Per tick: the step before it, whether it draws a frame, the wait it sets.
        std::vector<std::tuple<int, bool, int>> ticks;
    };
    // Each row of ticks reads as step before the tick, frame drawn or not, and wait set by the
    // tick. One full cycle with Shift waits 1200 + 3 x 300 + 420 + 4 x 300 + 500 = 4220. A true
    // pair moves in waits of 100, so the 300 in the last case shows that it runs as a single key.
    const std::vector<Case> kCases = {
        {"capital with Shift",
         [](CPanelKbd& p) { p.ShowKey('E'); },
         {{0, true, 1200},
          {1, true, 300},
          {2, true, 300},
          {3, true, 300},
          {4, true, 420},
          {5, true, 300},
          {6, true, 300},
          {7, true, 300},
          {8, true, 300},
          {9, false, 500},
          // Back at rest, which is on screen already: no frame again.
          {0, false, 1200},
          {1, true, 300}}},
        {"shown now: the first tick draws nothing and waits 300",
         [](CPanelKbd& p) { p.ShowKeyNow('s'); },
         {{-2, false, 300}, {4, true, 420}, {5, true, 300}}},
        {"no key: the keyboard without hands, then the timer stops",
         [](CPanelKbd& p) { p.ShowKey(kNoKey); },
         {{-1, true, 0}}},
        {"pair on two hands",
         [](CPanelKbd& p) { p.ShowKeyPair('f', 'j'); },
         {{0, true, 1200}, {1, true, 100}, {2, true, 100}, {3, true, 100}, {4, true, 100}}},
        {"pair with a capital falls back to its first key",
         [](CPanelKbd& p) { p.ShowKeyPair('F', 'j'); },
         {{0, true, 1200}, {1, true, 300}}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        CPanelKbd& panel = MakePanel();
        c.start(panel);
        // A request draws nothing by itself: it sets a wait of 1, and the first frame is left to
        // the tick that follows.
        EXPECT_EQ(panel.TimerWait(), 1) << "the first tick comes at once";
        for (const auto& [step, draws, wait] : c.ticks) {
            SCOPED_TRACE("step " + std::to_string(step));
            // Read before the tick, because OnTimer draws the current step and then moves on. It
            // is fatal, since after a wrong step the rest of the list would compare out of line.
            ASSERT_EQ(panel.Step(), step);
            // Frames are counted as a difference, so the check does not depend on how many the
            // panel drew earlier.
            const int frames = panel.FramesDrawn();
            panel.OnTimer(1);
            EXPECT_EQ(panel.FramesDrawn() - frames, draws ? 1 : 0);
            EXPECT_EQ(panel.TimerWait(), wait);
        }
        delete &panel;
    }
}

// Covers how a character becomes a key: '!' lands on the '1' key with Shift. Pairs are sorted by
// the hands they use, and a pair whose first character needs Shift is shown as that first key
// alone, as '$' with 'j' becomes a single '4'.
TEST_F(PanelKbdTest, ModesAndKeysOfEachRequest) {
    CPanelKbd& panel = MakePanel();
    panel.ShowKey('!');
    EXPECT_EQ(panel.Mode(), kModeSingle);
    EXPECT_EQ(panel.Key(), '1');
    EXPECT_EQ(panel.KeyRow(), 27);
    EXPECT_TRUE(panel.ShiftNeeded());
    panel.ShowKeyPair('a', 's');
    EXPECT_EQ(panel.Mode(), kModePairSameHand);
    panel.ShowKeyPair('j', 'e');
    EXPECT_EQ(panel.Mode(), kModePairHomeFirst);
    panel.ShowKeyPair('$', 'j');
    EXPECT_EQ(panel.Mode(), kModeSingle);
    EXPECT_EQ(panel.Key(), '4');
    panel.ShowKeyPair('f', '\xA3');
    EXPECT_EQ(panel.Key(), 'f');
}

TEST_F(PanelKbdTest, StoppingInsideTheMovingPartRestsTheHandsAtOnce) {
    CPanelKbd& panel = MakePanel();
    // The reference is taken from the same panel before any key is shown, so the last comparison
    // proves that the hands came back to exactly this picture.
    const QImage rest = [&] {
        panel.RedrawKeyboard();
        return Grab(panel);
    }();
    panel.ShowKey('e');
    RunUntilDrawn(panel, 4);  // the finger presses E
    ASSERT_NE(Grab(panel), rest);
    // Stopping here must draw one frame itself: it also stops the timer, so no later tick could
    // take the finger off the key.
    const int frames = panel.FramesDrawn();
    panel.StopKeyAnimation();
    EXPECT_EQ(panel.TimerWait(), 0);
    EXPECT_EQ(panel.Step(), kStepNone);
    EXPECT_EQ(panel.FramesDrawn(), frames + 1);
    EXPECT_EQ(Grab(panel), rest);
}

TEST_F(PanelKbdTest, StoppingOutsideTheMovingPartTakesTheHandsAwayAtTheNextTick) {
    const QImage keyboard = KeyboardPicture();
    CPanelKbd& panel = MakePanel();
    panel.ShowKey('e');
    RunUntilDrawn(panel, 6);
    // Without Shift, step 6 is followed directly by 9. Step 6 has been drawn and step 9 is
    // pending, which puts the stop outside the moving part.
    ASSERT_EQ(panel.Step(), 9) << "the pause comes next";
    const int frames = panel.FramesDrawn();
    panel.StopKeyAnimation();
    EXPECT_EQ(panel.Step(), kStepNone);
    EXPECT_EQ(panel.FramesDrawn(), frames) << "nothing drawn at once";
    // The timer has to survive the stop, because the next tick is what draws the bare keyboard and
    // then sets the wait to 0.
    EXPECT_GT(panel.TimerWait(), 0) << "the timer still runs";
    panel.OnTimer(1);
    EXPECT_EQ(panel.TimerWait(), 0);
    // The picture is cropped to the panel's rectangle, since images of different sizes never
    // compare equal.
    EXPECT_EQ(Grab(panel), keyboard.copy(panel.rect()));
}

TEST_F(PanelKbdTest, HandsWaitWhileSpeechRunsAndGoOnAfterIt) {
    CPanelKbd& panel = MakePanel();
    panel.ShowKey('e');
    panel.OnTimer(1);
    // 'e' needs no Shift, so the first tick goes from step 0 straight to 3.
    ASSERT_EQ(panel.Step(), 3);
    // Any tick that finds the counter above zero leaves the step, the frame and the wait as they
    // are. The 1200 checked below is therefore still the wait that step 0 set.
    SharedSpeechState().utteranceCounter = 1;
    const int frames = panel.FramesDrawn();
    for (int i = 0; i < 3; ++i) panel.OnTimer(1);
    EXPECT_EQ(panel.Step(), 3);
    EXPECT_EQ(panel.FramesDrawn(), frames);
    EXPECT_EQ(panel.TimerWait(), 1200) << "the timer keeps running";
    SharedSpeechState().utteranceCounter = 0;
    // With the counter back at zero the cycle resumes where it was held: this tick draws step 3
    // and moves on to 4, with nothing skipped or repeated.
    panel.OnTimer(1);
    EXPECT_EQ(panel.Step(), 4);
    EXPECT_EQ(panel.FramesDrawn(), frames + 1);
}

// --- What the frames show --------------------------------------------------------------------

TEST_F(PanelKbdTest, KeyboardPictureFollowsKeyNamesColourCodesAndSize) {
    for (bool large : {true, false}) {
        for (int names : {0, 1}) {
            for (int colours : {0, 1}) {
                SCOPED_TRACE(std::string(large ? "large" : "normal") + " names " +
                             std::to_string(names) + " colours " + std::to_string(colours));
                UseLargeScreen(large);
                records::CurrentSettings().m_values.kbdDisplay = {names, colours, 1, 1, 1};
                CPanelKbd& panel = MakePanel();
                // With no key the frame holds the keyboard alone, so the grab can be compared with
                // the whole picture and not just at probed points.
                panel.ShowKey(kNoKey);
                panel.OnTimer(1);
                const QImage grab = Grab(panel);
                EXPECT_EQ(grab.size(), large ? QSize(674, 350) : QSize(635, 278));
                EXPECT_EQ(grab, KeyboardPicture().copy(panel.rect()));
                delete &panel;
            }
        }
    }
    // The four pictures differ: names show as labels, colour codes as key faces.
    UseLargeScreen(true);
    // At the large size, 39 has names and colours, 38 lacks the names and 37 lacks the colours.
    // Comparing 39 with each of the others isolates one setting at a time.
    const QImage full = Rgb(resources::LoadPicture(39));
    const QImage noNames = Rgb(resources::LoadPicture(38));
    const QImage noColours = Rgb(resources::LoadPicture(37));
    const GrRect a = KeyOnPanel(0);
    // Counts the pixels in the A key that change when names are switched off. More than 20 are
    // asked for, so a few stray differences would not pass as a letter.
    int labelPixels = 0;
    for (int y = a.top; y < a.bottom; ++y) {
        for (int x = a.left; x < a.right; ++x)
            labelPixels += full.pixel(x, y) != noNames.pixel(x, y);
    }
    EXPECT_GT(labelPixels, 20) << "the A is written on its key";
    const QPoint face(a.left + 8, a.top + 8);
    // A coloured face must be clearly bluer than it is red, by more than 40; without colour codes
    // the two channels may differ by 12 at most, which makes the face grey.
    EXPECT_GT(qBlue(full.pixel(face)), qRed(full.pixel(face)) + 40) << "little finger: blue";
    EXPECT_NEAR(qBlue(noColours.pixel(face)), qRed(noColours.pixel(face)), 12) << "plain";
}

struct PressCase {
    const char* name;
    char character;
    bool framed;
    bool large;
    // Indices into kKeyGeometry. A capital lists two, the letter's row and the Shift key held by
    // the other hand: 'J' gives row 9 and kRowLeftShift.
    std::vector<int> pressedRows;  // every key pressed at step 4
};

TEST_F(PanelKbdTest, PressedKeyIsDrawnPressedInItsFingersColour) {
    const PressCase kCases[] = {
        {"middle finger, framed", 'e', true, true, {4}},
        {"middle finger, not framed", 'e', false, true, {4}},
        {"index finger with left Shift held", 'J', true, true, {9, kRowLeftShift}},
        {"thumb on the space bar, small display", ' ', true, false, {kRowSpace}},
        {"little finger, not framed, small display", ';', false, false, {36}},
    };
    for (const PressCase& c : kCases) {
        SCOPED_TRACE(c.name);
        UseLargeScreen(c.large);
        // Hands off, so that no hand covers what is probed; the pressed keys still show.
        records::CurrentSettings().m_values.kbdDisplay = {1, 1, 1, c.framed ? 1 : 0, 0};
        // The unpressed picture serves twice: it gives the band colour when no frame is drawn, and
        // the source pixels for the moved key face.
        const QImage keyboard = KeyboardPicture();
        CPanelKbd& panel = MakePanel();
        panel.ShowKey(c.character);
        RunUntilDrawn(panel, 4);
        const QImage grab = Grab(panel);
        for (int row : c.pressedRows) {
            SCOPED_TRACE("row " + std::to_string(row));
            const GrRect key = KeyOnPanel(row);
            const QRgb finger = [&] {
                // The table packs a colour with red in the low byte, then green, then blue, the
                // reverse of QRgb. 0x00FF0000 therefore unpacks to qRgb(0, 0, 255), which is blue.
                const uint32_t colour = kFingerColours[kKeyGeometry[row].finger];
                return qRgb(colour & 0xFF, colour >> 8 & 0xFF, colour >> 16 & 0xFF);
            }();
            // Without a frame the band takes the colour of the key's own top-left pixel, so the
            // expected value comes from the picture and not from the finger table.
            const QRgb colour = c.framed ? finger : keyboard.pixel(key.left, key.top);
            // The 2-pixel band round the key, with the frame on its outer pixel.
            for (int x = key.left; x < key.right; ++x) {
                // Two rows at the top and two at the bottom, over the full width; the next loop
                // does the same for the columns. The assertions are fatal so that a wrong band
                // reports one pixel and not hundreds.
                for (int y : {key.top, key.top + 1, key.bottom - 2, key.bottom - 1}) {
                    ASSERT_EQ(grab.pixel(x, y), colour) << x << "," << y;
                }
            }
            for (int y = key.top; y < key.bottom; ++y) {
                for (int x : {key.left, key.left + 1, key.right - 2, key.right - 1}) {
                    ASSERT_EQ(grab.pixel(x, y), colour) << x << "," << y;
                }
            }
            // The key image moved 2 pixels right and down: its top-left corner at (2, 2), its
            // kept bottom-right edge whole.
            EXPECT_EQ(grab.pixel(key.left + 2, key.top + 2), keyboard.pixel(key.left, key.top));
            // The bottom and right edge moves the other way, 2 pixels left and up: what was at
            // right - 1 is now at right - 3, and what was at right - 4 is at right - 6. It stays
            // inside the band instead of being pushed out by the shifted face.
            EXPECT_EQ(grab.pixel(key.right - 3, key.bottom - 3),
                      keyboard.pixel(key.right - 1, key.bottom - 1));
            EXPECT_EQ(grab.pixel(key.right - 6, key.bottom - 4),
                      keyboard.pixel(key.right - 4, key.bottom - 2));
        }
        delete &panel;
    }
}

TEST_F(PanelKbdTest, PressedEnterShowsItsOutlineInTheFingersColour) {
    for (bool framed : {true, false}) {
        SCOPED_TRACE(framed ? "framed" : "not framed");
        records::CurrentSettings().m_values.kbdDisplay = {1, 1, 1, framed ? 1 : 0, 0};
        const QImage keyboard = KeyboardPicture();
        CPanelKbd& panel = MakePanel();
        panel.ShowKey('\xB6');
        RunUntilDrawn(panel, 4);
        const QImage grab = Grab(panel, framed ? "enter_pressed_framed" : "");
        const GrRect key = KeyOnPanel(kRowEnter);
        // The framed colour is the blue of the little finger. Without a frame it is the colour of
        // the key's own corner, as for the other keys.
        const QRgb expected = framed ? qRgb(0, 0, 255) : keyboard.pixel(key.left, key.top);
        // The middle of the top band and of the right band: the tinted outline.
        for (const QPoint probe : {QPoint((key.left + key.right) / 2, key.top + 1),
                                   QPoint(key.right - 1, (key.top + key.bottom) / 2)}) {
            // Unlike the other keys, whose bands must match exactly, Enter's outline is compared
            // within 3 steps per channel.
            const QRgb seen = grab.pixel(probe);
            EXPECT_NEAR(qRed(seen), qRed(expected), 3) << probe.x() << "," << probe.y();
            EXPECT_NEAR(qGreen(seen), qGreen(expected), 3);
            EXPECT_NEAR(qBlue(seen), qBlue(expected), 3);
        }
        // Its face, moved right and down (an opaque pixel blends to within two steps of itself).
        const QPoint label = OnPanel(597, 74);  // on the face, below the Q row's part
        // The face is displaced by the same 2 pixels as on other keys, so the label's pixel is
        // looked for at (+2, +2).
        const QRgb moved = grab.pixel(label + QPoint(2, 2));
        EXPECT_NEAR(qRed(moved), qRed(keyboard.pixel(label)), 2);
        EXPECT_NEAR(qGreen(moved), qGreen(keyboard.pixel(label)), 2);
        EXPECT_NEAR(qBlue(moved), qBlue(keyboard.pixel(label)), 2);
        delete &panel;
    }
}

TEST_F(PanelKbdTest, TypingHandCoversTheKeyItPresses) {
    for (char c : {'e', 'p', '6', ' ', '\xB6', 'A'}) {
        SCOPED_TRACE(std::string("key ") + c);
        records::CurrentSettings().m_values.kbdDisplay = {1, 1, 1, 1, 0};
        // The two panels differ only in the hands setting. This one is run and grabbed before the
        // setting changes, so its picture shows the pressed key without a hand, and any difference
        // at the tip comes from the hand.
        CPanelKbd& handsOff = MakePanel();
        handsOff.ShowKey(c);
        RunUntilDrawn(handsOff, 4);
        const QImage without = Grab(handsOff);
        records::CurrentSettings().m_values.kbdDisplay = {1, 1, 1, 1, 1};
        CPanelKbd& panel = MakePanel();
        panel.ShowKey(c);
        RunUntilDrawn(panel, 4);
        const QImage with = Grab(panel);
        // The tip of the pressing finger lies over the key: skin where the key was.
        const KeyChoice choice = ChooseKey(c);
        const GrRect key = KeyOnPanel(choice.row);
        // The centre of the key is the usual probe. The space bar and Enter use fixed points
        // instead, where the pressing finger lies on those larger keys.
        QPoint tip((key.left + key.right) / 2, (key.top + key.bottom) / 2);
        if (choice.row == kRowSpace) tip = OnPanel(332, 197);  // the right thumb's place
        if (choice.row == kRowEnter) tip = OnPanel(597, 106);  // the part below the Q row
        const QRgb skin = with.pixel(tip);
        EXPECT_NE(skin, without.pixel(tip));
        // The default tint is white, so the hand picture keeps its own hues, and skin shows as red
        // above green above blue.
        EXPECT_GT(qRed(skin), qGreen(skin));
        EXPECT_GT(qGreen(skin), qBlue(skin));
        delete &handsOff;
        delete &panel;
    }
}

TEST_F(PanelKbdTest, HandsOffShowNeitherHandsNorHomeLetters) {
    records::CurrentSettings().m_values.kbdDisplay = {1, 1, 1, 1, 0};
    // The clock only measures here: HandsHome must come back without a single wait, since a blink
    // of letters that are not shown would just hold up the program.
    SteppingClock clock;
    ClockSwap swap(&clock);
    CPanelKbd& panel = MakePanel();
    panel.ShowHands(1, 1);
    panel.HandsHome(kHomeLettersBoth);
    EXPECT_EQ(clock.elapsed, 0) << "no letters to blink";
    EXPECT_EQ(Grab(panel), KeyboardPicture().copy(panel.rect()));
    // The blink is one way for letters to appear and the rest pose is the other, so the pose is
    // tried as well with the hands off.
    panel.SetRestPose(kHomeLettersBoth);
    panel.RedrawKeyboard();
    EXPECT_EQ(Grab(panel, "hands_off"), KeyboardPicture().copy(panel.rect()));
}

TEST_F(PanelKbdTest, EachToneTintsTheHandsAndTranslucentOnesLetTheKeysShow) {
    const QImage keyboard = KeyboardPicture();
    // A point on the right palm where the hand is wholly opaque.
    const QPoint onPanel = OnPanel(450, 250);
    const KeyGeometry& rest = kKeyGeometry[kRowRightRest];
    const QImage hand =
        resources::LoadPicture(kPoseRightRest).convertToFormat(QImage::Format_ARGB32);
    // Takes the panel point back into the hand picture by subtracting the place where that picture
    // is laid. The alpha there must be 255, or the formula below would also need the picture's own
    // alpha.
    const QRgb s = hand.pixel(onPanel - OnPanel(rest.overX, rest.overY));
    ASSERT_EQ(qAlpha(s), 255);
    const QRgb d = keyboard.pixel(onPanel);
    for (int tone = 0; tone < kSkinToneCount; ++tone) {
        SCOPED_TRACE("tone " + std::to_string(tone));
        SetTone(tone);
        CPanelKbd& panel = MakePanel();
        panel.ShowHands(1, 1);
        panel.RedrawKeyboard();
        const QRgb seen = Grab(panel).pixel(onPanel);
        const SkinTone& t = kSkinTones[tone];
        // An opacity of 255 gives 254 and one of 128 gives 127, so even an opaque tone lets a
        // trace of the keyboard through.
        const int weight = (255 * t.opacity) >> 8;
        // The same integer steps as the drawing, so results can be compared exactly. With tint
        // 255, picture 200, canvas 100 and weight 254: 255 x 200 >> 8 is 199, and (199 x 254 + 100
        // x 1) >> 8 is 197.
        auto blend = [weight](int tint, int picture, int canvas) {
            return (((tint * picture) >> 8) * weight + canvas * (255 - weight)) >> 8;
        };
        EXPECT_EQ(qRed(seen), blend(t.red, qRed(s), qRed(d)));
        EXPECT_EQ(qGreen(seen), blend(t.green, qGreen(s), qGreen(d)));
        EXPECT_EQ(qBlue(seen), blend(t.blue, qBlue(s), qBlue(d)));
        if (t.opacity == 255) {
            // Opaque, every tone stays a warm skin colour.
            EXPECT_GT(qRed(seen), qGreen(seen));
            EXPECT_GE(qGreen(seen), qBlue(seen));
        } else {
            // Translucent, the picture underneath shows: the pixel lies between the two.
            const int opaqueRed = (t.red * qRed(s)) >> 8;
            // The blended red must lie closer to the keyboard's red than an opaque hand of the
            // same tint would.
            EXPECT_LT(std::abs(qRed(seen) - qRed(d)), std::abs(opaqueRed - qRed(d)));
        }
        delete &panel;
    }
}

TEST_F(PanelKbdTest, SuspendedDrawingDrawsNothing) {
    CPanelKbd& panel = MakePanel();
    panel.ShowHands(1, 1);
    panel.RedrawKeyboard();
    const QImage before = Grab(panel);
    const int frames = panel.FramesDrawn();
    panel.SuspendDrawing(1);
    // Suspending also puts the cycle back to step 0. Every call below that would normally draw
    // must then leave both the frame count and the picture unchanged.
    EXPECT_EQ(panel.Step(), 0);
    panel.ShowKey('e');
    for (int i = 0; i < 6; ++i) panel.OnTimer(1);
    panel.RedrawKeyboard();
    panel.HandsHome(kHomeLettersBoth);
    panel.StopKeyAnimation();
    EXPECT_EQ(panel.FramesDrawn(), frames);
    EXPECT_EQ(Grab(panel), before);

    panel.SuspendDrawing(0);
    EXPECT_EQ(panel.Step(), 0);
    panel.ShowKey('e');
    panel.OnTimer(1);
    panel.OnTimer(1);
    // One frame for step 0 and one for step 3, which follows it because 'e' needs no Shift.
    EXPECT_EQ(panel.FramesDrawn(), frames + 2) << "frames are drawn again";
    EXPECT_NE(Grab(panel), before);
}

// --- Home letters ----------------------------------------------------------------------------

// What a letter box shows in a grab: nothing, the letter in its normal colour, or something
// else (the letter in white).
enum class Letter { kNone, kNormal, kOther };

TEST_F(PanelKbdTest, HandsHomeBlinksTheLettersOfItsKindWhilePaintingGoesOn) {
    struct Case {
        int kind;
        unsigned letters;  // bit i: kHomeLetters[i] blinks
    };
    // The low four bits are the left hand's letters and the high four the right hand's, in the
    // order of kHomeLetters.
    for (const Case& c : {Case{kHomeLettersBoth, 0xFF}, Case{kHomeLettersLeft, 0x0F},
                          Case{kHomeLettersRight, 0xF0}}) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        CPanelKbd& panel = MakePanel();
        panel.ShowHands(1, 1);
        auto box = [&](int i) {
            const HomeLetter& h = kHomeLetters[i];
            const QPoint at = OnPanel(h.x, h.y);
            return QRect(at, QSize(kHomeLetterBox, kHomeLetterBox));
        };
        // The boxes without letters and with all eight in their normal colour.
        panel.SetRestPose(0);
        // Two reference pictures of the same panel, without letters and with all of them still.
        // Each box in later grabs is classified by exact comparison with these, so they are taken
        // before the blink starts.
        panel.RedrawKeyboard();
        const QImage none = Grab(panel);
        panel.SetRestPose(kHomeLettersBoth);
        panel.RedrawKeyboard();
        const QImage normal = Grab(panel, "home_letters");
        auto seen = [&](const QImage& grab, int i) {
            const QImage inBox = grab.copy(box(i));
            if (inBox == none.copy(box(i))) return Letter::kNone;
            if (inBox == normal.copy(box(i))) return Letter::kNormal;
            return Letter::kOther;
        };

        ProbeScreen screen;
        screen.show();
        SteppingClock clock;
        ClockSwap swap(&clock);
        std::vector<std::vector<Letter>> shown;  // what each wait showed of each letter
        // Runs inside each wait, while HandsHome is still on the stack. It records all eight boxes
        // and then posts a key to the other window; the second event pass in Pass delivers it
        // during that same wait. The event belongs to Qt once posted.
        clock.during = [&](int) {
            const QImage grab = Grab(panel);
            std::vector<Letter> letters;
            for (int i = 0; i < 8; ++i) letters.push_back(seen(grab, i));
            shown.push_back(letters);
            QCoreApplication::postEvent(
                &screen, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
        };
        const int framesBefore = panel.FramesDrawn();
        // Returns only when the blink is over, so every wait has been recorded by the next line.
        panel.HandsHome(c.kind);
        EXPECT_EQ(panel.FramesDrawn(), framesBefore + 1) << "the rest frame, once";
        EXPECT_EQ(panel.HomeLetterKind(), c.kind);
        // One more pass after the blink: a key that had merely been held back would arrive now, so
        // an empty list means the keys were dropped.
        QCoreApplication::processEvents();
        EXPECT_TRUE(screen.keys.empty()) << "keys typed during the blink reach no screen";

        // Each blinking letter: a pause before it shows, then white and normal three times.
        std::vector<std::vector<Letter>> expected;
        std::vector<Letter> state(8, Letter::kNone);
        // Builds the expected picture for each wait. A letter takes seven waits, one pause and
        // three pairs of flashes, and letters already done stay normal while the next one blinks.
        // Both hands give 8 x 7 = 56 entries, one hand 28.
        for (int i = 0; i < 8; ++i) {
            if (!(c.letters & 1u << i)) continue;
            expected.push_back(state);
            for (int flash = 0; flash < 3; ++flash) {
                state[i] = Letter::kOther;
                expected.push_back(state);
                state[i] = Letter::kNormal;
                expected.push_back(state);
            }
        }
        EXPECT_EQ(shown, expected);
        const int blinking = std::popcount(c.letters);
        // Ticks are converted wait by wait and then added up, as the clock receives them;
        // converting one total could round differently.
        EXPECT_EQ(clock.elapsed, blinking * (platform::TicksToMilliseconds(20) +
                                             6 * platform::TicksToMilliseconds(15)));
        // Afterwards the letters of the kind stay, still.
        const QImage after = Grab(panel);
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(seen(after, i), c.letters & 1u << i ? Letter::kNormal : Letter::kNone) << i;
        }
        delete &panel;
    }
}

TEST_F(PanelKbdTest, SetRestPoseDrawsTheLettersStillInLaterFrames) {
    CPanelKbd& panel = MakePanel();
    panel.ShowHands(1, 1);
    panel.RedrawKeyboard();
    const QImage none = Grab(panel);
    const int frames = panel.FramesDrawn();
    panel.SetRestPose(kHomeLettersRight);
    EXPECT_EQ(panel.FramesDrawn(), frames) << "nothing drawn by itself";
    panel.RedrawKeyboard();
    const QImage right = Grab(panel);
    for (int i = 0; i < 8; ++i) {
        const HomeLetter& h = kHomeLetters[i];
        const QRect box(OnPanel(h.x, h.y), QSize(kHomeLetterBox, kHomeLetterBox));
        // Only the right hand's letters, indices 4 to 7, may change their boxes; the left ones
        // must match the picture without letters to the pixel.
        EXPECT_EQ(right.copy(box) != none.copy(box), i >= 4) << h.letter;
    }
    // A left hand on its own shows no right letters.
    panel.ShowHands(1, 0);
    // The pose still asks for the right letters, but their hand is gone. The box must show the
    // bare keyboard, with neither the letter nor the hand beneath it.
    panel.RedrawKeyboard();
    const QImage leftOnly = Grab(panel);
    const HomeLetter& j = kHomeLetters[4];
    const QRect jBox(OnPanel(j.x, j.y), QSize(kHomeLetterBox, kHomeLetterBox));
    EXPECT_EQ(leftOnly.copy(jBox), KeyboardPicture().copy(jBox));
}

// --- Closing ---------------------------------------------------------------------------------

TEST_F(PanelKbdTest, ClosingDuringTheBlinkEndsItCleanly) {
    QPointer<CPanelKbd> panel = &MakePanel();
    panel->ShowHands(1, 1);
    SteppingClock clock;
    ClockSwap swap(&clock);
    int waits = 0;
    clock.during = [&](int) {
        // Deletes the panel from inside its own HandsHome call. The blink has to notice this when
        // the wait returns and leave without touching its members; the QPointer lets the test see
        // that the panel is gone.
        if (++waits == 3) delete panel.data();
    };
    panel->HandsHome(kHomeLettersBoth);
    EXPECT_TRUE(panel.isNull());
    EXPECT_EQ(waits, 3) << "no wait after the panel is gone";
}

TEST_F(PanelKbdTest, PanelTimerDiesWithThePanel) {
    QPointer<CPanelKbd> panel = &MakePanel();
    panel->ShowKey('e');
    ASSERT_GT(panel->TimerWait(), 0);
    delete panel.data();
    // Time enough for the 1 ms tick to come if it still could; it cannot reach a dead panel.
    SteppingClock clock;
    ClockSwap swap(&clock);
    platform::WaitTicks(2);
    QCoreApplication::processEvents();
    // Deleting a QObject takes it off its parent's child list, so the view must have no panel
    // left.
    EXPECT_TRUE(m_view.findChildren<CPanelKbd*>().isEmpty());
}

// --- The screens' keyboard panel ------------------------------------------------------------

TEST_F(PanelKbdTest, ScreensMakeThisKeyboardInTheirPanelSlot) {
    // These registrations come before the screen is made: the first decides which class fills the
    // keyboard slot, the others supply the pictures.
    RegisterKeyboardPanel();
    testing::RegisterFixturePictures();
    RegisterElementPictures();
    auto screen = std::make_unique<testing::FixtureScreen>(5140, testing::FixtureTable(false),
                                                           testing::FixtureTable(true));
    screen->Create("Fixture", true, QRect(0, 0, 526, 398), &m_view, 5140);
    // The cast yields null if the slot holds another kind of panel or none, so the fatal check
    // that follows guards every later use.
    auto* panel = dynamic_cast<CPanelKbd*>(screen->CreateKeyboardPanel());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->geometry(), QRect(QPoint(63, 250), QPoint(736, 599)));
    EXPECT_EQ(Grab(*panel), KeyboardPicture());
    // The view holds its drawing through the panel base.
    static_cast<CPanel*>(panel)->SuspendDrawing(1);
    EXPECT_TRUE(panel->IsDrawingSuspended());
    const QPointer<CPanelKbd> alive(panel);
    // The screen owns the panel, so the test does not delete it. After this line the raw pointer
    // dangles and only the QPointer may be read.
    screen.reset();
    EXPECT_TRUE(alive.isNull()) << "deleted with its screen";
}

// --- Grabs to look at ------------------------------------------------------------------------

TEST_F(PanelKbdTest, GrabsAtBothSizesAndInEveryTone) {
    struct Shot {
        const char* name;
        char key;  // 0: the hands at rest
    };
    const Shot kShots[] = {{"rest", 0}, {"capital_A", 'A'}, {"enter", '\xB6'}, {"space", ' '}};
    // Every combination of size, tone and shot gets a panel of its own, made after the size and
    // tone are set. Names such as keyboard_large_rest_tone0.png keep the saved grabs apart.
    for (bool large : {true, false}) {
        UseLargeScreen(large);
        const QImage keyboard = KeyboardPicture();
        for (int tone = 0; tone < kSkinToneCount; ++tone) {
            SetTone(tone);
            for (const Shot& shot : kShots) {
                SCOPED_TRACE(std::string(shot.name) + " tone " + std::to_string(tone));
                CPanelKbd& panel = MakePanel();
                panel.ShowHands(1, 1);
                panel.SetRestPose(kHomeLettersBoth);
                if (shot.key) {
                    panel.ShowKey(shot.key);
                    // Step 4 is the one where the key is down, so a grab with a key shows the
                    // press itself.
                    RunUntilDrawn(panel, 4);
                } else {
                    panel.RedrawKeyboard();
                }
                const QImage grab = Grab(panel, std::string(large ? "large_" : "small_") +
                                                    shot.name + "_tone" + std::to_string(tone));
                // Both hands are there: each palm covers the keyboard.
                for (const QPoint palm : {OnPanel(120, 240), OnPanel(450, 240)}) {
                    // Holds for translucent tones too: the blend only has to change the pixel, not
                    // hide the keyboard.
                    EXPECT_NE(grab.pixel(palm), keyboard.pixel(palm));
                }
                delete &panel;
            }
        }
    }
}

}  // namespace
}  // namespace shell
