/*
 * Drives the shell's buttons, menu items, bars, labels, lists and panel with synthetic mouse
 * events and checks what a user would notice: commands, sound, focus, speech and painted pixels.
 * The elements sit on a panel inside a host window; a click travels from the element to the panel,
 * which posts it on, so a test has to deliver posted events before it reads the host's record.
 * Sound is judged by what an action adds to a capture file. The sound and speech settings and the
 * main focus window are shared by the whole process, so the fixture sets them up again for each
 * test.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <optional>

#include "platform/core/tests/test_support.h"
#include "platform/media/sound_player.h"
#include "platform/speech/speech_service.h"
#include "platform/speech/tests/audio_probe.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal.h"
#include "platform/ui/testing/scripted_modals.h"
#include "platform/ui/wait.h"
#include "records/records_globals.h"
#include "resources/ids/commands.h"
#include "resources/ids/strings.h"
#include "resources/pictures/pictures.h"
#include "resources/strings.h"
#include "shell/elements/element_art.h"
#include "shell/elements/element_support.h"
#include "shell/elements/talk_label.h"
#include "shell/elements/talk_lists.h"
#include "shell/elements/talk_panel.h"
#include "shell/elements/talking_buttons.h"
#include "shell/speech/speaker.h"
#include "shell/speech/speech_state.h"
#include "shell/speech/testing/real_speech.h"

namespace shell {
namespace {

using platform::testing::ModalScript;
using platform::testing::ReadCapture;
using platform::testing::Rms;
using platform::testing::TraceFile;
using platform::testing::WaitUntil;

// Loudness that separates a played click from none: a capture above it counts as sound, one at or
// below it as silence.
constexpr double kSilenceRms = 100;
constexpr int kPanelId = 26205;

// Both statics are made on the first call, the directory first because the path is derived from
// it. They live until the process ends, so the variable set for the suite and the readings in
// Played name the same file.
const std::string& CapturePath() {
    static QTemporaryDir dir;
    static const std::string path = dir.filePath("played.wav").toStdString();
    return path;
}

// A screen as the elements see it: a window holding the container panel, recording the
// commands and relayed scrolling that reach it.
class HostScreen : public platform::Window {
  public:
    // The widgets are members that get this window as parent. Members are destroyed before the
    // base class, so they leave the child list before Qt would delete the remaining children.
    HostScreen() {
        resize(400, 300);
        panel.Create(true, QRect(0, 0, 400, 300), this, kPanelId, kPanelFramed, "panel text");
        focusTarget.setParent(this);
        focusTarget.setGeometry(0, 290, 10, 10);
        elsewhere.setParent(this);
        elsewhere.setGeometry(20, 290, 10, 10);
        SetMainFocusWindow(&focusTarget);
    }
    // Runs before the members are destroyed, so the shared focus pointer is cleared while
    // focusTarget still exists.
    ~HostScreen() override { SetMainFocusWindow(nullptr); }

    // Keeps the command's ID with its high part, which is the notification for a button (0 for a
    // click) and the scroll code for a relayed scroll.
    bool OnCommand(const platform::Command& command) override {
        commands.push_back({command.id, command.high});
        return true;
    }
    // Runs the posted commands.
    void Deliver() { QCoreApplication::sendPostedEvents(); }
    // Moves the focus away from the main window, as a click on a control would.
    void FocusElsewhere() { elsewhere.setFocus(); }
    // focusWidget() names the child that last had setFocus called on it, so the answer does not
    // depend on this window being the active one.
    bool FocusIsBack() const { return focusWidget() == &focusTarget; }

    CTalkPanel panel;
    QLineEdit focusTarget;
    QLineEdit elsewhere;
    // In order of arrival. It grows until a test clears it, so loops clear it before each round.
    std::vector<std::pair<int, int>> commands;
};

// A double click as the user makes it: press, release, the double click, release.
void DoubleClick(QWidget* widget) {
    // The second press arrives as a double click event in place of a press. A button that treats
    // it as a press therefore clicks again on the last release; the others ignore that release.
    QTest::mousePress(widget, Qt::LeftButton);
    QTest::mouseRelease(widget, Qt::LeftButton);
    QTest::mouseDClick(widget, Qt::LeftButton);
    QTest::mouseRelease(widget, Qt::LeftButton);
}

class ElementsTest : public ::testing::Test {
  protected:
    // Runs once before the suite's first test, and overwrites a value already in the environment
    // so that sounds go to the file Played reads.
    static void SetUpTestSuite() { setenv("DRAVIMOX_AUDIO_CAPTURE", CapturePath().c_str(), 1); }

    void SetUp() override {
        RegisterElementPictures();
        // Registered under the bare name, while the buttons ask for it with "U" and "D" added.
        // Without both faces CreateWithTexts returns false.
        resources::RegisterButtonFacesByName("IDB_TESTFACE", [] {
            QImage face = resources::NewPicture({60, 30});
            face.fill(QColor(0x5B, 0x97, 0xD6));
            return face;
        });
        // A reference into the shared settings, so these assignments take effect directly. All
        // five sound options start switched on; index 3 is the button click, which several tests
        // turn off. Speech starts as not available, and tests that need it change that themselves.
        records::SettingsValues& values = records::CurrentSettings().m_values;
        values.sound = {1, 1, 1, 1, 1};
        records::CurrentSettings().m_speechAvailable = 0;
        values.speech = {kSpeechModeOnRequest, 1};
        m_host.show();
    }
    // Stops a sound still running so that it cannot reach into the next test's capture, and puts
    // the shared speech settings back.
    void TearDown() override {
        platform::SoundPlayer::Shared().Stop();
        records::CurrentSettings().m_speechAvailable = 0;
        records::CurrentSettings().m_values.speech = {2, 1};
    }

    // False when the speech cannot be used on this machine; the caller then skips its spoken part.
    bool UseSpeech(int mode) { return m_speech.Use(mode); }

    // What the action added to the audio capture once every sound it started has ended.
    platform::PcmSamples Played(const std::function<void()>& action) {
        // Relies on the capture only growing: with 1000 samples before the action and 1500 after
        // it, the last 500 are returned. Playing goes on after the action returns, so the wait
        // must come before the second reading or the end of the sound would be missing.
        const size_t before = ReadCapture(CapturePath()).size();
        action();
        WaitUntil([] { return !platform::SoundPlayer::Shared().IsPlaying(); });
        const platform::PcmSamples all = ReadCapture(CapturePath());
        return platform::PcmSamples(all.begin() + static_cast<ptrdiff_t>(before), all.end());
    }

    QWidget* Panel() { return &m_host.panel; }

    HostScreen m_host;
    testing::RealSpeech m_speech;
};

TEST_F(ElementsTest, BitmapButtonsReactByTheirCaptionPlacement) {
    // The placements run without a gap from 0 to 4. Only kCaptionInert, 0, is expected to give
    // neither command nor sound.
    for (int placement = kCaptionInert; placement <= kCaptionColoured; ++placement) {
        // Lives for one round and leaves the panel when destroyed; the panel, a fixture member,
        // outlives it.
        CBitmapTextButton button;
        ASSERT_TRUE(button.CreateWithTexts(true, QRect(10, 10, 60, 30), Panel(), 26203,
                                           "IDB_TESTFACE", "Next", 0, placement));
        m_host.commands.clear();
        const platform::PcmSamples sound =
            Played([&] { QTest::mouseClick(&button, Qt::LeftButton); });
        m_host.Deliver();
        const bool reacts = placement != kCaptionInert;
        EXPECT_EQ(m_host.commands.size(), reacts ? 1u : 0u) << placement;
        if (reacts) {
            EXPECT_EQ(m_host.commands.front(), std::make_pair(26203, 0)) << placement;
        }
        // Compares two truth values, so the inert button must be silent just as the others must be
        // heard.
        EXPECT_EQ(Rms(sound) > kSilenceRms, reacts) << placement << ": the button click";
    }
}

// The click value decides only about the sound: with 0 as with 1 the command arrives once.
TEST_F(ElementsTest, TalkingButtonsClickAudiblyOnlyWithAClickValue) {
    for (int clickValue : {0, 1}) {
        CSimpleButton button;
        button.Create("Go", true, QRect(10, 10, 60, 30), Panel(), 26210, "Go on", clickValue);
        m_host.commands.clear();
        const platform::PcmSamples sound =
            Played([&] { QTest::mouseClick(&button, Qt::LeftButton); });
        m_host.Deliver();
        EXPECT_EQ(m_host.commands.size(), 1u) << clickValue;
        EXPECT_EQ(Rms(sound) > kSilenceRms, clickValue > 0) << clickValue;
    }
    // With the button-click option off, even click value 1 gives no sound.
    records::CurrentSettings().m_values.sound[3] = 0;
    CSimpleButton quiet;
    quiet.Create("Go", true, QRect(10, 10, 60, 30), Panel(), 26210, "Go on", 1);
    EXPECT_LE(Rms(Played([&] { QTest::mouseClick(&quiet, Qt::LeftButton); })), kSilenceRms)
        << "the button-click option is off";
}

TEST_F(ElementsTest, ACaptionLongerThanItsButtonIsSetSmallerNotCut) {
    // The caption's ink stays clear of the button's sides; a short caption keeps its size.
    auto inkColumns = [](const QImage& image) {
        // These start values lie outside the image, so the first dark pixel replaces both. An
        // image without one gives (width, -1).
        int first = image.width();
        int last = -1;
        for (int x = 0; x < image.width(); ++x) {
            // Leaves out four rows at the top and bottom, where a horizontal edge would otherwise
            // count as ink in every column.
            for (int y = 4; y < image.height() - 4; ++y) {
                if (qGray(image.pixel(x, y)) < 100) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
            }
        }
        return std::make_pair(first, last);
    };
    for (const char* caption : {"Management", "New Record", "Open File"}) {
        CSimpleButton button;
        button.Create(caption, true, QRect(10, 10, 95, 28), Panel(), 26210, caption, 1);
        const auto [first, last] = inkColumns(button.grab().toImage());
        // The button's columns are 0 to 94. Ink may reach from 3 to 91, which leaves three clear
        // columns on either side.
        EXPECT_GE(first, 3) << caption;
        EXPECT_LE(last, 95 - 4) << caption;
    }
    const QFont standard = Arial19Font();
    // "OK" fits easily into 80 pixels, so the font must come back in its standard size.
    EXPECT_EQ(FontFittingWidth(standard, "OK", 80).pixelSize(), standard.pixelSize());
}

TEST_F(ElementsTest, ADoubleClickIsNoSecondClickExceptOnPictureButtons) {
    resources::RegisterPicture(9300, [] { return resources::NewPicture({40, 30}); });
    records::CurrentSettings().m_values.sound[3] = 0;
    CSimpleButton simple;
    simple.Create("Go", true, QRect(10, 10, 60, 30), Panel(), 1, "", 0);
    CBitmapTextButton bitmap;
    // The last argument is the placement: 1 reacts to the left button, while 0 would send no click
    // at all.
    bitmap.CreateWithTexts(true, QRect(80, 10, 60, 30), Panel(), 2, "IDB_TESTFACE", "", 0, 1);
    CPictButton picture;
    picture.CreateById(true, QRect(150, 10, 40, 30), Panel(), 3, 9300);
    // Only the picture button says that a double click presses. It sends one click for the first
    // release and one for the second; the other two send just the first.
    const struct {
        QWidget* button;
        size_t clicks;
    } kCases[] = {{&simple, 1}, {&bitmap, 1}, {&picture, 2}};
    for (const auto& c : kCases) {
        m_host.commands.clear();
        DoubleClick(c.button);
        m_host.Deliver();
        EXPECT_EQ(m_host.commands.size(), c.clicks) << platform::ControlIdOf(c.button);
    }
}

TEST_F(ElementsTest, TheFocusGoesBackToTheMainWindowAfterEveryClick) {
    records::CurrentSettings().m_values.sound[3] = 0;
    records::CurrentSettings().m_values.speech[0] = kSpeechModeOff;
    CSimpleButton simple;
    simple.Create("Go", true, QRect(10, 10, 60, 30), Panel(), 1, "", 0);
    CMenuItem item;
    item.Create("One", true, QRect(10, 50, 120, 30), Panel(), 2, CMenuItem::kNormalFrame,
                CMenuItem::kSelectedFrame, "One");
    // A new menu item is disabled, so without this its left click would not be a working one.
    item.SetEnabled(1);
    CBitmapTextButton bitmap;
    bitmap.CreateWithTexts(true, QRect(10, 90, 60, 30), Panel(), 3, "IDB_TESTFACE", "", 0, 1);
    CSlideBar bar;
    bar.Create("?", "Keys", true, QRect(10, 130, 120, 30), Panel(), 4, kSlideFilledSecond,
               Qt::yellow);
    CTalkListBox list;
    list.Create(true, QRect(200, 10, 150, 100), Panel(), 5, 0);
    platform::ListAdd(&list, "first");
    struct Case {
        QWidget* target;
        Qt::MouseButton button;
    };
    // The list is clicked through its viewport, because that is the widget that receives the mouse
    // events of a Qt item view.
    const Case kCases[] = {
        {&simple, Qt::LeftButton},         {&simple, Qt::RightButton},
        {&item, Qt::LeftButton},           {&item, Qt::RightButton},
        {&bitmap, Qt::LeftButton},         {&bitmap, Qt::RightButton},
        {&bar, Qt::RightButton},           {Panel(), Qt::RightButton},
        {list.viewport(), Qt::LeftButton}, {list.viewport(), Qt::RightButton},
    };
    for (const Case& c : kCases) {
        // Each case starts with the focus elsewhere, and the assertion proves it. Otherwise the
        // focus returned by the case before would make this one pass.
        m_host.FocusElsewhere();
        ASSERT_FALSE(m_host.FocusIsBack());
        QTest::mouseClick(c.target, c.button, {}, QPoint(5, 5));
        EXPECT_TRUE(m_host.FocusIsBack()) << c.target->metaObject()->className() << " " << c.button;
    }
}

TEST_F(ElementsTest, WithSpeechOffOnlyALabelSaysSoWhenRightClicked) {
    // Speech is available but its mode is off, so the message can only come from the mode.
    records::CurrentSettings().m_speechAvailable = 1;
    records::CurrentSettings().m_values.speech[0] = kSpeechModeOff;
    CSimpleButton simple;
    simple.Create("Go", true, QRect(10, 10, 60, 30), Panel(), 1, "Go on", 0);
    CSlideBar bar;
    bar.Create("?", "Keys", true, QRect(10, 130, 120, 30), Panel(), 4, kSlideFilledSecond,
               Qt::yellow);
    CSpeakText label;
    label.Create(true, QRect(10, 170, 200, 40), Panel(), 6, 0, "Sit up", "Sit up straight.", 0);
    ModalScript script;
    // The casts give the list one element type; the two different button pointers could not be
    // deduced as one otherwise.
    for (QWidget* silent : {static_cast<QWidget*>(&simple), static_cast<QWidget*>(&bar), Panel()})
        QTest::mouseClick(silent, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_TRUE(script.Shown().empty()) << "buttons, bars and panels stay silent";
    const std::string disabled = resources::LoadString(kIdsSpeechDisabled);
    // The answer must be registered before the click, since the click opens a modal message that
    // waits for a button.
    script.OnText(disabled).Press(platform::kIdOk);
    QTest::mouseClick(&label, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_TRUE(script.WasShownText(disabled));
}

TEST_F(ElementsTest, MenuItemsReactOnlyWhenEnabledAndReportDoubleClicks) {
    records::CurrentSettings().m_values.sound[3] = 0;
    CMenuItem item;
    item.Create("One", true, QRect(10, 50, 120, 30), Panel(), 26260, CMenuItem::kNormalFrame,
                CMenuItem::kSelectedFrame, "One");
    QTest::mouseClick(&item, Qt::LeftButton);
    m_host.Deliver();
    EXPECT_TRUE(m_host.commands.empty()) << "a new item is disabled";
    item.SetEnabled(1);
    QTest::mouseClick(&item, Qt::LeftButton);
    m_host.Deliver();
    EXPECT_EQ(m_host.commands, (std::vector<std::pair<int, int>>{{26260, 0}}));
    m_host.commands.clear();
    // Gives two entries, not three: the first release sends notification 0, the double click sends
    // 5, and the last release adds nothing because the double click did not arm the item.
    DoubleClick(&item);
    m_host.Deliver();
    EXPECT_EQ(m_host.commands,
              (std::vector<std::pair<int, int>>{{26260, 0}, {26260, kNotifyMenuItemDoubleClick}}))
        << "the first click, then the double click's notification straight to the screen";
}

TEST_F(ElementsTest, MenuItemsReadLonePunctuationByName) {
    // A mark counts only after a space, so "end." stays as it is. The space after the mark is kept
    // behind the one added with the name, hence two spaces in "x hyphen  y".
    const struct {
        const char* text;
        const char* spoken;
    } kCases[] = {{"a .", "a period "},
                  {"end.", "end."},
                  {"x - y", "x hyphen  y"},
                  {"a , b", "a comma  b"},
                  {"a . b .", "a period  b period "}};
    for (const auto& c : kCases) EXPECT_EQ(CMenuItem::NamePunctuation(c.text), c.spoken) << c.text;

    // The table above needs no voice and has already been checked; only the spoken part is
    // skipped.
    if (!UseSpeech(kSpeechModeOnRequest)) GTEST_SKIP() << "no espeak-ng voice";
    CMenuItem item;
    item.Create("Type .", true, QRect(10, 50, 120, 30), Panel(), 26260, CMenuItem::kNormalFrame,
                CMenuItem::kSelectedFrame, "Type .");
    // Made before the click so that the start of the speech falls into the trace.
    TraceFile trace;
    QTest::mouseClick(&item, Qt::RightButton);
    const std::vector<std::string> spoken = trace.Lines("speech start");
    ASSERT_EQ(spoken.size(), 1u);
    EXPECT_NE(spoken[0].find("period"), std::string::npos) << spoken[0];
}

TEST_F(ElementsTest, SlideBarsDrawAndSpeakByTheirStyle) {
    // An empty third text means SetAllTexts is not called. The framed style appears twice for this
    // reason: it speaks the second text until a third is given, then the third.
    const struct {
        int style;
        const char* third;
        const char* spoken;
        QColor middle;  // what lies under the bar's left edge, inside a frame
    } kCases[] = {
        {kSlideFilledFirst, "", "first", Qt::yellow},
        {kSlideFramedSecond, "", "second", Qt::white},
        {kSlideFramedSecond, "third", "third", Qt::white},
        {kSlideFilledSecond, "", "second", Qt::yellow},
        {kSlideWhiteFirst, "", "first", Qt::white},
        {kSlideBlackFrame, "third", "third", Qt::yellow},
    };
    for (const auto& c : kCases) {
        CSlideBar bar;
        bar.Create("first", "second", true, QRect(10, 10, 160, 30), Panel(), 26226, c.style,
                   Qt::yellow);
        if (*c.third) bar.SetAllTexts("first", "second", c.third);
        EXPECT_EQ(bar.SpokenText(), c.spoken) << c.style;
        const QImage grab = bar.grab().toImage();
        // Halfway down the 30 pixel bar and 5 pixels in, past any frame. The frame itself is
        // probed at x = 1 below: the framed style uses the given yellow for its frame and white
        // inside, the black-framed one the reverse use, yellow inside.
        EXPECT_EQ(grab.pixelColor(5, 15), c.middle) << c.style;
        if (c.style == kSlideBlackFrame) {
            EXPECT_EQ(grab.pixelColor(1, 15), QColor(Qt::black));
        }
        if (c.style == kSlideFramedSecond) {
            EXPECT_EQ(grab.pixelColor(1, 15), QColor(Qt::yellow));
        }
    }
}

TEST_F(ElementsTest, LabelsLetTheirParentShowThroughAndClearWhenRetexted) {
    // Declared before the labels, so they are destroyed first and leave it in good order.
    QWidget red(Panel());
    red.setGeometry(0, 0, 300, 100);
    // Without this the palette's red would not be painted, and there would be nothing to show
    // through.
    red.setAutoFillBackground(true);
    QPalette palette = red.palette();
    palette.setColor(QPalette::Window, Qt::red);
    red.setPalette(palette);
    red.show();
    CSpeakText through;
    through.Create(true, QRect(10, 10, 200, 40), &red, 26206, 2, "", "", 0);
    CSpeakText white;
    white.Create(true, QRect(10, 55, 200, 40), &red, 26207, 0, "", "", 0);
    // In the parent's coordinates, just inside the first label; (12, 57) is the same spot in the
    // second. Both texts are empty, so no letters can cover the points.
    const QPoint corner(12, 12);
    EXPECT_EQ(red.grab().toImage().pixelColor(corner), QColor(Qt::red));
    EXPECT_EQ(red.grab().toImage().pixelColor(QPoint(12, 57)), QColor(Qt::white));
    through.SetTexts("first", "first");
    EXPECT_EQ(red.grab().toImage().pixelColor(corner), QColor(Qt::red))
        << "replacing an empty text";
    through.SetTexts("second", "second");
    // Grabbing paints the label, so the order counts: the first grab after the change sees the
    // white clearing, the second sees red again. Another grab in between would use up the white
    // one. The point lies near the label's lower right corner, away from the short text.
    EXPECT_EQ(red.grab().toImage().pixelColor(QPoint(205, 45)), QColor(Qt::white))
        << "a non-empty text is cleared first";
    EXPECT_EQ(red.grab().toImage().pixelColor(QPoint(205, 45)), QColor(Qt::red))
        << "only the first paint after the change";
}

// Records the screen's height whenever the slide lets time pass.
class SlideWatcher final : public platform::WaitClock {
  public:
    // Takes the place of the process-wide wait clock and keeps the former one, which the
    // destructor puts back. Watchers must therefore end in the reverse order of their making.
    explicit SlideWatcher(QWidget& screen) : m_screen(screen) {
        m_previous = platform::SetWaitClock(this);
    }
    ~SlideWatcher() override { platform::SetWaitClock(m_previous); }
    // Returns at once, so a slide runs through its steps without real waiting.
    void Pass(int) override { heights.push_back(m_screen.height()); }
    std::vector<int> heights;

  private:
    QWidget& m_screen;
    platform::WaitClock* m_previous;
};

TEST_F(ElementsTest, SlidesOutToOnePixelAndBackInStepByStep) {
    CSimpleButton child;
    child.Create("Go", true, QRect(20, 30, 60, 30), Panel(), 1, "", 0);
    {
        // The inner block ends the watcher with its slide, so the next one begins with an empty
        // record.
        SlideWatcher watcher(m_host);
        m_host.panel.SlideOut(false);
        EXPECT_EQ(m_host.height(), 1);
        ASSERT_GT(watcher.heights.size(), 3u) << "a visible slide";
        // Read backwards the heights must not fall, so forwards they never grow, as in 300, 200,
        // 100. Equal heights would pass too, which is why the last one must also be below 300.
        EXPECT_TRUE(std::is_sorted(watcher.heights.rbegin(), watcher.heights.rend()));
        EXPECT_LT(watcher.heights.back(), 300);
    }
    EXPECT_EQ(child.pos(), QPoint(20, 30)) << "the children are back in place";
    {
        SlideWatcher watcher(m_host);
        m_host.panel.SlideIn(false);
        EXPECT_EQ(m_host.height(), 300);
        ASSERT_GT(watcher.heights.size(), 3u);
        EXPECT_TRUE(std::is_sorted(watcher.heights.begin(), watcher.heights.end()));
    }
    SlideWatcher watcher(m_host);
    // With true the panel goes to its final height without letting time pass, so the watcher
    // records nothing.
    m_host.panel.SlideOut(true);
    EXPECT_EQ(m_host.height(), 1);
    EXPECT_TRUE(watcher.heights.empty()) << "at once";
}

TEST_F(ElementsTest, ThePanelPassesItsElementsCommandsOnToTheScreen) {
    records::CurrentSettings().m_values.sound[3] = 0;
    CBitmapTextButton carrier;
    carrier.CreateWithTexts(true, QRect(10, 10, 200, 100), Panel(), 26222, "IDB_TESTFACE", "", 0,
                            1);
    CTalkButton spot;
    // The spot is a child of the bitmap button, not of the panel. Its click goes to the carrier,
    // whose OnCommand hands it to the panel, which posts it to the screen, still under the spot's
    // ID 26260.
    spot.Create("", true, QRect(10, 10, 30, 30), &carrier, 26260, "little finger", 0);
    QTest::mouseClick(&spot, Qt::LeftButton);
    EXPECT_TRUE(m_host.commands.empty()) << "posted by the panel, not sent";
    m_host.Deliver();
    EXPECT_EQ(m_host.commands, (std::vector<std::pair<int, int>>{{26260, 0}}));
}

TEST_F(ElementsTest, AListReportsADoubleClickOnTheSelectedRowOnly) {
    records::CurrentSettings().m_values.speech[0] = kSpeechModeOff;
    CTalkListBox list;
    list.Create(true, QRect(10, 10, 200, 200), Panel(), 26236, 0);
    for (const char* row : {"one", "two", "three"}) platform::ListAdd(&list, row);
    list.setCurrentRow(0);
    // A row past the end is mapped to a point near the bottom of the list, below its three rows.
    // The event is sent alone, without the press that would normally select the row first.
    const auto doubleClickAt = [&](int row) {
        const QPoint at =
            row < list.count() ? list.visualItemRect(list.item(row)).center() : QPoint(20, 190);
        QMouseEvent event(QEvent::MouseButtonDblClick, at, list.viewport()->mapToGlobal(at),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list.viewport(), &event);
        m_host.Deliver();
    };
    doubleClickAt(2);
    EXPECT_TRUE(m_host.commands.empty()) << "not the selected row";
    doubleClickAt(5);
    EXPECT_TRUE(m_host.commands.empty()) << "below the last row";
    list.setCurrentRow(0);  // a double click that comes alone selects the row it hits
    doubleClickAt(0);
    // The screen receives kCmdListDoubleClick as the command, not the list's control ID 26236.
    EXPECT_EQ(m_host.commands, (std::vector<std::pair<int, int>>{{kCmdListDoubleClick, 0}}));
}

TEST_F(ElementsTest, TitleTipsShowRowsTooWideForTheList) {
    CIndexListBox list;
    list.setParent(Panel());
    list.setGeometry(10, 10, 100, 150);
    list.show();
    QFontMetrics metrics(list.font());
    // Measured in the list's own font, so the row is at least 150 pixels wide whatever the font,
    // against a list of 100.
    std::string wide = "W";
    while (metrics.horizontalAdvance(QString::fromStdString(wide)) < 150) wide += "W";
    platform::ListAdd(&list, "ab");
    platform::ListAdd(&list, wide);
    const auto hover = [&](int row) {
        const QPoint at = list.visualItemRect(list.item(row)).center();
        QMouseEvent event(QEvent::MouseMove, at, list.viewport()->mapToGlobal(at), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(list.viewport(), &event);
    };
    hover(1);
    EXPECT_TRUE(list.TitleTip().isVisible()) << "the wide row";
    EXPECT_EQ(list.TitleTip().ShownRow(), 1);
    EXPECT_GE(list.TitleTip().width(), 150);
    hover(0);
    EXPECT_FALSE(list.TitleTip().isVisible()) << "a row that fits";
    hover(1);
    // The tip must be showing again here, or the check after the new row would prove nothing.
    ASSERT_TRUE(list.TitleTip().isVisible());
    platform::ListAdd(&list, "more");
    EXPECT_FALSE(list.TitleTip().isVisible()) << "adding a row takes the tip away";
}

TEST_F(ElementsTest, TheRelayScrollBarsScrollingReachesTheScreen) {
    CRelayScrollBar bar(Panel());
    bar.setRange(0, 10);
    // Sets off the action as a user's click on the bar would. The two actions must arrive in this
    // order, with the scroll code in the command's high part.
    bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    bar.triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_TRUE(m_host.commands.empty()) << "posted";
    m_host.Deliver();
    EXPECT_EQ(m_host.commands,
              (std::vector<std::pair<int, int>>{{kCmdVerticalScroll, kScrollLineDown},
                                                {kCmdVerticalScroll, kScrollPageUp}}));
}

}  // namespace
}  // namespace shell
