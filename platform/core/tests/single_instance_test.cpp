/*
 * Checks that one holder at a time gets the lock of a given name. Each test points XDG_RUNTIME_DIR
 * at its own scratch folder, so lock files never meet those of running programs, and a second
 * start is played by a child process.
 */
#include "platform/core/single_instance.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/core/filesystem.h"
#include "platform/core/tests/test_support.h"

namespace platform {
namespace {

using testing::InChild;
using testing::ScopedEnv;
using testing::ScratchFolder;

class SingleInstanceTest : public ::testing::Test {
  protected:
    ScratchFolder m_runtime;
    // Declared after m_runtime, whose path it uses.
    ScopedEnv m_env{"XDG_RUNTIME_DIR", m_runtime.Path().c_str()};
};

bool SecondStartGetsTheLock(const char* name) {
    return InChild([name] { return SingleInstanceLock(name).Acquire(); });
}

TEST_F(SingleInstanceTest, SecondStartIsRefusedWhileTheFirstRuns) {
    SingleInstanceLock first("dravimox");
    ASSERT_TRUE(first.Acquire());
    EXPECT_TRUE(first.IsHeld());
    EXPECT_TRUE(FileExists(m_runtime / "dravimox.lock"));

    EXPECT_FALSE(SecondStartGetsTheLock("dravimox"));
    // POSIX record locks belong to the process and would let this second attempt through.
    EXPECT_FALSE(SingleInstanceLock("dravimox").Acquire());  // in this process as well
    EXPECT_TRUE(SecondStartGetsTheLock("pagora"));           // other names are free

    first.Release();
    EXPECT_FALSE(first.IsHeld());
    EXPECT_TRUE(SecondStartGetsTheLock("dravimox"));
}

TEST_F(SingleInstanceTest, LockFileIsNeverReachedThroughALink) {
    std::string target = m_runtime / "target";
    // The link's target does not exist, so following the link while creating the lock file would
    // make it appear.
    ASSERT_EQ(::symlink(target.c_str(), (m_runtime / "dravimox.lock").c_str()), 0);
    SingleInstanceLock lock("dravimox");
    EXPECT_FALSE(lock.Acquire());
    EXPECT_FALSE(FileExists(target));
}

TEST_F(SingleInstanceTest, NameStaysInsideTheRuntimeFolder) {
    SingleInstanceLock lock("../escape");
    ASSERT_TRUE(lock.Acquire());
    // The slash became an underscore, which leaves no way out of the folder.
    EXPECT_TRUE(FileExists(m_runtime / ".._escape.lock"));
}

}  // namespace
}  // namespace platform
