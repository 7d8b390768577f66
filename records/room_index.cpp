#include "records/room_index.h"

#include "platform/core/filesystem.h"
#include "records/index_support.h"
#include "records/room_doc.h"

namespace records {

namespace {

// What a class file that fails to load gives when it exists but cannot be used.
constexpr int kUnusableResult = -1;

}  // namespace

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
        // the file read before it.
        CRoomDoc room;
        const int result = room.Load(path);
        Entry entry{fileName, room.m_name, room.m_name};
        if (result != 0) {
            if (!forDisplay) {
                const IndexServices& services = CurrentIndexServices();
                if (services.reportLoadFailure) services.reportLoadFailure(path, result);
                continue;
            }
            if (result != kUnusableResult) continue;
            entry.roomName = kUnusableFileName;
            entry.displayName = WithFileName(entry.roomName, fileName);
        } else if (showFileNames) {
            entry.displayName = WithFileName(entry.roomName, fileName);
        }
        const size_t position =
            SortedPosition(m_entries, entry.displayName,
                           [](const Entry& e) -> const std::string& { return e.displayName; });
        m_entries.insert(m_entries.begin() + static_cast<std::ptrdiff_t>(position),
                         std::move(entry));
    }
    if (withGeneral) {
        const std::string general(kGeneralClassName);
        m_entries.insert(m_entries.begin(), Entry{general, general, general});
    }
    return GetCount();
}

const CRoomIndex::Entry* CRoomIndex::At(int index) const {
    return index >= 0 && index < GetCount() ? &m_entries[static_cast<size_t>(index)] : nullptr;
}

int CRoomIndex::GetDisplayName(int index, std::string& text) const {
    const Entry* entry = At(index);
    text = entry ? entry->displayName : std::string();
    return 0;
}

std::string& CRoomIndex::GetFileName(int index, std::string& text) const {
    const Entry* entry = At(index);
    text = entry ? entry->fileName : std::string();
    return text;
}

std::string& CRoomIndex::GetRoomName(int index, std::string& text) const {
    const Entry* entry = At(index);
    text = entry ? entry->roomName : std::string();
    return text;
}

int CRoomIndex::FindRoomName(std::string_view name) const {
    for (int i = 0; i < GetCount(); ++i) {
        if (m_entries[static_cast<size_t>(i)].roomName == name) return i;
    }
    return -1;
}

}  // namespace records
