/*
 * Checks how a CTVCScreen turns layout rows into elements, and what it keeps when one table
 * replaces another on a living screen. The fixture registers the pictures, Build creates a
 * TableScreen that builds the given rows, and the tests look elements up by control ID to check
 * parents, geometry, visibility, texts and faces. The tests of layout switches hold the old
 * elements in QPointers and call DeleteDropped before they look at which ones survived.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <map>

#include "platform/core/tests/test_support.h"
#include "platform/ui/qt_text.h"
#include "records/log_file.h"
#include "shell/elements/element_art.h"
#include "shell/elements/talk_label.h"
#include "shell/elements/talk_lists.h"
#include "shell/elements/talk_panel.h"
#include "shell/elements/talking_buttons.h"
#include "shell/panels/panel.h"
#include "shell/screens/screen_registry.h"
#include "shell/screens/testing/fixture_screen.h"
#include "shell/screens/tvc_screen.h"
#include "shell/utility/texts.h"

namespace shell {
namespace {

using testing::kFixturePictureId;
using testing::kIdcFixtureLabel;
using testing::kIdcFixtureList;
using testing::kIdcFixtureNext;
using testing::kIdcFixturePanel;

// The tip string of the fixture tables as well, so tips and spoken texts can be compared with
// LoadPlainString(kTip).
constexpr int kTip = 7013;

// A screen that builds the table it is given.
class TableScreen : public CTVCScreen {
  public:
    // The span does not own its rows. OnCreate reads them while Build runs, so a temporary vector
    // passed to Build lives long enough for that.
    explicit TableScreen(ScreenTable table) : m_table(table) {}

  protected:
    void OnCreate() override { BuildScreenItems(m_table, nullptr); }

  private:
    ScreenTable m_table;
};

class BuilderTest : public ::testing::Test {
  protected:
    // The pictures have to be there before a screen is built, because a bitmap or picture row
    // without its picture yields no element.
    void SetUp() override {
        testing::RegisterFixturePictures();
        RegisterElementPictures();
        RegisterPanelPictures();
    }

    // The window has the size of the 526 x 398 container rows used below, which start at 0, 0, so
    // positions in the container and in the screen are the same.
    std::unique_ptr<TableScreen> Build(ScreenTable table) {
        auto screen = std::make_unique<TableScreen>(table);
        screen->Create("Fixture", true, QRect(0, 0, 526, 398), nullptr, 5120);
        return screen;
    }

    static void DeleteDropped() {
        // Elements dropped with deleteLater go away only when their DeferredDelete events are
        // handled, and no event loop runs between the steps of a test. Without this call the
        // QPointers would still point at dropped elements.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Nests two origin rows. The Next button comes after the container and so becomes its child; the
// talk button comes after the picture, also an origin row, and becomes the picture's child. Row
// rectangles are all written in the same coordinates, and the builder converts them to the
// parent's.
TEST_F(BuilderTest, OriginRowsBecomeTheParentsOfTheRowsAfterThem) {
    const ScreenItem table[] = {
        {0, 0, 526, 398, 1, kKindContainer, 0, 0, 0, 26205, "", 0, 0, 0, ""},
        {437, 361, 466, 384, 0, kKindBitmapButton, 0, kTip, 0, 26203, "", 0, 0, 1, "IDB_FIXTURE"},
        {10, 86, 330, 326, 1, kKindPictButton, kFixturePictureId, 0, 0, 26222, "", 0, 0, 0, ""},
        {59, 182, 110, 231, 0, kKindTalkButton, 0, kTip, 0, 26260, "", 0, 0, 0, ""},
    };
    auto screen = Build(table);
    CTalkPanel* panel = screen->GetContainerPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->parentWidget(), screen.get());
    CBitmapTextButton* next = screen->FindBitmapButton(26203);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->parentWidget(), panel);
    EXPECT_EQ(next->geometry(), QRect(437, 361, 29, 23)) << "the container's corner is 0, 0";
    CPictTextButton* picture = screen->FindPictButton(26222);
    ASSERT_NE(picture, nullptr);
    CTalkButton* finger = screen->FindTalkButton(26260);
    ASSERT_NE(finger, nullptr);
    EXPECT_EQ(finger->parentWidget(), picture);
    // The row's corner 59, 182 less the picture's corner 10, 86 gives 49, 96. The last pixel is
    // 109, 230 because right and bottom lie outside, and that becomes 99, 144.
    EXPECT_EQ(finger->geometry(), QRect(QPoint(49, 96), QPoint(99, 144)));
}

// The first label has 1 in its hidden column; the menu item has 0 there but must come up hidden
// all the same.
TEST_F(BuilderTest, HiddenRowsAndMenuItemsWaitToBeShown) {
    const ScreenItem table[] = {
        {0, 0, 526, 398, 1, kKindContainer, 0, 0, 0, 26205, "", 0, 0, 0, ""},
        {10, 10, 200, 40, 0, kKindSpeakText, 7007, 0, 0, 26206, "", 1, 0, 0, ""},
        {10, 50, 200, 80, 0, kKindSpeakText, 7008, 0, 0, 26207, "", 0, 0, 0, ""},
        {10, 90, 200, 120, 0, kKindMenuItem, 7009, 0, 0, 26260, "", 0, Rgb(184, 208, 248),
         Rgb(216, 232, 248), ""},
    };
    auto screen = Build(table);
    // isVisibleTo asks whether the element would show if the screen did, so the result does not
    // depend on the window being on the display.
    EXPECT_FALSE(screen->FindSpeakText(26206)->isVisibleTo(screen.get()));
    EXPECT_TRUE(screen->FindSpeakText(26207)->isVisibleTo(screen.get()));
    EXPECT_FALSE(screen->FindMenuItem(26260)->isVisibleTo(screen.get()))
        << "a menu item is hidden whatever its row says";
    screen->ShowItem(26206);
    screen->ShowItem(26260);
    EXPECT_TRUE(screen->FindSpeakText(26206)->isVisibleTo(screen.get()));
    EXPECT_TRUE(screen->FindMenuItem(26260)->isVisibleTo(screen.get()));
}

// The movie and panorama elements, which get no tip, are built in movie_elements_test.cpp.
TEST_F(BuilderTest, RowsWithATipGetIt) {
    // The two buttons share a caption and differ in the tip column. The one with 0 there must have
    // an empty tool tip, not its caption.
    const ScreenItem table[] = {
        {0, 0, 526, 398, 1, kKindContainer, 0, 0, 0, 26205, "", 0, 0, 0, ""},
        {10, 10, 100, 40, 0, kKindSimpleButton, 7007, kTip, 0, 26210, "", 0, 0, 0, ""},
        {10, 50, 100, 80, 0, kKindSimpleButton, 7007, 0, 0, 26211, "", 0, 0, 0, ""},
    };
    auto screen = Build(table);
    EXPECT_EQ(screen->FindSimpleButton(26210)->toolTip().toStdString(), LoadPlainString(kTip));
    EXPECT_TRUE(screen->FindSimpleButton(26211)->toolTip().isEmpty());
}

// Builds 25 elements of one kind and expects to find the last by its ID, so a list with a fixed
// size of 17 would fail.
TEST_F(BuilderTest, ElementListsGrowPastSeventeen) {
    std::vector<ScreenItem> table{
        {0, 0, 526, 398, 1, kKindContainer, 0, 0, 0, 26205, "", 0, 0, 0, ""}};
    // IDs run from 26300 to 26324, and each button is 10 pixels high with a step of 12, so they do
    // not overlap.
    for (int i = 0; i < 25; ++i)
        table.push_back({10, 10 + i * 12, 100, 20 + i * 12, 0, kKindSimpleButton, 7007, 0, 0,
                         26300 + i, "", 0, 0, 0, ""});
    auto screen = Build(table);
    EXPECT_EQ(screen->Count(kKindSimpleButton), 25);
    int index = -1;
    ASSERT_NE(screen->FindSimpleButton(26324, &index), nullptr);
    // The index counts from 0 within the kind: the container row comes first in the table but does
    // not push the last button to 25.
    EXPECT_EQ(index, 24);
}

// A missing picture must cost only its own element. The good button is the last row, so finding it
// proves that the build went on after both failures.
TEST_F(BuilderTest, AnElementWithoutItsPictureIsLoggedAndLeftOut) {
    QTemporaryDir temp;
    // TMPDIR is changed before the screen is built and stays changed until the log is read, so
    // that writing and reading use the same directory.
    platform::testing::ScopedEnv tmp("TMPDIR", temp.path().toLocal8Bit().constData());
    const ScreenItem table[] = {
        {0, 0, 526, 398, 1, kKindContainer, 0, 0, 0, 26205, "", 0, 0, 0, ""},
        {437, 361, 466, 384, 0, kKindBitmapButton, 0, kTip, 0, 26203, "", 0, 0, 1, "IDB_NOSUCH"},
        {10, 86, 330, 326, 0, kKindPictButton, 9999, 0, 0, 26222, "", 0, 0, 0, ""},
        {10, 10, 100, 40, 0, kKindBitmapButton, 0, 0, 0, 26210, "", 0, 0, 1, "IDB_FIXTURE"},
    };
    auto screen = Build(table);
    EXPECT_EQ(screen->Count(kKindBitmapButton), 1);
    EXPECT_EQ(screen->Count(kKindPictButton), 0);
    EXPECT_EQ(screen->FindBitmapButton(26203), nullptr);
    EXPECT_EQ(screen->FindItemById(26203), nullptr);
    EXPECT_NE(screen->FindBitmapButton(26210), nullptr);
    const std::string log = platform::testing::ReadTextFile(records::LogFilePath());
    // The message names the picture as the row gives it: the bitmap name without a face letter, or
    // the number from value A.
    EXPECT_NE(log.find("its picture is missing: IDB_NOSUCH"), std::string::npos) << log;
    EXPECT_NE(log.find("its picture is missing: 9999"), std::string::npos) << log;
}

// The first button has both a picture number and a bitmap name, and its red face shows that the
// number wins; by name it would be green. The others have 0 in value A and so fall back to the
// name.
TEST_F(BuilderTest, BitmapButtonsFindTheirFacesByIdOrByName) {
    const ScreenItem table[] = {
        {0, 0, 526, 398, 1, kKindContainer, 0, 0, 0, 26205, "", 0, 0, 0, ""},
        {10, 10, 50, 40, 0, kKindBitmapButton, testing::kFixtureBitmapId, 0, 7007, 26210, "", 0, 0,
         1, "IDB_FIXTURE"},
        {60, 10, 89, 33, 0, kKindBitmapButton, 0, kTip, 0, 26211, "", 0, 0, 1, "IDB_FIXTURE"},
        {100, 10, 129, 33, 0, kKindMovieButton, 0, kTip, 0, 26201, "Fingers.mov", 0, 0, 1,
         "IDB_FIXTURE"},
        {140, 10, 169, 33, 0, kKindSpeakBitmapButton, 0, kTip, 0, 26212, "kept", 0, 0, 1,
         "IDB_FIXTURE"},
    };
    auto screen = Build(table);
    CBitmapTextButton* byId = screen->FindBitmapButton(26210);
    ASSERT_NE(byId, nullptr);
    EXPECT_EQ(byId->UpFace().pixelColor(0, 0), QColor(Qt::red)) << "value A is the up face";
    EXPECT_EQ(byId->DownFace().pixelColor(0, 0), QColor(Qt::darkRed))
        << "value A + 1 the down face";
    EXPECT_EQ(byId->Caption(), LoadPlainString(7007));
    EXPECT_EQ(byId->SpokenText(), byId->Caption()) << "no tip: the caption is spoken";
    CBitmapTextButton* byName = screen->FindBitmapButton(26211);
    EXPECT_EQ(byName->UpFace().pixelColor(0, 0), QColor(Qt::green));
    EXPECT_EQ(byName->DownFace().pixelColor(0, 0), QColor(Qt::darkGreen));
    EXPECT_EQ(byName->SpokenText(), LoadPlainString(kTip));
    // Movie and speaking bitmap buttons are fetched as single elements, not from a list by ID. The
    // cast also checks that the row built the right class.
    auto* movie =
        dynamic_cast<CTalkBitmapTextButton*>(screen->Single(CTVCScreen::kSingleMovieButton));
    ASSERT_NE(movie, nullptr);
    EXPECT_EQ(movie->MovieFile(), "Fingers.mov");
    auto* keeping =
        dynamic_cast<CSpeakBitmapButton*>(screen->Single(CTVCScreen::kSingleSpeakBitmapButton));
    ASSERT_NE(keeping, nullptr);
    EXPECT_EQ(keeping->KeptText(), "kept");
    // The kept text is stored beside the spoken text and does not replace it; the button still
    // speaks its tip.
    EXPECT_EQ(keeping->SpokenText(), LoadPlainString(kTip));
}

// Counts the paint events of the widgets it watches.
class PaintCounter : public QObject {
  public:
    // Counting starts at 0 from here, so paints before the call do not matter.
    void Watch(QWidget* widget) {
        widget->installEventFilter(this);
        m_counts[widget] = 0;
    }
    // The widget must have been passed to Watch; for another one, at throws instead of reporting
    // 0.
    int Count(QWidget* widget) const { return m_counts.at(widget); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++m_counts[static_cast<QWidget*>(watched)];
        // Returning false passes the event on, so the widget still paints as usual.
        return false;
    }

  private:
    std::map<QWidget*, int> m_counts;
};

// The fixture table with the second label's text, the Next button's faces or nothing changed.
std::vector<ScreenItem> Changed(bool label, bool bitmap) {
    // The fixture table is constant, so its rows are copied before one is changed. The new name
    // IDB_OTHER stands for the registered blue faces.
    ScreenTable base = testing::FixtureTable(false);
    std::vector<ScreenItem> table(base.begin(), base.end());
    for (ScreenItem& row : table) {
        if (label && row.controlId == testing::kIdcFixtureSecondLabel) row.valueA = 7009;
        if (bitmap && row.controlId == kIdcFixtureNext) row.bitmapName = "IDB_OTHER";
    }
    return table;
}

// Switches to an equal table, to one with another label text and to one with other button faces.
// Elements that stay must be the same objects, not equal new ones, which is why addresses are
// compared.
TEST_F(BuilderTest, ALayoutSwitchKeepsWhatStaysTheSame) {
    const struct {
        bool label;
        bool bitmap;
    } kCases[] = {{false, false}, {true, false}, {false, true}};
    for (const auto& c : kCases) {
        auto screen = Build(testing::FixtureTable(false));
        // A QPointer turns null when its widget is destroyed, so it tells a dropped element from a
        // living one where a plain pointer would dangle.
        QPointer<QWidget> panel = screen->GetContainerPanel();
        QPointer<QWidget> label = screen->FindSpeakText(kIdcFixtureLabel);
        QPointer<QWidget> second = screen->FindSpeakText(testing::kIdcFixtureSecondLabel);
        QPointer<QWidget> next = screen->FindBitmapButton(kIdcFixtureNext);
        QPointer<QWidget> button = screen->FindSimpleButton(testing::kIdcFixtureButton);
        QPointer<QWidget> list = screen->Single(CTVCScreen::kSingleListBox);

        const std::vector<ScreenItem> table = Changed(c.label, c.bitmap);
        screen->SwitchScreenLayout(table);
        // Has to come before the checks, since a dropped element may still exist until its
        // deferred deletion is handled.
        DeleteDropped();

        const std::string name = std::string(c.label ? "label" : "") + (c.bitmap ? "bitmap" : "");
        EXPECT_EQ(screen->GetContainerPanel(), panel) << name;
        EXPECT_EQ(screen->FindSpeakText(kIdcFixtureLabel), label) << name;
        EXPECT_EQ(screen->FindBitmapButton(kIdcFixtureNext), next)
            << name << ": kept even with other faces";
        EXPECT_EQ(screen->FindSimpleButton(testing::kIdcFixtureButton), button) << name;
        EXPECT_TRUE(label && next && button) << name << ": kept elements live on";
        CSpeakText* secondNow = screen->FindSpeakText(testing::kIdcFixtureSecondLabel);
        ASSERT_NE(secondNow, nullptr);
        // Only the case with the changed text replaces the second label. The new one stays hidden
        // until it is shown, although its row has 0 in the hidden column.
        if (c.label) {
            EXPECT_NE(secondNow, second.data()) << "a changed label is replaced";
            EXPECT_TRUE(second.isNull()) << "and the old one is gone";
            EXPECT_FALSE(secondNow->isVisibleTo(screen.get())) << "new elements come up hidden";
            EXPECT_EQ(secondNow->GetDisplayText(), LoadPlainString(7009));
        } else {
            EXPECT_EQ(secondNow, second.data()) << name;
        }
        // Once the old list box is deleted, list.data() is null, so this line proves that a list
        // box exists and the next one that it is not the old one.
        EXPECT_NE(screen->Single(CTVCScreen::kSingleListBox), list.data()) << "never the list box";
        EXPECT_TRUE(list.isNull());
        EXPECT_EQ(screen->Count(kKindSpeakText), 2) << name;
        EXPECT_EQ(screen->FindItemById(kIdcFixtureNext), next) << name << ": no duplicates left";
    }
}

// Elements on a picture that carries them: whatever of the picture and its buttons stays, the
// buttons end up on the picture the screen keeps, alive once the dropped elements are gone.
TEST_F(BuilderTest, ALayoutSwitchKeepsButtonsOnThePictureThatStays) {
    // Builds the same three rows with a movable picture and button. The picture keeps its size of
    // 320 x 240 and the button its 51 x 49, so only positions differ between two tables.
    const auto table = [](int pictureLeft, int buttonTop) {
        return std::vector<ScreenItem>{
            {0, 0, 526, 398, 1, kKindContainer, 0, 0, 0, 26205, "", 0, 0, 0, ""},
            {pictureLeft, 86, pictureLeft + 320, 326, 1, kKindPictButton, kFixturePictureId, 0, 0,
             26222, "", 0, 0, 0, ""},
            {59, buttonTop, 110, buttonTop + 49, 0, kKindTalkButton, 0, kTip, 0, 26260, "", 0, 0, 0,
             ""},
        };
    };
    // In the second case the button's row is unchanged but its parent is replaced. To stay at 59
    // on the screen, its left edge within the picture has to go from 49 to 39, as the picture
    // moves from 10 to 20.
    const struct {
        const char* name;
        int pictureLeft;
        int buttonTop;
        bool pictureKept;
        bool buttonKept;
    } kCases[] = {
        {"both stay", 10, 182, true, true},
        {"the picture moves, the button stays where it was", 20, 182, false, true},
        {"the picture stays, the button moves", 10, 200, true, false},
    };
    for (const auto& c : kCases) {
        auto screen = Build(table(10, 182));
        QPointer<QWidget> picture = screen->FindPictButton(26222);
        QPointer<QWidget> button = screen->FindTalkButton(26260);
        screen->SwitchScreenLayout(table(c.pictureLeft, c.buttonTop));
        // Qt deletes children with their parent, so a kept button that was still on the dropped
        // picture would die here and the look-up below would fail.
        DeleteDropped();
        QWidget* pictureNow = screen->FindPictButton(26222);
        QWidget* buttonNow = screen->FindTalkButton(26260);
        ASSERT_TRUE(pictureNow && buttonNow) << c.name;
        EXPECT_EQ(pictureNow == picture.data(), c.pictureKept) << c.name;
        EXPECT_EQ(buttonNow == button.data(), c.buttonKept) << c.name;
        EXPECT_EQ(buttonNow->parentWidget(), pictureNow) << c.name;
        // Compares in screen coordinates, so one expected rectangle serves all cases, whichever
        // picture the button sits on and wherever that picture is.
        EXPECT_EQ(QRect(buttonNow->mapTo(screen.get(), QPoint(0, 0)), buttonNow->size()),
                  QRect(59, c.buttonTop, 51, 49))
            << c.name;
        // Applies the same table a second time. Nothing differs now, so the button must be kept
        // even in the cases where the first switch moved it to another parent or replaced it.
        screen->SwitchScreenLayout(table(c.pictureLeft, c.buttonTop));
        DeleteDropped();
        EXPECT_EQ(screen->FindTalkButton(26260), buttonNow) << c.name << ": again, all kept";
    }
}

// Kept elements must not be redrawn by a switch, so paint events are counted on three that stay
// and on the one label that is replaced.
TEST_F(BuilderTest, ALayoutSwitchPaintsOnlyTheNewElements) {
    auto screen = Build(testing::FixtureTable(false));
    screen->show();
    // Paint events need a window that is really on the display. Waiting here also lets the first
    // drawing happen before the counting starts.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
    PaintCounter counter;
    QWidget* label = screen->FindSpeakText(kIdcFixtureLabel);
    QWidget* next = screen->FindBitmapButton(kIdcFixtureNext);
    QWidget* button = screen->FindSimpleButton(testing::kIdcFixtureButton);
    for (QWidget* kept : {label, next, button}) counter.Watch(kept);

    // Only the second label's text differs, so the label, the Next button and the plain button are
    // expected to stay.
    const std::vector<ScreenItem> table = Changed(true, false);
    screen->SwitchScreenLayout(table);
    DeleteDropped();
    CSpeakText* fresh = screen->FindSpeakText(testing::kIdcFixtureSecondLabel);
    // The new label is still hidden, so watching it now catches its first paint.
    counter.Watch(fresh);
    screen->ShowItem(testing::kIdcFixtureSecondLabel);
    // The list box is replaced in every switch and comes up hidden like the new label, so it has
    // to be shown as well.
    screen->ShowItem(kIdcFixtureList);
    QTest::qWait(0);
    // Waits until the new label has been painted. Without that proof that drawing took place, the
    // zero counts below could just mean that no paint event had arrived yet.
    ASSERT_TRUE(QTest::qWaitFor([&] { return counter.Count(fresh) > 0; }));
    EXPECT_EQ(counter.Count(label), 0);
    EXPECT_EQ(counter.Count(next), 0);
    EXPECT_EQ(counter.Count(button), 0);
}

// Destroying must free the elements as well as empty the lists: the QPointers show the first, the
// counts the second.
TEST_F(BuilderTest, DestroyingLeavesEveryListEmpty) {
    auto screen = Build(testing::FixtureTable(false));
    QPointer<QWidget> label = screen->FindSpeakText(kIdcFixtureLabel);
    QPointer<QWidget> panel = screen->GetContainerPanel();
    screen->DestroyScreenItems();
    DeleteDropped();
    EXPECT_TRUE(label.isNull());
    EXPECT_TRUE(panel.isNull());
    // Goes through the kinds from 1 to 17, including those that the fixture table does not use.
    for (int kind = kKindSimpleButton; kind <= kKindWordText; ++kind)
        EXPECT_EQ(screen->Count(kind), 0) << kind;
    EXPECT_EQ(screen->GetContainerPanel(), nullptr);
    screen->DestroyScreenItems();  // nothing left to destroy
}

// Adds rows to a screen that is already built. With a container passed in, the table's container
// row must not make a second panel, and the label after it goes onto the given one.
TEST_F(BuilderTest, AGivenContainerTakesThePanelRowsPlace) {
    auto screen = Build(testing::FixtureTable(false));
    CTalkPanel* panel = screen->GetContainerPanel();
    const ScreenItem more[] = {
        {0, 0, 526, 398, 1, kKindContainer, 0, 0, 0, kIdcFixturePanel, "", 0, 0, 0, ""},
        {20, 120, 300, 150, 0, kKindSpeakText, 7010, 0, 0, 26208, "", 0, 0, 0, ""},
    };
    screen->BuildScreenItems(more, panel);
    EXPECT_EQ(screen->GetContainerPanel(), panel);
    // The count is 2 although the panel is the same: one entry comes from the first build and one
    // from the container row of the second table.
    EXPECT_EQ(screen->Count(kKindContainer), 2);
    CSpeakText* added = screen->FindSpeakText(26208);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->parentWidget(), panel);
    EXPECT_FALSE(added->isVisibleTo(screen.get())) << "built into a container: hidden";
}

}  // namespace
}  // namespace shell
