// Choosing a challenge level: the list of the offered levels of the settings in force with a
// description of the selected one (its pass level and practice amount), as the new-record
// wizard's level page and the student's Edit > Challenge Level show it.
#pragma once

#include <string>

#include "management/dialogs/talking_dialog.h"
#include "records/config_doc.h"

namespace management {

// The texts a level description is made of: the units after the speed and the accuracy, the
// first practice amount's name (the next two follow it), and the description for the levels
// users are given and for the one they set themselves.
struct LevelTextIds {
    int wpmSuffix;
    int accuracySuffix;
    int practiceFirst;
    int description;
    int ownDescription;
};
// The wizard's level page, and Edit > Challenge Level.
extern const LevelTextIds kNewRecordLevelTexts;
extern const LevelTextIds kChooseLevelTexts;

inline constexpr int kOwnLevelIndex = 3;  // "Set Your Own"

struct LevelDescription {
    std::string shown;
    std::string spoken;
};
// The description of level index: the pass text (the speed when required, then the accuracy
// when required) and the practice amount fill "^0" and "^1"; the spoken form puts ", " after
// each part, and after the whole for the levels users are given.
LevelDescription DescribeLevel(const records::ChallengeLevel& level, int index,
                               const LevelTextIds& texts);

// The practice amount's name (empty for a value outside 0 to 2).
std::string PracticeName(int practice, int firstId);

// The list 25017 of the offered levels with the description 25006.
class CLevelChoiceDialog : public CTalkingDialog {
  public:
    // spokenBreak: the line start that the spoken form ends a sentence before.
    CLevelChoiceDialog(int templateId, const LevelTextIds& texts, std::string spokenBreak,
                       QWidget* parent = nullptr);

    // The level to select on opening (exact name), and after OK the one chosen.
    void SetChosenName(const std::string& name) { m_chosenName = name; }
    const std::string& ChosenName() const { return m_chosenName; }
    // The chosen level's index (item data of the selection); -1 until one is chosen.
    int ChosenIndex() const { return m_chosenIndex; }

    // Speak: the prompt, the selection and its description.
    std::string SpokenText() const override;
    // A selection change under automatic speech: the selection and its description.
    std::string SelectionSpokenText() const;

  protected:
    void DoDataExchange(platform::DataExchange& exchange) override;
    void OnInitDialog() override;
    bool OnCommand(int id, int notification) override;

  private:
    void FillList();
    void Describe();
    std::string Spoken(std::string text) const;

    LevelTextIds m_texts;
    std::string m_spokenBreak;
    std::string m_chosenName;
    int m_chosenIndex = -1;
    std::string m_spokenDescription;
};

// Edit > Challenge Level: dialog 24543, OK and Cancel.
class CChooseLevel : public CLevelChoiceDialog {
  public:
    explicit CChooseLevel(QWidget* parent = nullptr);
};

}  // namespace management
