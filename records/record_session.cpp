/*
 * Keeps two process-wide flags and the voice link behind free functions, and checks GUID text
 * against a fixed shape.
 */
#include "records/record_session.h"

#include <cctype>
#include <string_view>

namespace records {

namespace {

bool g_practiceMode = false;
bool g_skipOwnerPassword = false;

// Built on first use, so it is ready even for a caller running during static initialisation.
VoiceLink& Link() {
    static VoiceLink link;
    return link;
}

}  // namespace

bool IsPracticeMode() { return g_practiceMode; }

void SetPracticeMode(bool on) { g_practiceMode = on; }

bool IsOwnerPasswordSkipped() { return g_skipOwnerPassword; }

void SetSkipOwnerPassword(bool skip) { g_skipOwnerPassword = skip; }

void SetVoiceLink(VoiceLink link) { Link() = std::move(link); }

const VoiceLink& CurrentVoiceLink() { return Link(); }

bool IsGuidText(const std::string& text) {
    constexpr std::string_view kShape = "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}";
    if (text.size() != kShape.size()) return false;
    for (size_t i = 0; i < kShape.size(); ++i) {
        // The cast matters: isxdigit is undefined for the negative values a plain char can hold.
        // Upper and lower case digits both pass.
        const bool ok = kShape[i] == 'x' ? std::isxdigit(static_cast<unsigned char>(text[i])) != 0
                                         : text[i] == kShape[i];
        if (!ok) return false;
    }
    return true;
}

}  // namespace records
