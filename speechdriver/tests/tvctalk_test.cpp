/*
 * Checks the speech library from outside, as a loaded shared object: the fixture opens it afresh
 * for each test and looks functions up by name. One test calls the functions with ordinary and
 * extreme arguments, the other compares the exported symbols with the exact expected set.
 */
#include "speechdriver/tvctalk.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <set>
#include <string>

namespace {

// The library as a caller sees it: loaded at run time, functions found by name.
class TvcTalkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // RTLD_NOW resolves undefined functions at load time, so an unmet dependency fails here
        // with the loader's message instead of in a later call.
        m_library = dlopen(TVCTALK_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(m_library, nullptr) << dlerror();
    }
    void TearDown() override {
        // TearDown also runs after a failed SetUp, when the handle is still null.
        if (m_library) dlclose(m_library);
    }
    template <typename Function>
    Function* Find(const char* name) {
        return reinterpret_cast<Function*>(dlsym(m_library, name));
    }

    void* m_library = nullptr;
};

TEST_F(TvcTalkTest, FiveFunctionsAnswerAsStubs) {
    auto* openSpeech = Find<decltype(TVCOpenSpeech)>("TVCOpenSpeech");
    auto* speakText = Find<decltype(TVCSpeakText)>("TVCSpeakText");
    auto* killSpeaking = Find<decltype(TVCKillSpeaking)>("TVCKillSpeaking");
    auto* changeVoice = Find<decltype(TVCChangeVoice)>("TVCChangeVoice");
    auto* closeSpeech = Find<decltype(TVCCloseSpeech)>("TVCCloseSpeech");
    // These are assertions, not expectations, because the calls below would crash on a null
    // pointer.
    ASSERT_NE(openSpeech, nullptr);
    ASSERT_NE(speakText, nullptr);
    ASSERT_NE(killSpeaking, nullptr);
    ASSERT_NE(changeVoice, nullptr);
    ASSERT_NE(closeSpeech, nullptr);

    // Speaking before any open, and after, returns 0.
    EXPECT_EQ(speakText(0, 0), 0);
    const std::int32_t arguments[] = {0, 1, -1, std::numeric_limits<std::int32_t>::max(),
                                      std::numeric_limits<std::int32_t>::min()};
    for (std::int32_t argument : arguments) {
        EXPECT_EQ(openSpeech(argument), 0) << argument;  // speech is never available
        // The complement gives a different second argument each time: 0 goes with -1, the maximum
        // with the minimum.
        EXPECT_EQ(speakText(argument, ~argument), 0) << argument;
        changeVoice(argument);
    }
    killSpeaking();
    closeSpeech();
    EXPECT_EQ(openSpeech(7), 0);
}

TEST_F(TvcTalkTest, OnlyThePlainNamesAreExported) {
    // Shared objects carry neither decorated names nor ordinals.
    for (const char* decorated : {"_TVCOpenSpeech@4", "_TVCSpeakText@8", "_TVCChangeVoice@4",
                                  "_TVCCloseSpeech@0", "_TVCKillSpeaking@0"}) {
        EXPECT_EQ(dlsym(m_library, decorated), nullptr) << decorated;
    }

    std::string command =
        std::string("nm -D --defined-only --format=posix '") + TVCTALK_LIBRARY + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::set<std::string> functions;
    char line[512];
    while (fgets(line, sizeof line, pipe)) {
        std::string entry(line);
        // A posix-format line starts with the name, a space and the type letter, as in
        // "TVCOpenSpeech T ...". A line without a space gets the kind '?' and is skipped.
        std::string name = entry.substr(0, entry.find(' '));
        char kind = entry.size() > name.size() + 1 ? entry[name.size() + 1] : '?';
        // Capital T, D and B mark global symbols in code, initialised data and zeroed data, so an
        // exported variable would fail the comparison too.
        if (kind == 'T' || kind == 'D' || kind == 'B') functions.insert(name);
    }
    ASSERT_EQ(pclose(pipe), 0) << "nm is needed to list the exports";
    EXPECT_EQ(functions,
              (std::set<std::string>{"TVCChangeVoice", "TVCCloseSpeech", "TVCKillSpeaking",
                                     "TVCOpenSpeech", "TVCSpeakText"}));
}

}  // namespace
