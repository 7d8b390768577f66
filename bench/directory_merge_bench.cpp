// The merge of a management directory of 20 classes of 30 records and 200 passages into one
// that holds half of each, with the index update that follows it (goal: under 10 s), and
// Update All of the skill-check indexes of 100 classes over 200 passages (goal: under 3 s).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "management/directory/index_update.h"
#include "management/directory/merge_directory.h"
#include "platform/core/filesystem.h"
#include "records/dravimox_doc.h"
#include "records/passage_doc.h"
#include "records/passage_index.h"
#include "records/room_doc.h"

namespace {

using records::PassageKind;

// Temporary directory that lasts as long as the object; the destructor removes the whole tree and
// ignores errors, because it must not throw.
class Scratch {
  public:
    Scratch() {
        // mkdtemp overwrites the six X's in this buffer with a unique name, so the string must be
        // writable, and it becomes the path only on success.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "dravimox-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) m_path = pattern;
    }
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    // Creates the folder as well as naming it, and ends the path in a slash because callers append
    // names directly: "old" gives old/DMOXMGMT/ inside the scratch directory.
    std::string Folder(const std::string& name) const {
        const std::string folder = m_path + "/" + name + "/DMOXMGMT/";
        platform::CreateDirectories(folder);
        return folder;
    }

  private:
    std::string m_path;
};

void AddPassage(const std::string& folder, PassageKind kind, int number) {
    const std::unique_ptr<records::PassageDoc> passage = records::MakePassageDoc(kind);
    const records::PassageKindInfo& info = records::InfoOf(kind);
    // Name, text and file name depend only on kind and number, so adding the same number to source
    // and destination gives the same passage twice, which is the overlap the merge has to deal
    // with. Number 7 becomes 107 between prefix and extension.
    passage->m_name = "Passage " + std::to_string(number);
    passage->m_content =
        "The quick brown fox jumps over the lazy dog " + std::to_string(number) + ".\r\n";
    passage->m_fileName =
        std::string(info.prefix) + std::to_string(100 + number) + std::string(info.extension);
    std::string name = passage->m_fileName;
    platform::CreateDirectories(folder);
    passage->Save(folder, name);
}

void AddRecord(const std::string& folder, int number, int student) {
    records::CDravimoxDoc record;
    record.m_firstName = "Student" + std::to_string(student);
    record.m_lastName = "Family";
    platform::CreateDirectories(folder);
    record.SaveRecord(folder + "FILE" + std::to_string(1000 + number) + ".DX4");
}

std::string AddClass(const std::string& management, int number) {
    records::CRoomDoc room;
    room.m_name = "Room " + std::to_string(number);
    std::string file = "class" + std::to_string(100 + number) + ".dxm";
    room.Save(management, file);
    // Drops the four characters of ".dxm": class103.dxm goes with the folder class103/, which is
    // returned for the records and indexes.
    const std::string folder = management + file.substr(0, file.size() - 4) + "/";
    platform::CreateDirectories(folder);
    return folder;
}

// Both indexes are saved as constructed, with no entries added, which leaves the filling to the
// update being timed.
void AddIndexes(const std::string& folder) {
    records::CSkillIndex skills;
    skills.Save(folder, "SKILLIDX.DXI");
    records::CTestIndex tests;
    tests.Save(folder, "TESTIDX.DXI");
}

// The source holds everything; the destination the even passages, the same classes and the
// first half of each class's students.
void MakeMergeFixture(const std::string& source, const std::string& destination) {
    // 100 numbers in two kinds make 200 passages; the even numbers put 100 of them in the
    // destination too.
    for (int n = 0; n < 100; ++n) {
        for (PassageKind kind : {PassageKind::kSkillCheck, PassageKind::kTypingTest}) {
            const char* folder = kind == PassageKind::kSkillCheck ? "CHECKS/" : "TESTS/";
            AddPassage(source + folder, kind, n);
            if (n % 2 == 0) AddPassage(destination + folder, kind, n);
        }
    }
    AddIndexes(destination);
    for (int c = 0; c < 20; ++c) {
        const std::string from = AddClass(source, c);
        const std::string to = AddClass(destination, c);
        AddIndexes(to);
        for (int r = 0; r < 30; ++r) {
            AddRecord(from, r, r);
            // Records 15 to 29 are missing from each destination class, 20 x 15 = 300 in all, the
            // number the benchmark expects in moved.
            if (r < 15) AddRecord(to, r, r);
        }
    }
}

void BM_MergeTwentyClassesAndTwoHundredPassages(benchmark::State& state) {
    std::unique_ptr<Scratch> scratch;
    for (auto _ : state) {
        // A merge fills the destination, so a second one on the same folders would have less to
        // do; both trees are therefore rebuilt each round with the clock stopped.
        state.PauseTiming();
        scratch = std::make_unique<Scratch>();  // the previous one goes while the clock stands
        const std::string source = scratch->Folder("old");
        const std::string destination = scratch->Folder("new");
        MakeMergeFixture(source, destination);
        state.ResumeTiming();
        const management::MergeOutcome outcome = management::MergeManagementDirectory(
            source, destination, false, management::kMergeCombine, nullptr);
        management::IndexUpdateFailure failure;
        for (PassageKind kind : {PassageKind::kSkillCheck, PassageKind::kTypingTest}) {
            management::UpdateIndexesOfKind(kind, destination, 1,
                                            management::UnreadableClassIndex::kFail, failure);
        }
        benchmark::DoNotOptimize(outcome);
        // A failed or partial merge could look fast, so the outcome is checked each round.
        if (outcome.result != 0 || outcome.moved.size() != 300 || failure.code != 0) {
            state.SkipWithError("the merge did not do what it should");
        }
    }
}
BENCHMARK(BM_MergeTwentyClassesAndTwoHundredPassages)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_UpdateAllOfAHundredClasses(benchmark::State& state) {
    Scratch scratch;
    const std::string folder = scratch.Folder("school");
    for (int n = 0; n < 200; ++n) AddPassage(folder + "CHECKS/", PassageKind::kSkillCheck, n);
    // With the line below this makes 101 pairs of indexes: one at the top and one in each class
    // folder.
    AddIndexes(folder);
    for (int c = 0; c < 100; ++c) AddIndexes(AddClass(folder, c));
    // The fixture is not rebuilt here, so from the second round on the update starts from the
    // index files as the previous round left them.
    for (auto _ : state) {
        management::IndexUpdateFailure failure;
        const int result = management::UpdateIndexesOfKind(
            PassageKind::kSkillCheck, folder, 1, management::UnreadableClassIndex::kRefreshAsEmpty,
            failure);
        if (result != 0) state.SkipWithError("the update failed");
    }
}
BENCHMARK(BM_UpdateAllOfAHundredClasses)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
