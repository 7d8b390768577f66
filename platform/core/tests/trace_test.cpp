/*
 * Drives the trace through its environment variable and the file it names, reloading the setting
 * after each change because the path is cached once read.
 */
#include "platform/core/trace.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/tests/test_support.h"

namespace platform {
namespace {

using testing::ReadTextFile;
using testing::ScopedEnv;
using testing::ScratchFolder;

TEST(Trace, AppendsOneLinePerEventToTheNamedFile) {
    ScratchFolder folder;
    const std::string path = folder / "trace.txt";
    {
        ScopedEnv trace("DRAVIMOX_TRACE", path.c_str());
        ReloadTraceSetting();
        EXPECT_TRUE(IsTracing());
        TraceLine("screen", "5105");
        TraceLine("speech start", "Two\r\nlines");
        TraceLine("speech end");
    }
    // The variable has its former value again, but the cached path still names a file in the
    // scratch folder; without this reload later trace lines would go there.
    ReloadTraceSetting();
    // The carriage return and the line feed each become one blank, hence two between the words.
    EXPECT_EQ(ReadTextFile(path), "screen 5105\nspeech start Two  lines\nspeech end\n");
}

TEST(Trace, WritesNothingWhenUnsetOrEmpty) {
    ScratchFolder folder;
    for (const char* value : {static_cast<const char*>(nullptr), ""}) {
        ScopedEnv trace("DRAVIMOX_TRACE", value);
        ReloadTraceSetting();
        EXPECT_FALSE(IsTracing());
        TraceLine("screen", "5105");
    }
    ReloadTraceSetting();
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

}  // namespace
}  // namespace platform
