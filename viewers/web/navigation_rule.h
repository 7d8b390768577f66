// Which addresses Pagora may load: without internet access, only pages and resources on
// this computer.
#pragma once

class QUrl;

namespace pagora {

// True for addresses that stay on this computer (files, blank and inline pages).
bool IsLocalAddress(const QUrl& url);

// The navigation rule: everything when internet pages are allowed, else local addresses
// only. The same rule decides every resource a page asks for.
bool MayLoad(const QUrl& url, bool internetAllowed);

}  // namespace pagora
