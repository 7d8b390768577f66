// Fixture trees of management folders for the tests of the copy, merge and index update:
// passages, records, classes and indexes written through the records layer, a file held so
// that nothing else can open it, and listings of what is on disk.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/file.h"
#include "platform/core/filesystem.h"
#include "records/dravimox_doc.h"
#include "records/index_support.h"
#include "records/passage_doc.h"
#include "records/passage_index.h"
#include "records/records_ui.h"
#include "records/room_doc.h"
#include "records/testing/scripted_records_ui.h"
#include "records/tests/student_record_support.h"

namespace management::testing {

using records::PassageKind;
using Names = std::vector<std::string>;

struct PassageSpec {
    PassageSpec(std::string title, std::string content = "Some text to type.\r\n", int level = 1)
        : title(std::move(title)), content(std::move(content)), level(level) {}

    std::string title;
    std::string content;
    int level;
    std::string note;
};

class DirectoryFixture : public ::testing::Test {
  protected:
    DirectoryFixture() : m_ui(&m_scriptedUi) {
        // A blocked file is given up at once rather than waited for.
        m_scriptedUi.SetEscapeRule([](int64_t) { return true; });
        records::SetIndexServices({[] { return 0; }, [](int) { return std::string(); },
                                   [this](const std::string& path, int result) {
                                       m_reported.push_back(platform::FileNameOf(path) + " " +
                                                            std::to_string(result));
                                   }});
    }
    ~DirectoryFixture() override { records::SetIndexServices({}); }

    // A management folder "DMOXMGMT/" under the scratch folder's sub-folder base.
    std::string Folder(const std::string& base) const {
        const std::string folder = m_root / (base + "/DMOXMGMT/");
        platform::CreateDirectories(folder);
        return folder;
    }

    static void AddPassage(const std::string& folder, PassageKind kind, const std::string& fileName,
                           const PassageSpec& spec) {
        const std::unique_ptr<records::PassageDoc> passage = records::MakePassageDoc(kind);
        passage->m_name = spec.title;
        passage->m_note = spec.note;
        passage->m_content = spec.content;
        passage->m_level = spec.level;
        passage->m_fileName = fileName;
        platform::CreateDirectories(folder);
        std::string name = fileName;
        ASSERT_EQ(passage->Save(folder, name), 0) << fileName;
    }

    static void AddRecord(const std::string& folder, const std::string& fileName,
                          const std::string& first, const std::string& last) {
        records::CDravimoxDoc record;
        record.m_firstName = first;
        record.m_lastName = last;
        platform::CreateDirectories(folder);
        ASSERT_EQ(record.SaveRecord(platform::JoinPath(folder, fileName)), 0) << fileName;
    }

    // The class file in the management folder and its class folder.
    static void AddClass(const std::string& management, const std::string& fileName,
                         const std::string& name) {
        records::CRoomDoc room;
        room.m_name = name;
        std::string file = fileName;
        ASSERT_EQ(room.Save(management, file), 0) << fileName;
        platform::CreateDirectories(
            platform::JoinPath(management, fileName.substr(0, fileName.size() - 4)));
    }

    // An index file listing (file name, title, state) entries.
    static void AddIndex(const std::string& folder, PassageKind kind,
                         const std::vector<records::PassageIndexEntry>& entries) {
        records::CSkillIndex skills;
        records::CTestIndex tests;
        records::PassageIndex& index =
            kind == PassageKind::kSkillCheck ? static_cast<records::PassageIndex&>(skills) : tests;
        index.m_entries = entries;
        ASSERT_EQ(index.Save(folder, std::string(records::InfoOf(kind).indexFileName)), 0);
    }

    // The entries of an index file as "file title state", or {"unreadable"}.
    static Names IndexOf(const std::string& folder, PassageKind kind) {
        records::CSkillIndex skills;
        records::CTestIndex tests;
        records::PassageIndex& index =
            kind == PassageKind::kSkillCheck ? static_cast<records::PassageIndex&>(skills) : tests;
        if (index.Load(platform::JoinPath(folder,
                                          std::string(records::InfoOf(kind).indexFileName))) != 0) {
            return {"unreadable"};
        }
        Names entries;
        for (const records::PassageIndexEntry& entry : index.m_entries) {
            entries.push_back(entry.fileName + " " + entry.title + " " +
                              std::to_string(entry.state));
        }
        return entries;
    }

    // Every file under folder as "relative/path", sorted.
    static Names Tree(const std::string& folder) {
        Names names;
        if (!std::filesystem::exists(folder)) return names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) {
                names.push_back(std::filesystem::relative(entry.path(), folder).string());
            }
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // Every file under folder with its bytes.
    static std::map<std::string, std::string> Contents(const std::string& folder) {
        std::map<std::string, std::string> contents;
        for (const std::string& name : Tree(folder)) {
            contents[name] = records::testing::ReadFile(platform::JoinPath(folder, name));
        }
        return contents;
    }

    static std::string StudentOf(const std::string& path) {
        records::CDravimoxDoc record;
        if (record.LoadHeader(path) != 0) return "unreadable";
        return record.m_firstName + " " + record.m_lastName;
    }

    // Holds path open for writing, so that every other open of it fails while the result lives.
    static std::unique_ptr<platform::File> Hold(const std::string& path) {
        auto file = std::make_unique<platform::File>();
        EXPECT_TRUE(file->Open(path, platform::kModeReadWrite | platform::kShareExclusive));
        return file;
    }

    records::testing::StudentRecordState m_state;
    records::ScriptedRecordsUi m_scriptedUi;
    records::ScopedRecordsUi m_ui;
    records::testing::ScratchFolder m_root;
    std::vector<std::string> m_reported;  // "file result" of each load failure reported
};

}  // namespace management::testing
