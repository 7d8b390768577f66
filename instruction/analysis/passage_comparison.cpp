/*
 * Compares a typed text with its passage and leaves counts, a speed and a marked copy that shows
 * where the two differ. Alignment has two levels: words become 16-bit codes and are aligned first,
 * then the words between matches are aligned character by character with the same search. The
 * outcome is one operation string per paragraph, which counting and marking both read. A first
 * pass takes the whole text as one paragraph; a positive code from it leads to a second pass,
 * paragraph by paragraph. Both passes share the working texts, which must be loaded beforehand and
 * are changed while a pass runs.
 */
#include "instruction/analysis/passage_comparison.h"

#include <algorithm>
#include <new>

#include "instruction/analysis/edit_script_search.h"
#include "instruction/analysis/wpm.h"

namespace analysis {
namespace {

// Bounds of the alignments: a first try, then a more lenient retry of the same stretch.
constexpr int kFirstTryErrors = 13;
constexpr int kRetryErrors = 16;
// Equal to the first try's bound, so it restricts only the retry: 16 errors may pass there, but
// not 14 of them in a row.
constexpr int kMaxErrorsInARow = 13;
// In whole percent, rounded down: 799 correct against 201 errors gives 79 and does not pass.
constexpr int kPassingAccuracy = 80;
constexpr int kDefaultKeystrokesPerWord = 5;
constexpr int kBlankLineMode = 2;
// Stands for the position after the last word operation; the search writes only '-', 'R', 'I' and
// 'D', so it cannot be mistaken for one.
constexpr char kEndOfOperations = '\0';

// Gives the overloaded search a single 16-bit signature that can be handed around as the aligner.
// It fails for two empty sequences as well as for those beyond the bounds.
bool FastAligner(std::u16string_view target, std::u16string_view typed, int maxErrors,
                 int maxConsecutive, std::string& path) {
    return detail::FindEditScript(target, typed, maxErrors, maxConsecutive, path);
}

// Each 8-bit character becomes the 16-bit unit of the same value and back: the comparison only
// asks whether units are equal, so no code-page conversion is needed. A 0 byte ends a text, and
// a working text holds at most kTypingTextLimit units: what lies beyond is not compared.
std::u16string Widen(std::string_view text) {
    // Without a 0 byte, find gives npos and the minimum is the limit.
    text = text.substr(0, std::min(text.find('\0'), kTypingTextLimit));
    std::u16string wide(text.size(), u'\0');
    // Going through unsigned char keeps bytes above 127 from being sign-extended: 0xE9 becomes
    // 0x00E9, not 0xFFE9, where char is signed.
    std::transform(text.begin(), text.end(), wide.begin(),
                   [](char ch) { return char16_t(static_cast<unsigned char>(ch)); });
    return wide;
}

// Keeps the low 8 bits of a unit, which loses nothing for units that came from Widen.
std::string Narrow(std::u16string_view text) {
    std::string narrow(text.size(), '\0');
    std::transform(text.begin(), text.end(), narrow.begin(),
                   [](char16_t unit) { return char(static_cast<unsigned char>(unit)); });
    return narrow;
}

// Changes a to z only and keeps the length, so a position in the upper-cased text is the same
// position in the text as written. ReloadLettersAsWritten depends on that.
std::string UpperCaseLetters(std::string text) {
    for (char& ch : text) {
        if (ch >= 'a' && ch <= 'z') {
            ch = char(ch - 'a' + 'A');
        }
    }
    return text;
}

bool ComparesCaseBlind(const AnalysisOptions& options, int level) {
    return level < options.shiftLessonIndex && options.caseOption == 0;
}

// Replaces both working texts from the originals, which stay as they are. Zeros that a split wrote
// are lost, and views into the old working texts become invalid.
void LoadWorkingTexts(TypingTexts& texts, bool upperCase) {
    texts.workingPassage = Widen(upperCase ? UpperCaseLetters(texts.passage) : texts.passage);
    texts.workingTyped = Widen(upperCase ? UpperCaseLetters(texts.typed) : texts.typed);
}

// A marked text longer than the text record holds (kTypingTextLimit bytes with its
// terminator) is cut: no half line end and no mark code without characters is left at the
// cut, and the text ends with the correct mark as usual.
void LimitMarkedText(std::string& marked) {
    constexpr std::size_t kMaxMarkedBytes = kTypingTextLimit - 1;
    if (marked.size() <= kMaxMarkedBytes) {
        return;
    }
    // One byte less than the maximum, to leave room for the closing mark.
    marked.resize(kMaxMarkedBytes - 1);
    // Loops because removing one such byte can expose another, as when a '\r' follows a mark code.
    // The test needs the mark codes to lie between kMarkCorrect and kMarkReplaced.
    while (!marked.empty() && (marked.back() == '\r' ||
                               (marked.back() >= kMarkCorrect && marked.back() <= kMarkReplaced))) {
        marked.pop_back();
    }
    marked.push_back(kMarkCorrect);
}

// Writes the marked text: a mark code before each stretch, only where the kind changes. The
// working marked text holds at most kTypingTextLimit units; what would follow is dropped.
class MarkedTextWriter {
  public:
    explicit MarkedTextWriter(std::u16string& out) : m_out(out) {}

    // Writes the correct mark even if it is already in force, so a paragraph's marks can be read
    // without the one before it.
    void BeginParagraph() {
        Append(char16_t(kMarkCorrect));
        m_kind = kMarkCorrect;
    }

    // For passage "cat" and typed "cot" the calls give: correct mark from BeginParagraph, c,
    // replaced mark, o, correct mark, t. A position past the end writes neither a mark nor a unit.
    void Put(char kind, std::u16string_view text, std::size_t position) {
        if (position >= text.size()) {
            return;
        }
        if (kind != m_kind) {
            Append(char16_t(kind));
            m_kind = kind;
        }
        Append(text[position]);
    }

    // A paragraph that could not be aligned: the rest of it, always under a fresh mark.
    void PutUnreadable(std::u16string_view rest) {
        Append(char16_t(kMarkUnreadable));
        m_kind = kMarkUnreadable;
        Append(rest);
    }

    // Returns to the correct mark before the line end, so the line end itself is not shown as an
    // error. m_kind can stay as it is because BeginParagraph sets it again.
    void EndParagraph(int mode) {
        if (m_kind != kMarkCorrect) {
            Append(char16_t(kMarkCorrect));
        }
        Append(mode == kBlankLineMode ? u"\r\n\r\n" : u"\r\n");
    }

  private:
    void Append(char16_t unit) { Append(std::u16string_view(&unit, 1)); }
    void Append(std::u16string_view units) {
        // The inner minimum keeps the unsigned subtraction from wrapping if the text is already
        // longer than the limit; the room left is then 0.
        m_out.append(units.substr(0, kTypingTextLimit - std::min(m_out.size(), kTypingTextLimit)));
    }

    std::u16string& m_out;
    char m_kind = kMarkCorrect;
};

// One pass of the comparison over the working texts. The paragraph ends written by the split
// are put back when the pass ends, on every path.
class PassComparison {
  public:
    PassComparison(detail::SequenceAligner align, TypingTexts& texts, AnalysisResult& result,
                   const AnalysisOptions& options, bool timed, int pass, bool caseBlind)
        : m_align(align),
          m_texts(texts),
          m_result(result),
          m_options(options),
          m_timed(timed),
          m_pass(pass),
          m_caseBlind(caseBlind) {}

    PassComparison(const PassComparison&) = delete;
    PassComparison& operator=(const PassComparison&) = delete;

    ~PassComparison() {
        RestoreParagraphEnds(m_texts.workingPassage, m_passageSplit);
        RestoreParagraphEnds(m_texts.workingTyped, m_typedSplit);
    }

    // Returns before Mark when the split fails, so the working marked text keeps what an earlier
    // pass wrote. After any other outcome the marking runs, over the paragraphs that got
    // operations.
    int Run() {
        m_result = AnalysisResult{};
        // Stays in the result when counting is skipped, so the duration is not 0 then.
        m_result.seconds = 1;
        if (const int code = Split(); code != 0) {
            return code;
        }
        for (std::size_t i = 0; i < m_typedCount && m_failure == 0; ++i) {
            CompareParagraph(i);
        }
        // A timed run may stop inside a word: what was not typed of it is not omitted.
        if (m_timed && !m_operations.empty()) {
            StripTrailingOmissions(m_operations.back());
        }
        // A fallback pairs characters without aligning them, so its operations are marked but give
        // no counts.
        if (!m_fallbackUsed && m_failure == 0) {
            Count();
        }
        Mark();
        // The fallback takes precedence if an earlier paragraph was unalignable and a later one
        // had too many words.
        return m_fallbackUsed ? kCompareUnaligned : m_failure;
    }

  private:
    int Split() {
        if (m_pass == 0) {
            // No places are saved here: the paragraph ends stay in the text and are compared with
            // the rest.
            m_passageSplit.starts = {0};
            m_typedSplit.starts = {0};
            m_typedCount = 1;
            return 0;
        }
        const int passageCount =
            SplitParagraphs(m_texts.workingPassage, m_passageSplit, m_options.paragraphMode);
        const int typedCount =
            SplitParagraphs(m_texts.workingTyped, m_typedSplit, m_options.paragraphMode);
        if (passageCount < 0 || typedCount < 0) {
            return kCompareTooManyParagraphs;
        }
        // A timed run may end early, so 2 typed paragraphs against 3 are accepted; the third is
        // neither compared nor counted. An untimed run needs equal counts.
        if (m_timed ? typedCount > passageCount : typedCount != passageCount) {
            return kCompareParagraphCount;
        }
        m_typedCount = std::size_t(typedCount);
        return 0;
    }

    std::u16string_view PassageParagraph(std::size_t i) const {
        return ParagraphAt(m_texts.workingPassage, m_passageSplit, i);
    }
    std::u16string_view TypedParagraph(std::size_t i) const {
        return ParagraphAt(m_texts.workingTyped, m_typedSplit, i);
    }

    // The passage side is the target: 'D' is a passage unit that was not typed, 'I' a typed unit
    // the passage lacks. Word codes and characters both go through here, as both are 16-bit units.
    bool Align(std::u16string_view target, std::u16string_view typed, int maxErrors,
               std::string& operations) const {
        return m_align(target, typed, maxErrors, kMaxErrorsInARow, operations);
    }

    // For the end of a timed run: align the typed units with as much of the target as was
    // typed, lengthening the target while the alignment still ends with typed units to spare.
    bool AlignUpToTypedEnd(std::u16string_view target, std::u16string_view typed,
                           std::string& operations) const {
        // Needs fewer typed units than target units. With target "abcdefg" and typed "acde", the
        // cut at 4 gives "-D--I"; the spare typed unit moves the cut to 5, and "abcde" gives
        // "-D---", which ends the loop.
        std::size_t cut = typed.size();
        bool aligned = Align(target.substr(0, cut), typed, kFirstTryErrors, operations);
        while (aligned && !operations.empty() && operations.back() == 'I' &&
               cut + 1 <= target.size()) {
            ++cut;
            aligned = Align(target.substr(0, cut), typed, kFirstTryErrors, operations);
        }
        return aligned;
    }

    // "--R-DD" becomes "--R-"; a string of 'D' alone becomes empty.
    static void StripTrailingOmissions(std::string& operations) {
        const std::size_t kept = operations.find_last_not_of('D');
        operations.resize(kept == std::string::npos ? 0 : kept + 1);
    }

    void CompareParagraph(std::size_t i) {
        const std::u16string_view passage = PassageParagraph(i);
        const std::u16string_view typed = TypedParagraph(i);
        // Saves the encoding for faultless paragraphs, and is also needed for two empty ones,
        // which the search would report as not alignable.
        if (passage == typed) {
            m_operations.emplace_back(typed.size(), '-');
            return;
        }
        // Passage and typed words share one dictionary, because the word alignment sees nothing
        // but codes. On failure no operations are added and the loop in Run stops.
        if (EncodeWords(passage, m_dictionary, m_passageCodes) != 0) {
            m_failure = kCompareTooManyWords;
            return;
        }
        EncodeTypedWords(typed, m_dictionary, m_typedCodes);
        const bool endsTimedRun = m_timed && i + 1 == m_typedCount;
        std::string wordOperations;
        bool aligned = Align(m_passageCodes, m_typedCodes, kFirstTryErrors, wordOperations);
        // With 50 words typed of 200, the length gap of 150 alone fails the first try, so the
        // typed words are aligned with about the first 50 instead.
        if (!aligned && endsTimedRun && m_typedCodes.size() < m_passageCodes.size()) {
            aligned = AlignUpToTypedEnd(m_passageCodes, m_typedCodes, wordOperations);
        }
        if (!aligned) {
            aligned = Align(m_passageCodes, m_typedCodes, kRetryErrors, wordOperations);
        }
        if (!aligned) {
            // Stands for the whole paragraph. m_failure stays 0, so the paragraphs after it are
            // still compared.
            m_operations.emplace_back("X");
            m_fallbackUsed = true;
            return;
        }
        // Must come before the character step, which would otherwise gather the untyped words into
        // a last run: "--DDDD" leaves "--".
        if (endsTimedRun) {
            StripTrailingOmissions(wordOperations);
        }
        m_operations.push_back(AlignCharacters(passage, typed, wordOperations));
    }

    // Turns word operations into character operations: words between two matched words are
    // gathered into runs and aligned character by character.
    std::string AlignCharacters(std::u16string_view passage, std::u16string_view typed,
                                const std::string& wordOperations) {
        std::string operations;
        std::u16string passageRun;
        std::u16string typedRun;
        std::u16string word;
        std::size_t passageAt = 0;
        std::size_t typedAt = 0;
        // Goes one step past the end so that runs not closed by a matched word are aligned too.
        for (std::size_t j = 0; j <= wordOperations.size(); ++j) {
            const char op = j < wordOperations.size() ? wordOperations[j] : kEndOfOperations;
            if (op == 'R' || op == 'D') {
                passageAt = NextWord(passage, passageAt, word);
                passageRun += word;
            }
            if (op == 'R' || op == 'I') {
                typedAt = NextWord(typed, typedAt, word);
                typedRun += word;
            }
            // The runs keep growing up to the next match: "-RRI-" puts two passage words and three
            // typed words into one pair of runs, aligned once.
            if (op != '-' && op != kEndOfOperations) {
                continue;
            }
            // Comes before the matched word is added, to keep the operations in text order.
            if (!passageRun.empty() || !typedRun.empty()) {
                operations += AlignRun(passageRun, typedRun, op == kEndOfOperations);
            }
            if (op == '-') {
                passageAt = NextWord(passage, passageAt, word);
                typedAt = NextWord(typed, typedAt, word);
                operations.append(word.size(), '-');
            }
            passageRun.clear();
            typedRun.clear();
        }
        return operations;
    }

    // Gives operations for both runs even when alignment fails. An omitted stretch of 14
    // characters fails both tries, first on the total of 13, then on the 13 in a row, and ends in
    // the fallback.
    std::string AlignRun(std::u16string_view passageRun, std::u16string_view typedRun,
                         bool endsParagraph) {
        std::string operations;
        bool aligned = Align(passageRun, typedRun, kFirstTryErrors, operations);
        if (!aligned && endsParagraph && m_timed && typedRun.size() < passageRun.size()) {
            aligned = AlignUpToTypedEnd(passageRun, typedRun, operations);
        }
        if (!aligned) {
            aligned = Align(passageRun, typedRun, kRetryErrors, operations);
        }
        if (aligned) {
            return operations;
        }
        // Unalignable: pair the characters off, then the leftovers of the longer run.
        m_fallbackUsed = true;
        // Runs of 30 and 20 characters give 20 'S' and 10 'E'; at most one of the two appends adds
        // anything.
        const std::size_t paired = std::min(passageRun.size(), typedRun.size());
        operations.assign(paired, 'S');
        operations.append(passageRun.size() - paired, 'E');
        operations.append(typedRun.size() - paired, 'J');
        return operations;
    }

    void Count() {
        // Also keeps the modulo below from dividing by 0.
        const int k = m_options.keystrokesPerWord >= 1 ? m_options.keystrokesPerWord
                                                       : kDefaultKeystrokesPerWord;
        AnalysisResult counts;
        // Counts passage units across all paragraphs without a restart; insertions do not move it.
        int position = 0;
        bool errorInWord = false;
        for (const std::string& operations : m_operations) {
            for (std::size_t j = 0; j < operations.size(); ++j) {
                switch (operations[j]) {
                    case '-':
                        ++counts.correct;
                        ++position;
                        break;
                    case 'D':
                    case 'E':
                        ++counts.omitted;
                        ++position;
                        errorInWord = true;
                        break;
                    case 'I':
                    case 'J':
                        ++counts.inserted;
                        errorInWord = true;
                        break;
                    case 'R':
                    case 'S':
                        ++counts.replaced;
                        ++position;
                        errorInWord = true;
                        break;
                    default:
                        break;
                }
                // Error words close at every k-th passage position and at a paragraph's end.
                if (position > 0 && (position % k == 0 || j + 1 == operations.size())) {
                    counts.errorWords += errorInWord ? 1 : 0;
                    errorInWord = false;
                }
            }
        }
        // Also changes the caller's text record, not just the result.
        if (m_texts.seconds == 0) {
            m_texts.seconds = 1;
        }
        const int errors = counts.replaced + counts.omitted + counts.inserted;
        // With nothing to count, one correct unit avoids a division by 0 and makes the accuracy
        // 100.
        if (counts.correct == 0 && errors == 0) {
            counts.correct = 1;
        }
        counts.accuracy = counts.correct * 100 / (counts.correct + errors);
        counts.seconds = m_texts.seconds;
        counts.speed = ComputeWpmWithOptions(
            counts.correct, counts.inserted, counts.replaced, counts.omitted, counts.errorWords,
            counts.seconds, m_options.method, m_options.penaltyKind, m_options.keystrokesPerWord,
            m_options.wordsPerErrorWord, m_options.wpmPerErrorWord);
        m_result = counts;
    }

    // Compared case-blind, the marked text still shows the letters as they were written: the
    // original texts are loaded again, with the same paragraph ends.
    void ReloadLettersAsWritten() {
        LoadWorkingTexts(m_texts, false);
        // Puts zeros where the split had them, so the paragraph views fit again and the destructor
        // finds the state it expects.
        for (const std::size_t place : m_passageSplit.savedPlaces) {
            m_texts.workingPassage[place] = 0;
        }
        for (const std::size_t place : m_typedSplit.savedPlaces) {
            m_texts.workingTyped[place] = 0;
        }
    }

    // Replays the operations with one position in each text. Matches and omissions show the
    // passage's letters, replacements and insertions the typed ones; compared case-blind, a typed
    // "cat" for "Cat" is therefore shown as "Cat".
    void Mark() {
        // Must come before any paragraph view is taken, because reloading replaces the strings
        // those views point into.
        if (m_caseBlind) {
            ReloadLettersAsWritten();
        }
        m_texts.workingMarked.clear();
        MarkedTextWriter writer(m_texts.workingMarked);
        for (std::size_t i = 0; i < m_operations.size(); ++i) {
            const std::u16string_view passage = PassageParagraph(i);
            const std::u16string_view typed = TypedParagraph(i);
            std::size_t passageAt = 0;
            std::size_t typedAt = 0;
            writer.BeginParagraph();
            for (const char op : m_operations[i]) {
                switch (op) {
                    case '-':
                        writer.Put(kMarkCorrect, passage, passageAt++);
                        ++typedAt;
                        break;
                    case 'R':
                        writer.Put(kMarkReplaced, typed, typedAt++);
                        ++passageAt;
                        break;
                    case 'I':
                        writer.Put(kMarkInserted, typed, typedAt++);
                        break;
                    case 'D':
                        writer.Put(kMarkOmitted, passage, passageAt++);
                        break;
                    case 'E':
                        writer.Put(kMarkUnreadable, passage, passageAt++);
                        break;
                    case 'J':
                        writer.Put(kMarkUnreadable, typed, typedAt++);
                        break;
                    case 'S':
                        writer.Put(kMarkUnreadable, typed, typedAt++);
                        ++passageAt;
                        break;
                    case 'X':
                        // The minimum matters because substr throws when its start lies past the
                        // end.
                        writer.PutUnreadable(typed.substr(std::min(typedAt, typed.size())));
                        typedAt = typed.size();
                        break;
                    default:
                        break;
                }
            }
            writer.EndParagraph(m_options.paragraphMode);
        }
    }

    detail::SequenceAligner m_align;
    TypingTexts& m_texts;
    AnalysisResult& m_result;
    const AnalysisOptions& m_options;
    bool m_timed;
    int m_pass;
    bool m_caseBlind;

    ParagraphSplit m_passageSplit;
    ParagraphSplit m_typedSplit;
    std::size_t m_typedCount = 0;
    WordDictionary m_dictionary;
    std::u16string m_passageCodes;
    std::u16string m_typedCodes;
    std::vector<std::string> m_operations;  // one string per typed paragraph
    // Set by an unalignable paragraph or run and kept for the rest of the pass.
    bool m_fallbackUsed = false;
    int m_failure = 0;
};

// The comparison is a temporary, so its destructor has restored the paragraph ends by the time
// this returns or the handler runs.
int RunPass(detail::SequenceAligner align, TypingTexts& texts, AnalysisResult& result,
            const AnalysisOptions& options, int timed, int pass, bool caseBlind) {
    try {
        return PassComparison(align, texts, result, options, timed != 0, pass, caseBlind).Run();
    } catch (const std::bad_alloc&) {
        result = AnalysisResult{};
        result.seconds = 1;
        return kCompareNoWorkArea;
    }
}

}  // namespace

// Runs one pass on the working texts as they stand: the caller must have loaded them, upper-cased
// when the options and level ask for a case-blind comparison. The marking stays in the working
// marked text.
int CompareParagraphs(TypingTexts& texts, AnalysisResult& result, const AnalysisOptions& options,
                      int timed, int pass, int level) {
    return RunPass(FastAligner, texts, result, options, timed, pass,
                   ComparesCaseBlind(options, level));
}

int ComparePassage(TypingTexts& texts, AnalysisResult& result, const AnalysisOptions& options,
                   int timed, int level) {
    return detail::ComparePassageWith(FastAligner, texts, result, options, timed, level);
}

namespace detail {

int ComparePassageWith(SequenceAligner align, TypingTexts& texts, AnalysisResult& result,
                       const AnalysisOptions& options, int timed, int level) {
    // Must come before loading: the working texts, and a later reload of the letters as written,
    // copy these strings, and saved paragraph places have to fit both.
    StripLineFeeds(texts.passage);
    StripLineFeeds(texts.typed);
    const bool caseBlind = ComparesCaseBlind(options, level);
    LoadWorkingTexts(texts, caseBlind);
    texts.marked.clear();
    int code = RunPass(align, texts, result, options, timed, 0, caseBlind);
    if (code > 0) {
        // The first pass's marking loaded the letters as written; the second pass must
        // compare the upper-cased texts again.
        if (caseBlind) {
            LoadWorkingTexts(texts, true);
        }
        // Here the error bounds apply per paragraph: three paragraphs with 10 wrong words each
        // exceed 16 as one text but pass one by one.
        code = RunPass(align, texts, result, options, timed, 1, caseBlind);
    }
    texts.marked = Narrow(texts.workingMarked);
    ExpandCarriageReturns(texts.marked);
    // Comes last so that the limit holds for the text as it is finally stored.
    LimitMarkedText(texts.marked);
    // Accuracy is looked at only after a completed comparison, since other outcomes leave no
    // counts to judge.
    if (code == kCompareDone && result.accuracy < kPassingAccuracy) {
        return kCompareLowAccuracy;
    }
    return code;
}

}  // namespace detail

}  // namespace analysis
