/*
 * Runs the workstation option commands against scripted dialogs and compares the settings in
 * memory, the workstation file and the reports that follow. A table holds one row per command, and
 * the parameterized tests take each row through OK, through Escape and through a save with no free
 * space. The plain tests at the end set up their own dialogs and cover another save failure, the
 * menu checks and the log folder text. The tests share the settings object behind
 * ManagementSettings(), so the first two take a copy of its values before running the command.
 */
#include "management/directory/file_options.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QTest>
#include <utility>
#include <vector>

#include "command_fixture.h"
#include "platform/ui/window.h"
#include "records/log_file.h"
#include "records/retry_file.h"
#include "resources/ids/dialogs.h"

namespace management {
namespace {

using records::WorkstationValues;
using records::testing::ReadFile;

// Pointers to members let one test body read and set a different setting for each row. The rows
// are filled by position, so a new field has to be added to each of them in the same place.
struct OptionCase {
    const char* name;
    void (*run)();
    int dialogId;
    const char* tag;
    std::vector<std::pair<int, bool>> clicks;  // control, checked
    int WorkstationValues::*first;
    int firstValue;
    int WorkstationValues::*second;  // null when the dialog has one value
    int secondValue;
    bool showsFileStates;
};

// A row proves a store only if its values differ from those the fixture starts with. A false in
// the clicks asks for a cleared box, as Enrolment does for its second control.
const OptionCase kOptions[] = {
    {"Enrolment",
     SetEnrolmentControl,
     kIddEnrolment,
     "mgr enrlmnt",
     {{kIdcEnrolmentClosed, true}, {kIdcClassManagerControl, false}},
     &WorkstationValues::enrollment,
     2,
     &WorkstationValues::enrollFlag,
     0,
     false},
    {"Filenames",
     SetFilenamesControl,
     kIddFilenamesControl,
     "mgr file names",
     {{kIdcShortFilenames, true}, {kIdcListByUserName, true}},
     &WorkstationValues::shortFNames,
     1,
     &WorkstationValues::listFNames,
     1,
     false},
    {"LogFileErrors",
     SetLogFileErrors,
     kIddLogFileErrors,
     "mgr log errors",
     {{kIdcChoiceFirst, true}},
     &WorkstationValues::logErrors,
     0,
     nullptr,
     0,
     true},
    {"ShowFilenames",
     SetShowFilenames,
     kIddShowFilenames,
     "mgr shw names",
     {{kIdcChoiceSecond, true}},
     &WorkstationValues::showFileNames,
     1,
     nullptr,
     0,
     true},
    {"HelpViewer",
     SetHelpViewer,
     kIddHelpViewerChoice,
     "mgr nt view",
     {{kIdcChoiceSecond, true}},
     &WorkstationValues::browser,
     1,
     nullptr,
     0,
     false},
    // The check box turns sounds off: NTPLAYSOUNDS 0.
    {"SoundAdjustment",
     SetNTSoundAdjustment,
     kIddNtSoundAdjust,
     "mgr nt snd",
     {{kIdcSoundsOff, true}},
     &WorkstationValues::ntPlaySounds,
     0,
     nullptr,
     0,
     false},
};

class FileOptions : public testing::CommandFixture,
                    public ::testing::WithParamInterface<OptionCase> {
  protected:
    FileOptions() : m_local(InstallLocal()) {}

    // Queues the row's choices and then the button that closes the dialog, so it has to be called
    // before run(). It reads GetParam(), which Google Test allows only in TEST_P bodies; the
    // TEST_F tests script their dialogs themselves.
    void Answer(int button) {
        platform::testing::ScriptedAnswer& answer = m_script.OnDialog(GetParam().dialogId);
        for (const auto& [control, checked] : GetParam().clicks) answer.Check(control, checked);
        answer.Press(button);
    }
    // The name is appended without a separator, so m_local has to end in one.
    std::string WorkstationFile() const { return m_local + records::kWorkstationFileName; }

    std::string m_local;
};

TEST_P(FileOptions, OkStoresTheValuesAndWritesThemAtOnce) {
    const OptionCase& c = GetParam();
    const WorkstationValues before = records::ManagementSettings().m_workstation;
    Answer(platform::kIdOk);
    c.run();
    // Starting from a full copy means that a command changing some other setting fails too. For
    // Enrolment only enrollment becomes 2 and enrollFlag 0; LogFileErrors has a null second
    // pointer, so only logErrors is set.
    WorkstationValues expected = before;
    expected.*c.first = c.firstValue;
    if (c.second) expected.*c.second = c.secondValue;
    EXPECT_EQ(records::ManagementSettings().m_workstation, expected);
    EXPECT_EQ(WorkstationIn(m_local), expected);
    EXPECT_EQ(fileStatesShown, c.showsFileStates ? 1 : 0);
}

TEST_P(FileOptions, CancelOrEscapeTouchesNothing) {
    const OptionCase& c = GetParam();
    const WorkstationValues before = records::ManagementSettings().m_workstation;
    const std::string file = ReadFile(WorkstationFile());
    // The user changes the choices, then leaves with Escape (Enrolment has no Cancel button).
    struct Escape final : platform::ModalHook {
        // Keeps the hook that was in place so the destructor can put it back, which leaves later
        // dialogs to the fixture's script.
        explicit Escape(const OptionCase& option) : option(option) {
            previous = platform::InstallModalHook(this);
        }
        ~Escape() override { platform::InstallModalHook(previous); }
        platform::ModalAnswer Answer(const platform::ModalRequest& request) override {
            auto* dialog = qobject_cast<QDialog*>(request.widget);
            shown.push_back(request.dialogId);
            dialog->show();
            for (const auto& [control, checked] : option.clicks) {
                if (auto* button =
                        qobject_cast<QAbstractButton*>(platform::FindItemById(dialog, control))) {
                    // A click toggles a check box, so one already in the wanted state is left
                    // alone; clicking it would undo the choice.
                    if (button->isChecked() != checked) button->click();
                }
            }
            QTest::keyClick(dialog, Qt::Key_Escape);
            return {dialog->result(), {}};
        }
        const OptionCase& option;
        platform::ModalHook* previous = nullptr;
        std::vector<int> shown;
    } escape(c);
    c.run();
    // Exactly one entry shows that the dialog did open and that no message box followed it.
    EXPECT_EQ(escape.shown, (std::vector<int>{c.dialogId}));
    EXPECT_EQ(records::ManagementSettings().m_workstation, before);
    EXPECT_EQ(ReadFile(WorkstationFile()), file);
    EXPECT_EQ(fileStatesShown, 0);
}

TEST_P(FileOptions, AFullDiskIsReportedWithTheTagAndTheValueStays) {
    const OptionCase& c = GetParam();
    records::SetFreeSpaceProbe([](const std::string&) { return std::optional<uint64_t>(0); });
    Answer(platform::kIdOk);
    m_script.OnDialog(kIddMessageOk).Press(platform::kIdOk);
    c.run();
    // For Enrolment the expected text is "[Process: mgr enrlmnt -- Error: 112]".
    EXPECT_TRUE(m_script.WasShownText(std::string("[Process: ") + c.tag + " -- Error: 112]"));
    // The new value is kept in memory although the write failed.
    EXPECT_EQ(records::ManagementSettings().m_workstation.*c.first, c.firstValue);
    EXPECT_EQ(notSavedReports, 0);
}

// The row's name ends the test's name, so it has to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Options, FileOptions, ::testing::ValuesIn(kOptions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileOptions, AnotherSaveFailureHasItsOwnReport) {
    records::SetFreeSpaceProbe({});
    // DRAVIMOX.DXP cannot be written where a folder takes its name.
    platform::RemoveFile(m_local + records::kWorkstationFileName);
    // The file is removed first because a folder cannot be created while a file has that name.
    platform::CreateDirectories(m_local + records::kWorkstationFileName);
    m_script.OnDialog(kIddShowFilenames).Check(kIdcChoiceSecond).Press(platform::kIdOk);
    SetShowFilenames();
    EXPECT_EQ(notSavedReports, 1);
    EXPECT_EQ(records::ManagementSettings().m_workstation.showFileNames, 1);
}

// The sound check runs opposite to its value: ntPlaySounds 1 gives no check, and ticking the box
// stores 0 and gives one. The reference stays bound to the live settings, so the direct
// assignments reach the check functions without a dialog.
TEST_F(FileOptions, TheMenuChecksFollowTheValues) {
    WorkstationValues& values = records::ManagementSettings().m_workstation;
    values.logErrors = 1;
    values.showFileNames = 0;
    values.ntPlaySounds = 1;
    EXPECT_TRUE(LogFileErrorsChecked());
    EXPECT_FALSE(ShowFilenamesChecked());
    EXPECT_FALSE(NTSoundAdjustmentChecked());
    m_script.OnDialog(kIddNtSoundAdjust).Check(kIdcSoundsOff).Press(platform::kIdOk);
    SetNTSoundAdjustment();
    EXPECT_TRUE(NTSoundAdjustmentChecked());
    values.logErrors = 0;
    values.showFileNames = 1;
    EXPECT_FALSE(LogFileErrorsChecked());
    EXPECT_TRUE(ShowFilenamesChecked());
}

TEST_F(FileOptions, LogFileErrorsNamesTheFolderTheLogIsIn) {
    m_script.OnDialog(kIddLogFileErrors).Press(platform::kIdCancel);
    SetLogFileErrors();
    const std::string folder = platform::FolderOf(records::LogFilePath());
    EXPECT_TRUE(m_script.WasShownText("in the file DmoxLog.txt in the folder " + folder +
                                      ". Current status is:"));
}

}  // namespace
}  // namespace management
