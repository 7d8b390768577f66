// A scripted user for tests: answers modal dialogs, message boxes, file and font choosers by dialog
// ID or by the text shown, and records everything that was shown. A modal that the script
// has no answer for fails the test and is cancelled; an answer that was never used fails
// the test when the script ends.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/modal.h"

namespace platform::testing {

struct ShownModal {
    ModalKind kind = ModalKind::kDialog;
    int dialogId = 0;
    std::string caption;
    std::vector<std::string> texts;
    LogicalFont font;  // the font chooser: the font it offered
};

class ScriptedAnswer {
  public:
    // Types the 8-bit text into an edit box as key presses ("\n" is the Enter key).
    ScriptedAnswer& Type(int controlId, std::string_view text);
    // Clicks a check box or radio button when it is not already in that state.
    ScriptedAnswer& Check(int controlId, bool checked = true);
    // Chooses a line of a list or combo box as the user would.
    ScriptedAnswer& Select(int controlId, int line);
    // A dialog: clicks the button with this control ID. A message box: clicks the button
    // whose result this is (kIdYes, kIdNo, ...).
    ScriptedAnswer& Press(int buttonIdOrResult);
    // A file or folder chooser: chooses the path (empty: cancels).
    ScriptedAnswer& Choose(std::string path);
    // The font chooser: chooses the font (without it the chooser is cancelled).
    ScriptedAnswer& ChooseFont(LogicalFont font);
    // Answers every matching modal, not only the first; never reported unused.
    ScriptedAnswer& Repeatedly();

  private:
    friend class ModalScript;
    enum class Match { kDialogId, kText, kChooser, kFontChooser };
    enum class Step { kType, kCheck, kSelect, kPress };
    struct Action {
        Step step;
        int controlId;
        std::string text;
        int value;
    };

    bool Matches(const ModalRequest& request) const;
    std::string Describe() const;

    Match m_match = Match::kDialogId;
    int m_dialogId = 0;
    std::string m_text;
    std::vector<Action> m_actions;
    std::string m_path;
    std::optional<LogicalFont> m_font;
    bool m_repeat = false;
    int m_uses = 0;
};

class ModalScript final : public ModalHook {
  public:
    // Installs itself as the modal hook; the destructor puts the previous hook back.
    ModalScript();
    ~ModalScript() override;
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    ScriptedAnswer& OnDialog(int dialogId);
    // A message box or dialog one of whose texts contains the text.
    ScriptedAnswer& OnText(std::string_view text);
    ScriptedAnswer& OnFileChooser();
    ScriptedAnswer& OnFontChooser();

    const std::vector<ShownModal>& Shown() const { return m_shown; }
    bool WasShown(int dialogId) const;
    bool WasShownText(std::string_view text) const;

    ModalAnswer Answer(const ModalRequest& request) override;

  private:
    ScriptedAnswer* FindAnswer(const ModalRequest& request);

    ModalHook* m_previous;
    std::deque<ScriptedAnswer> m_answers;
    std::vector<ShownModal> m_shown;
};

}  // namespace platform::testing
