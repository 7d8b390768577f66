/*
 * Compares the finger lookups with a table of sample keys, then checks the home-key functions on
 * single keys.
 */
#include "instruction/drills/finger_tables.h"

#include <gtest/gtest.h>

namespace drills {
namespace {

struct KeyRow {
    char key;
    int cell;
    int homeKey;
};

// The cell alone does not settle the home key: in cell 9, '\xB6' expects 7 and the other keys 0.
// Letters appear in both cases because case must not matter.
const KeyRow kKeys[] = {
    {'a', 0, 0}, {'Q', 0, 0},    {'1', 0, 0}, {'s', 1, 1},  {'X', 1, 1},  {'2', 1, 1}, {'e', 2, 2},
    {'3', 2, 2}, {'\xA3', 2, 2}, {'f', 3, 3}, {'G', 3, 3},  {'5', 3, 3},  {'$', 3, 3}, {'4', 3, 3},
    {' ', 4, 0}, {'6', 5, 4},    {'y', 5, 4}, {'M', 5, 4},  {'7', 5, 4},  {'i', 6, 5}, {',', 6, 5},
    {'8', 6, 5}, {'o', 7, 6},    {'.', 7, 6}, {'9', 7, 6},  {'p', 8, 7},  {';', 8, 7}, {'0', 8, 7},
    {'-', 8, 7}, {'\xB6', 9, 7}, {'?', 9, 0}, {'\'', 9, 0}, {'\0', 9, 0}, {'&', 9, 0},
};

TEST(FingerTablesTest, CellsAndHomeKeysOfEveryFingerRow) {
    for (const KeyRow& row : kKeys) {
        // The cast through unsigned char prints '\xA3' as 163 even where char is signed.
        EXPECT_EQ(KeyToFinger(row.key), row.cell) << int(static_cast<unsigned char>(row.key));
        EXPECT_EQ(FingerHomeKey(row.key), row.homeKey) << int(static_cast<unsigned char>(row.key));
    }
}

TEST(FingerTablesTest, HomeKeysOfTheirOwnFingers) {
    EXPECT_EQ(HomeKeyOf('I'), 'k');
    EXPECT_EQ(HomeKeyOf('\xB6'), ';');
    EXPECT_TRUE(IsOwnHomeKey('k'));
    EXPECT_TRUE(IsOwnHomeKey('K'));
    EXPECT_TRUE(IsOwnHomeKey(';'));
    EXPECT_FALSE(IsOwnHomeKey('i'));
    EXPECT_FALSE(IsOwnHomeKey('?'));
}

}  // namespace
}  // namespace drills
