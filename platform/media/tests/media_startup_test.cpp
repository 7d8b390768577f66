/*
 * Checks media start-up and shutdown against a scripted back end whose call log shows which steps
 * ran and in what order, then runs the Qt back end on the real system. The scripted one fails at a
 * single numbered step, and each table row gives the state, version and calls that must follow.
 * The last test points the plug-in search at a temporary folder and fills it by stages until
 * StartMovies succeeds.
 */
#include "platform/media/media_startup.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

namespace platform {
namespace {

// A back end that fails at a chosen step and records every call.
class ScriptedBackend : public MediaBackend {
  public:
    // Steps count from 1 for core to 3 for movies, so 0 matches none and lets all of them succeed.
    explicit ScriptedBackend(int failAt) : m_failAt(failAt) {}
    bool StartCore() override { return Step("core", 1); }
    std::string Version() override {
        m_calls.push_back("version");
        return "9.8.7";
    }
    bool StartPanorama() override { return Step("panorama", 2); }
    bool StartMovies() override { return Step("movies", 3); }
    void StopMovies() override { m_calls.push_back("stop movies"); }
    void StopCore() override { m_calls.push_back("stop core"); }
    void ReleasePanorama() override { m_calls.push_back("release panorama"); }

    std::vector<std::string> m_calls;

  private:
    bool Step(const char* name, int step) {
        // Logged before the outcome is known, so a step that fails still appears in the list.
        m_calls.push_back(name);
        return step != m_failAt;
    }
    int m_failAt;
};

TEST(MediaStartup, ReportsTheStepThatFailedAndHowFarItGot) {
    struct Case {
        int failAt;
        std::optional<MediaStep> failedStep;
        int state;
        std::vector<std::string> calls;
        std::string version;
    };
    // The state counts the steps that succeeded. Failing at step 2 leaves state 1, yet the version
    // is already known, because it is asked for between core and panorama.
    const Case cases[] = {
        {1, MediaStep::kCore, 0, {"core"}, ""},
        {2, MediaStep::kPanorama, 1, {"core", "version", "panorama"}, "9.8.7"},
        {3, MediaStep::kMovies, 2, {"core", "version", "panorama", "movies"}, "9.8.7"},
        {0, std::nullopt, 3, {"core", "version", "panorama", "movies"}, "9.8.7"},
    };
    for (const Case& c : cases) {
        ScriptedBackend backend(c.failAt);
        const MediaStartupResult result = MediaStartup(backend);
        EXPECT_EQ(result.failedStep, c.failedStep) << "fail at " << c.failAt;
        EXPECT_EQ(result.state, c.state) << "fail at " << c.failAt;
        EXPECT_EQ(result.version, c.version) << "fail at " << c.failAt;
        EXPECT_EQ(backend.m_calls, c.calls) << "fail at " << c.failAt;
    }
}

TEST(MediaStartup, AnnouncesEachStepBeforeItRunsWithTheVersionOnceKnown) {
    ScriptedBackend backend(3);
    std::vector<std::string> seen;
    MediaStartup(backend, [&](MediaStep step, const std::string& version) {
        // The last call is read at the moment of the announcement. Were a step announced after it
        // ran, its entry would end in its own name. The first entry has two spaces since the
        // version is still empty then.
        seen.push_back(std::to_string(static_cast<int>(step)) + " " + version + " after " +
                       (backend.m_calls.empty() ? "nothing" : backend.m_calls.back()));
    });
    const std::vector<std::string> expected = {"1  after nothing", "2 9.8.7 after version",
                                               "3 9.8.7 after panorama"};
    EXPECT_EQ(seen, expected);
}

TEST(MediaShutdown, UndoesAsFarAsStartUpGot) {
    struct Case {
        int state;
        std::vector<std::string> calls;
    };
    // The stops do not add up with the state: state 2 stops the core, state 3 stops the movies and
    // makes no separate call for the core. The panorama is released last, from state 1 upwards.
    const Case cases[] = {
        {0, {}},
        {1, {"release panorama"}},
        {2, {"stop core", "release panorama"}},
        {3, {"stop movies", "release panorama"}},
    };
    for (const Case& c : cases) {
        ScriptedBackend backend(0);
        MediaShutdown(backend, c.state);
        EXPECT_EQ(backend.m_calls, c.calls) << "state " << c.state;
    }
}

TEST(QtMediaBackend, StartsEveryStepOnThisSystem) {
    QtMediaBackend backend;
    const MediaStartupResult result = MediaStartup(backend);
    EXPECT_EQ(result.failedStep, std::nullopt);
    EXPECT_EQ(result.state, 3);
    EXPECT_EQ(result.version, qVersion());
}

// Only the plug-in check runs below: the environment must not reach GStreamer itself.
class GStreamerPluginFolder : public ::testing::Test {
  protected:
    // The folder is a member, so it exists before this body runs. The variable belongs to the
    // whole process and is therefore cleared again in the destructor.
    GStreamerPluginFolder() { qputenv("GST_PLUGIN_SYSTEM_PATH_1_0", m_dir.path().toLocal8Bit()); }
    ~GStreamerPluginFolder() override { qunsetenv("GST_PLUGIN_SYSTEM_PATH_1_0"); }
    void Install(const char* plugin) {
        // Opening for writing creates an empty file, which is enough because the check accepts a
        // plug-in by its file name.
        QFile(m_dir.filePath(QStringLiteral("libgst%1.so").arg(plugin))).open(QIODevice::WriteOnly);
    }
    QTemporaryDir m_dir;
};

TEST_F(GStreamerPluginFolder, MoviesFailUntilEveryPluginTheyNeedIsThere) {
    // One back end answers all four times, so the test also fails if an early refusal were
    // remembered instead of the folder being looked at again.
    QtMediaBackend backend;
    EXPECT_FALSE(backend.StartMovies());
    for (const char* plugin : {"coreelements", "playback", "typefindfunctions", "isomp4"}) {
        Install(plugin);
    }
    EXPECT_FALSE(backend.StartMovies()) << "no JPEG decoder, no converter";
    Install("jpeg");
    EXPECT_FALSE(backend.StartMovies()) << "no converter";
    Install("videoconvert");
    EXPECT_TRUE(backend.StartMovies()) << "the converter's older name will do";
}

}  // namespace
}  // namespace platform
