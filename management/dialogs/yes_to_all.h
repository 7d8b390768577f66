// The per-record confirmation of the roster batches (delete, transfer, adopt, set level,
// lock): a prepared text with Yes to All, Yes, No and Cancel, and the rule every batch
// follows with it.
#pragma once

#include <string>

#include "platform/ui/template_dialog.h"

namespace management {

// Results beside Yes (6), No (7) and Cancel (2, also Escape).
inline constexpr int kResultYesToAll = 25189;

class CYesToAll : public platform::TemplateDialog {
  public:
    // Dialog 24644 (Yes is the default button), or the template given (24647: No is).
    explicit CYesToAll(QWidget* parent = nullptr);
    CYesToAll(QWidget* parent, int templateId);

    void SetText(const std::string& text) { m_text = text; }

  protected:
    void DoDataExchange(platform::DataExchange& exchange) override;
    void OnInitDialog() override;
    bool OnCommand(int id, int notification) override;

  private:
    std::string m_text;
};

// One batch over the selected records, in list order: each record is confirmed with
// CYesToAll until the user answers Yes to All, after which the rest go through unasked.
class CYesToAllBatch {
  public:
    enum class Answer { kPerform, kSkip, kEndBatch };

    // templateId: the confirmation's template (24644 or 24647).
    explicit CYesToAllBatch(int templateId = 0);

    // The string's placeholders filled with the record's name ("^0") and a further text
    // ("^1"), then asked; Yes to All is remembered and counts as Yes. Cancel skips the record
    // and ends the batch.
    Answer Confirm(int stringId, const std::string& name, const std::string& further = {});
    bool YesToAllChosen() const { return m_yesToAll; }

  private:
    int m_templateId;
    bool m_yesToAll = false;
};

}  // namespace management
