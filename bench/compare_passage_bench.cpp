// Time of one passage comparison on typed texts of up to 5000 characters: clean, with
// realistic slips, and adversarial, and on megabyte inputs of which only 5000 are compared. After
// the benchmarks, each case is run once more with the depth-first alignment search, whose results
// must be the same, and the ratio is printed.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "instruction/analysis/edit_script_search.h"
#include "instruction/analysis/passage_comparison.h"

namespace {

using analysis::AnalysisOptions;
using analysis::AnalysisResult;
using analysis::TypingTexts;

// Upper limit on the length of passages and of their slipped copies; only the megabyte word goes
// beyond it.
constexpr std::size_t kLength = 5000;

// One comparison to time. The cases with timed set to 1 are those whose typed text breaks off
// before the end of the passage.
struct Case {
    std::string name;
    std::string passage;
    std::string typed;
    int timed = 0;
};

// Builds all texts from one seeded generator. The mt19937 sequence is fixed by the C++ standard,
// and the draws use plain modulo rather than a library distribution, whose results may differ
// between implementations, so a seed gives the same texts everywhere.
class TextMaker {
  public:
    explicit TextMaker(unsigned seed) : m_random(seed) {}

    int Below(int n) { return int(m_random() % unsigned(n)); }

    char Letter() { return char('a' + Below(26)); }

    // Words of three to nine letters from a fixed vocabulary, wordsPerParagraph to a line.
    std::string Passage(int wordsPerParagraph) {
        std::vector<std::string> vocabulary(300);
        for (std::string& word : vocabulary) {
            for (int n = 3 + Below(7); n > 0; --n) {
                word += Letter();
            }
        }
        std::string text;
        // Counting from 1 puts the line end after words 70, 140 and so on when 70 is asked for.
        // With 100000 it is never reached: a word and its gap take at least 4 characters, so 5000
        // characters hold at most 1250 words, and the text is a single paragraph.
        for (int words = 1;; ++words) {
            const std::string& word = vocabulary[std::size_t(Below(300))];
            const char* gap = words % wordsPerParagraph == 0 ? "\r\n" : " ";
            // The 2 leaves room for the longer gap, CR LF, so the text never passes the limit.
            if (text.size() + word.size() + 2 > kLength) {
                return text;
            }
            text += word + gap;
        }
    }

    // Swapped, doubled, dropped and wrong letters, skipped and repeated words.
    std::string WithSlips(const std::string& passage, int perThousand) {
        std::string typed;
        for (std::size_t i = 0; i < passage.size(); ++i) {
            const char ch = passage[i];
            // The draw is made for each character visited, so 20 per thousand means slips at about
            // 2% of them. Line ends are copied as they are, which keeps the paragraphs matched.
            if (Below(1000) >= perThousand || ch == '\r' || ch == '\n') {
                typed += ch;
                continue;
            }
            switch (Below(6)) {
                case 0:
                    // "ab" becomes "ba", and the second letter is stepped over so that it is not
                    // typed again. Before a line end or at the end of the text there is no swap,
                    // and the letter is dropped.
                    if (i + 1 < passage.size() && passage[i + 1] != '\r') {
                        typed += passage[i + 1];
                        typed += ch;
                        ++i;
                    }
                    break;
                case 1:
                    typed += std::string(2, ch);
                    break;
                case 2:
                    break;
                case 3:
                    typed += Letter();
                    break;
                case 4: {  // the next word skipped
                    const std::size_t end = passage.find(' ', i + 1);
                    typed += ch;
                    // A slip on a space types it and jumps over the next word; inside a word it
                    // drops the rest of that word and the space after it. The search for CR stops
                    // a jump from crossing a line end, which would merge two paragraphs. With no
                    // CR ahead, npos compares as larger and the jump is allowed.
                    if (end != std::string::npos && passage.find('\r', i) > end) {
                        i = end;
                    }
                    break;
                }
                default: {  // the word typed twice
                    const std::size_t start = passage.rfind(' ', i);
                    const std::size_t from = start == std::string::npos ? 0 : start + 1;
                    if (ch == ' ' && passage.find('\r', from) > i) {
                        typed += passage.substr(from, i - from + 1);
                    }
                    typed += ch;
                    break;
                }
            }
        }
        // Doubled letters can make the copy longer than the passage, hence the cut.
        return typed.substr(0, kLength);
    }

    // Every letter replaced, spaces and line ends kept: no typed word is in the passage.
    std::string Garbled(std::string text) {
        for (char& ch : text) {
            if (ch >= 'a' && ch <= 'z') {
                ch = Letter();
            }
        }
        return text;
    }

    std::string RandomText(std::size_t length) {
        std::string text;
        while (text.size() < length) {
            text += Below(6) == 0 ? ' ' : Letter();
        }
        return text;
    }

  private:
    std::mt19937 m_random;
};

std::vector<Case> MakeCases() {
    // One generator feeds the cases in turn, so adding, removing or reordering a call to it
    // changes the random texts made after it.
    TextMaker maker(42);
    const std::string passage = maker.Passage(70);
    const std::string oneParagraph = maker.Passage(100000);
    std::vector<Case> cases;
    cases.push_back({"clean", passage, passage});
    cases.push_back({"2% slips", passage, maker.WithSlips(passage, 20)});
    std::string stopped = maker.WithSlips(passage, 20);
    stopped.resize(stopped.size() * 3 / 5);
    cases.push_back({"2% slips, timed, stopped at 60%", passage, stopped, 1});
    cases.push_back({"2% slips, one paragraph", oneParagraph, maker.WithSlips(oneParagraph, 20)});
    cases.push_back({"every word garbled", passage, maker.Garbled(passage)});
    cases.push_back(
        {"every word garbled, one paragraph", oneParagraph, maker.Garbled(oneParagraph)});
    cases.push_back({"random text", passage, maker.RandomText(kLength)});
    std::string garbledStop = maker.Garbled(passage);
    garbledStop.resize(garbledStop.size() / 2);
    cases.push_back({"every word garbled, timed, stopped at 50%", passage, garbledStop, 1});
    // No spaces: the whole text is one word, aligned character by character.
    const std::string longWord = maker.Garbled(std::string(kLength, 'a'));
    std::string fewSlips = longWord;
    // The positions are 100, 1100, 2100, 3100 and 4100, hence five slips; taking y where the
    // letter is already z makes each a real change.
    for (std::size_t at = 100; at < fewSlips.size(); at += 1000) {
        fewSlips[at] = fewSlips[at] == 'z' ? 'y' : 'z';
    }
    cases.push_back({"one 5000-letter word, 5 slips", longWord, fewSlips});
    cases.push_back({"one 5000-letter word, 2% slips", longWord, maker.WithSlips(longWord, 20)});
    std::string longStop = maker.WithSlips(longWord, 20);
    longStop.resize(longStop.size() / 2);
    cases.push_back({"one 5000-letter word, 2% slips, timed, 50%", longWord, longStop, 1});
    // Far beyond what a run can type: only the first 5000 characters are compared.
    const std::string megabyteWord = maker.Garbled(std::string(1 << 20, 'a'));
    cases.push_back({"one 1 MB word typed for the passage", passage, megabyteWord});
    cases.push_back({"one 1 MB word typed for itself", megabyteWord, megabyteWord});
    return cases;
}

AnalysisOptions Options() {
    AnalysisOptions options;
    options.keystrokesPerWord = 5;
    options.shiftLessonIndex = 5;
    return options;
}

constexpr int kLevel = 8;

struct Run {
    int code = 0;
    AnalysisResult result;
    std::string marked;
    double milliseconds = 0;
};

// Copies the case before the clock starts and takes the marked text out after it stops, so only
// the call to compare is measured. Any callable that takes the texts and the result and returns a
// code fits.
template <typename Compare>
Run Time(const Case& c, Compare compare) {
    TypingTexts texts;
    texts.passage = c.passage;
    texts.typed = c.typed;
    texts.seconds = 300;
    Run run;
    const auto start = std::chrono::steady_clock::now();
    run.code = compare(texts, run.result);
    run.milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    run.marked = texts.marked;
    return run;
}

// Exact equality on everything but the time, with no tolerance for speed or accuracy; one
// differing value makes the runs unequal.
bool Same(const Run& a, const Run& b) {
    const AnalysisResult& x = a.result;
    const AnalysisResult& y = b.result;
    return a.code == b.code && a.marked == b.marked && x.speed == y.speed &&
           x.accuracy == y.accuracy && x.replaced == y.replaced && x.omitted == y.omitted &&
           x.inserted == y.inserted && x.seconds == y.seconds && x.correct == y.correct &&
           x.errorWords == y.errorWords;
}

// Gives the depth-first search the form that ComparePassageWith takes as its first argument; both
// limits pass through unchanged.
bool DepthFirst(std::u16string_view target, std::u16string_view typed, int maxErrors,
                int maxConsecutive, std::string& path) {
    return analysis::detail::FindEditScriptByDepthFirst(target, typed, maxErrors, maxConsecutive,
                                                        path);
}

// Fresh texts are copied each round, so here, unlike in Time, the copying is part of the
// measurement, which weighs most in the megabyte cases.
void ComparePassage(benchmark::State& state, const Case* c) {
    const AnalysisOptions options = Options();
    for (auto _ : state) {
        TypingTexts texts;
        texts.passage = c->passage;
        texts.typed = c->typed;
        texts.seconds = 300;
        AnalysisResult result;
        benchmark::DoNotOptimize(
            analysis::ComparePassage(texts, result, options, c->timed, kLevel));
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<Case> cases = MakeCases();
    for (const Case& c : cases) {
        // Each benchmark keeps a pointer into cases, so the vector must stay unchanged until the
        // benchmarks have run.
        benchmark::RegisterBenchmark(("ComparePassage/" + c.name).c_str(), ComparePassage, &c)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const AnalysisOptions options = Options();
    std::printf("\n%-42s %6s %6s %5s %11s %11s %9s %s\n", "case", "passage", "typed", "code",
                "fast ms", "plain ms", "ratio", "same result");
    bool allSame = true;
    double slowest = 0;
    for (const Case& c : cases) {
        Run fast;
        // Far above a real time, so the first of the five runs is taken and then beaten only by a
        // faster one. Keeping the fastest filters out delays from other work on the machine; the
        // plain search runs once, so its time can be noisier.
        fast.milliseconds = 1e9;
        for (int i = 0; i < 5; ++i) {
            const Run run = Time(c, [&](TypingTexts& t, AnalysisResult& r) {
                return analysis::ComparePassage(t, r, options, c.timed, kLevel);
            });
            if (run.milliseconds < fast.milliseconds) {
                fast = run;
            }
        }
        const Run plain = Time(c, [&](TypingTexts& t, AnalysisResult& r) {
            return analysis::detail::ComparePassageWith(DepthFirst, t, r, options, c.timed, kLevel);
        });
        const bool same = Same(fast, plain);
        allSame = allSame && same;
        slowest = std::max(slowest, fast.milliseconds);
        std::printf("%-42s %6zu %6zu %5d %11.3f %11.3f %8.1fx %s\n", c.name.c_str(),
                    c.passage.size(), c.typed.size(), fast.code, fast.milliseconds,
                    plain.milliseconds, plain.milliseconds / fast.milliseconds,
                    same ? "yes" : "NO");
    }
    std::printf("slowest fast comparison: %.3f ms (goal: under 50 ms)\n", slowest);
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes. It is the peak of the whole process, so it includes the
    // benchmarks and the plain search.
    std::printf("peak memory of the whole run: %ld MB\n", usage.ru_maxrss / 1024);
    // Only a difference in results fails the program; missing the printed goal does not.
    return allSame ? 0 : 1;
}
