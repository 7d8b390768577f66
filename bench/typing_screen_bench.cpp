// Times the typing controls as a student meets them: a key typed into the typing box with 4900
// characters in it, until both the box and the scrolling passage display have repainted; and
// the same in the box of a skill check below the Shift lesson, which upper-cases what is typed
// (argument 1); a repaint of the marked-text overlay scrolled to the last lines of a 5000-character
// text. Each case runs 1000 times and reports its median and slowest time.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "platform/ui/font.h"
#include "platform/ui/window.h"
#include "records/records_globals.h"
#include "reports/charts/marked_text_overlay.h"
#include "resources/ids/commands.h"
#include "shell/typing/display_edit.h"
#include "shell/typing/typing_edit.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRounds = 1000;

// A line of passage text, about 60 characters.
std::string Line(int n) {
    return "The quick brown fox jumps over the lazy dog near line " + std::to_string(n) + ".";
}

// A screen that scrolls its passage display one line for each scroll step of the typing box.
class Screen : public platform::Window {
  public:
    Screen() {
        resize(640, 480);
        BindCommand(kCmdVerticalScroll, [this](const platform::Command&) {
            QScrollBar* bar = m_display->verticalScrollBar();
            bar->setValue(bar->value() + 1);
        });
    }
    shell::CDisplayEdit* m_display = nullptr;
};

// Counts the paints a widget receives, so a figure is never that of a repaint that did not
// happen.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// Shows the window and lets the platform expose it: an unexposed window never paints.
void ShowExposed(QWidget& window) {
    window.show();
    const Clock::time_point limit = Clock::now() + std::chrono::seconds(10);
    while (!(window.windowHandle() && window.windowHandle()->isExposed()) && Clock::now() < limit) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    QCoreApplication::processEvents();
}

void Report(benchmark::State& state, std::vector<double>& milliseconds) {
    std::sort(milliseconds.begin(), milliseconds.end());
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["slowest_ms"] = milliseconds.back();
}

void BM_KeyToRepaintInAFullTypingBox(benchmark::State& state) {
    Screen screen;
    const QFont font = platform::MakeFont({"Courier New", -21});
    screen.m_display = new shell::CDisplayEdit(&screen);
    screen.m_display->setGeometry(0, 10, 526, 205);
    screen.m_display->setFont(font);
    QString passage;
    for (int n = 0; n < 90; ++n) passage += QString::fromStdString(Line(n)) + u'\u00B6' + "\n\n";
    screen.m_display->setPlainText(passage);
    auto* box = new shell::CTypingEdit(&screen);
    box->setGeometry(0, 275, 526, 115);
    box->setFont(font);
    box->m_upperCase = static_cast<int>(state.range(0));
    ShowExposed(screen);
    box->Arm();
    for (int n = 0; box->Text().size() < 4900; ++n) {
        for (char c : Line(n)) box->OnCharacter(static_cast<unsigned char>(c));
        box->OnCharacter(13);
    }
    QCoreApplication::sendPostedEvents();
    PaintCounter boxPaints(box->viewport());

    std::vector<double> milliseconds;
    for (auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            const Clock::time_point start = Clock::now();
            QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            QApplication::sendEvent(box, &key);
            QCoreApplication::sendPostedEvents();
            box->viewport()->repaint();
            screen.m_display->viewport()->repaint();
            milliseconds.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            box->textCursor().deletePreviousChar();
        }
    }
    state.counters["paints"] = boxPaints.paints;
    Report(state, milliseconds);
}
BENCHMARK(BM_KeyToRepaintInAFullTypingBox)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_OverlayRepaintAtItsLastLine(benchmark::State& state) {
    QWidget page;
    page.resize(640, 480);
    auto* edit = new QPlainTextEdit(&page);
    edit->setFont(platform::MakeFont({"Courier New", -21}));
    edit->setGeometry(20, 1210, 480, 97);
    std::string marked;
    QString text;
    for (int n = 0; marked.size() < 4900; ++n) {
        const std::string line = Line(n);
        marked += char(1 + n % 5) + line + "\r\n";
        text += QString::fromStdString(line) + "\n";
    }
    edit->setPlainText(text);
    auto* overlay = new reports::CMarkedTextOverlay;
    overlay->setParent(&page);
    overlay->setGeometry(20, 210, 480, 97);
    overlay->SetEdit(edit);
    overlay->m_markedText = marked;
    overlay->m_textRect = QRect(0, 0, 480, 97);
    overlay->m_visibleLines = 6;
    overlay->m_showReturns = 1;
    ShowExposed(page);
    PaintCounter overlayPaints(overlay);
    overlay->m_firstVisibleLine = std::max(reports::EditLineLayout(*edit).LineCount() - 6, 0);

    std::vector<double> milliseconds;
    for (auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            const Clock::time_point start = Clock::now();
            overlay->repaint();
            milliseconds.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
    }
    state.counters["paints"] = overlayPaints.paints;
    Report(state, milliseconds);
}
BENCHMARK(BM_OverlayRepaintAtItsLastLine)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
