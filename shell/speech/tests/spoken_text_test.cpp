/*
 * Table-driven checks of the two steps that prepare text for speech: ApplySpokenSubstitutions
 * rewrites screen text into speakable words and control tags, and SsmlFromTaggedText turns such
 * tags into speech markup. Each row holds an input and its exact output. The steps are tested
 * apart, but one markup row feeds in the tag runs that charLTRL and charNORM produce, so a change
 * to those runs has to be made in both tables.
 */
#include "shell/speech/spoken_text.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

struct SubstitutionCase {
    const char* text;
    const char* spoken;
};

// Matching minds case, and a replacement brings its own spaces while those around it stay: "row;
// top" gets two spaces after "semi-colon". The pound literal is split because a hex escape takes
// in every hex digit that follows, so the 5 would become part of it.
const SubstitutionCase kSubstitutionCases[] = {
    {"Well done(.)", "Well done"},
    {"Type [a] {b} (c) <d>", "Type a b c d"},
    {"Press Enter \xB6 now", "Press Enter  now"},
    {"You typed 25 wpm", "You typed 25 words per minute "},
    {"home row; top row", "home row semi-colon  top row"},
    {"(.) [x]; wpm", " x semi-colon  words per minute "},
    {"Visit www.dravimox.com today", "Visit w w w dot dravimox dot com today"},
    {"Go to Posture VR now", "Go to Posture virtual reality. now"},
    {"It costs \xA3"
     "5",
     "It costs pound5"},
    {"WPM and posture vr stay", "WPM and posture vr stay"},
    {"Keys charLTRL asdf charNORM done",
     "Keys  \\rms=1\\\\rspd=80\\\\pau=500\\  asdf  \\rms=0\\\\rspd=100\\  done"},
    // "(.)" goes first, then the brackets around it.
    {"((.))", ""},
    {"", ""},
};

TEST(SpokenTextTest, SubstitutionsApplyInOrderToEveryOccurrence) {
    for (const SubstitutionCase& c : kSubstitutionCases) {
        EXPECT_EQ(ApplySpokenSubstitutions(c.text), c.spoken) << "text: " << c.text;
    }
}

struct MarkupCase {
    const char* tagged;
    const char* ssml;
};

// A rate of 100 closes the prosody element that 80 opened.
const MarkupCase kMarkupCases[] = {
    {"plain words", "plain words"},
    {"salt & pepper", "salt &amp; pepper"},
    {"a \\rms=1\\xy\\rms=0\\ b", "a <say-as interpret-as=\"characters\">xy</say-as> b"},
    {"one\\pau=500\\two", "one<break time=\"500ms\"/>two"},
    {"\\rspd=80\\slow\\rspd=100\\ fast", "<prosody rate=\"80%\">slow</prosody> fast"},
    // The spelling tags of the substitutions, closed in the other order, still nest.
    {" \\rms=1\\\\rspd=80\\\\pau=500\\ asdf \\rms=0\\\\rspd=100\\ ok",
     " <break time=\"500ms\"/>"
     "<prosody rate=\"80%\"><say-as interpret-as=\"characters\"> asdf </say-as></prosody>"
     " ok"},
    // Spelling left on at the end of the text is closed.
    {"\\rms=1\\ab", "<say-as interpret-as=\"characters\">ab</say-as>"},
    // Backslashes that are not control tags are text.
    {"C:\\path\\x", "C:\\path\\x"},
    {"\\vol=5\\ loud", "\\vol=5\\ loud"},
    {"\\rms=a\\", "\\rms=a\\"},
    {"end\\", "end\\"},
};

TEST(SpokenTextTest, ControlTagsBecomeSpeechMarkupAndMarkupCharactersAreEscaped) {
    for (const MarkupCase& c : kMarkupCases) {
        EXPECT_EQ(SsmlFromTaggedText(c.tagged), c.ssml) << "tagged: " << c.tagged;
    }
}

}  // namespace
}  // namespace shell
