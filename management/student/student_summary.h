// Student Information: the open record's name, class, challenge level with its pass level
// and practice amount, and when the record was checked out.
#pragma once

#include <array>
#include <string>

#include "management/dialogs/talking_dialog.h"
#include "records/config_doc.h"
#include "records/dravimox_doc.h"

namespace management {

// The six lines of the dialog (controls 25001 to 25006), in order.
using SummaryTexts = std::array<std::string, 6>;

// The lines for the record under the settings in force: the level is the one in force.
SummaryTexts StudentSummaryTexts(const records::CDravimoxDoc& doc,
                                 const records::CConfigDoc& inForce);

// Dialog 24552: result 1 OK.
class CStudentSummary : public CTalkingDialog {
  public:
    explicit CStudentSummary(QWidget* parent = nullptr);

    void SetTexts(const SummaryTexts& texts) { m_texts = texts; }

    std::string SpokenText() const override;

  protected:
    void DoDataExchange(platform::DataExchange& exchange) override;

  private:
    SummaryTexts m_texts;
};

}  // namespace management
