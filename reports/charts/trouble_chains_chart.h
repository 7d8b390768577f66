// The troublesome letter chains of the latest skill check: a bar for each of up to three
// two-character chains, as long as its error count (up to 10), labelled with the chain. The
// chart reads the record when it paints and speaks its content on a right click.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/window.h"

namespace records {
class CDravimoxDoc;
}

namespace reports {

struct TroubleChain {
    std::string characters;  // two characters
    int count = 0;           // errors, as the record holds them
};

// The chains of a chains text (two characters each, at most three) with their counts.
std::vector<TroubleChain> TroubleChainsOf(const std::string& chains, const int* counts);

// How a chain is spoken: its characters in capitals with a blank between, letters and signs
// said as words.
std::string SpokenChain(const std::string& characters);

class CTroubleChainsChart : public platform::Window {
  public:
    CTroubleChainsChart();

    // The record whose latest skill check is drawn (none: no chains).
    void SetRecord(const records::CDravimoxDoc* record);

    std::vector<TroubleChain> Chains() const;
    std::string SpokenText() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    const records::CDravimoxDoc* m_record = nullptr;
};

}  // namespace reports
