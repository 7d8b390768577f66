// One kept typing result (a skill check or a typing test), stored inside the student record as
// a small tagged-line block whose lines end in LF, and the latest-test group the record keeps
// for each kind of test.
#pragma once

#include <array>
#include <ctime>
#include <string>

#include "records/archive.h"

namespace records {

class CResultRec {
  public:
    CResultRec() = default;  // the fields as Reset leaves them

    // Every field but the version to its reset value; the unknown lines are dropped.
    int Reset();
    // Copies the result's values; the version and the unknown lines stay this record's own.
    void CopyFrom(const CResultRec& other);

    void Serialize(Archive& archive);
    // Reads one block up to its END line (or the end of the data).
    void ReadTagged(Archive& archive);
    void WriteTagged(Archive& archive);

    std::array<int, 3> m_version{0, 0, 0};
    std::string m_name;  // the passage typed
    int m_level = -1;    // skill check: its level 0 to 12; typing test: the passage's level
    time_t m_date = 0;   // when the test ended
    int m_seconds = 0;
    int m_length = 0;  // 0 to 2 one to three paragraphs, 3 the entire passage, 3 + m minutes
    int m_nonErrors = 0;
    int m_replaceErrors = 0;
    int m_insertErrors = 0;
    int m_deleteErrors = 0;
    int m_totalErrors = 0;
    int m_wordErrors = 0;
    int m_accuracy = 0;           // per cent, as computed when the test ended
    int m_speed = 0;              // words per minute as computed then; the rules recompute it
    int m_comment = 0;            // 1 for every result the program makes
    std::string m_troubleChains;  // letter pairs that gave trouble, two characters each
    std::string m_unknownLines;   // lines of keys this version does not know, each with CR LF
};

// The latest test of one kind: the activity screens fill it when a test ends, and the record
// turns it into a kept result. Its texts end their lines in a single CR.
struct LatestResult {
    int level = 0;
    time_t date = 0;
    std::string passageText;
    std::string typedText;
    std::string passageName;
    int accuracy = 0;
    int speed = 0;
    int length = 0;
    int seconds = 0;
    int nonErrors = 0;
    int replaceErrors = 0;
    int insertErrors = 0;
    int deleteErrors = 0;
    int totalErrors = 0;
    int wordErrors = 0;
    std::string troubleChains;
    std::array<int, 3> troubleCounts{0, 0, 0};  // for the first three trouble chains

    // Empty, with the level given.
    void Clear(int emptyLevel);
};

// The kept result of a latest test (comment 1).
void FillResultFromLatest(const LatestResult& latest, CResultRec* result);

}  // namespace records
