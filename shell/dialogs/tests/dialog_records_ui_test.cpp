/*
 * Checks the delay notice that appears while a records file stays blocked by another handle. The
 * fixture's m_holder keeps the file open exclusively, so OpenWithRetry meets a sharing violation
 * and waits. Those waits go to ActingClock, which adds the milliseconds at once and calls the test
 * back; there the test strikes Escape or releases the file. The clock must be installed before
 * OpenBlockedFile is called.
 */
#include "shell/dialogs/dialog_records_ui.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <functional>

#include "platform/core/file.h"
#include "platform/ui/wait.h"
#include "records/retry_file.h"
#include "resources/dialogs/shell_dialogs.h"
#include "resources/ids/controls.h"
#include "shell/dialogs/notice_dialogs.h"

namespace shell {
namespace {

// A wait clock that lets time pass at once and, after each wait, lets the test act at the
// moment reached.
class ActingClock final : public platform::WaitClock {
  public:
    // Puts itself in place of the current clock and remembers that one for the destructor, so
    // nested clocks must end in reverse order.
    explicit ActingClock(std::function<void(long long)> act) : m_act(std::move(act)) {
        m_previous = platform::SetWaitClock(this);
    }
    ~ActingClock() override { platform::SetWaitClock(m_previous); }
    void Pass(int milliseconds) override {
        // The time is added first, so the callback sees the moment the wait ends: two waits of 100
        // report 100, then 200.
        m_elapsed += milliseconds;
        m_act(m_elapsed);
    }
    long long Elapsed() const { return m_elapsed; }

  private:
    std::function<void(long long)> m_act;
    platform::WaitClock* m_previous;
    long long m_elapsed = 0;
};

class DialogRecordsUiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resources::RegisterShellDialogs();
        m_path = QFile::encodeName(m_folder.path()).toStdString() + "/FILE1000.DX4";
        // The unnamed stream is destroyed at the end of this statement, which closes the file
        // before m_holder opens it exclusively.
        std::ofstream(m_path) << "<BEGIN>\r\n<END>\r\n";
        ASSERT_TRUE(m_holder.Open(m_path, platform::kModeReadWrite | platform::kShareExclusive));
    }

    bool OpenBlockedFile(platform::FileError& error) {
        records::ScopedRecordsUi installed(&m_ui);
        records::CRetryFile file;
        return file.OpenWithRetry(m_path, platform::kModeRead | platform::kShareDenyNone, &error,
                                  false);
    }

    // What the notice showed the first time the clock saw it.
    void Observe() {
        // The first text is kept and later ones are ignored, since the notice may change its lines
        // while the wait goes on.
        if (!m_ui.Notice() || !m_firstText.empty()) return;
        m_firstText = m_ui.Notice()->ItemText(kIdcText1);
        m_noticeVisible = m_ui.Notice()->isVisible();
    }

    // Declared before m_holder, so it is destroyed after it and the folder is removed once the
    // file is closed.
    QTemporaryDir m_folder;
    std::string m_path;
    platform::File m_holder;
    DialogRecordsUi m_ui;
    std::string m_firstText;
    bool m_noticeVisible = false;
};

TEST_F(DialogRecordsUiTest, EscapeStruckInTheDelayNoticeEndsTheWait) {
    long long struckAt = -1;
    ActingClock clock([&](long long now) {
        Observe();
        // The test on struckAt limits this to one strike, though the callback runs after later
        // waits too.
        if (m_ui.Notice() && now >= 7'000 && struckAt < 0) {
            struckAt = now;
            QTest::keyClick(m_ui.Notice(), Qt::Key_Escape);
        }
    });
    platform::FileError error;
    EXPECT_FALSE(OpenBlockedFile(error));
    EXPECT_EQ(error.sysCode, platform::kErrorSharingViolation);
    EXPECT_TRUE(m_noticeVisible);
    // rfind with position 0 can match at the start alone, so this is a test for a prefix.
    EXPECT_EQ(m_firstText.rfind("Delay encountered while accessing: ", 0), 0u) << m_firstText;
    EXPECT_NE(m_firstText.find("FILE1000.DX4 [reading]..."), std::string::npos);
    // Also fails when Escape was never struck, since struckAt is then still -1.
    ASSERT_GE(struckAt, 7'000);
    EXPECT_LT(clock.Elapsed(), struckAt + 200) << "the wait ends soon after Escape";
    EXPECT_EQ(m_ui.Notice(), nullptr) << "the notice is gone";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the wait cursor is gone";
}

TEST_F(DialogRecordsUiTest, TheNoticeGoesWhenTheFileIsReleased) {
    ActingClock clock([&](long long now) {
        Observe();
        if (now >= 6'000) m_holder.Close();
    });
    platform::FileError error;
    EXPECT_TRUE(OpenBlockedFile(error));
    EXPECT_TRUE(m_noticeVisible) << "the notice appears after four seconds";
    EXPECT_EQ(m_ui.Notice(), nullptr);
    EXPECT_GE(clock.Elapsed(), 6'000);
}

}  // namespace
}  // namespace shell
