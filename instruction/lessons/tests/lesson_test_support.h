// What the lesson tests share: a main frame with its view on a fresh program folder, the
// lesson screens and the keyboard registered, a record the view works with, keys typed as the
// user types them (key events through the view), seeded drills and quiet sounds, and
// look-ups of the screen on display.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "instruction/lessons/lesson_menu.h"
#include "instruction/lessons/lesson_screen.h"
#include "instruction/lessons/more_practice.h"
#include "platform/core/tests/test_support.h"
#include "records/dravimox_doc.h"
#include "shell/app/dravimox_view.h"
#include "shell/app/main_frame.h"
#include "shell/app/tests/app_test_support.h"
#include "shell/keyboard/panel_kbd.h"

namespace instruction::testing {

// The keys the lesson screens are given, as the user types them: "\r" Enter, "\b" Backspace,
// "\x1b" Escape; any other character as itself (capitals with Shift).
void PressKeys(QWidget& view, std::string_view keys);
// Left arrow and the other keys with no character.
void PressQtKey(QWidget& view, int qtKey);

class LessonTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The frame on the display size given, the first screen on show, the record in the view.
    shell::CDravimoxView& Open(const char* screen = "1024x768");
    shell::CDravimoxView& View() { return *m_frame->View(); }
    // Switches straight to a screen, as the view does for a posted switch.
    void Go(int screenId);
    // The step choice of the lesson, reached from the menu.
    void OpenStepChoice(int lesson);
    // The practice amount of every challenge level: 0 light (the tests' own), 1 medium, 2 heavy.
    void SetPracticeAmount(int amount);
    // Runs what was posted (switches among it).
    void Deliver() { QCoreApplication::sendPostedEvents(); }
    // Types into the view, then runs what the keys posted.
    void Type(std::string_view keys);

    int ScreenId() { return View().CurrentScreenId(); }
    CLessonMenu* Menu();
    CLessonStep* Step();
    CLesson* Lesson();
    CLessonsNoHands* Sentences();
    shell::CPanelKbd* Keyboard();
    // The sub-screen of the lesson screen on display (0 on another screen).
    int SubScreen();

    // Waits (the generous bound only ends a failed test) until the screen on display takes
    // keys: the lesson screen's sub-screen, or the sentences.
    bool WaitReady();
    bool WaitSubScreen(int subScreen);

    // Types the current word line of the lesson screen until the drill leaves its phase, the
    // sub-screen changes, or at most lines lines were typed. Returns the lines typed.
    int TypeLines(int lines);
    // Types the sentence on the current line of the sentences screen, or the given text.
    void TypeSentence(const std::string& typed = {});

    // The text a label or slide bar of the screen on display shows.
    std::string TextOf(int id);
    bool IsShown(int id);
    QImage GrabScreen(const std::string& name);

    shell::testing::ProgramFolder m_folder;
    platform::testing::TraceFile m_trace;
    std::optional<shell::testing::ScopedEnv> m_screen;
    records::CDravimoxDoc m_record;
    std::unique_ptr<shell::CMainFrameSDI> m_frame;
};

// The scores of a sentence line the trace names ("line 26227 4" gives 4), in order.
std::vector<int> LineResults(const platform::testing::TraceFile& trace, int lineId);

}  // namespace instruction::testing
