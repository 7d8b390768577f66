/*
 * Drives the posture screens through a harness that presses keys and clicks controls, then reads
 * back the step, texts, pictures, timers, sounds and record. Timer handlers are called by hand and
 * paced waits run on a fake clock, so the tests choose when a timed step happens. Most tests first
 * walk to their step through the module's own navigation, solving the puzzle on the way if needed.
 * The slide, the shown fact and the chosen hot spot outlive a screen, so they are reset before
 * each fixture test.
 */
#include "instruction/posture/posture_screen.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <optional>

#include "instruction/common/instruction_ids.h"
#include "instruction/common/testing/screen_harness.h"
#include "instruction/posture/posture_art.h"
#include "instruction/state/activity_state.h"
#include "platform/core/tests/test_support.h"
// The screens play movies and speak: the sanitizer settings of binaries that reach GStreamer.
#include "platform/media/panorama.h"
#include "platform/media/panorama_view.h"
#include "platform/speech/tests/lsan_defaults.h"
#include "platform/ui/testing/fake_wait_clock.h"
#include "records/records_globals.h"
#include "resources/ids/screens.h"
#include "resources/ids/strings.h"
#include "resources/pictures/pictures.h"
#include "resources/strings.h"
#include "shell/app/dravimox_view.h"
#include "shell/elements/talk_label.h"
#include "shell/elements/talking_buttons.h"
#include "shell/movie/movie_host_wnd.h"
#include "shell/movie/movie_window.h"
#include "shell/speech/testing/real_speech.h"

namespace instruction {
namespace {

using testing::ScreenHarness;

// The control of a fault is its index added to these: fault 3 has click area 6025 and label 6033.
// With eight faults the areas end at 6029, just below the first label.
constexpr int kIdcClickAreaFirst = 6022;
constexpr int kIdcLabelFirst = 6030;

int Difference(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

class PostureTest : public ::testing::Test {
  protected:
    // These values belong to the run and not to a window, so a new harness alone would still see
    // what the previous test left in them.
    void SetUp() override {
        PostureSlideIndex() = 0;
        PostureFactShown() = -1;
        shell::ChosenHotSpot() = 0;
        platform::testing::TestWaitClock().Reset();
    }

    CPosture& Posture() { return m_screens.Current<CPosture>(); }
    // Once the module has been left the cast gives null and the id of the current screen is
    // returned, so one comparison covers steps such as 5122 and outside screens such as 5119.
    int Step() {
        auto* posture = dynamic_cast<CPosture*>(m_screens.Current());
        return posture ? posture->CurrentStep() : m_screens.CurrentId();
    }
    // A control that is absent or is no speaking text gives an empty string, so a comparison with
    // an expected text fails instead of crashing.
    std::string Text(int id) {
        auto* label = dynamic_cast<shell::CSpeakText*>(m_screens.Find(id));
        return label ? label->GetDisplayText() : "";
    }
    bool Shown(int id) {
        QWidget* element = m_screens.Find(id);
        return element && element->isVisible();
    }
    // Goes to a step (and slide) as a student would: the module's first step, then Next.
    void Reach(int step, int slide = 0) {
        ASSERT_TRUE(m_screens.Go(kScreenPostureIntroduction));
        // Step 5122 stands for two slides, so the step alone does not tell whether the goal is
        // reached; for the other steps the slide argument is ignored.
        const auto there = [&] {
            return Step() == step && (step != kScreenPostureSlides || PostureSlideIndex() == slide);
        };
        // The longest way, from 5121 to 5125, takes five moves: slide 0, slide 1, 5123, 5124,
        // 5125. The limit of eight ends the loop if navigation gets stuck.
        for (int moves = 0; !there(); ++moves) {
            ASSERT_LT(moves, 8) << "cannot reach " << step;
            // Space does not leave an unsolved puzzle, so this step has to be solved to move on.
            if (Step() == kScreenPosturePuzzle) {
                SolvePuzzle();
            } else {
                m_screens.Key(32);
            }
        }
    }
    // Finds all the faults but fires no timer, which leaves the puzzle solved and still waiting
    // for its end.
    void SolvePuzzleClicksOnly() {
        for (int fault = 0; fault < kPostureFaultCount; ++fault)
            m_screens.Click(kIdcClickAreaFirst + fault);
    }
    // The order matters: the watch timer's handler starts the second timer, and the second one's
    // handler changes to 5125. Calling both directly avoids the two-second wait.
    void SolvePuzzle() {
        SolvePuzzleClicksOnly();
        Posture().OnTimer(CPosture::kTimerWatch);
        Posture().OnTimer(CPosture::kTimerPuzzleNext);
    }
    // Gives null when the screen has no panorama host, so callers check the result before using
    // it.
    platform::PanoramaView* Panorama() {
        auto* host = dynamic_cast<shell::CMovieHostWnd*>(
            Posture().Single(shell::CTVCScreen::kSinglePanorama));
        return host ? host->MovieWindow()->GetPanorama() : nullptr;
    }
    QImage PuzzlePicture() {
        return static_cast<shell::CPictButton*>(m_screens.Find(kIdcPuzzlePicture))->Picture();
    }

    ScreenHarness m_screens;
};

TEST_F(PostureTest, KeysStepThroughTheModuleAsItsNavigationSays) {
    struct Case {
        int step;
        int slide;
        int key;
        int toStep;
        int toSlide;
    };
    // Keys 29 and 32 go forward, 8 and 28 go back, and 27 leaves for 5119. At the ends nothing
    // moves: back on 5121 stays there, and so does forward on the unsolved puzzle. Forward from
    // 5125 leaves the module.
    const Case kCases[] = {
        {5121, 0, 29, 5122, 0}, {5121, 0, 32, 5122, 0}, {5121, 0, 8, 5121, 0},
        {5121, 0, 28, 5121, 0}, {5121, 0, 27, 5119, 0}, {5122, 0, 29, 5122, 1},
        {5122, 0, 8, 5121, 0},  {5122, 1, 32, 5123, 0}, {5122, 1, 28, 5122, 0},
        {5122, 1, 27, 5119, 1}, {5123, 0, 29, 5124, 0}, {5123, 0, 8, 5122, 0},
        {5124, 0, 29, 5124, 0}, {5124, 0, 32, 5124, 0}, {5124, 0, 28, 5123, 0},
        {5124, 0, 27, 5119, 0}, {5125, 0, 32, 5119, 0}, {5125, 0, 8, 5124, 0},
        {5125, 0, 27, 5119, 0},
    };
    for (const Case& c : kCases) {
        const std::string name = std::to_string(c.step) + "/" + std::to_string(c.slide) + " key " +
                                 std::to_string(c.key);
        // Each row starts again from the introduction, so it does not depend on where the row
        // before it ended, even outside the module.
        Reach(c.step, c.slide);
        m_screens.Key(c.key);
        EXPECT_EQ(Step(), c.toStep) << name;
        // The slide is compared only when the row lands on 5122; in rows that end elsewhere the
        // last column has no effect.
        if (c.toStep == kScreenPostureSlides) {
            EXPECT_EQ(PostureSlideIndex(), c.toSlide) << name;
        }
    }
}

TEST_F(PostureTest, SlidesArePacedEveryTimeWhileARepeatedStartIsNot) {
    platform::testing::FakeWaitClock& clock = platform::testing::TestWaitClock();
    ASSERT_TRUE(m_screens.Go(kScreenPostureIntroduction));
    // Drops the waits of the first visit, so the count below belongs to the repeated start alone.
    clock.Reset();
    Posture().StartScreenWithId(kScreenPostureIntroduction);
    EXPECT_EQ(clock.Waits(), 0) << "started again directly after itself: all at once";
    // Clearing the last screen makes the next start count as a first visit, which waits 1500 ms in
    // all instead of not at all.
    g_lastScreen = 0;
    Posture().StartScreenWithId(kScreenPostureIntroduction);
    EXPECT_EQ(clock.ElapsedMilliseconds(), 500 + 1000) << "a first visit paces";

    clock.Reset();
    m_screens.Key(32);
    EXPECT_EQ(clock.ElapsedMilliseconds(), 1000 + 333 + 1000) << "slide 0";
    EXPECT_EQ(Text(kIdcText1), resources::LoadString(kIdsNotGoodPosture));
    const QImage poor = static_cast<shell::CPictButton*>(m_screens.Find(kIdcPicture))->Picture();
    // Going back and forth twice shows that slides keep their waits on every return: 1500 ms for
    // slide 1 and 2333 ms for slide 0.
    for (int round = 0; round < 2; ++round) {
        clock.Reset();
        m_screens.Key(29);
        EXPECT_EQ(clock.ElapsedMilliseconds(), 500 + 1000) << "slide 1, round " << round;
        EXPECT_EQ(Text(kIdcText1), resources::LoadString(kIdsGoodPosture));
        EXPECT_EQ(Text(kIdcText2), resources::LoadString(kIdsLearnPosition));
        clock.Reset();
        m_screens.Key(28);
        EXPECT_EQ(clock.ElapsedMilliseconds(), 1000 + 333 + 1000) << "slide 0, round " << round;
    }
    const QImage shown = static_cast<shell::CPictButton*>(m_screens.Find(kIdcPicture))->Picture();
    EXPECT_EQ(shown, poor);
    EXPECT_EQ(shown.size(), kPosturePictureSize + QSize(4, 4)) << "framed";
}

TEST_F(PostureTest, ArrowsTurnThePanoramaToEachFactWhereItsHotSpotIs) {
    Reach(kScreenPostureVr);
    platform::PanoramaView* panorama = Panorama();
    ASSERT_NE(panorama, nullptr);
    EXPECT_TRUE(panorama->isVisible());
    EXPECT_EQ(panorama->Node(), 127);
    EXPECT_DOUBLE_EQ(panorama->PanAngle(), 80) << "the table's start angle";
    EXPECT_EQ(Text(kIdcText2), resources::LoadString(kIdsPostureFactFirst));

    QString error;
    // The description is loaded a second time, apart from the view, because the test needs each
    // hot spot's id and its top and bottom rows to know where to point.
    const std::optional<platform::Panorama> content = platform::LoadPanorama(
        platform::PanoramaDescriptionPath(
            QString::fromStdString(m_screens.ProgramPath() + "DMOXMOV1/PostVRSm.mov")),
        &error);
    ASSERT_TRUE(content) << error.toStdString();
    // The hot spot the view shows at the pan angle, in the middle rows of the spot's band.
    const auto spotAt = [&](int spot, double angle) {
        // Looks in the node the view is at now, so the lookup has to come after the arrow click
        // that may change the node.
        const platform::PanoramaNode* node = content->FindNode(panorama->Node());
        for (const platform::PanoramaHotSpot& hotSpot : node->hotSpots) {
            if (hotSpot.id != spot) continue;
            // Adding 180 before the wrap and taking it off afterwards gives the short way round
            // with its sign. With a wrap into 0 to 360, angle 350 seen from pan angle 10 becomes
            // 520, then 160, then -20, and not 340.
            const double offset = platform::WrapDegrees(angle - panorama->PanAngle() + 180) - 180;
            const double pixelsPerDegree = node->picture.width() / 360.0;
            // The pan angle lies at the middle column of the view, and the picture's width spans
            // 360 degrees. An offset of 0 therefore points at the centre, and other offsets move
            // the point by their share of the width.
            const int x = content->box.width() / 2 + int(std::lround(offset * pixelsPerDegree));
            return panorama->HotSpotAt(QPoint(x, (hotSpot.top + hotSpot.bottom) / 2));
        }
        // The node has no hot spot with this id; -1 then fails the comparison with the expected
        // id.
        return -1;
    };

    // Nine presses of the next arrow show every fact and come back to the first (8 wraps to 0);
    // one press of the other arrow goes back to the last.
    std::vector<int> order;
    // The presses give 1 to 8 and then 0, since 9 % 9 is 0. The 8 added after the loop is the step
    // back from 0.
    for (int press = 1; press <= kPostureFactCount; ++press) order.push_back(press % 9);
    order.push_back(8);
    for (size_t i = 0; i < order.size(); ++i) {
        const int fact = order[i];
        // Every entry but the last is reached with the following arrow; the last one uses the
        // previous arrow.
        m_screens.Click(i + 1 < order.size() ? kIdcFollowing : kIdcPrevious);
        const PostureFact& where = kPostureFacts[static_cast<size_t>(fact)];
        EXPECT_EQ(Posture().FactIndex(), fact);
        EXPECT_EQ(Text(kIdcText2), resources::LoadString(kIdsPostureFactFirst + fact)) << fact;
        EXPECT_EQ(static_cast<shell::CPictButton*>(m_screens.Find(kIdcPicture))->Picture(),
                  resources::LoadPicture(kPictureFactFirst + fact))
            << fact;
        EXPECT_EQ(panorama->Node(), where.node) << fact;
        EXPECT_DOUBLE_EQ(panorama->PanAngle(), platform::WrapDegrees(where.panAngle)) << fact;
        EXPECT_EQ(spotAt(where.hotSpot, where.panAngle), where.hotSpot)
            << "fact " << fact << " finds its hot spot at its angle";
        if (where.secondHotSpot != 0) {
            // The view stays at the fact's own angle while the second spot is looked up at 209, so
            // both elbows have to be found from one position.
            EXPECT_EQ(spotAt(where.secondHotSpot, 209), where.secondHotSpot) << "the other elbow";
        }
    }
}

TEST_F(PostureTest, AChosenHotSpotShowsItsFactOnceWithoutTurning) {
    shell::testing::RealSpeech speech;
    // Where speech cannot be used this is false and the counts of spoken facts are skipped, while
    // the checks of text and panorama still run.
    const bool speaking = speech.Use(shell::kSpeechModeAutomatic);
    platform::testing::TraceFile trace;
    Reach(kScreenPostureVr);
    platform::PanoramaView* panorama = Panorama();
    ASSERT_NE(panorama, nullptr);
    ASSERT_TRUE(Posture().HasTimer(CPosture::kTimerWatch));
    const double angle = panorama->PanAngle();
    const auto factSpoken = [&] {
        const std::vector<std::string> spoken = trace.Lines("speech start");
        return std::count_if(spoken.begin(), spoken.end(), [](const std::string& text) {
            return text.find("elbows") != std::string::npos;
        });
    };

    // Stands in for a click in the panorama: the chosen id waits in a shared value until the watch
    // timer's handler takes it. Hot spot 218 leads to fact 4.
    shell::ChosenHotSpot() = 218;
    Posture().OnTimer(CPosture::kTimerWatch);
    EXPECT_EQ(shell::ChosenHotSpot(), 0) << "taken once and reset";
    EXPECT_EQ(Text(kIdcText2), resources::LoadString(kIdsPostureFactFirst + 4));
    EXPECT_EQ(Posture().FactIndex(), 0) << "the arrows' fact stays";
    EXPECT_EQ(panorama->Node(), 127);
    EXPECT_DOUBLE_EQ(panorama->PanAngle(), angle) << "a hot spot does not turn the panorama";
    if (speaking) {
        EXPECT_EQ(factSpoken(), 1);
    }

    // Each id is taken and reset, yet fact 4 stays on display, including when its own hot spot 218
    // is chosen again.
    for (int again : {5, 218, 999}) {
        shell::ChosenHotSpot() = again;
        Posture().OnTimer(CPosture::kTimerWatch);
        EXPECT_EQ(shell::ChosenHotSpot(), 0) << again;
        EXPECT_EQ(Text(kIdcText2), resources::LoadString(kIdsPostureFactFirst + 4)) << again;
    }
    if (speaking) {
        EXPECT_EQ(factSpoken(), 1) << "the fact already shown speaks nothing";
    }

    // The next arrow lands on fact 1, which a hot spot shows first: then it neither turns nor
    // speaks.
    shell::ChosenHotSpot() = 142;
    Posture().OnTimer(CPosture::kTimerWatch);
    EXPECT_EQ(Text(kIdcText2), resources::LoadString(kIdsPostureFactFirst + 1));
    // The arrows count from their own fact, still 0 here, and not from the one a hot spot put on
    // display. The next one is therefore fact 1, which is already shown.
    m_screens.Click(kIdcFollowing);
    EXPECT_EQ(Posture().FactIndex(), 1);
    EXPECT_DOUBLE_EQ(panorama->PanAngle(), angle);
}

// A student finds the eight faults in an order of their own.
TEST_F(PostureTest, ThePuzzleRevealsEachFaultAndEndsOnTheCompletionPage) {
    records::CurrentSettings().m_values.sound2[0] = 1;
    platform::testing::TraceFile trace;
    Reach(kScreenPosturePuzzle);
    EXPECT_FALSE(Shown(kIdcNext));
    const QImage poor = resources::LoadPicture(kPicturePoorPosture);
    const QImage good = resources::LoadPicture(kPictureGoodPosture);
    // Each fault appears once, out of index order, so the puzzle cannot depend on finding them
    // from 0 to 7.
    const int order[] = {7, 2, 5, 0, 3, 6, 1, 4};
    for (int n = 0; n < kPostureFaultCount; ++n) {
        const int fault = order[n];
        const PictureArea& area = kFaultAreas[static_cast<size_t>(fault)];
        const QPoint middle((area.left + area.right) / 2, (area.top + area.bottom) / 2);
        EXPECT_EQ(static_cast<shell::CSlideBar*>(m_screens.Find(kIdcLabelFirst + fault))->Style(),
                  shell::kSlideFilledFirst);
        m_screens.Click(kIdcClickAreaFirst + fault);

        EXPECT_TRUE(Posture().IsFound(fault));
        EXPECT_FALSE(Shown(kIdcClickAreaFirst + fault)) << "found once only";
        auto* label = static_cast<shell::CSlideBar*>(m_screens.Find(kIdcLabelFirst + fault));
        EXPECT_EQ(label->Style(), shell::kSlideFramedSecond) << fault;
        QWidget* check = m_screens.Find(kIdcExtraPicture);
        EXPECT_TRUE(check->isVisible());
        // One check mark serves all the faults and moves to the label of the latest find, 27
        // pixels left of its corner and 9 below.
        EXPECT_EQ(check->pos(), label->pos() + QPoint(-27, 9)) << fault;
        // The grab of the picture shows the good posture in the fault's area.
        const QImage shown = m_screens.Find(kIdcPuzzlePicture)->grab().toImage();
        EXPECT_LE(Difference(shown.pixel(middle), good.pixel(middle)), 3) << fault;
        // After the first find the feet must still look poor. The assertion before it makes sure
        // the two postures clearly differ at that point, or the check would prove nothing.
        if (n == 0) {
            const QPoint feet(204, 195);
            ASSERT_GT(Difference(poor.pixel(feet), good.pixel(feet)), 30);
            EXPECT_LE(Difference(shown.pixel(feet), poor.pixel(feet)), 3) << "feet not found yet";
        }
    }
    // Eight finds leave seven sounds at this point: six times 23028, then 23029. The solved sound
    // 23030 comes only when the watch timer's handler runs.
    const std::vector<std::string> sounds = trace.Lines("played");
    EXPECT_EQ(sounds, std::vector<std::string>(
                          {"23028", "23028", "23028", "23028", "23028", "23028", "23029"}));
    // All eight found: the picture is the good posture everywhere.
    const QImage solved = PuzzlePicture();
    // Counts the pixels that are more than 3 away from the good posture in some channel; the small
    // tolerance allows for rounding when the pieces are blended.
    int off = 0;
    for (int y = 0; y < solved.height(); ++y)
        for (int x = 0; x < solved.width(); ++x)
            off += Difference(solved.pixel(x, y), good.pixel(x, y)) > 3 ? 1 : 0;
    EXPECT_EQ(off, 0);
    m_screens.Grab("posture_5124_solved");

    // The end: once speech is over the solved sound, and two seconds later the last page.
    ASSERT_TRUE(Posture().HasTimer(CPosture::kTimerWatch));
    // The two timers follow each other: the handler of the watch timer stops it and starts the
    // second, so they are not seen running together.
    EXPECT_FALSE(Posture().HasTimer(CPosture::kTimerPuzzleNext));
    Posture().OnTimer(CPosture::kTimerWatch);
    EXPECT_EQ(trace.Lines("played").back(), "23030");
    EXPECT_FALSE(Posture().HasTimer(CPosture::kTimerWatch));
    ASSERT_TRUE(Posture().HasTimer(CPosture::kTimerPuzzleNext));
    EXPECT_EQ(Step(), kScreenPosturePuzzle);
    Posture().OnTimer(CPosture::kTimerPuzzleNext);
    EXPECT_EQ(Step(), kScreenPostureDone);
    EXPECT_FALSE(Posture().HasTimer(CPosture::kTimerPuzzleNext));
    EXPECT_TRUE(m_screens.Record().HasPostureDate());
    EXPECT_EQ(g_guidanceState, 1);
    EXPECT_EQ(Text(kIdcText2), resources::LoadString(kIdsPostureDone));
    EXPECT_TRUE(Shown(kIdcNext));
    m_screens.Grab("posture_5125");

    // Back from the completion page: the puzzle again, unsolved.
    m_screens.Click(kIdcBack);
    EXPECT_EQ(Step(), kScreenPosturePuzzle);
    EXPECT_EQ(Posture().FoundCount(), 0);
    EXPECT_FALSE(Shown(kIdcNext));
    // Images of different formats do not compare equal even with the same colours, so both are
    // brought to one format first.
    EXPECT_EQ(PuzzlePicture().convertToFormat(QImage::Format_RGB32),
              poor.convertToFormat(QImage::Format_RGB32));
    for (int fault = 0; fault < kPostureFaultCount; ++fault) {
        EXPECT_FALSE(Posture().IsFound(fault));
        EXPECT_TRUE(Shown(kIdcClickAreaFirst + fault)) << fault;
        EXPECT_EQ(static_cast<shell::CSlideBar*>(m_screens.Find(kIdcLabelFirst + fault))->Style(),
                  shell::kSlideFilledFirst)
            << fault;
    }
}

// The click areas overlap; a click goes to the area on top, the one created later.
TEST_F(PostureTest, WhereAreasOverlapTheOneOnTopTakesTheClick) {
    // The point (90, 85) lies in the areas of faults 1 and 3. Area 3 was created later, so it lies
    // on top and has to get the click.
    Reach(kScreenPosturePuzzle);
    QWidget* picture = m_screens.Find(kIdcPuzzlePicture);
    const QPoint both(90, 85);  // in "lean forward slightly" and in "relax shoulders"
    QWidget* taker = picture->childAt(both);
    ASSERT_NE(taker, nullptr);
    EXPECT_EQ(taker, m_screens.Find(kIdcClickAreaFirst + 3));
    // The point is given in the picture's coordinates, while the click needs those of the area
    // itself.
    m_screens.ClickAt(taker, taker->mapFrom(picture, both));
    EXPECT_TRUE(Posture().IsFound(3));
    EXPECT_FALSE(Posture().IsFound(1));
    // A found fault's area is hidden, and childAt passes over hidden widgets, so area 1 is now the
    // one hit.
    EXPECT_EQ(picture->childAt(both), m_screens.Find(kIdcClickAreaFirst + 1))
        << "once found, the area underneath takes the next click";
}

TEST_F(PostureTest, TheMovieAndHelpButtonsAskTheLaunchers) {
    ASSERT_TRUE(m_screens.Go(kScreenPostureIntroduction));
    m_screens.Click(kIdcMovieButton);
    m_screens.Click(kIdcMoreInfo);
    m_screens.Click(kIdcTips);
    // Comparing whole lists also shows that no button asks for anything more, and that the
    // more-info page comes before the tips page.
    EXPECT_EQ(m_screens.movies, std::vector<std::string>{"PostureI.mov"});
    EXPECT_EQ(m_screens.helpPages, std::vector<std::string>({"MPosture.htm", "IPosture.htm"}));
}

// Leaving a step that runs a timer stops it at once, before the next screen is built, so it
// never fires into a screen that is going.
TEST_F(PostureTest, LeavingAStepStopsItsTimerAtOnce) {
    Reach(kScreenPostureVr);
    ASSERT_TRUE(Posture().HasTimer(CPosture::kTimerWatch));
    m_screens.Click(kIdcNext);
    EXPECT_FALSE(Posture().HasTimer(CPosture::kTimerWatch)) << "into the puzzle";
    // The timers are left alone here, so the solved puzzle is still waiting on its watch timer
    // when the screen is left.
    SolvePuzzleClicksOnly();
    ASSERT_TRUE(Posture().HasTimer(CPosture::kTimerWatch));
    // The old screen is examined between the request to leave and Deliver, which completes the
    // change. The pointer must not be used after that.
    CPosture* leaving = &Posture();
    ASSERT_TRUE(Posture().GoToScreen(kScreenMainMenu));
    EXPECT_FALSE(leaving->HasTimer(CPosture::kTimerWatch));
    EXPECT_FALSE(leaving->HasTimer(CPosture::kTimerPuzzleNext));
    m_screens.Deliver();
    EXPECT_EQ(m_screens.CurrentId(), kScreenMainMenu);
}

// What the student sees, at both display sizes (the grabs go to DRAVIMOX_GRAB_DIR).
TEST(PostureLook, EveryStepShowsItsElementsInsideTheScreenAtBothSizes) {
    for (const char* display : {"640x480", "1024x768"}) {
        // This test has no fixture, because the harness takes the display size as an argument. It
        // therefore resets the slide itself, or the second size would start with what the first
        // one left.
        PostureSlideIndex() = 0;
        ScreenHarness screens(display);
        const std::string size = display;
        ASSERT_TRUE(screens.Go(kScreenPostureIntroduction));
        screens.Grab("posture_5121_" + size);
        screens.Click(kIdcNext);
        screens.Grab("posture_5122_slide0_" + size);
        screens.Key(32);
        screens.Grab("posture_5122_slide1_" + size);
        screens.Key(32);
        screens.Grab("posture_5123_" + size);
        screens.Click(kIdcFollowing);
        screens.Grab("posture_5123_fact1_" + size);
        screens.Key(32);
        screens.Grab("posture_5124_" + size);
        for (const int id : {kIdcText1, kIdcTitle, kIdcPuzzlePicture, kIdcBack, kIdcTips}) {
            QWidget* element = screens.Find(id);
            ASSERT_NE(element, nullptr) << id;
            EXPECT_TRUE(element->isVisible()) << id;
            // The element's position is relative to its parent, so it is mapped to the screen
            // before the test whether the whole rectangle fits.
            const QRect inScreen(element->mapTo(screens.Current(), QPoint(0, 0)), element->size());
            EXPECT_TRUE(screens.Current()->rect().contains(inScreen)) << id << " " << size;
        }
    }
}

}  // namespace
}  // namespace instruction
