// Copying and merging management folders ("DMOXMGMT"): the settings files alone, everything
// into a new folder, the libraries only, or the merge of the folder in use into another one.
// No user interface: the stages are told to an observer, and the result says whether every
// step succeeded.
//
// A merge works in two phases, so that nothing is lost when it fails half-way: it copies
// what it moves, and the caller removes the moved records from the source (RemoveMovedRecords)
// only once the merge succeeded and the destination is in use.
#pragma once

#include <string>
#include <vector>

namespace management {

// What MergeManagementDirectory does besides the settings files.
inline constexpr int kMergeNothingMore = 0;
inline constexpr int kMergeCopyAll = 1;        // libraries, records without a class, classes
inline constexpr int kMergeCombine = 2;        // the merge
inline constexpr int kMergeLibrariesOnly = 3;  // skill checks and typing tests

// The stages the progress notice names.
enum class MergeStage {
    kManagementFiles,  // status "Updating management files..."
    kSkillChecks,      // status "Updating skill check files..."
    kTypingTests,      // status "Updating typing test files..."
    kStudents,         // status "Updating classes and students..."
    kClass,            // first line "Updating classes and students...", status the class folder
};

class MergeObserver {
  public:
    virtual ~MergeObserver() = default;
    // detail: the class folder's name for kClass, else empty.
    virtual void OnStage(MergeStage stage, const std::string& detail) = 0;
};

// One record the merge copied into the destination, to be removed from the source.
struct MovedRecord {
    std::string sourcePath;
    bool withSideFile = false;  // its side file was copied too
};

struct MergeOutcome {
    int result = 0;  // 0 when no step failed, else 1
    int failures = 0;
    int addedSkillChecks = 0;  // merge only: passages new to the destination
    int addedTypingTests = 0;
    std::vector<MovedRecord> moved;  // merge only
};

// g_mergeDuplicateCount: the records the last merge left in the source because the
// destination already held a record of that student's name.
int& MergeDuplicateCount();

// source and destination are management folders (paths ending in "/"). settingsFiles: copy
// DRAVIMOX.DXC and DRAVIMOX.DXP first (replacing the destination's). mode: one of the kMerge
// values. Never replaces a file of the destination other than those two; never changes the
// working folder. observer may be null.
MergeOutcome MergeManagementDirectory(const std::string& source, const std::string& destination,
                                      bool settingsFiles, int mode, MergeObserver* observer);

// The second phase of a merge: removes each moved record (and its side file when that was
// copied) from the source. Returns how many could not be removed.
int RemoveMovedRecords(const MergeOutcome& outcome);

}  // namespace management
