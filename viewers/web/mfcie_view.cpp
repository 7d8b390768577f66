#include "viewers/web/mfcie_view.h"

#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <array>

#include "viewers/web/companion_prompts.h"
#include "viewers/web/navigation_rule.h"
#include "viewers/web/pagora_strings.h"

namespace pagora {

namespace {

// Text sizes as zoom factors, smallest to largest.
constexpr std::array<double, 5> kTextSizeZoom = {0.7, 0.85, 1.0, 1.2, 1.5};

// Resources a page asks for (pictures, scripts, frames) follow the same rule as the pages.
class ResourceRule : public QWebEngineUrlRequestInterceptor {
  public:
    ResourceRule(bool internetAllowed, QObject* parent)
        : QWebEngineUrlRequestInterceptor(parent), m_internetAllowed(internetAllowed) {}

    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        if (!MayLoad(info.requestUrl(), m_internetAllowed)) info.block(true);
    }

  private:
    bool m_internetAllowed;
};

}  // namespace

PagoraPage::PagoraPage(QWebEngineProfile* profile, bool internetAllowed, QObject* parent)
    : QWebEnginePage(profile, parent), m_internetAllowed(internetAllowed) {}

bool PagoraPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
    if (MayLoad(url, m_internetAllowed)) {
        return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
    }
    emit navigationRefused(url);
    return false;
}

CMfcieView::CMfcieView(bool internetAllowed, QWidget* parent)
    : QWebEngineView(parent),
      // A profile of its own, kept in memory only: Pagora writes no files.
      m_profile(new QWebEngineProfile(this)),
      m_page(new PagoraPage(m_profile, internetAllowed, this)) {
    m_profile->setUrlRequestInterceptor(new ResourceRule(internetAllowed, m_profile));
    if (!internetAllowed) {
        // Addresses of other programs' schemes (mailto:, ftp:) are handed to the navigation
        // rule like any other, which refuses them with its message; without this the engine
        // would drop them without a word. With internet pages allowed the engine's default
        // stays: only a click opens such an address in its program.
        m_profile->settings()->setUnknownUrlSchemePolicy(
            QWebEngineSettings::AllowAllUnknownUrlSchemes);
    }
    setPage(m_page);
    // The message waits until the engine has finished with the refused request.
    connect(m_page, &PagoraPage::navigationRefused, this, &CMfcieView::OnNavigationRefused,
            Qt::QueuedConnection);
    // The engine may reset the zoom when another page loads; the chosen size stays.
    connect(m_page, &QWebEnginePage::loadFinished, this, [this] { SetTextSize(m_textSize); });
}

CMfcieView::~CMfcieView() {
    // The page must go before the profile it was made with.
    delete m_page;
}

void CMfcieView::Navigate(const QUrl& url) { m_page->load(url); }

void CMfcieView::SetTextSize(int size) {
    if (size < 0 || size >= static_cast<int>(kTextSizeZoom.size())) return;
    m_textSize = size;
    setZoomFactor(kTextSizeZoom[static_cast<size_t>(size)]);
}

void CMfcieView::OnNavigationRefused() {
    viewers::Prompts().ShowMessage(this, QString::fromUtf8(kWarningCaption),
                                   QString::fromUtf8(kInternetDisabledText), QMessageBox::Warning);
}

}  // namespace pagora
