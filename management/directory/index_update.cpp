#include "management/directory/index_update.h"

#include <memory>
#include <vector>

#include "management/directory/directory_files.h"
#include "platform/core/filesystem.h"
#include "platform/core/text_codec.h"
#include "records/passage_index.h"
#include "records/room_doc.h"

namespace management {

namespace {

using records::PassageIndex;
using records::PassageIndexEntry;
using records::PassageKind;

constexpr const char* kGeneralLabelName = "General";

std::unique_ptr<PassageIndex> MakeIndex(PassageKind kind) {
    if (kind == PassageKind::kSkillCheck) return std::make_unique<records::CSkillIndex>();
    return std::make_unique<records::CTestIndex>();
}

const char* PassageFolderOf(PassageKind kind) {
    return kind == PassageKind::kSkillCheck ? "CHECKS" : "TESTS";
}

// One index brought into line: the folder's entries with the marks the stored index gave
// them. A stored index that cannot be read counts as empty unless failIfUnreadable.
class IndexRefresh {
  public:
    IndexRefresh(PassageKind kind, std::vector<PassageIndexEntry> folderEntries)
        : m_kind(kind), m_folderEntries(std::move(folderEntries)), m_output(MakeIndex(kind)) {}

    int Refresh(const std::string& targetFolder, bool failIfUnreadable) {
        const std::string path =
            PathIn(targetFolder, std::string(records::InfoOf(m_kind).indexFileName));
        const std::unique_ptr<PassageIndex> stored = MakeIndex(m_kind);
        const int loaded = stored->Load(path);
        if (loaded != 0 && failIfUnreadable) return loaded;
        if (loaded != 0) stored->m_entries.clear();
        m_output->m_entries = m_folderEntries;
        for (const PassageIndexEntry& old : stored->m_entries) {
            for (PassageIndexEntry& entry : m_output->m_entries) {
                if (platform::EqualsIgnoreCase(entry.fileName, old.fileName) &&
                    entry.title == old.title) {
                    entry.state = old.state;
                    break;
                }
            }
        }
        return m_output->Save(platform::FolderOf(path), platform::FileNameOf(path));
    }

  private:
    PassageKind m_kind;
    std::vector<PassageIndexEntry> m_folderEntries;
    std::unique_ptr<PassageIndex> m_output;
};

int Fail(IndexUpdateFailure& failure, int code, std::string label) {
    failure.code = code;
    failure.label = std::move(label);
    return code;
}

}  // namespace

int& MakeAvailableChoice() {
    static int g_makeAvailableChoice = kMakeAvailable;
    return g_makeAvailableChoice;
}

std::string GeneralIndexLabel() { return ClassIndexLabel({}, kGeneralLabelName); }

std::string ClassIndexLabel(const std::string& className, const std::string& classFile) {
    return className + " [" + classFile + "]";
}

int UpdateIndexesOfKind(PassageKind kind, const std::string& managementFolder, int choice,
                        UnreadableClassIndex unreadable, IndexUpdateFailure& failure) {
    failure = {};
    // The passage folder is the same for every target, so it is read once. When a passage
    // cannot be read the rebuild has reported it and yields nothing: saving that over an
    // index would drop every mark of the group, so no index is touched.
    const std::unique_ptr<PassageIndex> folderIndex = MakeIndex(kind);
    if (folderIndex->RebuildFromFolder(choice, PathIn(managementFolder, PassageFolderOf(kind))) <
        0) {
        return Fail(failure, -1, GeneralIndexLabel());
    }
    IndexRefresh refresh(kind, folderIndex->m_entries);
    if (const int result = refresh.Refresh(managementFolder, false); result != 0) {
        return Fail(failure, result, GeneralIndexLabel());
    }
    for (const std::string& classFile : ScanFolder(managementFolder, "*.dxm")) {
        const std::string folder = ClassFolderOfFile(classFile);
        if (folder.empty()) continue;
        records::CRoomDoc room;
        room.Load(platform::JoinPath(managementFolder, classFile));
        const int result = refresh.Refresh(PathIn(managementFolder, folder),
                                           unreadable == UnreadableClassIndex::kFail);
        if (result != 0) return Fail(failure, result, ClassIndexLabel(room.m_name, classFile));
    }
    return 0;
}

}  // namespace management
