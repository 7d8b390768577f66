/*
 * Checks how letter chains become spoken words and how the chart widget draws and speaks them. The
 * first test calls SpokenChain directly. The second fills a record, renders the chart to an image,
 * samples single pixels against the bar geometry and then compares the whole spoken text.
 */
#include "reports/charts/trouble_chains_chart.h"

#include <gtest/gtest.h>

#include "reports/charts/chart_support.h"
#include "reports/charts/tests/chart_test_support.h"

namespace reports {
namespace {

using testing::At;
using testing::DarkPixels;

TEST(TroubleChains, ASpokenChainNamesItsCharactersAsWords) {
    struct Case {
        std::string chain;
        std::string spoken;
    };
    // The double blanks are real: "k," is first spaced out to "K ,", then the comma gives way to "
    // comma " with its own blanks, which makes "K  comma ".
    const Case kCases[] = {
        {"th", "T H"},       {"ao", "eh O"},       {"a ", "eh space "},  {" d", " space D"},
        {"k,", "K  comma "}, {"l.", "L  period "}, {"-9", " hyphen  9"}, {";a", " semi-colon  eh"},
    };
    for (const Case& c : kCases) EXPECT_EQ(SpokenChain(c.chain), c.spoken) << c.chain;
}

TEST(TroubleChains, AreDrawnAsBarsCappedAtTenAndSpokenWithTheirCounts) {
    records::CDravimoxDoc record;
    record.m_lastSkillCheck.troubleChains = "thasiond";
    record.m_lastSkillCheck.troubleCounts = {14, 1, 3};
    QWidget page;
    auto* chart = new CTroubleChainsChart;
    chart->setParent(&page);
    chart->setGeometry(31, 120, 439, 221);
    chart->SetRecord(&record);
    ASSERT_EQ(chart->Chains().size(), 3u) << "eight characters make three chains";

    const QImage image = testing::Grab(*chart, "trouble_chains_chart");
    EXPECT_EQ(At(image, 300, 22), qRgb(248, 208, 184)) << "14 draws the full length";
    EXPECT_EQ(At(image, 306, 22), qRgb(255, 255, 255));
    EXPECT_EQ(At(image, 33, 21 + 73 + 2), qRgb(184, 248, 176));
    EXPECT_EQ(At(image, 60, 21 + 73 + 2), qRgb(255, 255, 255)) << "1 error: a tenth of 275";
    // Three errors give 3 * 275 / 10 = 82, so the bar ends near x = 112 and 110 is still coloured.
    EXPECT_EQ(At(image, 110, 21 + 146 + 2), qRgb(184, 208, 248));
    EXPECT_EQ(At(image, 30, 100), qRgb(0, 0, 0)) << "the axis";
    EXPECT_GT(DarkPixels(image, Box(0, 21, 30, 51)), 0) << "the chain's characters";

    EXPECT_EQ(chart->SpokenText(),
              "Troublesome chains and letter pairs. T H, 14 errors,, eh S, 1 error,, I O, 3 "
              "errors,, ");

    // The record changes without another SetRecord, so the next call shows that the chart reads it
    // afresh.
    record.m_lastSkillCheck.troubleChains = "k.";
    record.m_lastSkillCheck.troubleCounts = {2, 0, 0};
    EXPECT_EQ(chart->SpokenText(), "Troublesome chains and letter pairs. K  period , 2 errors,, ");
}

}  // namespace
}  // namespace reports
