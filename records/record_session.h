// Program-wide state the student record obeys, kept here because the record reads it and sits
// below the layers that change it: practice mode (nothing is saved), the owner-password skip
// that the record opener sets around an open it has already authorised, and the link to the
// voice in use, through which the record takes its student's voice and saves the one in use.
#pragma once

#include <functional>
#include <string>

namespace records {

bool IsPracticeMode();
void SetPracticeMode(bool on);

bool IsOwnerPasswordSkipped();
void SetSkipOwnerPassword(bool skip);

// Skips the owner password for the life of a scope.
class ScopedOwnerPasswordSkip {
  public:
    ScopedOwnerPasswordSkip() { SetSkipOwnerPassword(true); }
    ~ScopedOwnerPasswordSkip() { SetSkipOwnerPassword(false); }
    ScopedOwnerPasswordSkip(const ScopedOwnerPasswordSkip&) = delete;
    ScopedOwnerPasswordSkip& operator=(const ScopedOwnerPasswordSkip&) = delete;
};

// The speech layer's voice identity, as GUID text ("{xxxxxxxx-xxxx-...}"). Unlinked (empty
// functions), a record keeps and writes its own voice id text.
struct VoiceLink {
    std::function<std::string()> currentIdText;         // "" when there is none
    std::function<void(const std::string&)> useIdText;  // a record's voice becomes the one used
};
void SetVoiceLink(VoiceLink link);
const VoiceLink& CurrentVoiceLink();

// True for the GUID text form: braces around 8-4-4-4-12 hexadecimal digits.
bool IsGuidText(const std::string& text);

}  // namespace records
