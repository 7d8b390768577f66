/*
 * Climbs the parent widgets from a screen until a main view turns up and takes its document, and
 * joins two speech queries into one yes or no.
 */
#include "instruction/common/screen_support.h"

#include <QWidget>

#include "shell/app/dravimox_view.h"
#include "shell/speech/speaker.h"

namespace instruction {

records::CDravimoxDoc* OpenRecord(const QWidget& screen) {
    for (QWidget* widget = screen.parentWidget(); widget; widget = widget->parentWidget()) {
        if (auto* view = dynamic_cast<shell::CDravimoxView*>(widget)) return view->GetDocument();
    }
    return nullptr;
}

bool SpeaksAutomatically() {
    return shell::IsSpeechAvailable() && shell::GetSpeechMode() == shell::kSpeechModeAutomatic;
}

}  // namespace instruction
