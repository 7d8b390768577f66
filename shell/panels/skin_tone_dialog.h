// Change Skin Tone: chooses one of eight skin tones (tint and translucency) for the hands of
// the on-screen keyboard, with a preview of each.
#pragma once

#include <array>

#include "platform/ui/template_dialog.h"
#include "shell/speech/speaker.h"

namespace shell {

struct SkinTone {
    int red;
    int green;
    int blue;
    int opacity;  // 255 opaque, 153 translucent
};
inline constexpr int kSkinToneCount = 8;
inline constexpr std::array<SkinTone, kSkinToneCount> kSkinTones{{
    {255, 255, 255, 255},
    {255, 255, 255, 153},
    {204, 204, 170, 255},
    {204, 204, 170, 153},
    {170, 153, 170, 255},
    {170, 153, 170, 153},
    {119, 102, 119, 255},
    {119, 102, 119, 153},
}};
// The previews of the tones are pictures 425 to 432.
inline constexpr int kFirstTonePreview = 425;

class CSkinToneDialog : public platform::TemplateDialog {
  public:
    // The tone index starts from the current settings, kept within 0 to 7.
    explicit CSkinToneDialog(QWidget* parent = nullptr);

    int ToneIndex() const { return m_toneIndex; }
    int PreviewedIndex() const { return m_previewIndex; }

    // The prompt the Speak button reads.
    static std::string SpokenPrompt();

  protected:
    void OnInitDialog() override;
    bool OnCommand(int id, int notification) override;
    void OnOK() override;
    void OnCancel() override;
    // When the dialog ends, the current settings take the tone of the tone index.
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void StopSpeech();

    int m_toneIndex = 0;
    int m_previewIndex = 0;
    CSpeaker m_speaker;
};

// The eight previews.
void RegisterSkinTonePictures();

}  // namespace shell
