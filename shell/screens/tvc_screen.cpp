/*
 * Runs what the screens have in common: creating the window, finding elements by control ID,
 * changing their texts and visibility, reading labels aloud and passing on navigation, movie and
 * help requests. Creation sets parent, ID and place, then calls the derived handler, whose build
 * fills m_items. After that the typed look-ups and the reading code walk the per-kind lists there,
 * while the helpers by ID search a widget tree, by default the container's. A sub-screen switch
 * keeps a fixed order: silence, new layout, flushed input, start routine, reading.
 */
#include "shell/screens/tvc_screen.h"

#include <algorithm>

#include "instruction/state/activity_state.h"
#include "platform/core/trace.h"
#include "records/records_globals.h"
#include "resources/ids/commands.h"
#include "shell/elements/talk_label.h"
#include "shell/elements/talk_panel.h"
#include "shell/elements/talking_buttons.h"
#include "shell/elements/typing_line.h"
#include "shell/movie/movie_host_wnd.h"
#include "shell/panels/panel.h"
#include "shell/screens/screen_globals.h"
#include "shell/screens/screen_registry.h"
#include "shell/utility/data_folders.h"
#include "shell/utility/helpers.h"
#include "shell/utility/texts.h"

namespace shell {
namespace {

// One byte, the pilcrow of the Latin-1 character set; BuildScreenText removes it byte by byte, so
// the texts must use a one-byte encoding.
constexpr char kPilcrow = '\xB6';
constexpr int kScreenStartupClass = 5106;
constexpr int kScreenStartupStudent = 5107;

// The keyboard panel's place in the view.
constexpr QRect kKeyboardPanelSmall(QPoint(1, 202), QPoint(635, 479));
// A QRect made from two points includes both corners: the small panel is 635 by 278 pixels (635 -
// 1 + 1, 479 - 202 + 1), the large one 674 by 350.
constexpr QRect kKeyboardPanelLarge(QPoint(63, 250), QPoint(736, 599));

// Returns the first live element with the control ID. The cast is unchecked, so Element must fit
// what the list holds. Entries whose widget was deleted read as null and are skipped but still
// count as positions; index is written on a hit only, so callers must not read it after a null
// result.
template <typename Element>
Element* FindIn(const CTVCScreen::ElementList& list, int id, int* index) {
    for (size_t i = 0; i < list.size(); ++i) {
        QWidget* element = list[i];
        if (!element || platform::ControlIdOf(element) != id) continue;
        if (index) *index = static_cast<int>(i);
        return static_cast<Element*>(element);
    }
    return nullptr;
}

}  // namespace

CTVCScreen::CTVCScreen(QWidget* parent) : platform::Window(parent) {
    setFocusPolicy(Qt::NoFocus);
    BindCommand(kCmdScreenIgnored, [](const platform::Command&) {});
}

CTVCScreen::~CTVCScreen() {
    if (m_timerId != 0) KillTimer(m_timerId);
    m_timerId = 0;
    // The panel is a child of the view, not of this screen, so Qt does not delete it along with
    // the screen. If the view has deleted it first, the QPointer is null and the delete does
    // nothing.
    delete m_keyboardPanel.data();
    DestroySet(m_previous, false);
    DestroySet(m_items, false);
}

bool CTVCScreen::Create(std::string_view windowName, bool visible, const QRect& rect,
                        QWidget* parent, int screenId) {
    // The parent comes first because the geometry is relative to it and SetActivityCaption climbs
    // from it. The ID and rectangle must also be in place before OnCreate, and showing comes last
    // so that the window appears with its elements built.
    if (parent && parentWidget() != parent) setParent(parent);
    setObjectName(QString::fromLatin1(windowName.data(), static_cast<int>(windowName.size())));
    SetControlId(screenId);
    setGeometry(rect);
    OnCreate();
    setVisible(visible);
    return true;
}

// Reading aloud -------------------------------------------------------------------------------

std::string CTVCScreen::BuildScreenText(bool withSlideBar) const {
    std::string text;
    for (const QWidget* element : m_items.lists[kListSpeakText]) {
        // Visibility is tested relative to the screen, so a screen that is itself still hidden
        // yields its text as well. An element hidden on its own, or inside a hidden container, is
        // left out.
        if (!element || !element->isVisibleTo(this)) continue;
        text += static_cast<const CSpeakText*>(element)->GetSpokenText();
        text += ' ';
    }
    if (withSlideBar) {
        const CSlideBar* bar = FindSlideBar(kIdcReadSlideBar);
        if (bar && bar->isVisibleTo(this)) text += bar->ThirdText();
        // Runs over the whole text, labels included, whether or not a bar was found. Labels
        // "Lesson" and "One" with a bar text of "Page" and a pilcrow give "Lesson One Page";
        // without a bar the trailing blank stays.
        text.erase(std::remove(text.begin(), text.end(), kPilcrow), text.end());
    }
    return text;
}

namespace {
// Takes the first label that still exists, visible or not: it lends its voice to the whole text
// and need not be part of it.
CSpeakText* FirstLabel(const CTVCScreen::ElementList& labels) {
    for (QWidget* element : labels)
        if (element) return static_cast<CSpeakText*>(element);
    return nullptr;
}
}  // namespace

void CTVCScreen::ReadScreen() {
    CSpeakText* first = FirstLabel(m_items.lists[kListSpeakText]);
    // A screen without labels stays silent even when its slide bar has a text to read.
    if (!first) return;
    first->Speak(BuildScreenText(true));
}

void CTVCScreen::SpeakScreenNow() {
    const int id = ControlId();
    // The setting counts as on only when positive; zero and negative values keep these two screens
    // silent. Other screens do not consult it here.
    if ((id == kScreenStartupClass || id == kScreenStartupStudent) &&
        records::CurrentSettings().m_values.speechAlert[0] <= 0)
        return;
    if (!FirstLabel(m_items.lists[kListSpeakText])) return;
    CSpeaker speaker;
    speaker.Speak(BuildScreenText(false));
}

// Launchers and navigation --------------------------------------------------------------------

void CTVCScreen::PlayScreenMovie() {
    // The cast is unchecked, so the slot may hold only a CTalkBitmapTextButton. An empty slot or
    // an unset launcher makes the call do nothing.
    auto* button = static_cast<CTalkBitmapTextButton*>(m_items.singles[kSingleMovieButton].data());
    const ScreenLaunchers& launchers = CurrentScreenLaunchers();
    if (button && launchers.playMovieFile) launchers.playMovieFile(button->MovieFile());
}

void CTVCScreen::ShowHelpPage(const std::string& pageFile) {
    if (CurrentScreenLaunchers().openHelpPage) CurrentScreenLaunchers().openHelpPage(pageFile);
}

// Goes through the virtual ShowHelpPage, so a screen that overrides that one redirects its topic
// pages too.
void CTVCScreen::ShowTopicPage(const std::string& pageFile) { ShowHelpPage(pageFile); }

int CTVCScreen::OnScreenKey(int, int, int) { return 0; }

bool CTVCScreen::GoToScreen(int screenId) {
    // The result tells whether the command was posted, not whether the screen changed.
    return platform::PostCommand(OwnerOrParent(), kCmdGoToScreen, screenId);
}

// Look-ups -------------------------------------------------------------------------------------

CSimpleButton* CTVCScreen::FindSimpleButton(int id, int* index) const {
    // Each look-up searches the list of its own kind only: an ID held in another list gives null
    // here.
    return FindIn<CSimpleButton>(m_items.lists[kListSimpleButton], id, index);
}
CBitmapTextButton* CTVCScreen::FindBitmapButton(int id, int* index) const {
    return FindIn<CBitmapTextButton>(m_items.lists[kListBitmapButton], id, index);
}
CSpeakText* CTVCScreen::FindSpeakText(int id, int* index) const {
    return FindIn<CSpeakText>(m_items.lists[kListSpeakText], id, index);
}
CBitmapTextButton* CTVCScreen::FindImageButton(int id, int* index) const {
    return FindIn<CBitmapTextButton>(m_items.lists[kListImageButton], id, index);
}
CPictTextButton* CTVCScreen::FindPictButton(int id, int* index) const {
    return FindIn<CPictTextButton>(m_items.lists[kListPictButton], id, index);
}
CTalkButton* CTVCScreen::FindTalkButton(int id, int* index) const {
    return FindIn<CTalkButton>(m_items.lists[kListTalkButton], id, index);
}
CSlideBar* CTVCScreen::FindSlideBar(int id, int* index) const {
    return FindIn<CSlideBar>(m_items.lists[kListSlideBar], id, index);
}
CMenuItem* CTVCScreen::FindMenuItem(int id, int* index) const {
    return FindIn<CMenuItem>(m_items.lists[kListMenuItem], id, index);
}
QWidget* CTVCScreen::FindLessonText(int id, int* index) const {
    return FindIn<QWidget>(m_items.lists[kListLessonText], id, index);
}
QWidget* CTVCScreen::FindWordText(int id, int* index) const {
    return FindIn<QWidget>(m_items.lists[kListWordText], id, index);
}
QWidget* CTVCScreen::FindSpareItem(int id, int* index) const {
    return FindIn<QWidget>(m_items.lists[kListSpare], id, index);
}

// Panels and start ----------------------------------------------------------------------------

CPanel* CTVCScreen::CreateKeyboardPanel() {
    // The QPointer turns null when the panel is deleted elsewhere, so a later call builds a new
    // one instead of returning a dead pointer.
    if (m_keyboardPanel) return m_keyboardPanel;
    std::unique_ptr<CPanel> panel = MakeKeyboardPanel();
    if (!panel) return nullptr;
    const QRect rect = IsLargeScreen() ? kKeyboardPanelLarge : kKeyboardPanelSmall;
    panel->Create("PanelKbd", true, rect, parentWidget(), kIdcKeyboardPanel);
    // Covers a picture set before the panel existed; SetKeyboardBackground covers the opposite
    // order.
    if (!m_desktop.isNull()) panel->SetBackgroundPicture(m_desktop);
    // From here on the parent and the destructor see to the panel's end; the unique_ptr only
    // guarded it during set-up.
    m_keyboardPanel = panel.release();
    return m_keyboardPanel;
}

CPanel* CTVCScreen::KeyboardPanel() const { return m_keyboardPanel.data(); }

CTalkPanel* CTVCScreen::GetContainerPanel() const { return m_items.container; }

// Qt clips every widget to its children already; the default start has nothing left to do.
void CTVCScreen::StartScreen() {}

// Drops the ID, so a screen that overrides only StartScreen is started correctly by either call.
void CTVCScreen::StartScreenWithId(int) { StartScreen(); }

void CTVCScreen::SetKeyboardBackground(const QImage& desktop) {
    m_desktop = desktop;
    m_desktopSize = desktop.size();
    if (m_keyboardPanel) m_keyboardPanel->SetBackgroundPicture(desktop);
}

// Helpers by control ID -----------------------------------------------------------------------

QWidget* CTVCScreen::FindItemById(int id, QWidget* window) const {
    // With neither a window nor a container the result is null, which the helpers below treat as
    // nothing to do.
    const QWidget* root = window ? window : m_items.container.data();
    return root ? platform::FindItemById(root, id) : nullptr;
}

void CTVCScreen::ShowItems(ScreenTable table) {
    // Goes by control ID alone, so a row marked hidden in the table is shown too, and an ID
    // without an element is passed over.
    for (const ScreenItem& row : table) ShowItem(row.controlId);
}

void CTVCScreen::ShowItem(int id, QWidget* window) {
    if (QWidget* item = FindItemById(id, window)) item->show();
}

void CTVCScreen::HideItem(int id, QWidget* window) {
    if (QWidget* item = FindItemById(id, window)) item->hide();
}

void CTVCScreen::EnableItem(int id, bool enable, QWidget* window) {
    if (QWidget* item = FindItemById(id, window)) item->setEnabled(enable);
}

void CTVCScreen::SetItemText(int id, const std::string& text, QWidget* window) {
    // The element's class decides which setter runs, and the first match wins. An unknown ID gives
    // null, which fails every cast, so the call then has no effect. Kinds not named here, such as
    // bitmap buttons, keep their text.
    QWidget* item = FindItemById(id, window);
    if (auto* label = dynamic_cast<CSpeakText*>(item)) {
        label->SetTexts(text, text);
    } else if (auto* menuItem = dynamic_cast<CMenuItem*>(item)) {
        menuItem->SetText(text);
    } else if (auto* line = dynamic_cast<TypingLine*>(item)) {
        line->SetText(text);
    } else if (auto* bar = dynamic_cast<CSlideBar*>(item)) {
        bar->SetAllTexts(text, text, text);
    }
}

void CTVCScreen::SetItemTexts(int id, const std::string& displayText, const std::string& spokenText,
                              QWidget* window) {
    // Same dispatch, but a typing line is changed only if it is a word line, and a slide bar gets
    // two texts instead of three. Bitmap buttons take the pair as caption and spoken text.
    QWidget* item = FindItemById(id, window);
    if (auto* label = dynamic_cast<CSpeakText*>(item)) {
        label->SetTexts(displayText, spokenText);
    } else if (auto* menuItem = dynamic_cast<CMenuItem*>(item)) {
        menuItem->SetTexts(displayText, spokenText);
    } else if (auto* line = dynamic_cast<TypingLine*>(item); line && line->IsWordLine()) {
        line->SetTexts(displayText, spokenText);
    } else if (auto* bar = dynamic_cast<CSlideBar*>(item)) {
        bar->SetTexts(displayText, spokenText);
    } else if (auto* button = dynamic_cast<CBitmapTextButton*>(item)) {
        button->SetCaption(displayText, spokenText);
    }
}

void CTVCScreen::SetSlideBarTexts(int id, const std::string& first, const std::string& second,
                                  const std::string& third, QWidget* window) {
    if (auto* bar = dynamic_cast<CSlideBar*>(FindItemById(id, window)))
        bar->SetAllTexts(first, second, third);
}

int CTVCScreen::TypeIntoLine(int id, int keyCode, QWidget* window) {
    QWidget* item = FindItemById(id, window);
    auto* line = dynamic_cast<TypingLine*>(item);
    // The rectangle is in the line's own coordinates, starting at 0,0, not its place in the
    // container.
    return line ? line->TypeChar(item->rect(), keyCode) : -1;
}

void CTVCScreen::GetLineText(int id, std::string& text, QWidget* window) {
    // Cleared first, so an ID that is no typing line leaves an empty text instead of the caller's
    // old one.
    text.clear();
    if (auto* line = dynamic_cast<TypingLine*>(FindItemById(id, window))) line->GetTypedText(text);
}

void CTVCScreen::InvalidateTree(QWidget* window) {
    QWidget* root = window ? window : this;
    // findChildren descends through all levels but leaves out the root itself. update only queues
    // the painting, so several calls before the next event round merge into one.
    for (QWidget* child : root->findChildren<QWidget*>()) child->update();
}

void CTVCScreen::SetActivityCaption(const std::string& text) {
    // The nearest ScreenHost above the screen takes the text and the climb ends there; without one
    // the text is dropped.
    for (QWidget* widget = parentWidget(); widget; widget = widget->parentWidget()) {
        if (auto* host = dynamic_cast<ScreenHost*>(widget)) {
            host->SetActivityCaption(text);
            return;
        }
    }
}

void CTVCScreen::GoToVRView(int node, int panAngle) {
    // An empty slot or an element of another class fails the cast and the view stays as it is.
    if (auto* panorama = dynamic_cast<CMovieHostWnd*>(Single(kSinglePanorama)))
        panorama->SetView(node, panAngle);
}

// Pacing and sub-screens ----------------------------------------------------------------------

void CTVCScreen::BeginPacing() { instruction::BeginScreenPacing(ControlId()); }

void CTVCScreen::PaceStep(int ticks) {
    // repaint draws at once, where update would wait for the event loop; what was shown before
    // this step is thus on screen before the wait begins.
    repaint();
    WaitTicks(ticks, instruction::g_firstVisit);
}

void CTVCScreen::EndPacing() { instruction::EndScreenPacing(); }

void CTVCScreen::SwitchSubScreen(int subScreenId, ScreenTable table) {
    // Speech stops before the layout changes, so the old sub-screen's text does not run on over
    // the new one.
    if (IsSpeaking()) CSpeaker().Stop();
    m_subScreenId = subScreenId;
    platform::TraceLine("subscreen", std::to_string(subScreenId));
    SwitchScreenLayout(table);
    // Input is discarded after the rebuild and before the start routine, so keys or clicks meant
    // for the old layout do not reach the new elements.
    FlushInput();
    StartSubScreen(subScreenId);
    // Reading comes last because new elements come up hidden and only visible labels are read:
    // before StartSubScreen has shown them, their texts would be skipped.
    if (IsSpeechAvailable() && GetSpeechMode() == kSpeechModeAutomatic) ReadScreen();
}

}  // namespace shell
