// How a text is prepared for speech: the program's spoken substitutions, and the translation
// of the speech control tags they insert into the markup the speech service obeys.
#pragma once

#include <string>
#include <string_view>

namespace shell {

// The program's web address and how it is read aloud.
inline constexpr std::string_view kProgramWebAddress = "www.dravimox.com";
inline constexpr std::string_view kProgramWebAddressSpoken = "w w w dot dravimox dot com";

// The control tags: spell letter by letter, relative speed, pause.
inline constexpr std::string_view kSpellLettersTags = " \\rms=1\\\\rspd=80\\\\pau=500\\ ";
inline constexpr std::string_view kNormalReadingTags = " \\rms=0\\\\rspd=100\\ ";

// The substitutions, in order, each on every occurrence (case-sensitive): "(.)" removed; each
// of "{}()<>[]" and the pilcrow removed; "wpm", ";", the web address, "Posture VR" and the
// pound sign spelt out; "charLTRL" and "charNORM" become the spelling and normal-reading tags.
std::string ApplySpokenSubstitutions(std::string text);

// The text as speech markup (SSML) for the speech service: "\rms=1\" and "\rms=0\" switch
// letter-by-letter spelling on and off, "\rspd=N\" sets the relative speed in per cent,
// "\pau=N\" pauses N milliseconds; other backslashes are text. Markup characters are escaped.
std::string SsmlFromTaggedText(std::string_view text);

}  // namespace shell
