// The element builder of CTVCScreen: layout-table rows into elements, the switch to another
// table that keeps what stays the same, and the destruction of element sets.
#include <QCoreApplication>
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "platform/ui/qt_text.h"
#include "records/log_file.h"
#include "resources/strings.h"
#include "shell/elements/talk_label.h"
#include "shell/elements/talk_lists.h"
#include "shell/elements/talk_panel.h"
#include "shell/elements/talking_buttons.h"
#include "shell/movie/movie_host_wnd.h"
#include "shell/screens/screen_globals.h"
#include "shell/screens/screen_registry.h"
#include "shell/screens/tvc_screen.h"
#include "shell/utility/data_folders.h"
#include "shell/utility/texts.h"

namespace shell {
namespace {

// Where the builder keeps each kind: a list, a single slot, or neither.
constexpr int kNone = -1;
// At most one of the two is set. Both are kNone for a kind that is not stored in either place,
// such as the container, which has a member of its own in the element set.
struct KindSlot {
    int list;
    int single;
};
// Store and Count both go through this mapping, so an element is counted where it was put. A new
// kind without a case here can still be built, but it is then in no set: it is not matched on a
// switch or destroyed with the set.
constexpr KindSlot SlotOf(int kind) {
    switch (kind) {
        case kKindSimpleButton:
            return {CTVCScreen::kListSimpleButton, kNone};
        case kKindBitmapButton:
            return {CTVCScreen::kListBitmapButton, kNone};
        case kKindSpeakText:
            return {CTVCScreen::kListSpeakText, kNone};
        case kKindImageButton:
            return {CTVCScreen::kListImageButton, kNone};
        case kKindPictButton:
            return {CTVCScreen::kListPictButton, kNone};
        case kKindSlideBar:
            return {CTVCScreen::kListSlideBar, kNone};
        case kKindTalkButton:
            return {CTVCScreen::kListTalkButton, kNone};
        case kKindMenuItem:
            return {CTVCScreen::kListMenuItem, kNone};
        case kKindLessonText:
            return {CTVCScreen::kListLessonText, kNone};
        case kKindWordText:
            return {CTVCScreen::kListWordText, kNone};
        case kKindMovieButton:
            return {kNone, CTVCScreen::kSingleMovieButton};
        case kKindSpeakBitmapButton:
            return {kNone, CTVCScreen::kSingleSpeakBitmapButton};
        case kKindListBox:
            return {kNone, CTVCScreen::kSingleListBox};
        case kKindMovie:
            return {kNone, CTVCScreen::kSingleMovie};
        case kKindPanorama:
            return {kNone, CTVCScreen::kSinglePanorama};
        default:
            return {kNone, kNone};
    }
}

// An ID of 0 in a layout row means no string, so it is not looked up.
std::string StringOrEmpty(int id) { return id != 0 ? resources::LoadString(id) : std::string(); }

// Gives the rectangle in the screen's coordinates, whatever the element's parent is. The screen
// must be an ancestor of the element, as QWidget::mapTo requires.
QRect ScreenRectOf(const QWidget* element, const QWidget* screen) {
    return QRect(element->mapTo(screen, QPoint(0, 0)), element->size());
}

// Removes an element from the window tree; with deferred set, it is deleted when the event
// loop next runs, so an element may drop itself from one of its own handlers.
void DestroyElement(QWidget* element, bool deferred) {
    // The sets hold QPointers, which turn null when a widget is deleted elsewhere, for example
    // along with its parent, so null is normal here.
    if (!element) return;
    if (!deferred) {
        delete element;
        return;
    }
    // Hidden before it loses its parent, so it does not remain as a window of its own until the
    // deletion. Without a parent it is also no longer found or deleted through the screen.
    element->hide();
    element->setParent(nullptr);
    element->deleteLater();
}

void LogMissing(const ScreenItem& row) {
    const std::string picture = row.valueA != 0 ? std::to_string(row.valueA)
                                                : std::string(row.bitmapName ? row.bitmapName : "");
    records::WriteProgramLogLine("Screen element left out, its picture is missing: " + picture,
                                 "control " + std::to_string(row.controlId));
}

void LogMissingMovie(const ScreenItem& row, const std::string& path) {
    records::WriteProgramLogLine("Screen element left out, its movie does not open: " + path,
                                 "control " + std::to_string(row.controlId));
}

// A bitmap button of kinds 2, 4, 7 and 8: faces by ID (value A) or by name.
bool CreateBitmapButton(CBitmapTextButton& button, const ScreenItem& row, const QRect& rect,
                        QWidget* parent, bool visible) {
    // A nonzero value A wins over the name. A negative tip ID is passed on as 0, and a null name
    // as an empty string, since a std::string cannot be built from a null pointer.
    if (row.valueA != 0) {
        return button.CreateById(visible, rect, parent, row.controlId, row.valueA, row.valueB,
                                 row.tipId > 0 ? row.tipId : 0, row.param2);
    }
    return button.CreateByName(visible, rect, parent, row.controlId,
                               row.bitmapName ? row.bitmapName : "", row.valueB,
                               row.tipId > 0 ? row.tipId : 0, row.param2);
}

}  // namespace

// Builds one element from its row and returns null when the kind is unknown, no maker is
// registered, or a picture or movie is missing. A failed element is logged and deleted here, so
// the caller only has to skip the row. The result belongs to its Qt parent; storing it and
// advancing the origin are left to BuildScreenItems.
QWidget* CTVCScreen::MakeElement(const ScreenItem& row, const QRect& rect, QWidget* parent,
                                 bool visible, CTalkPanel* container) {
    const std::string tip = row.tipId > 0 ? LoadPlainString(row.tipId) : std::string();
    switch (row.kind) {
        case kKindSimpleButton: {
            auto* button = new CSimpleButton(parent);
            button->Create(StringOrEmpty(row.valueA), visible, rect, parent, row.controlId, tip,
                           row.param2);
            return button;
        }
        case kKindBitmapButton:
        case kKindImageButton:
        case kKindMovieButton:
        case kKindSpeakBitmapButton: {
            CBitmapTextButton* button = nullptr;
            // The two special buttons get their movie file or kept text before creation. All four
            // kinds then share the same creation and failure path.
            if (row.kind == kKindMovieButton) {
                auto* movie = new CTalkBitmapTextButton(parent);
                movie->SetMovieFile(row.text ? row.text : "");
                button = movie;
            } else if (row.kind == kKindSpeakBitmapButton) {
                auto* keeping = new CSpeakBitmapButton(parent);
                keeping->SetKeptText(row.text ? row.text : "");
                button = keeping;
            } else {
                button = new CBitmapTextButton(parent);
            }
            if (!CreateBitmapButton(*button, row, rect, parent, visible)) {
                LogMissing(row);
                delete button;
                return nullptr;
            }
            return button;
        }
        case kKindSpeakText: {
            auto* label = new CSpeakText(parent);
            // The label speaks what it displays unless value B names a separate string.
            const std::string display = resources::LoadString(row.valueA);
            label->Create(visible, rect, parent, row.controlId, row.param1, display,
                          row.valueB != 0 ? resources::LoadString(row.valueB) : display,
                          row.param2);
            label->setFont(CurrentTextFont());
            return label;
        }
        case kKindPictButton: {
            auto* button = new CPictTextButton(parent);
            if (!button->CreateById(visible, rect, parent, row.controlId, row.valueA, row.valueB,
                                    row.param2)) {
                LogMissing(row);
                delete button;
                return nullptr;
            }
            return button;
        }
        case kKindContainer: {
            // On a layout switch the existing panel is handed back as it is, so the row's
            // rectangle and colours are not applied to it and its children stay in place.
            if (container) return container;
            auto* panel = new CTalkPanel(parent);
            panel->Create(visible, rect, parent, row.controlId, row.param1,
                          StringOrEmpty(row.valueB));
            return panel;
        }
        case kKindListBox: {
            auto* list = new CTalkListBox(parent);
            list->Create(visible, rect, parent, row.controlId, row.param2);
            return list;
        }
        case kKindSlideBar: {
            auto* bar = new CSlideBar(parent);
            bar->Create("?", resources::LoadString(row.valueA), visible, rect, parent,
                        row.controlId, row.param1, ColourOf(row.param2));
            return bar;
        }
        case kKindTalkButton: {
            auto* button = new CTalkButton(parent);
            button->Create({}, visible, rect, parent, row.controlId, tip, 0);
            return button;
        }
        case kKindMenuItem: {
            auto* item = new CMenuItem(parent);
            const std::string caption = resources::LoadString(row.valueA);
            // Created hidden whatever the row says: the visible flag is not passed on for menu
            // items.
            item->Create(caption, false, rect, parent, row.controlId, ColourOf(row.param2),
                         ColourOf(row.param1),
                         row.valueB != 0 ? resources::LoadString(row.valueB) : caption);
            item->setFont(CurrentTextFont());
            return item;
        }
        case kKindMovie:
        case kKindPanorama: {
            const bool panorama = row.kind == kKindPanorama;
            // Unlike the other elements it is constructed without a parent and gets it from
            // Create. For a panorama the row's tip ID is passed to Create as an ordinary argument,
            // while a plain movie passes -1 there.
            auto* movie = new CMovieHostWnd();
            movie->setObjectName(QStringLiteral("Movie Window"));
            movie->Create(GetMoviePath(resources::LoadString(row.valueA)), visible, rect, parent,
                          row.controlId, panorama ? row.tipId : -1, this, panorama);
            // A hot spot is chosen by resting on it as long as a tip takes to show.
            if (CMovieWindow* window = movie->MovieWindow())
                window->SetHotSpotDelay(TipInitialDelay());
            if (!(panorama ? movie->OpenPanorama() : movie->OpenMovie())) {
                // The path is taken from the movie object, so it has to be logged before the
                // delete.
                LogMissingMovie(row, movie->MoviePath());
                delete movie;
                return nullptr;
            }
            return movie;
        }
        case kKindLessonText:
        case kKindWordText: {
            // These two kinds are built by makers looked up in the registry. The control ID is set
            // here, so a maker need not do it, and KeepUnchanged can match the element by that ID
            // later.
            const ElementMaker* maker = FindElementMaker(row.kind);
            if (!maker) return nullptr;
            QWidget* element = (*maker)(ElementRequest{row, rect, parent, visible, *this});
            if (element) platform::SetControlId(element, row.controlId);
            return element;
        }
        default:
            return nullptr;
    }
}

void CTVCScreen::Store(int kind, QWidget* element) {
    const KindSlot slot = SlotOf(kind);
    if (slot.list != kNone) m_items.lists[slot.list].push_back(element);
    if (slot.single != kNone) m_items.singles[slot.single] = element;
}

// Turns rows into elements in table order, which matters: a row with origin 1 becomes the parent
// of the rows after it. Rows that cannot be built are left out and the result is still 1. Passing
// a container means a switch is under way, and then new elements are created hidden.
int CTVCScreen::BuildScreenItems(ScreenTable table, CTalkPanel* container) {
    std::optional<QPoint> firstOrigin;
    QPoint secondOrigin;
    QWidget* parent = this;
    for (const ScreenItem& row : table) {
        if (row.kind < kKindSimpleButton || row.kind > kKindWordText) continue;
        // Rows give screen positions, while Qt wants positions relative to the parent. With a
        // first origin at (10, 20) and a second at (50, 60), the second is stored as (40, 40), and
        // a later row at (55, 70) is placed at (5, 10) in the second parent.
        const QRect rect = row.Rect().translated(-firstOrigin.value_or(QPoint()) - secondOrigin);
        const bool visible = row.hidden == 0 && container == nullptr;
        QWidget* element = MakeElement(row, rect, parent, visible, container);
        if (row.kind == kKindContainer) {
            ++m_items.containerCount;
            if (element) m_items.container = static_cast<CTalkPanel*>(element);
        }
        // Leaves before the origin step, so when an origin row fails, the rows after it stay on
        // the earlier parent with the earlier offsets.
        if (!element) continue;
        Store(row.kind, element);
        // Movies and panoramas get no tool tip; a panorama's tip ID has already been used in
        // creating it.
        if (row.tipId > 0 && row.kind != kKindMovie && row.kind != kKindPanorama)
            element->setToolTip(platform::QStringFromCp1252(LoadPlainString(row.tipId)));
        if (row.origin == 1) {
            if (!firstOrigin) {
                firstOrigin = rect.topLeft();
            } else {
                secondOrigin = rect.topLeft();
            }
            parent = element;
        }
    }
    return 1;
}

// Expects the old elements in m_previous and the freshly built ones in m_items. Where both hold
// the same element, the two are swapped: the old widget goes on living with its state, and its new
// twin lands in m_previous to be destroyed.
void CTVCScreen::KeepUnchanged() {
    // Each kept element, with the new element it stands for.
    std::vector<std::pair<QWidget*, QWidget*>> kept;
    for (int list = 0; list < kListCount; ++list) {
        ElementList& fresh = m_items.lists[list];
        ElementList& old = m_previous.lists[list];
        for (QPointer<QWidget>& element : old) {
            if (!element) continue;
            const int id = platform::ControlIdOf(element);
            // The match is by control ID within the same list, so an element is never paired with
            // one of another list.
            const auto match = std::find_if(fresh.begin(), fresh.end(), [id](const auto& other) {
                return other && platform::ControlIdOf(other) == id;
            });
            if (match == fresh.end()) continue;
            QPointer<QWidget>& replacement = *match;
            // Compared in screen coordinates because the old and the new element may have
            // different parents, which would make their own positions differ for the same place.
            if (ScreenRectOf(element, this) != ScreenRectOf(replacement, this)) continue;
            // A label at the same place with a new text has to be replaced. For the other lists,
            // ID and place decide alone.
            if (list == kListSpeakText &&
                static_cast<CSpeakText*>(element.data())->GetDisplayText() !=
                    static_cast<CSpeakText*>(replacement.data())->GetDisplayText())
                continue;
            kept.emplace_back(element.data(), replacement.data());
            std::swap(element, replacement);
        }
    }
    // The list box is not in this group, so a switch takes the new one and drops the old.
    for (int single :
         {kSingleMovieButton, kSingleMovie, kSingleSpeakBitmapButton, kSinglePanorama}) {
        QPointer<QWidget>& element = m_previous.singles[single];
        QPointer<QWidget>& replacement = m_items.singles[single];
        if (!element || !replacement ||
            platform::ControlIdOf(element) != platform::ControlIdOf(replacement) ||
            ScreenRectOf(element, this) != ScreenRectOf(replacement, this))
            continue;
        kept.emplace_back(element.data(), replacement.data());
        std::swap(element, replacement);
    }
    // Has to come before the dropped elements are destroyed, because deleting a widget deletes its
    // children too, including any that were meant to stay.
    AdoptKept(kept);
}

// Elements that stay must end up on parents that stay: a kept element whose old parent goes
// moves to the parent of the element it stands for, and a new element on a new parent that a
// kept twin replaces moves to that twin, each at the same place on the screen.
void CTVCScreen::AdoptKept(const std::vector<std::pair<QWidget*, QWidget*>>& kept) {
    std::map<const QWidget*, QWidget*> twinOf;         // a dropped new element -> its kept twin
    std::map<const QWidget*, QWidget*> replacementOf;  // a kept element -> the one it stands for
    for (const auto& [element, replacement] : kept) {
        twinOf[replacement] = element;
        replacementOf[element] = replacement;
    }
    // After the swaps m_items holds exactly what remains, kept and new alike. Empty slots put a
    // null pointer into the set, which the loop below skips.
    std::set<const QWidget*> staying = {this, m_items.container.data()};
    for (const ElementList& list : m_items.lists)
        for (const QPointer<QWidget>& element : list) staying.insert(element.data());
    for (const QPointer<QWidget>& single : m_items.singles) staying.insert(single.data());
    // Maps a dropped new parent to the kept element in its place; any other parent is returned
    // unchanged.
    const auto stayingOne = [&](QWidget* parent) {
        const auto twin = twinOf.find(parent);
        return twin != twinOf.end() ? twin->second : parent;
    };
    for (const QWidget* candidate : staying) {
        auto* element = const_cast<QWidget*>(candidate);
        if (!element || element == this || element == m_items.container) continue;
        QWidget* parent = element->parentWidget();
        if (staying.count(parent)) continue;
        QWidget* target = nullptr;
        QPoint at = element->pos();
        // The parent is a new element whose twin was kept. The twin covers the same screen
        // rectangle, so the child's position inside it stays valid.
        if (twinOf.count(parent)) {
            target = twinOf[parent];
        } else if (const auto replacement = replacementOf.find(element);
                   replacement != replacementOf.end()) {
            // The kept element's old parent goes, so it takes the parent and position of the twin
            // it replaced. Twins are not in the staying set, so this loop has not moved them and
            // both values are still those of the new layout.
            target = stayingOne(replacement->second->parentWidget());
            at = replacement->second->pos();
        }
        if (!target || target == parent) continue;
        // QWidget::setParent hides the widget, so its state is saved and set again. isHidden gives
        // the element's own flag, even while the screen is not shown.
        const bool shown = !element->isHidden();
        element->setParent(target);
        element->move(at);
        element->setVisible(shown);
    }
}

// The order is fixed: the current set moves to m_previous, the new table fills m_items, matching
// elements are swapped back, and what is left in m_previous is destroyed. The container stays set
// during the build, so its row gets the same panel again, and a table without such a row keeps it
// as well.
int CTVCScreen::SwitchScreenLayout(ScreenTable table) {
    m_previous = m_items;
    for (ElementList& list : m_items.lists) list.clear();
    for (QPointer<QWidget>& single : m_items.singles) single = nullptr;
    m_items.containerCount = 0;
    BuildScreenItems(table, m_items.container);
    KeepUnchanged();
    // The container is the same panel before and after; it survives the switch.
    if (m_previous.container == m_items.container) m_previous.container = nullptr;
    DestroyPreviousItems();
    return 1;
}

// Empties the set so it can be filled again. The container goes last, after its stored children.
// In a direct delete, a child removed along with its parent is found as null and skipped.
void CTVCScreen::DestroySet(ElementSet& set, bool deferred) {
    for (ElementList& list : set.lists) {
        for (QPointer<QWidget>& element : list) DestroyElement(element, deferred);
        list.clear();
    }
    for (QPointer<QWidget>& single : set.singles) {
        DestroyElement(single, deferred);
        single = nullptr;
    }
    DestroyElement(set.container, deferred);
    set.container = nullptr;
    set.containerCount = 0;
}

// Both callers defer the deletion, so a screen can change its layout from a handler of one of the
// elements being dropped.
void CTVCScreen::DestroyScreenItems() { DestroySet(m_items, true); }

void CTVCScreen::DestroyPreviousItems() { DestroySet(m_previous, true); }

std::string CTVCScreen::GetMoviePath(const std::string& file) const {
    return GetDirectoryPath(kDirEssentialMovies, file) + file;
}

// Containers are counted by rows built, since each row returns the same panel during a switch. A
// single slot counts as 1 only while its widget is alive, and a kind without a slot gives 0.
int CTVCScreen::Count(int kind) const {
    if (kind == kKindContainer) return m_items.containerCount;
    const KindSlot slot = SlotOf(kind);
    if (slot.list != kNone) return static_cast<int>(m_items.lists[slot.list].size());
    if (slot.single != kNone) return m_items.singles[slot.single] ? 1 : 0;
    return 0;
}

}  // namespace shell
