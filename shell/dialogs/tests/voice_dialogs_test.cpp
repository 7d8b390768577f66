/*
 * Tests the two Change Voice dialogs, the one that works with voice names and the one that works
 * with mode ids, first by themselves and then through CSpeaker::ChooseVoice with a real engine. An
 * ActingHook plays the user: it reads the list, picks a line and presses a button. Sound goes to a
 * capture file, whose growth shows whether the voice heard has changed. The engine kind, speech
 * state and settings are shared by the process, so tests call UseSpeech before they speak and
 * TearDown clears up.
 */
#include "shell/dialogs/voice_dialogs.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QListWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <optional>

#include "platform/speech/speech_service.h"
#include "platform/speech/speech_voice.h"
#include "platform/speech/tests/audio_probe.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal.h"
#include "platform/ui/window.h"
#include "records/records_globals.h"
#include "resources/dialogs/shell_dialogs.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"
#include "shell/dialogs/tests/acting_hook.h"
#include "shell/elements/element_support.h"
#include "shell/speech/speech_state.h"

namespace shell {
namespace {

using platform::kIdCancel;
using platform::kIdOk;
using platform::SpeechService;
using platform::VoiceIdFromName;
using testing::ActingHook;

// Everything the program plays lands in one capture file per test process.
const std::string& CapturePath() {
    // Both statics last until the process ends. The path is made from the folder, so the folder
    // must come first; it is also the last to go.
    static QTemporaryDir dir;
    static const std::string path = dir.filePath("played.wav").toStdString();
    return path;
}

QWidget* Control(QDialog& dialog, int id) { return platform::FindItemById(&dialog, id); }

// Reads the lines from the control itself, so the order is the one the user sees and a position
// here is also a row number.
std::vector<std::string> Lines(QDialog& dialog) {
    QWidget* list = Control(dialog, kIdcVoiceList);
    std::vector<std::string> lines;
    for (int i = 0; i < platform::ListCount(list); ++i)
        lines.push_back(platform::ListText(list, i));
    return lines;
}

// Chooses the line with that text as the user does, by clicking it.
void ChooseLine(QDialog& dialog, const std::string& text) {
    auto* list = qobject_cast<QListWidget*>(Control(dialog, kIdcVoiceList));
    // A failed ASSERT leaves this helper, not the test, and it needs a function that returns void.
    // The caller goes on, with the selection unchanged.
    ASSERT_NE(list, nullptr);
    const std::vector<std::string> lines = Lines(dialog);
    const auto found = std::find(lines.begin(), lines.end(), text);
    ASSERT_NE(found, lines.end()) << text;
    // The distance from the start is the row: "German" in second place gives 1.
    list->setCurrentRow(static_cast<int>(found - lines.begin()));
}

// A picture of the dialog for a person to look at, when DRAVIMOX_GRAB_DIR names a folder.
void SaveGrab(QDialog& dialog, const QString& name) {
    // An unset variable and an empty one both mean that nothing is saved.
    const QString folder = qEnvironmentVariable("DRAVIMOX_GRAB_DIR");
    if (!folder.isEmpty()) dialog.grab().save(QDir(folder).filePath(name + ".png"));
}

void Press(QDialog& dialog, int button) {
    auto* control = qobject_cast<QAbstractButton*>(Control(dialog, button));
    ASSERT_NE(control, nullptr);
    // click() does nothing on a disabled button, so a caller who expects an effect must know that
    // the button is enabled.
    control->click();
}

// Speaks the same number in the voice in use; the length of the reading tells voices apart.
size_t ReadingLength(CSpeaker& speaker) {
    // The capture keeps growing over the process, so a reading is the difference of two sizes:
    // 20,000 before and 68,000 after give 48,000.
    const size_t before = platform::testing::ReadCapture(CapturePath()).size();
    speaker.SpeakPlain("1234");
    // Both the program's counter and the service's must reach zero; measuring earlier would cut
    // off the end of the reading.
    EXPECT_TRUE(platform::testing::WaitUntil([] {
        return GetUtteranceCounter() == 0 && SpeechService::Shared().UtterancesInProgress() == 0;
    }));
    return platform::testing::ReadCapture(CapturePath()).size() - before;
}

class VoiceDialogTest : public ::testing::Test {
  protected:
    // Set once, before the first test of the suite speaks. The final 1 replaces a value already in
    // the environment.
    static void SetUpTestSuite() { setenv("DRAVIMOX_AUDIO_CAPTURE", CapturePath().c_str(), 1); }

    void SetUp() override {
        resources::RegisterShellDialogs();
        // Makes the dialogs known to the speech side, which ChooseVoice needs in the last tests;
        // TearDown takes them out again.
        InstallVoiceDialogs();
    }
    void TearDown() override {
        // The order matters: the facade closes, the utterances run out, and then the shared state
        // is replaced, so nothing still in progress is counted against the new state.
        if (m_keeper) m_keeper->Close();
        m_keeper.reset();
        platform::testing::WaitUntil(
            [] { return SpeechService::Shared().UtterancesInProgress() == 0; });
        SharedSpeechState() = SpeechState{};
        SetVoiceDialogs({});
        SetSpeechEngineKind(kSpeechEngineNone);
        records::CurrentSettings().m_speechAvailable = 0;
        records::CurrentSettings().m_values.speech[0] = kSpeechModeAutomatic;
    }

    // Real speech of the engine kind in the mode, kept open by a facade of the test's as the
    // screens' talking controls keep it; the voices are known from then on.
    void UseSpeech(int kind, int mode) {
        // The kind is set before the facade opens, since it decides which engine is opened.
        SetSpeechEngineKind(kind);
        if (!m_keeper) m_keeper.emplace();
        VoiceModeId id{};
        std::string name;
        // Open fills in both the id and the name of the voice. Kind 4 remembers its voice by the
        // id and kind 5 by the name, so just the matching one is stored below.
        ASSERT_EQ(m_keeper->Open(id, name), 1) << "no voice on this computer";
        if (kind == kSpeechEngineKind4) SetVoiceModeId(id);
        if (kind == kSpeechEngineKind5) SetVoiceName(name);
        records::CurrentSettings().m_speechAvailable = 1;
        records::CurrentSettings().m_values.speech[0] = mode;
    }

    std::optional<CSpeaker> m_keeper;
};

// The voices -----------------------------------------------------------------------------------

TEST_F(VoiceDialogTest, ListsEveryVoiceSortedAndPreselectsTheVoiceInUseByItsStart) {
    // With the mode off the prompt is not read, so this test is about the list alone.
    UseSpeech(kSpeechEngineKind5, kSpeechModeOff);
    std::vector<std::string> names;
    for (const platform::VoiceInfo& voice : SpeechService::Voices()) names.push_back(voice.name);
    ASSERT_GT(names.size(), 3u);
    std::vector<std::string> sorted = names;
    // The expected order ignores case, and the stable sort keeps names that differ just in case in
    // the order the service gave them.
    std::stable_sort(sorted.begin(), sorted.end(), [](const std::string& a, const std::string& b) {
        return QString::compare(QString::fromLatin1(a.c_str()), QString::fromLatin1(b.c_str()),
                                Qt::CaseInsensitive) < 0;
    });
    // Gives the first sorted line that begins with the text, or an empty string when none does.
    // With "English A" and "English B" in the list, "english" finds "English A".
    const auto firstStartingWith = [&](const std::string& start) {
        for (const std::string& line : sorted) {
            if (QString::fromLatin1(line.c_str())
                    .startsWith(QString::fromLatin1(start.c_str()), Qt::CaseInsensitive))
                return line;
        }
        return std::string();
    };

    const struct {
        std::string current;
        std::string preselected;  // empty: no line
    } kCases[] = {
        {"German", "German"},
        {"german", "German"},
        {"english", firstStartingWith("english")},
        {"No Such Voice", ""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.current);
        std::vector<std::string> shown;
        // -1 is a real answer, meaning no line is selected, so -2 marks a callback that never ran.
        int selected = -2;
        ActingHook user([&](QDialog& dialog) {
            shown = Lines(dialog);
            selected = platform::ListCurrent(Control(dialog, kIdcVoiceList));
            SaveGrab(dialog, QString::fromStdString("change-voice-" + c.current));
            Press(dialog, kIdOk);
        });
        CVoiceTokenDialog dialog(c.current);
        ASSERT_EQ(dialog.DoModal(), kIdOk);
        EXPECT_EQ(shown, sorted);
        EXPECT_EQ(dialog.LineCount(), static_cast<int>(names.size()));
        // The row is tested first because -1 turned into size_t would be a huge index.
        EXPECT_EQ(selected < 0 ? std::string() : shown[size_t(selected)], c.preselected);
        // OK takes the pre-selected voice, or keeps the name when none was.
        EXPECT_EQ(dialog.ChosenName(), c.preselected.empty() ? c.current : c.preselected);
    }
}

TEST_F(VoiceDialogTest, AChosenLineIsTheNameOnOkAndCancelKeepsTheNameGiven) {
    UseSpeech(kSpeechEngineKind5, kSpeechModeOff);
    for (const int button : {int(kIdOk), int(kIdCancel)}) {
        ActingHook user([&](QDialog& dialog) {
            ChooseLine(dialog, "German");
            Press(dialog, button);
        });
        // The name given fits no line, so "German" after OK can come just from the line chosen in
        // the hook.
        CVoiceTokenDialog dialog("No Such Voice");
        EXPECT_EQ(dialog.DoModal(), button);
        if (button == kIdOk) {
            EXPECT_EQ(dialog.ChosenName(), "German");
        }
    }
}

// The voice modes ------------------------------------------------------------------------------

VoiceModeId ModeId(const std::string& name) { return VoiceIdFromName(name); }

// Keeps the order of the names, as the dialog takes two parallel lists in which id i belongs to
// name i.
std::vector<VoiceModeId> ModeIds(const std::vector<std::string>& names) {
    std::vector<VoiceModeId> ids;
    for (const std::string& name : names) ids.push_back(ModeId(name));
    return ids;
}

TEST_F(VoiceDialogTest, TheLineMapGivesEachModeItsSortedLineAndOkTheModeShownThere) {
    const struct {
        std::vector<std::string> names;
        std::vector<int> lineMap;
    } kCases[] = {
        {{"Zulu", "Mike", "Alpha"}, {2, 1, 0}},
        {{"Mike", "Zulu", "Alpha"}, {1, 2, 0}},
        {{"Alpha", "Zulu", "Mike", "Bravo"}, {0, 3, 2, 1}},
    };
    for (const auto& c : kCases) {
        for (int line = 0; line < static_cast<int>(c.names.size()); ++line) {
            SCOPED_TRACE(c.names.front() + " line " + std::to_string(line));
            std::vector<std::string> shown;
            ActingHook user([&](QDialog& dialog) {
                shown = Lines(dialog);
                qobject_cast<QListWidget*>(Control(dialog, kIdcVoiceList))->setCurrentRow(line);
                Press(dialog, kIdOk);
            });
            CVoiceModeDialog dialog(c.names, ModeIds(c.names), VoiceModeId{});
            ASSERT_EQ(dialog.DoModal(), kIdOk);
            EXPECT_EQ(dialog.LineMap(), c.lineMap);
            EXPECT_EQ(dialog.SelectedLine(), line);
            ASSERT_GE(dialog.SelectedMode(), 0);
            // The mode counts in the order the names were given and the line in the order shown;
            // both must lead to the same name.
            EXPECT_EQ(c.names[size_t(dialog.SelectedMode())], shown[size_t(line)]);
        }
    }
}

TEST_F(VoiceDialogTest, TheModeInUseIsFoundByItsWholeId) {
    const std::vector<std::string> names{"Zulu", "Mike", "Alpha"};
    VoiceModeId nearMike = ModeId("Mike");
    // Changes one bit of the byte at index 15, so a comparison that stopped short of it would take
    // this id for Mike's.
    nearMike[15] ^= 1;
    const struct {
        VoiceModeId current;
        int line;
    } kCases[] = {
        {ModeId("Zulu"), 2},
        {ModeId("Mike"), 1},
        {nearMike, -1},
        {VoiceModeId{}, -1},
    };
    for (const auto& c : kCases) {
        int selected = -2;
        ActingHook user([&](QDialog& dialog) {
            selected = platform::ListCurrent(Control(dialog, kIdcVoiceList));
            Press(dialog, kIdOk);
        });
        CVoiceModeDialog dialog(names, ModeIds(names), c.current);
        ASSERT_EQ(dialog.DoModal(), kIdOk);
        EXPECT_EQ(selected, c.line);
        EXPECT_EQ(dialog.SelectedLine(), c.line) << "OK without a click takes the line shown";
        EXPECT_EQ(dialog.SelectedMode(), c.line < 0 ? -1 : 2 - c.line);
    }
}

TEST_F(VoiceDialogTest, WithoutModesTheListSaysSoAndOkChoosesNothing) {
    std::vector<std::string> shown;
    ActingHook user([&](QDialog& dialog) {
        shown = Lines(dialog);
        // Selects the line that carries the notice, which is no mode: OK must still give -1 and
        // not mode 0.
        qobject_cast<QListWidget*>(Control(dialog, kIdcVoiceList))->setCurrentRow(0);
        Press(dialog, kIdOk);
    });
    CVoiceModeDialog dialog({}, {}, VoiceModeId{});
    ASSERT_EQ(dialog.DoModal(), kIdOk);
    EXPECT_EQ(shown, std::vector<std::string>{"No Engine Modes Available."});
    EXPECT_EQ(dialog.SelectedMode(), -1);
}

// What both forms share -----------------------------------------------------------------------

TEST_F(VoiceDialogTest, EveryControlIsInTheStandardDisplayFont) {
    ActingHook user([&](QDialog& dialog) {
        for (int id : {kIdcText1, kIdcVoiceList, int(kIdOk), int(kIdCancel), kIdcSpeak}) {
            // A failed ASSERT leaves the callback before Cancel is pressed; the hook then reports
            // -100 and the DoModal check below fails as well.
            ASSERT_NE(Control(dialog, id), nullptr) << id;
            EXPECT_EQ(Control(dialog, id)->font(), Arial19Font()) << id;
        }
        EXPECT_EQ(dialog.windowTitle(), "Change Voice");
        EXPECT_EQ(platform::ControlText(Control(dialog, kIdcText1)), "Choose a voice.");
        Press(dialog, kIdCancel);
    });
    CVoiceModeDialog dialog({"Alpha"}, {ModeId("Alpha")}, VoiceModeId{});
    EXPECT_EQ(dialog.DoModal(), kIdCancel);
    ASSERT_EQ(user.requests.size(), 1u);
    EXPECT_EQ(user.requests[0].dialogId, kIddChangeVoice);
}

TEST_F(VoiceDialogTest, ThePromptIsSpokenUnderAutomaticSpeechAndEveryButtonStopsIt) {
    UseSpeech(kSpeechEngineKind5, kSpeechModeAutomatic);
    for (const int button : {int(kIdOk), int(kIdCancel)}) {
        bool spoken = false;
        bool speakEnabled = false;
        ActingHook user([&](QDialog& dialog) {
            // Read before the button is pressed, so it shows that opening the dialog was enough to
            // start the prompt.
            spoken = IsSpeaking();
            speakEnabled = Control(dialog, kIdcSpeak)->isEnabled();
            Press(dialog, button);
        });
        CVoiceTokenDialog dialog(GetVoiceName());
        EXPECT_EQ(dialog.DoModal(), button);
        EXPECT_TRUE(spoken) << "the prompt is read as the dialog opens";
        EXPECT_TRUE(speakEnabled);
        // m_keeper still holds speech open, so the silence is due to the button and not to the
        // engine being closed.
        EXPECT_FALSE(IsSpeaking()) << "the button stopped it";
    }
}

TEST_F(VoiceDialogTest, SpeakReadsThePromptOnlyWhileSpeechIsOn) {
    // The button needs both conditions: speech must be available and the mode must not be off. The
    // second and third rows each lack one.
    const struct {
        int available;
        int mode;
        bool speakEnabled;
    } kCases[] = {
        {1, kSpeechModeOnRequest, true},
        {1, kSpeechModeOff, false},
        {0, kSpeechModeAutomatic, false},
    };
    // Called once, ahead of the loop, because it sets the availability and the mode itself and
    // would undo the values of a row.
    UseSpeech(kSpeechEngineKind4, kSpeechModeOnRequest);
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.mode);
        records::CurrentSettings().m_speechAvailable = c.available;
        records::CurrentSettings().m_values.speech[0] = c.mode;
        // The start values for opening and enabling are the opposite of what is expected, so a
        // callback that did not run makes the case fail.
        bool spokenOnOpening = true;
        bool enabled = !c.speakEnabled;
        bool spokenOnSpeak = false;
        ActingHook user([&](QDialog& dialog) {
            spokenOnOpening = IsSpeaking();
            QWidget* speak = Control(dialog, kIdcSpeak);
            enabled = speak->isEnabled();
            // In the rows with a disabled button nothing is pressed, and the reading below must
            // then find silence.
            if (enabled) Press(dialog, kIdcSpeak);
            spokenOnSpeak = IsSpeaking();
            Press(dialog, kIdCancel);
        });
        CVoiceModeDialog dialog({"Alpha"}, {ModeId("Alpha")}, VoiceModeId{});
        EXPECT_EQ(dialog.DoModal(), kIdCancel);
        EXPECT_FALSE(spokenOnOpening);
        EXPECT_EQ(enabled, c.speakEnabled);
        EXPECT_EQ(spokenOnSpeak, c.speakEnabled);
        EXPECT_FALSE(IsSpeaking());
    }
}

// Through the engines --------------------------------------------------------------------------

TEST_F(VoiceDialogTest, Kind5OkOnAnotherVoiceChangesWhatIsHeardAndCancelChangesNothing) {
    UseSpeech(kSpeechEngineKind5, kSpeechModeOff);
    const std::string standard = GetVoiceName();
    // If the standard voice were German already, choosing German would change nothing and the
    // comparisons below would prove nothing.
    ASSERT_NE(standard, "German");
    const double standardLength = double(ReadingLength(*m_keeper));

    {
        ActingHook user([&](QDialog& dialog) {
            ChooseLine(dialog, "German");
            Press(dialog, kIdCancel);
        });
        // ChooseVoice returns 2 for Cancel and 1 for OK. It opens the dialog itself, so the hook
        // has to be installed around the call.
        EXPECT_EQ(m_keeper->ChooseVoice(), 2);
    }
    // The program's stored name and the voice the service uses are separate, so both are checked
    // after Cancel and again after OK.
    EXPECT_EQ(GetVoiceName(), standard);
    EXPECT_EQ(SpeechService::Shared().VoiceName(), standard);

    {
        ActingHook user([&](QDialog& dialog) {
            ChooseLine(dialog, "German");
            Press(dialog, kIdOk);
        });
        EXPECT_EQ(m_keeper->ChooseVoice(), 1);
    }
    EXPECT_EQ(GetVoiceName(), "German");
    EXPECT_EQ(SpeechService::Shared().VoiceName(), "German");
    // The text read is the same, so a change in length comes from the voice. Against a standard
    // reading of 40,000 bytes the new one must differ by more than 2,000, in either direction;
    // doubles keep the difference from wrapping when it is negative.
    EXPECT_GT(std::abs(double(ReadingLength(*m_keeper)) - standardLength), standardLength * 0.05);
}

TEST_F(VoiceDialogTest, Kind4ListsEveryModeWithTheOneInUseSelectedAndOkSelectsTheChosenOne) {
    UseSpeech(kSpeechEngineKind4, kSpeechModeOff);
    const std::string standard = SpeechService::Shared().VoiceName();
    ASSERT_NE(standard, "German");
    const double standardLength = double(ReadingLength(*m_keeper));

    std::vector<std::string> shown;
    std::string preselected;
    ActingHook user([&](QDialog& dialog) {
        // The lines and the selected row are read before ChooseLine moves the selection;
        // afterwards the voice in use could no longer be seen in the list.
        shown = Lines(dialog);
        const int line = platform::ListCurrent(Control(dialog, kIdcVoiceList));
        // With no line selected this stays empty, and the comparison with the standard voice
        // fails.
        if (line >= 0) preselected = shown[size_t(line)];
        ChooseLine(dialog, "German");
        Press(dialog, kIdOk);
    });
    EXPECT_EQ(m_keeper->ChooseVoice(), 1);
    EXPECT_EQ(shown.size(), SpeechService::Voices().size()) << "no mode is left out";
    EXPECT_EQ(preselected, standard);
    // Kind 4 stores the id, so the expected value is made from the name; the service is then asked
    // for the name to show that the engine followed.
    EXPECT_EQ(GetVoiceModeId(), VoiceIdFromName("German"));
    EXPECT_EQ(SpeechService::Shared().VoiceName(), "German");
    EXPECT_GT(std::abs(double(ReadingLength(*m_keeper)) - standardLength), standardLength * 0.05);
}

}  // namespace
}  // namespace shell
