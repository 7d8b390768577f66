// The student record of a scripted run of the real program: "fixture_record PATH FIRST LAST"
// writes one that needs no password, speaks only on request and saves itself; "fixture_record
// --progress PATH LESSON" prints the lesson's progress slot as the file holds it.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "records/dravimox_doc.h"
#include "records/records_globals.h"

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--progress") == 0) {
        records::CDravimoxDoc record;
        const int result = record.LoadRecord(argv[2]);
        if (result != 0) {
            std::fprintf(stderr, "fixture_record: load failed with %d\n", result);
            return 1;
        }
        std::printf("%lld\n", static_cast<long long>(record.GetLessonProgress(std::atoi(argv[3]))));
        return 0;
    }
    if (argc != 4) {
        std::fprintf(stderr, "usage: fixture_record PATH FIRST LAST | --progress PATH LESSON\n");
        return 2;
    }
    // A new record writes the settings in force: speech on request, so the run is not paced
    // by reading every line aloud, and saved as it changes.
    records::CurrentSettings().m_values.speech[0] = 1;
    records::CurrentSettings().m_values.autoSave[0] = 1;
    records::CDravimoxDoc record;
    record.OnNewDocument();
    record.m_firstName = argv[2];
    record.m_lastName = argv[3];
    record.m_noPassword = 1;
    const int result = record.SaveRecord(argv[1]);
    if (result != 0) std::fprintf(stderr, "fixture_record: save failed with %d\n", result);
    return result == 0 ? 0 : 1;
}
