// The screen switch with a 40-row table, to the end of the new screen's start routine (on a
// large display, between two screens shown in place, so no slide animation is counted), and a
// layout switch of 40 rows that changes one label. Goals: under 30 ms and under 5 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <vector>

#include "platform/ui/wait.h"
#include "resources/dialogs/shell_dialogs.h"
#include "resources/menus/shell_menus.h"
#include "shell/app/dravimox_view.h"
#include "shell/app/main_frame.h"
#include "shell/screens/screen_registry.h"
#include "shell/screens/tvc_screen.h"

namespace {

using namespace shell;

// Pass returns at once, so waits that go through this clock add nothing to the measured times.
class NoWait final : public platform::WaitClock {
  public:
    void Pass(int) override {}
};

// 40 rows: the container, then labels, talking buttons, bitmap buttons, menu items and slide
// bars in turn.
std::vector<ScreenItem> FortyRows(int changedLabelText) {
    std::vector<ScreenItem> rows{
        {0, 0, 596, 498, 1, kKindContainer, 0, 0, 0, 26205, "", 0, 0, 0, ""}};
    for (int i = 0; i < 39; ++i) {
        // Three columns of 13 rows fill the 39 places: i = 14 gives top 10 + 1 * 36 = 46 and left
        // 10 + 1 * 195 = 205.
        const int top = 10 + (i % 13) * 36;
        const int left = 10 + (i / 13) * 195;
        const QRect box(left, top, 185, 30);
        // QRect::right() and bottom() name the last pixel inside the box, so 1 is added to get the
        // edge just past it: a box at left 205, 185 wide, ends at 390.
        ScreenItem row{box.left(),
                       box.top(),
                       box.right() + 1,
                       box.bottom() + 1,
                       0,
                       0,
                       7007,
                       7013,
                       0,
                       26300 + i,
                       "",
                       0,
                       0,
                       1,
                       ""};
        switch (i % 5) {
            case 0:
                row.kind = kKindSpeakText;
                // Only the first label takes the argument; the other labels keep 7007. Two tables
                // made with different arguments therefore differ in this one field.
                if (i == 0) row.valueA = changedLabelText;
                break;
            case 1:
                row.kind = kKindSimpleButton;
                break;
            case 2:
                row.kind = kKindBitmapButton;
                row.valueA = 0;
                row.bitmapName = "IDB_STUDENTINFOB";
                break;
            case 3:
                row.kind = kKindMenuItem;
                row.hidden = 1;
                break;
            default:
                row.kind = kKindSlideBar;
                row.param1 = 2;
                row.param2 = Rgb(255, 240, 160);
                break;
        }
        rows.push_back(row);
    }
    return rows;
}

// Built at the first call and kept, so later calls cost no table building and the returned
// reference stays valid.
const std::vector<ScreenItem>& TableA() {
    static const std::vector<ScreenItem> table = FortyRows(7007);
    return table;
}
const std::vector<ScreenItem>& TableB() {
    static const std::vector<ScreenItem> table = FortyRows(7008);
    return table;
}

// Every new screen starts with table A, which is why the layout benchmark makes its first switch
// to table B.
class BenchScreen : public CTVCScreen {
  protected:
    void OnCreate() override { BuildScreenItems(TableA(), nullptr); }
};

// Sets up the shell once for both benchmarks. The display size, the wait clock, the resources and
// the screen factory are in place before the frame is created and shown.
struct Program {
    Program() {
        qputenv("DRAVIMOX_SCREEN", "1024x768");
        platform::SetWaitClock(&noWait);
        resources::RegisterShellDialogs();
        resources::RegisterShellMenus();
        RegisterShellPictures();
        // The factory ignores the id it is given, so 5139, 5159 and 5160, used below, all produce
        // the same 40-row screen.
        RegisterScreenFactory(5100, 5400, [](int) { return std::make_unique<BenchScreen>(); });
        frame.Create();
        frame.show();
        frame.View()->OnInitialUpdate();
        // Handles the events left over from showing the frame, so they do not fall into the first
        // timed pass.
        QCoreApplication::processEvents();
    }
    // Declared before the frame and so destroyed after it, because the installed clock is a
    // pointer to this member.
    NoWait noWait;
    CMainFrameSDI frame;
};

// The first call comes from a benchmark, after main has made the QApplication that the frame's
// widgets need.
Program& TheProgram() {
    static Program program;
    return program;
}

void BM_CreateScreenOf40Rows(benchmark::State& state) {
    CDravimoxView& view = *TheProgram().frame.View();
    int id = 5159;
    for (auto _ : state) {
        // Alternates between two ids, 5160 first, so no pass asks for the screen that the pass
        // before it created.
        id = id == 5159 ? 5160 : 5159;
        view.CreateScreen(id);
        // Delivers the events the switch has posted, so deferred work counts in the time of the
        // pass that caused it.
        QCoreApplication::sendPostedEvents();
    }
}
BENCHMARK(BM_CreateScreenOf40Rows)->Unit(benchmark::kMillisecond);

void BM_LayoutSwitchOf40RowsChangingOneLabel(benchmark::State& state) {
    CDravimoxView& view = *TheProgram().frame.View();
    view.CreateScreen(5139);
    // The reference is held through the whole loop, so nothing in the loop may create another
    // screen.
    CTVCScreen& screen = *view.CurrentScreen();
    bool toB = true;
    for (auto _ : state) {
        screen.SwitchScreenLayout(toB ? TableB() : TableA());
        QCoreApplication::sendPostedEvents();
        // Without the flip, later passes would apply the layout already shown and there would be
        // no label to change.
        toB = !toB;
    }
}
BENCHMARK(BM_LayoutSwitchOf40RowsChangingOneLabel)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
