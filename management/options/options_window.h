// The options window: a child window laid over the General Management screen (the general
// settings) or a class roster (the class's settings), with the list of option pages on the
// left, the chosen page on the right and a Done button below it. The pages edit only the
// working copy of the settings; Done copies it back and saves it.
#pragma once

#include <QListWidget>
#include <QSize>
#include <QSplitter>

#include "management/options/option_page.h"
#include "platform/ui/template_dialog.h"
#include "platform/ui/window.h"

namespace shell {
class CDravimoxView;
struct OptionsWindowParts;
}  // namespace shell

namespace management {

// g_optionsWindowOpen: 2 while the options window is open, 0 otherwise. The management exit
// commands run Done instead of leaving while it is 2.
int& OptionsWindowOpen();
inline constexpr int kOptionsWindowIsOpen = 2;

class COptionsSplitter;

// The page list: the captions of the options tree, one line each, indented by their blanks.
class COptionsLeftView final : public QListWidget {
  public:
    explicit COptionsLeftView(COptionsSplitter* splitter);
    // Lists the captions and selects "Help".
    void OnInitialUpdate();

  private:
    void OnItemChanged(int row);

    COptionsSplitter* m_splitter;
};

// One row of two panes, the list and the page, whose bar cannot be dragged.
class COptionsSplitter final : public QSplitter {
  public:
    explicit COptionsSplitter(QWidget* parent);

    // The page command (32782) with the page index as its code shows that page. Other commands
    // are not the splitter's: false.
    bool OnCmdMsg(int id, int code);
    // Replaces the page in the pane at row 0, column 1 by a new page of the class, which reads
    // its values; false, keeping the page shown, when that page's values cannot be taken (its
    // exchange shows why).
    bool ReplaceView(int row, int column, OptionPageFactory page);
    // Takes the page down: with its values written (keepValues, after a good exchange) or
    // without them.
    void DestroyPage(bool keepValues);

    COptionsLeftView* List() const { return m_list; }
    COptionPage* Page() const { return m_page; }

  private:
    void ShowPage(OptionPageFactory page);

    COptionsLeftView* m_list;
    QWidget* m_pane;
    COptionPage* m_page = nullptr;
};

// Measures a dialog template: the size its form takes in the program's fonts.
class CTemplateProbe final : public platform::TemplateDialog {
  public:
    explicit CTemplateProbe(int templateId);
    QSize Measured() const { return m_measured; }

  protected:
    void OnInitDialog() override;

  private:
    QSize m_measured;
};

// The window itself ("Options", control ID 10010).
class CSplitterView final : public platform::Window {
  public:
    explicit CSplitterView(QWidget* parent);

    // Sizes the window after the blank form 24599, then lets both panes read their contents.
    void OnInitialUpdate();
    COptionsSplitter* Splitter() const { return m_splitter; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    COptionsSplitter* m_splitter;
};

// Management > General Options and Class Options, as the view runs them: the window over the
// current screen and its Done button.
shell::OptionsWindowParts OpenOptionsWindow(shell::CDravimoxView& view);
// Done: takes the page shown down, closes the window and saves what it edited. While the
// page's values cannot be taken, the window stays open (false), unless forced.
bool CloseOptionsWindow(shell::CDravimoxView& view, bool forced);

// The page templates and the view's options handlers. Safe to call more than once.
void RegisterOptionsWindow();

}  // namespace management
