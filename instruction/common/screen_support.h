// What the instruction screens reach of the program around them.
#pragma once

class QWidget;

namespace records {
class CDravimoxDoc;
}

namespace instruction {

// The open student record of the main view the screen lives in; null when there is none.
records::CDravimoxDoc* OpenRecord(const QWidget& screen);

// Whether speech is available and automatic: then the screens speak as they go.
bool SpeaksAutomatically();

}  // namespace instruction
