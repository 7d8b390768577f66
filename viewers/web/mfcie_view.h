// The view that shows pages in the web engine, under the navigation rule.
#pragma once

#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>

class QWebEngineProfile;

namespace pagora {

// The page asks the navigation rule before every navigation, of the page and its frames.
class PagoraPage : public QWebEnginePage {
    Q_OBJECT
  public:
    PagoraPage(QWebEngineProfile* profile, bool internetAllowed, QObject* parent);

  signals:
    // A navigation was refused; the page stays as it was.
    void navigationRefused(const QUrl& url);

  protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

  private:
    bool m_internetAllowed;
};

class CMfcieView : public QWebEngineView {
    Q_OBJECT
  public:
    CMfcieView(bool internetAllowed, QWidget* parent);
    ~CMfcieView() override;

    void Navigate(const QUrl& url);
    // Text sizes 0 (smallest) to 4 (largest).
    static constexpr int kNormalTextSize = 2;
    void SetTextSize(int size);
    int TextSize() const { return m_textSize; }

    PagoraPage* Page() const { return m_page; }

  private:
    // Shows the refusal message, owned by the view.
    void OnNavigationRefused();

    QWebEngineProfile* m_profile;
    PagoraPage* m_page;
    int m_textSize = kNormalTextSize;
};

}  // namespace pagora
