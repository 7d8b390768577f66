// The challenge level pages of the options tree: which of the four levels users are offered
// and the names of the first three, and the pass criteria and practice amount of each level.
#pragma once

#include <array>
#include <string>

#include "management/options/option_page.h"
#include "management/options/set_your_own.h"

namespace management {

// "Challenge Levels": one level always stays offered; an empty name of the first three
// levels becomes its default name.
class COptionChalWhichLevels final : public COptionPage {
  public:
    COptionChalWhichLevels();
    void OnInitialUpdate() override;
    void DestroyWindow() override;

  protected:
    void DoDataExchange(platform::DataExchange& exchange) override;
    bool OnCommand(int id, int notification) override;

  private:
    std::array<int, 4> m_offered{};
    std::array<std::string, 4> m_names;
};

// The page of one level (index 0 to 3): whether accuracy and speed are required (one always
// is), their values kept to 80..100 per cent and 0..150 words per minute, and the practice.
class COptionChalLevel : public COptionPage {
  public:
    COptionChalLevel(int formId, int levelIndex);
    void OnInitialUpdate() override;
    void DestroyWindow() override;

    int LevelIndex() const { return m_levelIndex; }

  protected:
    void DoDataExchange(platform::DataExchange& exchange) override;
    bool OnCommand(int id, int notification) override;

  private:
    int m_levelIndex;
    OwnLevelValues m_values;
    int m_practiceRead = 1;
};

class COptionChalLevel1 final : public COptionChalLevel {
  public:
    COptionChalLevel1();
};
class COptionChalLevel2 final : public COptionChalLevel {
  public:
    COptionChalLevel2();
};
class COptionChalLevel3 final : public COptionChalLevel {
  public:
    COptionChalLevel3();
};
// "Set Your Own": the defaults of the level users set themselves, on a form of its own.
class COptionChalUser final : public COptionChalLevel {
  public:
    COptionChalUser();
};

}  // namespace management
