/*
 * Decides by scheme alone whether an address may load: with internet pages off, the scheme must be
 * in a short local list, so an address without a scheme is refused too.
 */
#include "viewers/web/navigation_rule.h"

#include <QString>
#include <QUrl>

namespace pagora {

namespace {

// Schemes whose content never leaves the computer.
constexpr const char* kLocalSchemes[] = {"file", "about", "data", "blob"};

}  // namespace

bool IsLocalAddress(const QUrl& url) {
    QString scheme = url.scheme().toLower();
    for (const char* local : kLocalSchemes) {
        if (scheme == QLatin1String(local)) return true;
    }
    return false;
}

bool MayLoad(const QUrl& url, bool internetAllowed) {
    return internetAllowed || IsLocalAddress(url);
}

}  // namespace pagora
