// Which finger types a key: the nine warm-up cells (eight fingers and the thumb) and the home
// key of each finger. Characters are 8-bit (Windows-1252): 0xA3 the pound sign, 0xB6 the mark
// that stands for Enter in drill texts.
#pragma once

namespace drills {

inline constexpr char kEnterMark = '\xB6';
inline constexpr int kNoFingerCell = 9;  // a key no cell shows
// The home keys by FingerHomeKey index, as drill texts write them.
inline constexpr char kHomeKeys[] = "asdfjkl;";

// The warm-up cell of a key, compared exactly: 0 left little to 3 left index, 4 the thumb
// (space), 5 right index to 8 right little; kNoFingerCell for any other character. The
// caller tells the student "More practice is necessary." for that one and shows no cell.
int KeyToFinger(char key);

// The index 0-7 into "ASDFJKL;" of the home key of the finger that types the key; Enter
// belongs to the right little finger; 0 for a key no finger row names.
int FingerHomeKey(char key);

// The home key of the key's finger, lower case ('a' to ';').
char HomeKeyOf(char key);
// True when the key (either case) is itself its finger's home key.
bool IsOwnHomeKey(char key);

}  // namespace drills
