#include "management/directory/merge_directory.h"

#include <algorithm>
#include <memory>

#include "management/directory/directory_files.h"
#include "platform/core/filesystem.h"
#include "records/config_doc.h"
#include "records/dravimox_doc.h"
#include "records/mconfig_doc.h"
#include "records/passage_doc.h"
#include "records/room_doc.h"
#include "records/room_index.h"
#include "records/roster_index.h"
#include "records/side_file.h"

namespace management {

namespace {

using records::PassageKind;

constexpr const char* kGeneralFolder = "GENERAL";
constexpr const char* kRecordPattern = "*.dx4";
constexpr const char* kClassPattern = "*.dxm";
constexpr int kFirstRecordNumber = 1000;
// A record's search for a free name gives up once a folder has seen more failed creations
// than this; more than kStopAfterFailedCreations leave the rest of the source folder alone.
constexpr int kMaxFailedCreations = 50;
constexpr int kStopAfterFailedCreations = 20;

// The two passage libraries: their folder, index file, name pattern and counter.
struct Library {
    PassageKind kind;
    const char* folder;
    MergeStage stage;
    int MergeOutcome::*added;
};
constexpr Library kLibraries[] = {
    {PassageKind::kSkillCheck, "CHECKS", MergeStage::kSkillChecks, &MergeOutcome::addedSkillChecks},
    {PassageKind::kTypingTest, "TESTS", MergeStage::kTypingTests, &MergeOutcome::addedTypingTests},
};

// The class folder's own copies of the two indexes, copied with a class but not counted.
constexpr const char* kClassIndexFiles[] = {"SKILLIDX.DXI", "TESTIDX.DXI"};

// What a passage is compared by when the merge looks for it in the destination.
struct PassageValues {
    std::string title;
    std::string note;
    std::string content;
    int level = 0;

    bool operator==(const PassageValues&) const = default;
};

PassageValues ValuesOf(const records::PassageDoc& passage) {
    return {passage.m_name, passage.m_note, passage.m_content, passage.m_level};
}

class Merger {
  public:
    Merger(const std::string& source, const std::string& destination, MergeObserver* observer)
        : m_source(source), m_destination(destination), m_observer(observer) {}

    MergeOutcome Run(bool settingsFiles, int mode) {
        Stage(MergeStage::kManagementFiles);
        MergeDuplicateCount() = 0;
        if (settingsFiles) CopySettingsFiles();
        if (mode == kMergeCopyAll || mode == kMergeLibrariesOnly) {
            for (const Library& library : kLibraries) CopyLibrary(library);
        }
        if (mode == kMergeCopyAll) {
            Stage(MergeStage::kStudents);
            const std::string general = Destination(kGeneralFolder);
            MakeFolderIfMissing(general);
            CopyRecords(Source(kGeneralFolder), general);
            CopyClasses();
        }
        if (mode == kMergeCombine) {
            for (const Library& library : kLibraries) MergeLibrary(library);
            MergeRecordsWithoutClass();
            MergeClasses();
        }
        m_outcome.result = m_outcome.failures == 0 ? 0 : 1;
        return std::move(m_outcome);
    }

  private:
    std::string Source(const std::string& name) const { return PathIn(m_source, name); }
    std::string Destination(const std::string& name) const { return PathIn(m_destination, name); }
    void Stage(MergeStage stage, const std::string& detail = {}) {
        if (m_observer) m_observer->OnStage(stage, detail);
    }
    // Counts a failed step when result is not 0; returns whether the step succeeded.
    bool Check(int result) {
        if (result != 0) ++m_outcome.failures;
        return result == 0;
    }

    void CopySettingsFiles() {
        for (const char* name : {records::kSettingsFileName, records::kWorkstationFileName}) {
            Check(CopyReplacing(Source(name), Destination(name)));
        }
    }

    // Modes 1 and 3: the index and every passage, under their own names.
    void CopyLibrary(const Library& library) {
        const records::PassageKindInfo& info = records::InfoOf(library.kind);
        const std::string index(info.indexFileName);
        Stage(library.stage);
        Check(CopyToNewFile(Source(index), Destination(index)));
        const std::string from = Source(library.folder);
        const std::string to = Destination(library.folder);
        MakeFolderIfMissing(to);
        for (const std::string& name : ScanFolder(from, std::string(info.pattern))) {
            Check(CopyToNewFile(platform::JoinPath(from, name), platform::JoinPath(to, name)));
        }
    }

    // Copies every record of a folder into a folder, each under its own name while that is
    // free. The source records stay.
    void CopyRecords(const std::string& from, const std::string& to) {
        int nextNumber = kFirstRecordNumber;
        for (const std::string& name : ScanFolder(from, kRecordPattern)) {
            Check(CopyRecord(platform::JoinPath(from, name), to, true, kMaxFailedCreations + 1,
                             nextNumber)
                      .result);
        }
    }

    void CopyClassIndexes(const std::string& from, const std::string& to) {
        for (const char* name : kClassIndexFiles) {
            CopyToNewFile(PathIn(from, name), platform::JoinPath(to, name));
        }
    }

    // Mode 1: each class file with its records and indexes. A failure ends the class stage
    // after the class it happened in.
    void CopyClasses() {
        int nextClass = records::kFirstClassNumber;
        for (const std::string& name : ScanFolder(m_source, kClassPattern)) {
            if (m_outcome.failures != 0) break;
            const std::string folder = ClassFolderOfFile(name);
            if (folder.empty()) continue;  // not a class: its name cannot name a class folder
            Stage(MergeStage::kClass, folder);
            std::string newName;
            if (!Check(CopyClassFile(platform::JoinPath(m_source, name), m_destination, true,
                                     newName, nextClass))) {
                continue;
            }
            const std::string to = platform::JoinPath(m_destination, ClassFolderOfFile(newName));
            MakeFolderIfMissing(to);
            CopyRecords(Source(folder), to);
            CopyClassIndexes(Source(folder), to);
        }
    }

    // Mode 2: a passage is new to the destination unless a passage there has its title and
    // the same note, content and level. Destination passages that cannot be read are left
    // out of the comparison; a source passage that cannot be read counts as a failure.
    void MergeLibrary(const Library& library) {
        const records::PassageKindInfo& info = records::InfoOf(library.kind);
        const std::string pattern(info.pattern);
        Stage(library.stage);
        const std::string to = Destination(library.folder);
        const std::unique_ptr<records::PassageDoc> passage = records::MakePassageDoc(library.kind);
        std::vector<PassageValues> present;
        for (const std::string& name : ScanFolder(to, pattern)) {
            if (!records::IsPassageFileName(name, library.kind)) continue;
            if (passage->Load(platform::JoinPath(to, name)) == 0) {
                present.push_back(ValuesOf(*passage));
            }
        }
        const std::string from = Source(library.folder);
        int nextNumber = records::kFirstPassageNumber;
        for (const std::string& name : ScanFolder(from, pattern)) {
            const std::string path = platform::JoinPath(from, name);
            const std::unique_ptr<records::PassageDoc> source =
                records::MakePassageDoc(library.kind);
            if (!Check(source->Load(path))) continue;
            const PassageValues values = ValuesOf(*source);
            if (std::find(present.begin(), present.end(), values) != present.end()) continue;
            if (!Check(CopyPassageFile(path, to, std::string(info.prefix),
                                       std::string(info.extension), nextNumber))) {
                continue;
            }
            ++(m_outcome.*library.added);
            present.push_back(values);
        }
    }

    void MergeRecordsWithoutClass() {
        Stage(MergeStage::kStudents);
        const std::string to = Destination(kGeneralFolder);
        MakeFolderIfMissing(to);
        MoveRecords(Source(kGeneralFolder), to);
    }

    // Mode 2: a class of a name the destination lacks is added with copies of its records; a
    // class it has receives the records of students it lacks. A failure ends the class stage
    // after the class it happened in.
    void MergeClasses() {
        records::CRoomIndex present;
        present.Build(m_destination, false);
        int nextClass = records::kFirstClassNumber;
        for (const std::string& name : ScanFolder(m_source, kClassPattern)) {
            if (m_outcome.failures != 0) break;
            const std::string folder = ClassFolderOfFile(name);
            if (folder.empty()) continue;
            Stage(MergeStage::kClass, folder);
            records::CRoomDoc room;
            if (!Check(room.Load(platform::JoinPath(m_source, name)))) continue;
            const int found = present.FindRoomName(room.m_name);
            if (found < 0) {
                AddClass(name, folder, nextClass);
                continue;
            }
            std::string foundFile;
            const std::string foundFolder =
                ClassFolderOfFile(present.GetFileName(found, foundFile));
            const std::string to = foundFolder.empty() ? std::string() : Destination(foundFolder);
            if (to.empty() || !platform::DirectoryExists(to)) {
                ++m_outcome.failures;  // the destination's class has no folder to take records
                continue;
            }
            MoveRecords(Source(folder), to);
        }
    }

    void AddClass(const std::string& name, const std::string& folder, int& nextClass) {
        std::string newName;
        if (!Check(CopyClassFile(platform::JoinPath(m_source, name), m_destination, false, newName,
                                 nextClass))) {
            return;
        }
        const std::string to = platform::JoinPath(m_destination, ClassFolderOfFile(newName));
        MakeFolderIfMissing(to);
        CopyRecords(Source(folder), to);
        CopyClassIndexes(Source(folder), to);
    }

    // Copies the records of students the destination folder lacks under new record names and
    // keeps them for removal from the source. The destination's roster is read once, before
    // any record of the folder arrives.
    void MoveRecords(const std::string& from, const std::string& to) {
        records::CRosterIndex roster;
        roster.Build(to);
        int failedCreations = 0;
        int nextNumber = kFirstRecordNumber;
        records::CDravimoxDoc record;
        for (const std::string& name : ScanFolder(from, kRecordPattern)) {
            const std::string path = platform::JoinPath(from, name);
            record.DeleteContents();
            if (!Check(record.LoadHeader(path))) continue;
            if (roster.FindStudentName(record.m_lastName + ", " + record.m_firstName) >= 0) {
                ++MergeDuplicateCount();
                continue;
            }
            const RecordCopy copy =
                CopyRecord(path, to, false, kMaxFailedCreations + 1 - failedCreations, nextNumber);
            failedCreations += copy.failedCreations;
            if (copy.result == 0) m_outcome.moved.push_back({path, copy.sideCopied});
            // Too many failed creations, or a copy that failed: the rest of the folder stays.
            if (failedCreations > kStopAfterFailedCreations || copy.result != 0) break;
        }
    }

    std::string m_source;
    std::string m_destination;
    MergeObserver* m_observer;
    MergeOutcome m_outcome;
};

}  // namespace

int& MergeDuplicateCount() {
    static int g_mergeDuplicateCount = 0;
    return g_mergeDuplicateCount;
}

MergeOutcome MergeManagementDirectory(const std::string& source, const std::string& destination,
                                      bool settingsFiles, int mode, MergeObserver* observer) {
    return Merger(source, destination, observer).Run(settingsFiles, mode);
}

int RemoveMovedRecords(const MergeOutcome& outcome) {
    int left = 0;
    for (const MovedRecord& record : outcome.moved) {
        if (!platform::RemoveFile(record.sourcePath)) ++left;
        if (record.withSideFile) platform::RemoveFile(records::MakeSideFileName(record.sourcePath));
    }
    return left;
}

}  // namespace management
