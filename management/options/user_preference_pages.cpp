/*
 * Ties the controls of the user preference forms to integers in the working copy of the settings.
 * The table-driven pages hand their base class a constant table of control, kind and setting, and
 * add at most a text or sample fonts on opening. Skin Tone does the exchange itself: it reads the
 * stored tone into fields, lets the scroll bar move a separate preview tone, and writes the chosen
 * row of the tone table back in DestroyWindow. Its preview picture is painted through an event
 * filter on a control of the form.
 */
#include "management/options/user_preference_pages.h"

#include <QEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "platform/ui/controls.h"
#include "platform/ui/data_exchange.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"
#include "resources/ids/option_controls.h"
#include "resources/ids/strings.h"
#include "resources/pictures/pictures.h"
#include "shell/panels/skin_tone_dialog.h"
#include "shell/speech/speaker.h"
#include "shell/utility/texts.h"

namespace management {
namespace {

using Kind = OptionBinding::Kind;
using V = records::SettingsValues;

// Number 2 of sound has no box here and the musical sounds box goes to sound2, so the numbers must
// not be read as the order of the boxes. kIdcAllowUserControl recurs in the table of each page; an
// id has to be unique only within its own form.
constexpr OptionBinding kSound[] = {
    {Kind::kCheck, kIdcMusicalSoundsOn, &Setting<&V::sound2, 0>},
    {Kind::kCheck, kIdcKeyClickSound, &Setting<&V::sound, 0>},
    {Kind::kCheck, kIdcBellSoundOn, &Setting<&V::sound, 1>},
    {Kind::kCheck, kIdcButtonClickSounds, &Setting<&V::sound, 3>},
    {Kind::kCheck, kIdcAllowUserControl, &Setting<&V::sound, 4>},
};

constexpr OptionBinding kSpeech[] = {
    {Kind::kRadio, kIdcNoSpeech, &Setting<&V::speech, 0>},
    {Kind::kCheck, kIdcSpeakDuringLogin, &Setting<&V::speechAlert, 0>},
    {Kind::kCheck, kIdcSpellWordsInLessons, &Setting<&V::speechAlert, 1>},
    {Kind::kCheck, kIdcAllowUserControl, &Setting<&V::speech, 1>},
};

// The allow box is number 2 here, in the midst of the radio groups 0, 1, 3 and 4; in the two-row
// tables below it is number 1.
constexpr OptionBinding kKeyboardDisplay[] = {
    {Kind::kRadio, kIdcKeyNamesNo, &Setting<&V::kbdDisplay, 0>},
    {Kind::kRadio, kIdcColourCodedNo, &Setting<&V::kbdDisplay, 1>},
    {Kind::kRadio, kIdcKeysFramedNo, &Setting<&V::kbdDisplay, 3>},
    {Kind::kRadio, kIdcHandsShownNo, &Setting<&V::kbdDisplay, 4>},
    {Kind::kCheck, kIdcAllowUserControl, &Setting<&V::kbdDisplay, 2>},
};

constexpr OptionBinding kScreenFont[] = {
    {Kind::kRadio, kIdcStandardScreenFont, &Setting<&V::screenFonts, 0>},
    {Kind::kCheck, kIdcAllowUserControl, &Setting<&V::screenFonts, 1>},
};

constexpr OptionBinding kTimeBar[] = {
    {Kind::kRadio, kIdcTimeBarNo, &Setting<&V::timeBar, 0>},
    {Kind::kCheck, kIdcAllowUserControl, &Setting<&V::timeBar, 1>},
};

constexpr OptionBinding kEditing[] = {
    {Kind::kRadio, kIdcEditingNo, &Setting<&V::editing, 0>},
    {Kind::kCheck, kIdcAllowUserControl, &Setting<&V::editing, 1>},
};

constexpr OptionBinding kAutoSave[] = {
    {Kind::kRadio, kIdcSaveOnClosing, &Setting<&V::autoSave, 0>},
    {Kind::kCheck, kIdcAllowUserControl, &Setting<&V::autoSave, 1>},
};

// Tones count from 0, so with eight tones in the table the last is 7.
constexpr int kLastTone = shell::kSkinToneCount - 1;
constexpr int kBarGap = 6;

}  // namespace

COptionHelp::COptionHelp() : COptionPage(kIddOptionHelp) {}

COptionUserPrefs::COptionUserPrefs() : COptionPage(kIddOptionUserPrefs) {}

COptionSound::COptionSound() : CBoundOptionPage(kIddOptionSound, kSound) {}

COptionSpeech::COptionSpeech() : CBoundOptionPage(kIddOptionSpeech, kSpeech) {}

void COptionSpeech::OnInitialUpdate() {
    CBoundOptionPage::OnInitialUpdate();
    // Whatever the computer can do, every mode can be chosen; only this text differs.
    int text = kIdsSpeechNotHere;
    // The engine's age matters only when speech is unavailable; if neither test holds, the text
    // stays kIdsSpeechNotHere.
    if (shell::IsSpeechAvailable()) {
        text = kIdsSpeechAvailableHere;
    } else if (shell::IsBadSpeechEngine()) {
        text = kIdsSpeechEngineTooOld;
    }
    SetItemText(kIdcText2, shell::LoadPlainString(text));
}

COptionKeyboardDisplay::COptionKeyboardDisplay()
    : CBoundOptionPage(kIddOptionKeyboardDisplay, kKeyboardDisplay) {}

// Skin Tone ----------------------------------------------------------------------------------

COptionSkinTone::COptionSkinTone() : COptionPage(kIddOptionSkinTone) {
    auto* bar = qobject_cast<QScrollBar*>(Item(kIdcToneScroll));
    QWidget* preview = Item(kIdcTonePreview);
    if (!bar || !preview) return;
    bar->setRange(0, kLastTone);
    bar->setPageStep(1);  // a page is one tone, like a line
    // From here on the preview's paint events reach eventFilter first, which draws the picture in
    // place of the control.
    preview->installEventFilter(this);
    // The preview takes the pictures' own size, across the middle of the form, with the bar
    // under it.
    const QImage picture = resources::LoadPicture(shell::kFirstTonePreview);
    // With no picture to measure, the places given by the form stay; the range and the filter are
    // already set.
    if (picture.isNull()) return;
    QRect place(QPoint(0, preview->y()), picture.size());
    place.moveLeft((width() - place.width()) / 2);
    preview->setGeometry(place);
    // QRect::bottom() is the last row inside the rectangle, so a preview at y 20 and 100 high ends
    // at 119, and the bar starts at 125 with five clear rows between.
    bar->setGeometry(place.left(), place.bottom() + kBarGap, place.width(), bar->height());
}

void COptionSkinTone::OnInitialUpdate() {
    const records::SettingsValues& values = WorkingCopy().m_values;
    // A stored tone outside the table shows as the nearest one, whose picture exists.
    m_tone = std::clamp(values.skinTones[4], 0, kLastTone);
    // The last two of the six values are the tone's index and the allow box; the first four hold
    // the colour and opacity that DestroyWindow writes.
    m_allow = values.skinTones[5];
    m_previewTone = m_tone;
    COptionPage::OnInitialUpdate();
    if (QWidget* preview = Item(kIdcTonePreview)) preview->update();
}

// m_tone follows the bar only through this exchange, while m_previewTone follows the scroll
// notifications in OnCommand.
void COptionSkinTone::DoDataExchange(platform::DataExchange& exchange) {
    exchange.ScrollPosition(kIdcToneScroll, m_tone);
    exchange.Check(kIdcAllowUserControl, m_allow);
}

bool COptionSkinTone::OnCommand(int id, int notification) {
    if (id != kIdcToneScroll || notification != platform::kNotifyScroll)
        return COptionPage::OnCommand(id, notification);
    m_previewTone = std::clamp(platform::ScrollPosition(Item(kIdcToneScroll)), 0, kLastTone);
    if (QWidget* preview = Item(kIdcTonePreview)) preview->update();
    return true;
}

bool COptionSkinTone::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Paint || watched != Item(kIdcTonePreview))
        return COptionPage::eventFilter(watched, event);
    // The picture from its top-left corner, at its own size, clipped by the preview.
    auto* preview = static_cast<QWidget*>(watched);
    // Painting on another widget is allowed here because Qt is delivering that widget's own paint
    // event.
    QPainter painter(preview);
    // The tone pictures must have consecutive ids: tone 3 loads kFirstTonePreview + 3.
    // m_previewTone is clamped where it is set, so the sum stays within them.
    painter.drawImage(0, 0, resources::LoadPicture(shell::kFirstTonePreview + m_previewTone));
    // Reporting the event as handled keeps the control from painting itself over the picture.
    return true;
}

// Needs OnInitialUpdate to have run: the fields start at 0 and would replace the stored choice
// with tone 0 and a cleared allow box. Colour and opacity are copied together with the index, so
// the values agree with one row of the table.
void COptionSkinTone::DestroyWindow() {
    const int tone = std::clamp(m_tone, 0, kLastTone);
    const shell::SkinTone& row = shell::kSkinTones[static_cast<size_t>(tone)];
    std::array<int, 6>& tones = WorkingCopy().m_values.skinTones;
    tones = {row.red, row.green, row.blue, row.opacity, tone, m_allow};
}

// Screen Font --------------------------------------------------------------------------------

COptionScreenFont::COptionScreenFont() : CBoundOptionPage(kIddOptionScreenFont, kScreenFont) {}

// The samples take their fonts from the working copy when the page opens; they do not depend on
// the radio choice in kScreenFont.
void COptionScreenFont::OnInitialUpdate() {
    CBoundOptionPage::OnInitialUpdate();
    const records::CConfigDoc& settings = WorkingCopy();
    if (QWidget* standard = Item(kIdcText5))
        standard->setFont(QtFontOf(settings.Font(records::FontRole::kStandardScreen)));
    if (QWidget* large = Item(kIdcText6))
        large->setFont(QtFontOf(settings.Font(records::FontRole::kLargeScreen)));
}

COptionTimeBar::COptionTimeBar() : CBoundOptionPage(kIddOptionTimeBar, kTimeBar) {}

COptionEditing::COptionEditing() : CBoundOptionPage(kIddOptionEditing, kEditing) {}

COptionAutoSave::COptionAutoSave() : CBoundOptionPage(kIddOptionAutoSave, kAutoSave) {}

}  // namespace management
