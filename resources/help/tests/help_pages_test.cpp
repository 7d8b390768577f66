// The help pages as staged into DMOXHTM: every page the program opens is there, every link and
// picture of a page resolves to a file inside DMOXHTM, and the help viewer's engine renders
// each page while asking for nothing outside it.
#include "resources/ids/help_pages.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>
#include <set>

#include "platform/core/filesystem.h"
#include "resources/ids/strings.h"
#include "resources/strings.h"
#include "viewers/web/tests/viewers_test_support.h"

namespace {

// The one address outside the computer that pages may link to: the support pages, which the
// help viewer opens only when internet pages are allowed.
constexpr char kSupportAddress[] = "https://www.dravimox.com/support/";

QString HelpFolder() {
    const QString stage = qEnvironmentVariable("DRAVIMOX_STAGE_DIR", DRAVIMOX_BUILD_STAGE_DIR);
    return QDir(QDir(stage).filePath("DMOXHTM")).canonicalPath();
}

QStringList StagedPages() {
    return QDir(HelpFolder()).entryList({"*.htm"}, QDir::Files, QDir::Name);
}

bool IsInsideHelpFolder(const QString& path) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return !canonical.isEmpty() && canonical.startsWith(HelpFolder() + '/');
}

// The addresses a page names: links, pictures, style sheets, scripts and CSS urls.
QStringList AddressesIn(const QString& text) {
    static const QRegularExpression attribute(
        R"re(\b(?:href|src)\s*=\s*"([^"]*)"|url\(\s*['"]?([^'")]*)['"]?\s*\))re",
        QRegularExpression::CaseInsensitiveOption);
    QStringList found;
    for (auto it = attribute.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        found << (match.captured(1).isEmpty() ? match.captured(2) : match.captured(1));
    }
    return found;
}

QString ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(HelpPagesTest, EveryPageTheProgramOpensIsThere) {
    std::set<std::string> names(std::begin(kHelpPageNames), std::end(kHelpPageNames));
    // The support pages of File > Connect to WWW come from the string table by user role.
    for (int role = 0; role <= 3; ++role) {
        const std::string page = resources::LoadString(kIdsSupportPageFirst + role);
        EXPECT_TRUE(names.count(page)) << page;
    }
    for (int role = 0; role <= 1; ++role) {
        const std::string page = resources::LoadString(kIdsSupportRefusedFirst + role);
        EXPECT_TRUE(names.count(page)) << page;
    }
    for (const std::string& name : names) {
        const std::string path =
            platform::ResolveCaseInsensitive(HelpFolder().toStdString() + "/" + name);
        EXPECT_TRUE(platform::FileExists(path)) << name;
    }
}

TEST(HelpPagesTest, EveryLinkAndPictureResolvesInsideTheHelpFolder) {
    const QStringList pages = StagedPages();
    ASSERT_GE(pages.size(), 19);
    QStringList files = pages;
    files << "dravimox.css";
    for (const QString& name : files) {
        const QString path = QDir(HelpFolder()).filePath(name);
        const bool isSupportPage = name.startsWith("Go");
        for (const QString& address : AddressesIn(ReadFile(path))) {
            SCOPED_TRACE((name + ": " + address).toStdString());
            if (address == kSupportAddress) {
                EXPECT_TRUE(isSupportPage) << "only the support pages lead to the web site";
                continue;
            }
            const QUrl url(address);
            EXPECT_TRUE(url.scheme().isEmpty() && url.host().isEmpty()) << "a page of its own";
            const QString target = QFileInfo(path).dir().filePath(url.path());
            EXPECT_TRUE(QFileInfo(target).isFile());
            EXPECT_TRUE(IsInsideHelpFolder(target));
        }
    }
    // Each support page names the address.
    for (const char* name : {"GoUser.htm", "GoManage.htm", "GoTeach.htm"}) {
        EXPECT_TRUE(
            AddressesIn(ReadFile(QDir(HelpFolder()).filePath(name))).contains(kSupportAddress))
            << name;
    }
}

// Writes down every request the engine makes.
class RequestRecorder : public QWebEngineUrlRequestInterceptor {
  public:
    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        requests << info.requestUrl();
    }
    QList<QUrl> requests;
};

TEST(HelpPagesTest, TheViewerEngineRendersEveryPageFromFilesInsideTheHelpFolder) {
    QWebEngineProfile profile;
    RequestRecorder recorder;
    profile.setUrlRequestInterceptor(&recorder);
    QWebEnginePage page(&profile);
    QWebEngineView view;
    view.setPage(&page);
    view.resize(800, 600);
    view.show();

    for (const QString& name : StagedPages()) {
        SCOPED_TRACE(name.toStdString());
        recorder.requests.clear();
        QSignalSpy finished(&page, &QWebEnginePage::loadFinished);
        page.load(QUrl::fromLocalFile(QDir(HelpFolder()).filePath(name)));
        ASSERT_TRUE(finished.wait(viewers::kEventWaitMs));
        EXPECT_TRUE(finished.first().first().toBool()) << "the page loaded";
        EXPECT_FALSE(page.title().isEmpty());
        // The page, its style sheet and its pictures are all that was asked for.
        ASSERT_GE(recorder.requests.size(), 3);
        for (const QUrl& url : recorder.requests) {
            EXPECT_TRUE(url.isLocalFile()) << url.toString().toStdString();
            EXPECT_TRUE(IsInsideHelpFolder(url.toLocalFile())) << url.toString().toStdString();
        }
    }
}

}  // namespace
