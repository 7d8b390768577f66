/*
 * Turns a record's packed chain text and error counts into up to three bars and one spoken text.
 * Chains() cuts the text anew on each call, and both paintEvent and SpokenText start from it, so
 * picture and speech agree on the chains. The chart holds a pointer to the record, not a copy, so
 * the record must outlive its use here.
 */
#include "reports/charts/trouble_chains_chart.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <string_view>

#include "platform/core/text_codec.h"
#include "records/dravimox_doc.h"
#include "reports/charts/chart_support.h"
#include "shell/utility/texts.h"

namespace reports {

namespace {

constexpr size_t kMaxChains = 3;
constexpr int kMaxDrawnCount = 10;
constexpr QRgb kBarColours[kMaxChains] = {qRgb(248, 208, 184), qRgb(184, 248, 176),
                                          qRgb(184, 208, 248)};

// The search resumes behind the inserted word, so a replacement is not scanned again for the same
// sign. The pattern must not be empty, as it would match without end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

// An odd last character is dropped by the division. The counts array must hold an entry for each
// chain returned, so three at most.
std::vector<TroubleChain> TroubleChainsOf(const std::string& chains, const int* counts) {
    std::vector<TroubleChain> result;
    for (size_t i = 0; i < std::min(chains.size() / 2, kMaxChains); ++i) {
        result.push_back({chains.substr(2 * i, 2), counts[i]});
    }
    return result;
}

// Needs at least one character, since substr(1, 1) throws on an empty string.
std::string SpokenChain(const std::string& characters) {
    std::string text = platform::ToUpperAscii(characters.substr(0, 1)) + " " +
                       platform::ToUpperAscii(characters.substr(1, 1));
    constexpr std::pair<std::string_view, std::string_view> kWords[] = {
        {"A", "eh"},       {"  ", " space "}, {",", " comma "},
        {"-", " hyphen "}, {".", " period "}, {";", " semi-colon "},
    };
    // The table order matters: double blanks are named before the signs, because " comma " after
    // "K " would itself create a double blank and be read as "space".
    for (const auto& [sign, word] : kWords) ReplaceAll(text, sign, word);
    return text;
}

CTroubleChainsChart::CTroubleChainsChart() { setObjectName(QStringLiteral("Display")); }

void CTroubleChainsChart::SetRecord(const records::CDravimoxDoc* record) {
    m_record = record;
    update();
}

std::vector<TroubleChain> CTroubleChainsChart::Chains() const {
    if (!m_record) return {};
    const records::LatestResult& latest = m_record->m_lastSkillCheck;
    return TroubleChainsOf(latest.troubleChains, latest.troubleCounts.data());
}

std::string CTroubleChainsChart::SpokenText() const {
    // The signs are named in each chain's own text only: naming them again over the whole
    // text would also read the ", " after a chain that ends in a blank as " comma ".
    constexpr std::pair<std::string_view, std::string_view> kSigns[] = {
        {" .", " period "}, {" -", " hyphen "}, {" ,", " comma "}};
    std::string text = "Troublesome chains and letter pairs. ";
    for (const TroubleChain& chain : Chains()) {
        std::string spoken = SpokenChain(chain.characters);
        for (const auto& [sign, word] : kSigns) ReplaceAll(spoken, sign, word);
        text += spoken + ", " + shell::NumberToText(chain.count) +
                (chain.count < 2 ? " error,, " : " errors,, ");
    }
    return text;
}

void CTroubleChainsChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setFont(ChartFont());
    painter.setPen(Qt::black);
    const QPoint axis[] = {{30, 0}, {30, 220}, {305, 220}};
    painter.drawPolyline(axis, 3);
    const std::vector<TroubleChain> chains = Chains();
    for (size_t i = 0; i < chains.size(); ++i) {
        const int y = 21 + 73 * static_cast<int>(i);
        // The cap limits the bar and its printed number alike, so 14 errors show as 10, while
        // SpokenText reads 14.
        const int count = std::min(chains[i].count, kMaxDrawnCount);
        DrawLabel(painter, Box(0, y, 30, y + 30), chains[i].characters, Qt::AlignHCenter);
        const QRect bar = Box(31, y, 30 + (count * 275) / kMaxDrawnCount, y + 30);
        // The index stays within the colour table because Chains() returns no more than kMaxChains
        // entries.
        painter.fillRect(bar, QColor(kBarColours[i]));
        DrawLabel(painter, bar, shell::NumberToText(count), Qt::AlignHCenter);
    }
}

void CTroubleChainsChart::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) SpeakChartText(this, SpokenText());
}

}  // namespace reports
