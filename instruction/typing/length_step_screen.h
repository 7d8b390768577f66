// The length screen of skill checks, typing tests and Free Typing: nine menu items (1 to 3
// paragraphs, the entire text, 1 to 5 minutes), those the settings offer enabled, chosen by
// click, arrows or keys, with the current choice announced for the screen reading. What Next
// does with the choice is the derived screen's.
#pragma once

#include "instruction/typing/length_choice.h"
#include "shell/screens/tvc_screen.h"
#include "shell/speech/speaker.h"

namespace instruction {

class CLengthStepScreen : public shell::CTVCScreen {
  public:
    int OnScreenKey(int keyCode, int repeat, int flags) override;

    int CurrentLength() const { return m_current; }
    const OfferedLengths& WorkingLengths() const { return m_working; }

  protected:
    // settingsLengths: the lengths the settings offer, copied into the working set the screen
    // changes; choice: the activity state's length choice.
    CLengthStepScreen(const OfferedLengths& settingsLengths, int& choice);

    // Gives the nine items their texts (entireTextId names the whole text; timings speak as
    // "N minute timing").
    void SetLengthTexts(int entireTextId);
    // Centres the timings, shows the nine items enabled by the working set (after the passage
    // rule when lineFeeds is 0 or more), selects the current choice without speaking and puts
    // its announcement into the label announceId.
    void ShowLengthItems(int lineFeeds, int announceId);
    // Marks the item selected, stores the choice and, when asked, speaks it.
    void SelectLength(int length, bool speak);

    virtual void OnNext() = 0;
    virtual int EscapeScreenId() const = 0;
    virtual int BackScreenId() const = 0;

  private:
    void OnItem(int length, int notification);

    OfferedLengths m_working;
    int& m_choice;
    int m_current = -1;
    bool m_timedPrefix = false;
    shell::CSpeaker m_speaker;
};

// The spoken text of a menu item and " is currently selected.": what a choice screen puts in
// its off-screen label for the screen reading.
std::string CurrentlySelectedText(const std::string& spokenText);

// Marks the chosen one of count menu items from firstId selected and the others not; with
// speak set, and speech available and automatic, the chosen item's spoken text is said.
void SelectMenuItem(shell::CTVCScreen& screen, int firstId, int count, int chosen, bool speak,
                    shell::CSpeaker& speaker);

}  // namespace instruction
