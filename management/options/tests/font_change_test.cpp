// Printing Font: "Font Change" replaces the working copy's printing font through the system's
// font chooser; neither its OK nor its Cancel undoes a chosen font, a cancelled chooser
// changes nothing, and a new run starts from Arial again.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontDialog>
#include <memory>

#include "management/options/font_change.h"
#include "management/options/option_page.h"
#include "platform/ui/standard_dialogs.h"
#include "platform/ui/testing/scripted_modals.h"
#include "platform/ui/window.h"
#include "records/records_globals.h"
#include "resources/dialogs/option_dialogs.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"
#include "resources/ids/option_controls.h"
#include "shell/app/dravimox_app.h"
#include "shell/app/tests/app_test_support.h"
#include "shell/dialogs/tests/acting_hook.h"

namespace management {
namespace {

using platform::testing::ModalScript;

constexpr records::FontRole kPrinting = records::FontRole::kPrinting;
// The printing font of a fresh start; two tests compare against it as a whole to show that no part
// of it differs.
const records::FontSpec kArial{"Arial", -22, 400, 0x22};

class FontChangeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        shell::testing::ResetProgramState();
        m_app = std::make_unique<shell::CDravimoxApp>(std::vector<std::string>{}, &m_media);
        resources::RegisterOptionDialogs();
    }
    void TearDown() override {
        // The app goes first, so that it isn't alive while the program state is reset under it.
        m_app.reset();
        shell::testing::ResetProgramState();
    }
    const records::FontSpec& Printing() { return m_app->m_optionSettings.Font(kPrinting); }

    shell::testing::ProgramFolder m_folder;
    shell::testing::FakeMediaBackend m_media;
    // Declared after m_media, whose address it is given, so it is also destroyed before it and the
    // pointer stays valid.
    std::unique_ptr<shell::CDravimoxApp> m_app;
};

TEST_F(FontChangeTest, AFontChosenWithChangeStaysAfterCancel) {
    // RunFontChange takes no argument, so the test first makes sure that the working copy is the
    // app's own settings.
    ASSERT_EQ(&WorkingCopy(), &m_app->m_optionSettings);
    // A marker in another setting: it must still be 5 at the end, so the font is written without
    // disturbing the rest.
    m_app->m_optionSettings.m_values.printouts[0] = 5;
    ModalScript script;
    // The font is stored when the chooser closes, so the Cancel that follows has nothing to take
    // back.
    script.OnDialog(kIddFontChange).Press(kIdcChangeFont).Press(platform::kIdCancel);
    script.OnFontChooser().ChooseFont({"Courier New", platform::CharacterHeightOfPoints(14)});
    RunFontChange();
    ASSERT_EQ(script.Shown().size(), 2u);
    EXPECT_EQ(script.Shown()[0].caption, "Font Change");
    EXPECT_EQ(script.Shown()[1].kind, platform::ModalKind::kChooseFont);
    EXPECT_EQ(script.Shown()[1].font.face, "Arial") << "the chooser starts from the font";
    EXPECT_EQ(script.Shown()[1].font.height, -22);
    // Courier New is the installed Liberation Mono here.
    EXPECT_EQ(Printing().face, "Liberation Mono");
    // Heights are negative here: the 14 points asked for come back as -19.
    EXPECT_EQ(Printing().height, -19);
    EXPECT_EQ(Printing().weight, 400);
    EXPECT_EQ(Printing().pitchAndFamily, 0x31);
    EXPECT_EQ(m_app->m_optionSettings.m_values.printouts[0], 5);
}

TEST_F(FontChangeTest, TheSampleShowsThePrintingFontAndTheChosenOne) {
    std::vector<int> sampleSizes;
    shell::testing::ActingHook hook([&](QDialog& dialog) {
        // The hook is called for both dialogs; the chooser opens inside the click on Change, so
        // this branch runs before that click returns.
        if (auto* chooser = qobject_cast<QFontDialog*>(&dialog)) {
            chooser->setCurrentFont(platform::FontChooserFontOf({"Arial", -32, 700, true}));
            chooser->accept();
            return;
        }
        auto* sample = platform::FindItemById(&dialog, kIdcText5);
        sampleSizes.push_back(sample->font().pixelSize());
        qobject_cast<QAbstractButton*>(platform::FindItemById(&dialog, kIdcChangeFont))->click();
        // The chooser is finished by now, so the second size is that of the new font: height -32
        // shows as 32 pixels, after 22 for the -22 of the start.
        sampleSizes.push_back(sample->font().pixelSize());
        EXPECT_TRUE(sample->font().bold());
        EXPECT_TRUE(sample->font().italic());
        qobject_cast<QAbstractButton*>(platform::FindItemById(&dialog, platform::kIdOk))->click();
    });
    RunFontChange();
    EXPECT_EQ(sampleSizes, (std::vector<int>{22, 32}));
}

TEST_F(FontChangeTest, ACancelledChooserChangesNothing) {
    ModalScript script;
    script.OnDialog(kIddFontChange).Press(kIdcChangeFont).Press(platform::kIdOk);
    // No font is given here, so the script cancels the chooser and the form's OK has nothing to
    // apply.
    script.OnFontChooser();
    RunFontChange();
    EXPECT_EQ(Printing(), kArial);
}

TEST_F(FontChangeTest, ANewRunPrintsInArialAgain) {
    records::FontSpec changed = kArial;
    changed.face = "Liberation Serif";
    changed.height = -30;
    m_app->m_optionSettings.SetFont(kPrinting, changed);
    m_app->m_optionSettings.CopyTo(records::CurrentSettings());
    // Reset first: assigning straight away would build the new app while the old one still
    // existed.
    m_app.reset();
    m_app = std::make_unique<shell::CDravimoxApp>(std::vector<std::string>{}, &m_media);
    EXPECT_EQ(Printing(), kArial);
    EXPECT_EQ(records::CurrentSettings().Font(kPrinting), kArial) << "never copied";
}

}  // namespace
}  // namespace management
