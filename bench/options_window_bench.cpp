// The options window over a General Management screen: opening it (the window with its list,
// its first page and its Done button, shown) and changing the page shown (the page taken
// down with its values, the next one made and filled), between a page of four check boxes
// and the page of most controls. Goals: under 200 ms and under 50 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QListWidget>
#include <QTemporaryDir>

#include "management/options/option_page_table.h"
#include "management/options/options_window.h"
#include "platform/core/filesystem.h"
#include "platform/ui/wait.h"
#include "resources/dialogs/management_dialogs.h"
#include "resources/dialogs/shell_dialogs.h"
#include "resources/ids/commands.h"
#include "resources/menus/shell_menus.h"
#include "shell/app/dravimox_view.h"
#include "shell/app/main_frame.h"
#include "shell/screens/screen_registry.h"
#include "shell/screens/tvc_screen.h"

namespace {

using namespace shell;

constexpr int kGeneralManagement = 5111;
constexpr int kSoundsPage = 2;
constexpr int kSpeedCalculationPage = 22;

class NoWait final : public platform::WaitClock {
  public:
    void Pass(int) override {}
};

// The management screen's panel and the Connect to WWW button the window hides.
constexpr ScreenItem kRows[] = {
    {640, 550, 780, 584, 0, kKindSimpleButton, 7007, 0, 0, kCmdConnectToWww, "", 0, 0, 0, ""},
    {20, 20, 780, 540, 1, kKindContainer, 0, 0, 0, 26205, "", 0, 0, 0, ""},
    {24, 24, 360, 70, 0, kKindSpeakText, 7007, 0, 0, 26206, "", 0, 0, 0, ""},
};

class BenchScreen : public CTVCScreen {
  protected:
    void OnCreate() override { BuildScreenItems(kRows, nullptr); }
};

struct Program {
    Program() {
        qputenv("DRAVIMOX_SCREEN", "800x600");
        qputenv("DRAVIMOX_HOME", home.path().toLocal8Bit() + "/");
        platform::CreateDirectories(home.path().toStdString() + "/DMOXMGMT");
        platform::SetWaitClock(&noWait);
        resources::RegisterShellDialogs();
        resources::RegisterShellMenus();
        resources::RegisterManagementDialogs();
        RegisterShellPictures();
        management::RegisterOptionsWindow();
        RegisterScreenFactory(5100, 5400, [](int) { return std::make_unique<BenchScreen>(); });
        frame.Create();
        frame.show();
        frame.View()->CreateScreen(kGeneralManagement);
        QCoreApplication::processEvents();
    }
    QTemporaryDir home;
    NoWait noWait;
    CMainFrameSDI frame;
};

Program& TheProgram() {
    static Program program;
    return program;
}

void BM_OpenOptionsWindow(benchmark::State& state) {
    CDravimoxView& view = *TheProgram().frame.View();
    for (auto _ : state) {
        platform::SendCommand(&view, kCmdGeneralOptions);
        QCoreApplication::processEvents();
        state.PauseTiming();
        view.CloseOptionsWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenOptionsWindow)->Unit(benchmark::kMillisecond);

void BM_ChangeOptionPage(benchmark::State& state) {
    CDravimoxView& view = *TheProgram().frame.View();
    platform::SendCommand(&view, kCmdGeneralOptions);
    auto* window = dynamic_cast<management::CSplitterView*>(view.OptionsWindow());
    QListWidget* list = window->Splitter()->List();
    bool toSpeed = true;
    for (auto _ : state) {
        list->setCurrentRow(toSpeed ? kSpeedCalculationPage : kSoundsPage);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        toSpeed = !toSpeed;
    }
    view.CloseOptionsWindow();
}
BENCHMARK(BM_ChangeOptionPage)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
