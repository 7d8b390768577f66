/*
 * Runs one table of addresses through IsLocalAddress and MayLoad. Without internet both must give
 * the same answer, and with internet MayLoad accepts each row.
 */
#include "viewers/web/navigation_rule.h"

#include <gtest/gtest.h>

#include <QUrl>

namespace pagora {
namespace {

struct Case {
    const char* address;
    bool local;
};

// The scheme alone decides, in any letter case: "http:example.com" is refused even without
// slashes, and "FILE:" counts as local.
const Case kCases[] = {
    {"http://example.com/", false},
    {"HTTP://EXAMPLE.COM/", false},
    {"https://example.com/page.htm", false},
    {"HtTpS://example.com/", false},
    {"http:example.com", false},
    {"ftp://example.com/file", false},
    {"ws://example.com/socket", false},
    {"mailto:someone@example.com", false},
    {"file:///home/u/DMOXHTM/index.htm", true},
    {"FILE:///home/u/page.htm", true},
    {"about:blank", true},
    {"data:text/html,<p>hi</p>", true},
};

TEST(NavigationRuleTest, WithoutInternetOnlyLocalAddressesLoad) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.address);
        QUrl url(QString::fromUtf8(c.address));
        EXPECT_EQ(IsLocalAddress(url), c.local);
        EXPECT_EQ(MayLoad(url, false), c.local);
        EXPECT_TRUE(MayLoad(url, true));
    }
}

}  // namespace
}  // namespace pagora
