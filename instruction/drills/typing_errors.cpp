/*
 * Compares three typed sentences with their models, scores the accuracy and collects the letter
 * pairs and new keys that went wrong, then decides whether a remedial drill follows.
 * AnalyseTypingErrors aligns each sentence and splits it through MarkAttempt into what was right
 * and what was missed. PlanMorePractice takes that result and builds a drill from the pairs or,
 * when there are none, from the letters.
 */
#include "instruction/drills/typing_errors.h"

#include <vector>

#include "instruction/analysis/alignment.h"
#include "instruction/drills/finger_tables.h"
#include "instruction/drills/practice_text.h"
#include "platform/core/text_codec.h"

namespace drills {

namespace {

constexpr int kMaxErrors = 10;
constexpr int kMaxErrorsInRow = 10;
constexpr int kKeystrokesPerWord = 5;
constexpr int kTroubleLetterMisses = 2;  // more than this makes a new key trouble

// What was typed right (the typed character of each match) and the characters of each error,
// each after a "_".
struct MarkedAttempt {
    std::string correct;
    std::string errors;
};

// Walks the edit string with one position in each text: "-" is a match, "R" a replacement, "I" an
// extra typed character and "D" a missed one. Typing "ot" for "it" gives "R-", hence correct "t"
// and errors "_i".
MarkedAttempt MarkAttempt(std::string_view expected, std::string_view typed,
                          std::string_view edit) {
    MarkedAttempt marked;
    size_t t = 0;
    size_t e = 0;
    for (char op : edit) {
        // Past the end of a text a null character stands in, so the index is never used out of
        // range.
        const char typedChar = t < typed.size() ? typed[t] : '\0';
        const char expectedChar = e < expected.size() ? expected[e] : '\0';
        switch (op) {
            case '-':
                marked.correct += typedChar;
                ++t, ++e;
                break;
            case 'R':
                // The braces append two characters, the mark and the key that should have been
                // typed.
                marked.errors += {'_', expectedChar};
                ++t, ++e;
                break;
            case 'I':
                // An extra character is charged to the key that was typed, as nothing was expected
                // there.
                marked.errors += {'_', typedChar};
                ++t;
                break;
            case 'D':
                marked.errors += {'_', expectedChar};
                ++e;
                break;
            default:
                break;
        }
    }
    return marked;
}

}  // namespace

TypingErrorAnalysis AnalyseTypingErrors(std::span<const std::string, 3> expected,
                                        std::span<const std::string, 3> typed,
                                        std::string_view pairList, const AnalysedLesson& lesson) {
    // Both texts are upper-cased below the Shift lesson, so "sid" for "Sid" is no error there.
    const bool caseBlind = lesson.lesson < lesson.shiftLesson;
    // Lessons outside this range still get an accuracy.
    const bool looksForTrouble = lesson.lesson > 0 && lesson.lesson < lesson.firstNumberLesson;
    std::vector<std::string> items;
    for (size_t at = 0; at + 1 < pairList.size(); at += 3) {
        items.emplace_back(pairList.substr(at, 2));
    }
    // Both count lists run parallel to items and add up over the sentences, so one miss in each of
    // two sentences is enough for trouble.
    std::vector<int> expectedCounts(items.size(), 0);
    std::vector<int> correctCounts(items.size(), 0);
    std::string errorChars;

    analysis::LineTotal total;
    for (size_t a = 0; a < expected.size(); ++a) {
        const std::string model = caseBlind ? platform::ToUpperAscii(expected[a]) : expected[a];
        const std::string input = caseBlind ? platform::ToUpperAscii(typed[a]) : typed[a];
        analysis::LineRecord& line = total.lines[a];
        // Skipped before any counting, so an attempt that does not fit adds neither to the pairs
        // nor to the missed keys.
        if (analysis::AlignTypedLine(model, input, line.edit, kMaxErrors, kMaxErrorsInRow) == 0) {
            continue;
        }
        analysis::CountLineErrors(static_cast<int>(a), total.lines, kKeystrokesPerWord);
        const MarkedAttempt marked = MarkAttempt(model, input, line.edit);
        errorChars += marked.errors;
        if (!looksForTrouble) continue;
        // Lower case again, because the texts may have been upper-cased above.
        const std::string lowerModel = platform::ToLowerAscii(model);
        const std::string lowerCorrect = platform::ToLowerAscii(marked.correct);
        for (size_t i = 0; i < items.size(); ++i) {
            expectedCounts[i] += CountOccurrences(lowerModel, items[i]);
            correctCounts[i] += CountOccurrences(lowerCorrect, items[i]);
        }
    }

    TypingErrorAnalysis result;
    if (looksForTrouble) {
        for (size_t i = 0; i < items.size(); ++i) {
            if (expectedCounts[i] - correctCounts[i] > 1) result.troublePairs += items[i];
        }
        std::string misses = platform::ToLowerAscii(errorChars);
        std::erase(misses, kEnterMark);
        for (char key : platform::ToLowerAscii(lesson.newKeys)) {
            // Erasing both counts the key and removes it, so a key listed twice scores nothing the
            // second time. "greg", "gina" and "gary" typed for the capitalised names leave three
            // misses of g, which is over the limit.
            const size_t removed = std::erase(misses, key);
            if (removed > kTroubleLetterMisses) result.troubleLetters += key;
        }
    }
    // Needs the counts of all the lines, so it runs after the loop.
    analysis::SumLineCounts(total);
    result.accuracy = total.counts.accuracy;
    return result;
}

std::string BuildPairTroubleDrill(std::string_view troublePairs, int repeats) {
    std::string drill;
    for (const RemedialPair& p : RemedialPairsOf(troublePairs)) {
        for (int r = 0; r < repeats; ++r) {
            // One repetition for "it" is it, ik, it, tf, it, ik. Unlike the chain drill it starts
            // with the pair and has no end mark.
            drill += p.pair + p.first + p.pair + p.second + p.pair + p.first;
        }
    }
    return drill;
}

std::string BuildLetterTroubleDrill(std::string_view troubleLetters,
                                    std::span<const std::string> lessonKeys,
                                    const TextSource& texts) {
    std::string drill;
    for (char letter : troubleLetters) {
        // The lesson keys are looked up in capitals, while trouble letters arrive in lower case.
        const char upper = platform::ToUpperAscii(letter);
        for (size_t lesson = 0; lesson < lessonKeys.size(); ++lesson) {
            const size_t index = lessonKeys[lesson].find(upper);
            if (index == std::string::npos) continue;
            // Steps count from 1: "t" in "IT." has index 1 and so takes the chains of step 2.
            // There is no break, so a later lesson with the same key adds its chains too.
            const std::string chains =
                texts(StepChainsId(static_cast<int>(lesson), static_cast<int>(index) + 1));
            for (const std::string& item : AppendChainItems(chains)) drill += item;
        }
    }
    return drill;
}

MorePracticePlan PlanMorePractice(const MorePracticeInputs& in,
                                  std::span<const std::string> lessonKeys,
                                  const TextSource& texts) {
    MorePracticePlan plan;
    const TypingErrorAnalysis& found = in.analysis;
    const bool troubled = !found.troublePairs.empty() || !found.troubleLetters.empty();
    if (in.cyclesSoFar < in.maxCycles && found.accuracy < in.passMark && troubled) {
        // Letters are used just when no pair gave trouble. The pairs are repeated maxCycles times,
        // so a limit of 3 gives a drill three times as long.
        plan.troubleDrill = !found.troublePairs.empty()
                                ? BuildPairTroubleDrill(found.troublePairs, in.maxCycles)
                                : BuildLetterTroubleDrill(found.troubleLetters, lessonKeys, texts);
    }
    plan.remedial = !plan.troubleDrill.empty();
    // Ending the lesson sets the count back to zero for the next one.
    plan.cyclesAfter = plan.remedial ? in.cyclesSoFar + 1 : 0;
    return plan;
}

}  // namespace drills
