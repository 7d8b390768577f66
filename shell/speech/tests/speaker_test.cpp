/*
 * Tests the speech facade against the real speech service, with the played audio captured in a
 * file so that sound can be measured. The fixture puts the shared speech state back to its
 * defaults before and after each test, and the parameterised fixture runs the same checks for
 * engine kinds 4 and 5. Tests mark the capture length, speak, wait for the service to finish and
 * then look at the counter, the stop state and the new samples. The remaining tests cover the
 * choice of engine and the way each kind lists and selects voices.
 */
#include "shell/speech/speaker.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

#include "platform/speech/speech_service.h"
#include "platform/speech/speech_voice.h"
#include "platform/speech/tests/audio_probe.h"
#include "platform/ui/testing/scripted_modals.h"
#include "records/records_globals.h"
#include "resources/ids/strings.h"
#include "shell/speech/sapi4_engine.h"
#include "shell/speech/speech_library.h"
#include "shell/speech/speech_state.h"

namespace shell {
namespace {

using platform::SpeechService;
using platform::testing::ReadCapture;
using platform::testing::Rms;
using platform::testing::WaitUntil;

// The level a recording must exceed to count as audible speech.
constexpr double kSilenceRms = 300;
// Has to be still playing when a test stops it, otherwise the stop would find nothing to discard.
constexpr char kLongText[] =
    "This sentence is long enough to take several seconds to say, and it goes on and on for "
    "a good while longer than the test will let it.";

// Everything the program plays lands in one capture file per test process.
const std::string& CapturePath() {
    // Static, so the directory lasts as long as the process and the tests share one path.
    static QTemporaryDir dir;
    static const std::string path = dir.filePath("played.wav").toStdString();
    return path;
}

size_t CapturedSamples() { return ReadCapture(CapturePath()).size(); }

// Takes a sample count noted earlier and returns what was played after it. The size check covers a
// capture that has not grown, where the start would lie at or past the end.
platform::PcmSamples CapturedSince(size_t before) {
    const platform::PcmSamples all = ReadCapture(CapturePath());
    if (all.size() <= before) return {};
    return platform::PcmSamples(all.begin() + static_cast<ptrdiff_t>(before), all.end());
}

// Both conditions are needed: a stop sets the counter to 0 at once while the service may still
// have utterances to finish, and an end report can reach the counter later than the service.
bool WaitUntilSilent() {
    return WaitUntil([] {
        return GetUtteranceCounter() == 0 && SpeechService::Shared().UtterancesInProgress() == 0;
    });
}

void SetSpeechSettings(int available, int mode) {
    records::CurrentSettings().m_speechAvailable = available;
    records::CurrentSettings().m_values.speech[0] = mode;
}

// Needs the test's own facades to be gone already, because replacing the state also sets the count
// of live engines to 0.
void ResetSpeech() {
    {
        // Destroyed at the end of this block, before the state is replaced; later, its engine
        // would lower the fresh count from 0 to -1.
        CSpeaker closer;
        closer.Close();
    }
    // Lets stopped utterances finish first, so that they do not run into the next test.
    WaitUntil([] { return SpeechService::Shared().UtterancesInProgress() == 0; });
    SharedSpeechState() = SpeechState{};
    SetSpeechMessageHandler(nullptr);
    SetVoiceDialogs({});
    SetSpeechLibraryVersionProbe(nullptr);
    // Removed so that a test that forces kind 4 does not affect the engine choice in the next one.
    unsetenv("DRAVIMOX_SPEECH_ENGINE");
}

class SpeakerTest : public ::testing::Test {
  protected:
    // Runs before the first test of the suite, so the capture path is set before anything is
    // spoken.
    static void SetUpTestSuite() { setenv("DRAVIMOX_AUDIO_CAPTURE", CapturePath().c_str(), 1); }

    void SetUp() override {
        ResetSpeech();
        SetSpeechSettings(1, kSpeechModeAutomatic);
        // Installed after ResetSpeech, which removes any handler. It refers to this fixture, so
        // TearDown has to remove it again.
        SetSpeechMessageHandler([this](int id) { m_messages.push_back(id); });
    }
    void TearDown() override { ResetSpeech(); }

    std::vector<int> m_messages;
};

// The behaviour both engine kinds share.
class EngineKindTest : public SpeakerTest, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        SpeakerTest::SetUp();
        // Comes after the base SetUp, which resets the kind to none, and before the test body
        // makes a facade.
        SetSpeechEngineKind(GetParam());
    }
};

INSTANTIATE_TEST_SUITE_P(BothKinds, EngineKindTest,
                         ::testing::Values(kSpeechEngineKind4, kSpeechEngineKind5),
                         [](const auto& info) { return "Kind" + std::to_string(info.param); });

TEST_P(EngineKindTest, APromptIsHeardAndTheCounterGoesUpAndBackToZero) {
    // Earlier tests write to the same capture, so only samples beyond this mark belong to the
    // prompt.
    const size_t before = CapturedSamples();
    CSpeaker speaker;
    speaker.Speak("Please type your name.");
    EXPECT_TRUE(IsSpeechOpen()) << "the first speech opens the engine";
    EXPECT_EQ(GetUtteranceCounter(), 1) << "the end arrives later, as a posted event";
    ASSERT_TRUE(WaitUntilSilent());
    EXPECT_EQ(GetUtteranceCounter(), 0);
    const platform::PcmSamples heard = CapturedSince(before);
    EXPECT_GT(Rms(heard), kSilenceRms);
    // The length check rules out a short click that is loud enough to pass the level check.
    EXPECT_GT(platform::PcmMilliseconds(heard.size()), 500);
    EXPECT_TRUE(m_messages.empty());
}

TEST_P(EngineKindTest, StopEndsSpeechEarlyAndTheStoppedTextsEndsReturnTheStopState) {
    CSpeaker speaker;
    speaker.Speak(kLongText);
    speaker.Speak("And this one never gets a word in.");
    // Both texts count from the moment they are queued, although the second waits for the first.
    EXPECT_EQ(GetUtteranceCounter(), 2);
    const size_t before = CapturedSamples();
    // Waits for a quarter of a second of new sound, so that the stop interrupts real playback.
    WaitUntil([&] { return CapturedSamples() > before + platform::kPcmSampleRate / 4; });
    speaker.Stop();
    // The counter drops at once, while the stop state stays at 1 until both discarded texts have
    // reported their ends.
    EXPECT_EQ(GetUtteranceCounter(), 0);
    EXPECT_EQ(GetStopState(), 1);
    ASSERT_TRUE(WaitUntil([] { return SpeechService::Shared().UtterancesInProgress() == 0; }));
    EXPECT_EQ(GetUtteranceCounter(), 0) << "late end reports do not go below 0";
    EXPECT_EQ(GetStopState(), 0);
    // Allows for the quarter second already played and some delay, yet stays well below the
    // several seconds the full text takes.
    EXPECT_LT(platform::PcmMilliseconds(CapturedSince(before).size()), 2500);
}

TEST_P(EngineKindTest, AStoppedTextsLateEndLeavesTheNextTextCounted) {
    CSpeaker speaker;
    speaker.Speak(kLongText);
    speaker.Stop();
    speaker.Speak(kLongText);
    // The first id has moved to the stopped set and the new one is counted, so the two states hold
    // at the same time.
    EXPECT_EQ(GetUtteranceCounter(), 1);
    EXPECT_EQ(GetStopState(), 1);
    // Only the new text is left once the stopped one has reported its end.
    ASSERT_TRUE(WaitUntil([] { return SpeechService::Shared().UtterancesInProgress() == 1; }));
    // The late end was matched by its id to the stopped text; a plain decrement would have brought
    // this to 0.
    EXPECT_EQ(GetUtteranceCounter(), 1) << "the new text is still playing";
    EXPECT_TRUE(IsSpeaking());
    EXPECT_EQ(GetStopState(), 0) << "the stopped text has reported its end";
    speaker.Stop();
    ASSERT_TRUE(WaitUntilSilent());
    EXPECT_EQ(GetStopState(), 0);
}

TEST_P(EngineKindTest, AStopWithNothingPlayingLeavesTheStopStateIdle) {
    CSpeaker speaker;
    VoiceModeId id = GetVoiceModeId();
    std::string name = GetVoiceName();
    ASSERT_EQ(speaker.Open(id, name), 1);
    speaker.Stop();
    // The stop state changes only when a stop has an unfinished text to wait for.
    EXPECT_EQ(GetStopState(), 0) << "nothing was spoken yet";

    speaker.Speak("Done.");
    ASSERT_TRUE(WaitUntilSilent());
    // The ended text has already left the counted set, so this stop moves nothing to the stopped
    // set.
    speaker.Stop();
    EXPECT_EQ(GetStopState(), 0) << "the text had already ended";
    EXPECT_EQ(GetUtteranceCounter(), 0);

    // The next text is counted and ends as usual.
    speaker.Speak("Again.");
    EXPECT_EQ(GetUtteranceCounter(), 1);
    ASSERT_TRUE(WaitUntilSilent());
    EXPECT_EQ(GetStopState(), 0);
}

TEST_P(EngineKindTest, SpeechModeOffShowsItsMessageButSpeakPlainStillSpeaks) {
    SetSpeechSettings(1, kSpeechModeOff);
    CSpeaker speaker;
    speaker.Speak("Not said.");
    EXPECT_EQ(m_messages, std::vector<int>{kIdsSpeechDisabled});
    EXPECT_EQ(GetUtteranceCounter(), 0);
    // The mode check fails before the step that would open speech.
    EXPECT_FALSE(IsSpeechOpen());

    VoiceModeId id = GetVoiceModeId();
    std::string name = GetVoiceName();
    // SpeakPlain neither checks the mode nor opens speech, so the test has to open it first.
    ASSERT_EQ(speaker.Open(id, name), 1);
    EXPECT_EQ(speaker.SpeakPlain("Said."), 1);
    EXPECT_EQ(GetUtteranceCounter(), 1);
    EXPECT_TRUE(WaitUntilSilent());
}

TEST_P(EngineKindTest, TheLastEngineObjectClosesSpeechAndTheNextSpeechReopensIt) {
    auto first = std::make_unique<CSpeaker>();
    auto second = std::make_unique<CSpeaker>();
    first->Speak("One.");
    ASSERT_TRUE(WaitUntilSilent());
    // Lowers the number of live engines from 2 to 1, which is not enough to close speech.
    first.reset();
    EXPECT_TRUE(IsSpeechOpen()) << "another facade still lives";
    second.reset();
    EXPECT_FALSE(IsSpeechOpen());
    // The service itself must be closed too, not just the shared flag.
    EXPECT_FALSE(SpeechService::Shared().IsOpen());

    // Reopened, speech still reports every end.
    for (int round = 0; round < 2; ++round) {
        // The only facade alive, so the end of each round closes speech and the second round has
        // to connect to the service again.
        CSpeaker again;
        again.Speak("Two.");
        EXPECT_TRUE(IsSpeechOpen());
        EXPECT_EQ(GetUtteranceCounter(), 1);
        ASSERT_TRUE(WaitUntilSilent()) << "round " << round;
    }
}

TEST_P(EngineKindTest, UnavailableSpeechShowsWhichEngineIsMissing) {
    SetSpeechSettings(0, kSpeechModeAutomatic);
    CSpeaker speaker;
    speaker.Speak("Not said.");
    // The second call differs only in this flag, which selects the other message.
    SetBadSpeechEngine(true);
    speaker.Speak("Not said.");
    EXPECT_EQ(m_messages, (std::vector<int>{kIdsSpeechNotAvailable, kIdsSpeechEngineTooOld}));
    EXPECT_FALSE(IsSpeechOpen());
    EXPECT_EQ(GetUtteranceCounter(), 0);
}

TEST_P(EngineKindTest, WithoutADialogOrWhenCancelledTheVoiceIsNotChanged) {
    CSpeaker speaker;
    // The missing dialog is noticed after speech has been opened, so the call returns 2 and still
    // leaves speech open.
    EXPECT_EQ(speaker.ChooseVoice(), 2) << "no dialog installed";
    EXPECT_TRUE(IsSpeechOpen()) << "choosing a voice opens speech";
    // Both dialogs are supplied because each engine kind asks its own; an empty result stands for
    // Cancel.
    SetVoiceDialogs({[](auto&, auto&, auto&) { return std::optional<int>(); },
                     [](const std::string&) { return std::optional<std::string>(); }});
    const std::string before = SpeechService::Shared().VoiceName();
    EXPECT_EQ(speaker.ChooseVoice(), 2);
    EXPECT_EQ(SpeechService::Shared().VoiceName(), before);
}

TEST_F(SpeakerTest, WithoutAnEngineEveryOperationDoesNothing) {
    SetSpeechEngineKind(kSpeechEngineNone);
    CSpeaker speaker;
    std::vector<std::string> names;
    std::vector<VoiceModeId> ids;
    // Opening without an engine returns 1 but leaves the open flag unset, so Speak gives up after
    // the settings checks have passed, without a message.
    speaker.Speak("Not said.");
    EXPECT_TRUE(m_messages.empty()) << "nothing is said and nothing is shown";
    EXPECT_EQ(speaker.EnumVoiceModes(names, ids, 40), 0);
    EXPECT_EQ(speaker.SelectVoice({}, "German"), 0);
    EXPECT_EQ(speaker.SpeakPlain("x"), 0);
    EXPECT_EQ(speaker.SpeakRaw("x"), 0);
    EXPECT_EQ(speaker.ChooseVoice(), 2);
    EXPECT_FALSE(IsSpeechOpen());
    EXPECT_EQ(GetUtteranceCounter(), 0);
}

TEST_F(SpeakerTest, TheDefaultMessageIsAPlainMessageBox) {
    SetSpeechMessageHandler(nullptr);
    SetSpeechSettings(1, kSpeechModeOff);
    SetSpeechEngineKind(kSpeechEngineKind5);
    // Answers the modal message box, which would otherwise wait for a user.
    platform::testing::ModalScript user;
    user.OnText("Speech is disabled on this computer system.").Press(platform::kIdOk);
    CSpeaker().Speak("Not said.");
    EXPECT_TRUE(user.WasShownText("Speech is disabled"));
}

TEST_F(SpeakerTest, ChooseSpeechEngineOpensKind5OnceAndLeavesItClosed) {
    EXPECT_EQ(ChooseSpeechEngine(), 1);
    EXPECT_EQ(GetSpeechEngineKind(), kSpeechEngineKind5);
    EXPECT_FALSE(IsSpeechOpen());
    EXPECT_FALSE(SpeechService::Shared().IsOpen());
    // The trial opening stored this name, and closing the trial facade does not clear it.
    EXPECT_EQ(GetVoiceName(), SpeechService::DefaultVoiceName());
    EXPECT_FALSE(IsBadSpeechEngine());
}

struct ChoiceCase {
    const char* libraryVersion;
    int result;
    int kind;
    // Tells a library that is too old from one that is absent or has an unreadable version; the
    // result is 0 for both.
    bool bad;
};

// The limit is 149: "1.49.2" gives 149 and passes, "1.48" gives 148 and fails, "2" gives 200 and
// "0.9" gives 9. The last two texts give no number, so the bad engine flag stays clear.
const ChoiceCase kChoiceCases[] = {
    {"1.51", 1, kSpeechEngineKind4, false},   {"1.49.2", 1, kSpeechEngineKind4, false},
    {"2", 1, kSpeechEngineKind4, false},      {"1.48", 0, kSpeechEngineNone, true},
    {"0.9", 0, kSpeechEngineNone, true},      {"", 0, kSpeechEngineNone, false},
    {"unknown", 0, kSpeechEngineNone, false},
};

TEST_F(SpeakerTest, WithoutKind5TheSpeechLibraryVersionDecidesKind4) {
    // Skips the trial of kind 5, so the version alone decides.
    setenv("DRAVIMOX_SPEECH_ENGINE", "4", 1);
    for (const ChoiceCase& c : kChoiceCases) {
        // ChooseSpeechEngine sets this flag but does not clear it, so a bad version would carry
        // over into the next case.
        SetBadSpeechEngine(false);
        SetSpeechLibraryVersionProbe([&c] { return std::string(c.libraryVersion); });
        EXPECT_EQ(ChooseSpeechEngine(), c.result) << c.libraryVersion;
        EXPECT_EQ(GetSpeechEngineKind(), c.kind) << c.libraryVersion;
        EXPECT_EQ(IsBadSpeechEngine(), c.bad) << c.libraryVersion;
        EXPECT_FALSE(IsSpeechOpen());
    }
    // From here the version comes from the library on the computer that runs the test.
    SetSpeechLibraryVersionProbe(nullptr);
    EXPECT_EQ(ChooseSpeechEngine(), 1) << "the installed library is new enough";
    EXPECT_EQ(GetSpeechEngineKind(), kSpeechEngineKind4);
}

TEST_F(SpeakerTest, Kind4ListsTheSpeechServiceVoicesWithTheirIds) {
    SetSpeechEngineKind(kSpeechEngineKind4);
    CSpeaker speaker;
    VoiceModeId id{};
    // A recognisable value that shows whether Open wrote to the name.
    std::string name = "kept";
    ASSERT_EQ(speaker.Open(id, name), 1);
    EXPECT_EQ(id, platform::VoiceIdFromName(SpeechService::DefaultVoiceName()));
    EXPECT_EQ(name, "kept") << "kind 4 leaves the name as given";

    std::vector<std::string> names;
    std::vector<VoiceModeId> ids;
    const auto& voices = SpeechService::Voices();
    // More than three voices are needed for the limit of 3 further down to cut the list.
    ASSERT_GT(voices.size(), 3u);
    ASSERT_EQ(speaker.EnumVoiceModes(names, ids, 1000), static_cast<int>(voices.size()));
    for (size_t i = 0; i < voices.size(); ++i) {
        EXPECT_EQ(names[i], voices[i].name);
        EXPECT_EQ(ids[i], platform::VoiceIdFromName(voices[i].name));
    }
    EXPECT_EQ(speaker.EnumVoiceModes(names, ids, 3), 3);
    // The vectors still held the full list, so a size of 3 shows that the call replaces their
    // contents instead of adding to them.
    EXPECT_EQ(names.size(), 3u);
}

TEST(VoiceModeLineTest, MarksModesThatSpeakOnlySpecificWordsAndCutsLongLines) {
    EXPECT_EQ(VoiceModeLine("German", true), "German");
    EXPECT_EQ(VoiceModeLine("Robot", false), "Robot (can only speak specific words)");
    // A line of 300 characters is cut to exactly the maximum length.
    EXPECT_EQ(VoiceModeLine(std::string(300, 'a'), true).size(), kVoiceModeLineMax);
}

// Speaks the same number in the voice in use; the length of the reading tells voices apart.
size_t ReadingLength(CSpeaker& speaker) {
    const size_t before = CapturedSamples();
    // SpeakPlain leaves the text without the spoken substitutions and shows no message, so the
    // voice is what differs between two readings.
    speaker.SpeakPlain("1234");
    EXPECT_TRUE(WaitUntilSilent());
    return CapturedSince(before).size();
}

TEST_F(SpeakerTest, Kind4SelectsAndChoosesAVoiceByItsId) {
    SetSpeechEngineKind(kSpeechEngineKind4);
    CSpeaker speaker;
    speaker.Speak("Hello.");
    ASSERT_TRUE(WaitUntilSilent());
    const double standard = double(ReadingLength(speaker));

    const VoiceModeId german = platform::VoiceIdFromName("German");
    // An all-zero id with a valid name must fail, which shows that the search uses the id.
    EXPECT_EQ(speaker.SelectVoice(VoiceModeId{}, "German"), 0) << "the name is ignored";
    ASSERT_EQ(speaker.SelectVoice(german, ""), 1);
    EXPECT_EQ(SpeechService::Shared().VoiceName(), "German");
    EXPECT_FALSE(CSapi4Engine::IsAudioNotifyRegistered()) << "a mode change removes it";
    // Compares the absolute difference, since another voice may read faster or slower; 5 per cent
    // of the standard length is the least that counts as a change.
    EXPECT_GT(std::abs(double(ReadingLength(speaker)) - standard), standard * 0.05);
    EXPECT_NE(GetVoiceModeId(), german) << "selecting does not change the shared id";

    std::vector<std::string> shownNames;
    SetVoiceDialogs({[&](const std::vector<std::string>& names, const std::vector<VoiceModeId>&,
                         const VoiceModeId&) -> std::optional<int> {
                         shownNames = names;
                         // The index of the first listed voice, not a failure code.
                         return 0;
                     },
                     nullptr});
    ASSERT_EQ(speaker.ChooseVoice(), 1);
    EXPECT_EQ(shownNames.size(), SpeechService::Voices().size()) << "every mode is offered";
    EXPECT_EQ(SpeechService::Shared().VoiceName(), shownNames[0]);
    // Unlike SelectVoice, choosing through the dialog also stores the id as the shared one.
    EXPECT_EQ(GetVoiceModeId(), platform::VoiceIdFromName(shownNames[0]));
}

TEST_F(SpeakerTest, Kind5SelectsAVoiceByItsExactNameOnly) {
    SetSpeechEngineKind(kSpeechEngineKind5);
    CSpeaker speaker;
    speaker.Speak("Hello.");
    ASSERT_TRUE(WaitUntilSilent());
    EXPECT_EQ(GetVoiceName(), SpeechService::DefaultVoiceName());
    std::vector<std::string> names;
    std::vector<VoiceModeId> ids;
    EXPECT_EQ(speaker.EnumVoiceModes(names, ids, 40), -1);
    const double standard = double(ReadingLength(speaker));

    // Near misses in upper or lower case, with a trailing space, and an empty name.
    for (const char* near : {"german", "GERMAN", "German ", ""}) {
        // The result is 0 with or without a match, so the voice name has to be checked as well.
        EXPECT_EQ(speaker.SelectVoice({}, near), 0);
        EXPECT_EQ(SpeechService::Shared().VoiceName(), SpeechService::DefaultVoiceName()) << near;
    }
    EXPECT_EQ(speaker.SelectVoice({}, "German"), 0);
    EXPECT_EQ(SpeechService::Shared().VoiceName(), "German");
    EXPECT_GT(std::abs(double(ReadingLength(speaker)) - standard), standard * 0.05);
}

TEST_F(SpeakerTest, Kind5ChooseVoiceTakesTheDialogsName) {
    SetSpeechEngineKind(kSpeechEngineKind5);
    std::string offered;
    // The kind 5 dialog receives the current name; it is kept here to show that speech was opened,
    // and the default name stored, before the dialog ran.
    SetVoiceDialogs({nullptr, [&](const std::string& current) {
                         offered = current;
                         return std::optional<std::string>("German");
                     }});
    CSpeaker speaker;
    ASSERT_EQ(speaker.ChooseVoice(), 1);
    EXPECT_EQ(offered, SpeechService::DefaultVoiceName()) << "the voice opened lazily";
    EXPECT_EQ(GetVoiceName(), "German");
    EXPECT_EQ(SpeechService::Shared().VoiceName(), "German");
}

TEST_P(EngineKindTest, ClosingWhileSpeakingStopsAtOnceAndNothingArrivesLater) {
    {
        CSpeaker speaker;
        // The block ends while this text is still playing, so destroying the facade has to stop
        // and close the engine.
        speaker.Speak(kLongText);
        EXPECT_EQ(GetUtteranceCounter(), 1);
    }
    EXPECT_FALSE(IsSpeechOpen());
    EXPECT_EQ(GetUtteranceCounter(), 0);
    // The stop inside Close sets the stop state to 1, and the closing bookkeeping clears it again.
    EXPECT_EQ(GetStopState(), 0) << "a closed engine hears no late end, so none is awaited";
    EXPECT_TRUE(WaitUntil([] { return SpeechService::Shared().UtterancesInProgress() == 0; }));
    // Checked again once the service has finished, to show that no late report changed the counter
    // or the stop state.
    EXPECT_EQ(GetUtteranceCounter(), 0);
    EXPECT_EQ(GetStopState(), 0);
}

}  // namespace
}  // namespace shell
