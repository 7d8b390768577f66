// The options tree: the 28 pages of the options window in list order, each with its caption
// (its level in the tree as four leading blanks per level) and the page class it shows, and
// the page shown now.
#pragma once

#include <string_view>

#include "management/options/option_page.h"

namespace management {

class OptionPageTable {
  public:
    // The page shown (0, "Help", at the start and after every Done).
    static int GetCurrent();
    static void SetCurrent(int index);
    static OptionPageFactory GetClass(int index);
    static std::string_view GetCaption(int index);
    static int GetCount();
};

}  // namespace management
