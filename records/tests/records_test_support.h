// Helpers for the records tests: a fresh temporary folder that also serves as this process's
// temporary folder (so the log file lands there), file helpers, and the records state reset
// between tests.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/tests/test_support.h"
#include "records/log_file.h"
#include "records/records_globals.h"
#include "records/retry_file.h"
#include "records/side_file.h"

namespace records::testing {

using platform::testing::ScratchFolder;

inline void WriteFile(const std::string& path, const std::string& bytes) {
    platform::testing::WriteTextFile(path, bytes);
}

inline std::string ReadFile(const std::string& path) {
    return platform::testing::ReadTextFile(path);
}

inline bool Exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

// The names in a folder, sorted.
inline std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Gives each test a clean records state: its own temporary folder (TMPDIR, so the log goes
// there), a fresh run (no log header yet), fresh management data, no forced saves, the real
// free-space query and atomic exchange.
class RecordsState {
  public:
    RecordsState() : m_tmpdir(Save("TMPDIR")), m_tz(Save("TZ")) {
        ::setenv("TMPDIR", m_temp.Path().c_str(), 1);
        Reset();
    }
    ~RecordsState() {
        Reset();
        Restore("TMPDIR", m_tmpdir);
        Restore("TZ", m_tz);
    }
    RecordsState(const RecordsState&) = delete;
    RecordsState& operator=(const RecordsState&) = delete;

    // The log file of this test's run.
    std::string LogPath() const { return LogFilePath(); }
    std::string LogText() const { return ReadFile(LogFilePath()); }

  private:
    struct Saved {
        bool had = false;
        std::string value;
    };
    static Saved Save(const char* name) {
        const char* value = ::getenv(name);
        return value ? Saved{true, value} : Saved{};
    }
    static void Restore(const char* name, const Saved& saved) {
        if (saved.had) {
            ::setenv(name, saved.value.c_str(), 1);
        } else {
            ::unsetenv(name);
        }
        ::tzset();
    }
    static void Reset() {
        SetLogHeaderWritten(false);
        ForcedSave() = {};
        CMConfigDoc fresh;
        ManagementSettings().m_workstation = fresh.m_workstation;
        ManagementSettings().m_manager = fresh.m_manager;
        SetLogRunFactsProvider({});
        SetFreeSpaceProbe({});
        AllowAtomicExchange(true);
    }

    Saved m_tmpdir;
    Saved m_tz;
    ScratchFolder m_temp;
};

// Every way a save can change names, for tests that take each.
inline constexpr ExchangeRoute kExchangeRoutes[] = {
    ExchangeRoute::kAtomic, ExchangeRoute::kRenamesWithLink, ExchangeRoute::kRenamesWithCopy};

inline std::string ExchangeRouteName(const ::testing::TestParamInfo<ExchangeRoute>& info) {
    switch (info.param) {
        case ExchangeRoute::kAtomic:
            return "Atomic";
        case ExchangeRoute::kRenamesWithLink:
            return "RenamesWithLink";
        case ExchangeRoute::kRenamesWithCopy:
            return "RenamesWithCopy";
    }
    return "Unknown";
}

// Sets TZ for the life of the object.
class ScopedTimeZone {
  public:
    explicit ScopedTimeZone(const char* zone) {
        const char* old = ::getenv("TZ");
        m_had = old != nullptr;
        if (old) m_old = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ScopedTimeZone() {
        if (m_had) {
            ::setenv("TZ", m_old.c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }

  private:
    bool m_had = false;
    std::string m_old;
};

}  // namespace records::testing
