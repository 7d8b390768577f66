/*
 * Shows the printing font of the options working copy and replaces it through the system's font
 * chooser. OnCommand hands the current font to the chooser, lays the chosen attributes over a copy
 * of it, stores the result at once and refreshes the sample. Closing the dialog therefore has no
 * font to save or undo; done only puts back the print-outs value read when the dialog opened.
 */
#include "management/options/font_change.h"

#include <QFontInfo>

#include "management/options/option_page.h"
#include "platform/ui/standard_dialogs.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"
#include "resources/ids/option_controls.h"
#include "shell/dialogs/message_dialogs.h"

namespace management {
namespace {

constexpr records::FontRole kPrinting = records::FontRole::kPrinting;

// Pitch in the low bits, the family above, as the print jobs read them: a fixed-pitch face is
// a modern one; a variable-pitch face keeps the family it had, unless it is another face.
constexpr int kFixedModern = 0x31;
constexpr int kVariablePitch = 0x02;
constexpr int kFamilyBits = 0xF0;

// QFontInfo describes the font Qt really matched, so the pitch depends on the installed fonts. For
// a variable-pitch face, an unchanged face with 0x22 before gives 0x02 | 0x20 = 0x22, while a new
// face gives plain 0x02.
int PitchAndFamilyOf(const platform::LogicalFont& chosen, const records::FontSpec& before) {
    if (QFontInfo(platform::MakeFont(chosen)).fixedPitch()) return kFixedModern;
    if (chosen.face == before.face) return kVariablePitch | (before.pitchAndFamily & kFamilyBits);
    return kVariablePitch;
}

}  // namespace

CFontChange::CFontChange(QWidget* parent)
    : platform::TemplateDialog(kIddFontChange, parent ? parent : shell::DialogOwnerWindow()) {}

void CFontChange::OnInitDialog() {
    m_printouts = WorkingCopy().m_values.printouts[0];
    ShowSample();
}

void CFontChange::ShowSample() {
    if (QWidget* sample = Item(kIdcText5)) {
        sample->setFont(QtFontOf(WorkingCopy().Font(kPrinting)));
        sample->update();
    }
}

bool CFontChange::OnCommand(int id, int notification) {
    if (id != kIdcChangeFont || notification != platform::kNotifyClicked)
        return platform::TemplateDialog::OnCommand(id, notification);
    records::CConfigDoc& settings = WorkingCopy();
    const records::FontSpec& printing = settings.Font(kPrinting);
    const std::optional<platform::LogicalFont> chosen =
        platform::ChooseFont(LogicalFontOf(printing), this);
    // A cancelled chooser changes nothing, but the command still counts as handled.
    if (!chosen) return true;
    // Starts from a copy so that whatever the chooser does not supply keeps its value.
    records::FontSpec font = printing;
    font.face = chosen->face;
    font.height = chosen->height;
    font.weight = chosen->weight;
    font.italic = chosen->italic;
    font.underline = chosen->underline;
    font.strikeOut = chosen->strikeOut;
    font.pitchAndFamily = PitchAndFamilyOf(*chosen, printing);
    settings.SetFont(kPrinting, std::move(font));
    ShowSample();
    return true;
}

// QDialog ends both accept and reject here, so the value goes back after OK and Cancel alike.
void CFontChange::done(int result) {
    WorkingCopy().m_values.printouts[0] = m_printouts;
    platform::TemplateDialog::done(result);
}

void RunFontChange() {
    CFontChange dialog;
    dialog.DoModal();
}

}  // namespace management
