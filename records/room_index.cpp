/*
 * Builds a sorted list of classes by loading the class files of a folder. Build and
 * BuildForDisplay both run Fill and differ in how a failing file is treated and in what text is
 * shown and sorted by. The getters and FindRoomName then work on the entries by position, so an
 * index holds until the next build or Reset.
 */
#include "records/room_index.h"

#include "platform/core/filesystem.h"
#include "records/index_support.h"
#include "records/room_doc.h"

namespace records {

int CRoomIndex::Build(const std::string& folder, bool withGeneral) {
    return Fill(folder, withGeneral, false);
}

int CRoomIndex::BuildForDisplay(const std::string& folder, bool withGeneral) {
    return Fill(folder, withGeneral, true);
}

int CRoomIndex::Reset() {
    m_entries.clear();
    return 1;
}

int CRoomIndex::Fill(const std::string& folder, bool withGeneral, bool forDisplay) {
    Reset();
    const std::string scanned = IndexFolder(folder, kDirManagementFolder);
    const bool showFileNames = forDisplay && ShowsFileNames();
    for (const std::string& fileName : ScanIndexFolder(scanned, "*.dxm")) {
        const std::string path = platform::JoinPath(scanned, fileName);
        // A fresh object for every file: a class file without NAME must not show the name of
        // the file read before it. A file whose name cannot name a class folder is not read.
        CRoomDoc room;
        // A file with an unusable name gets the same result as an empty one, so both take the same
        // path below.
        const int result = IsUsableClassFileName(fileName) ? room.Load(path) : kUnusableResult;
        Entry entry{fileName, room.m_name, room.m_name};
        if (result != 0) {
            if (!forDisplay) {
                const IndexServices& services = CurrentIndexServices();
                // The report callback may be unset; the file is then skipped silently.
                if (services.reportLoadFailure) services.reportLoadFailure(path, result);
                continue;
            }
            if (result != kUnusableResult) continue;
            entry.roomName = kUnusableFileName;
            entry.displayName = WithFileName(entry.roomName, fileName);
        } else if (showFileNames) {
            entry.displayName = WithFileName(entry.roomName, fileName);
        }
        // Outside display mode the display name equals the class name, so one sort key serves both
        // builds.
        InsertSorted(m_entries, std::move(entry), &Entry::displayName);
    }
    if (withGeneral) {
        const std::string general(kGeneralClassName);
        // Put in front after the sorting, since InsertSorted would have placed it among the
        // classes by its letters.
        m_entries.insert(m_entries.begin(), Entry{general, general, general});
    }
    return GetCount();
}

int CRoomIndex::GetDisplayName(int index, std::string& text) const {
    EntryText(m_entries, index, &Entry::displayName, text);
    return 0;
}

std::string& CRoomIndex::GetFileName(int index, std::string& text) const {
    return EntryText(m_entries, index, &Entry::fileName, text);
}

std::string& CRoomIndex::GetRoomName(int index, std::string& text) const {
    return EntryText(m_entries, index, &Entry::roomName, text);
}

int CRoomIndex::FindRoomName(std::string_view name) const {
    return FindEntry(m_entries, &Entry::roomName, name);
}

}  // namespace records
