// Random drills with equal quotas: every symbol is drawn about equally often and never twice
// in a row.
#pragma once

#include <vector>

#include "instruction/drills/lesson_vocabulary.h"

namespace drills {

// A random sequence of length symbols 0 to choices - 1. Each symbol may be drawn
// (length - 1) / choices + 1 times, with chances in proportion to the draws it has left, and
// never right after itself. Where only the symbol just drawn has draws left (always possible
// at the last position), the position takes a forced symbol instead: 1 after 0, else 0; so
// the symbols 0 and 1 may run over their quota, and nothing repeats. With one choice every
// position holds 0; with no choice (or no length) the drill is empty. At most two draws of
// the random source per position.
std::vector<int> MakeBalancedDrill(int length, int choices, const RandomRange& random);

}  // namespace drills
