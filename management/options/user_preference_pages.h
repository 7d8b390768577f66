// The first part of the options tree: the text pages "Help" and "User Preference Options" and
// the user preference pages, the defaults new records take, each group with its "Allow user
// control" box.
#pragma once

#include "management/options/option_page.h"

namespace management {

class COptionHelp final : public COptionPage {
  public:
    COptionHelp();
};

class COptionUserPrefs final : public COptionPage {
  public:
    COptionUserPrefs();
};

class COptionSound final : public CBoundOptionPage {
  public:
    COptionSound();
};

// Speech: the speech modes, with a text that says whether this computer can speak.
class COptionSpeech final : public CBoundOptionPage {
  public:
    COptionSpeech();
    void OnInitialUpdate() override;
};

class COptionKeyboardDisplay final : public CBoundOptionPage {
  public:
    COptionKeyboardDisplay();
};

// Skin Tone: a scroll bar over the eight tones with a preview of the hands in the tone shown.
class COptionSkinTone final : public COptionPage {
  public:
    COptionSkinTone();
    void OnInitialUpdate() override;
    void DestroyWindow() override;

    int PreviewTone() const { return m_previewTone; }

  protected:
    void DoDataExchange(platform::DataExchange& exchange) override;
    bool OnCommand(int id, int notification) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    int m_tone = 0;
    int m_allow = 0;
    int m_previewTone = 0;
};

// Screen Font: the two display fonts, each with "Example" in it.
class COptionScreenFont final : public CBoundOptionPage {
  public:
    COptionScreenFont();
    void OnInitialUpdate() override;
};

class COptionTimeBar final : public CBoundOptionPage {
  public:
    COptionTimeBar();
};

class COptionEditing final : public CBoundOptionPage {
  public:
    COptionEditing();
};

class COptionAutoSave final : public CBoundOptionPage {
  public:
    COptionAutoSave();
};

}  // namespace management
