/*
 * Prepares text for the speech service in two separate passes. ApplySpokenSubstitutions rewrites
 * the plain text and may insert backslash control tags; SsmlFromTaggedText then reads such tags
 * and writes markup. The second pass walks the text from left to right, giving ordinary characters
 * and recognised tags to an SsmlWriter, which keeps the current spelling and speed and opens
 * elements when a character needs them. Text that skips the first pass can still go through the
 * second.
 */
#include "shell/speech/spoken_text.h"

#include <array>
#include <charconv>
#include <optional>

namespace shell {

namespace {

// Brackets and the pilcrow (the Enter mark) are not read aloud.
constexpr std::string_view kRemovedCharacters = "{}()<>[]\xB6";
// A named constant because the table below holds a view of this one byte, which therefore needs
// static storage.
constexpr char kPound = '\xA3';

// Continues after the inserted text, so a replacement that contains the searched text cannot loop.
// The searched text must not be empty, since an empty one matches at every position.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
}

void RemoveCharacters(std::string& text, std::string_view characters) {
    std::erase_if(text,
                  [characters](char c) { return characters.find(c) != std::string_view::npos; });
}

struct Substitution {
    std::string_view from;
    std::string_view to;
};

// The substitutions after the two removals, in the order they apply.
constexpr std::array<Substitution, 7> kSubstitutions{{
    {"wpm", "words per minute "},
    {";", " semi-colon "},
    {kProgramWebAddress, kProgramWebAddressSpoken},
    {"Posture VR", "Posture virtual reality."},
    {std::string_view(&kPound, 1), "pound"},
    {"charLTRL", kSpellLettersTags},
    {"charNORM", kNormalReadingTags},
}};

// A control tag "\name=value\" at the start of text.
struct ControlTag {
    // A view into the text being read, valid while that text lives.
    std::string_view name;
    int value = 0;
    // Counts both backslashes, so adding it to the position lands on the first character after the
    // tag.
    size_t length = 0;
};

// For "\rspd=80\" the closing backslash is at index 8, the body is "rspd=80", the value 80 and the
// length 9.
std::optional<ControlTag> ReadControlTag(std::string_view text) {
    if (text.size() < 2 || text[0] != '\\') return std::nullopt;
    const size_t close = text.find('\\', 1);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view body = text.substr(1, close - 1);
    const size_t equals = body.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    ControlTag tag;
    tag.name = body.substr(0, equals);
    const std::string_view digits = body.substr(equals + 1);
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), tag.value);
    // The digits must fill the whole value: "80x", an empty value or a number too large for int
    // makes the tag ordinary text.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    if (tag.name != "rms" && tag.name != "rspd" && tag.name != "pau") return std::nullopt;
    tag.length = close + 1;
    return tag;
}

void AppendEscaped(std::string& out, char c) {
    switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
    }
}

// Builds the markup as runs of text that share one spelling and speed, each run wrapped in
// its own elements, so the elements always nest whatever order the tags come in.
class SsmlWriter {
  public:
    void Text(char c) {
        // Elements open with the first character of a run, so tags that follow one another
        // directly leave no empty elements behind.
        OpenRun();
        AppendEscaped(m_out, c);
    }
    void Spell(bool on) {
        ChangeRun(m_spell != on, [&] { m_spell = on; });
    }
    void Speed(int percent) {
        ChangeRun(m_speed != percent, [&] { m_speed = percent; });
    }
    void Pause(int milliseconds) {
        // The break stands between runs; the next character opens a new run with the spelling and
        // speed unchanged.
        CloseRun();
        m_out += "<break time=\"" + std::to_string(milliseconds) + "ms\"/>";
    }
    std::string Finish() {
        CloseRun();
        return std::move(m_out);
    }

  private:
    template <typename Change>
    void ChangeRun(bool changes, Change change) {
        if (!changes) return;
        // Must come before the change, because CloseRun looks at the old spelling and speed to
        // know which elements are open.
        CloseRun();
        change();
    }
    void OpenRun() {
        if (m_runOpen) return;
        m_runOpen = true;
        if (m_speed != 100) m_out += "<prosody rate=\"" + std::to_string(m_speed) + "%\">";
        if (m_spell) m_out += "<say-as interpret-as=\"characters\">";
    }
    void CloseRun() {
        if (!m_runOpen) return;
        m_runOpen = false;
        // Closed in the reverse of the opening order, with spelling inside speed.
        if (m_spell) m_out += "</say-as>";
        if (m_speed != 100) m_out += "</prosody>";
    }

    std::string m_out;
    bool m_spell = false;
    int m_speed = 100;
    bool m_runOpen = false;
};

}  // namespace

std::string ApplySpokenSubstitutions(std::string text) {
    // Runs before the brackets are removed, which would turn "(.)" into a lone full stop that no
    // longer matches.
    ReplaceAll(text, "(.)", "");
    RemoveCharacters(text, kRemovedCharacters);
    for (const Substitution& substitution : kSubstitutions) {
        ReplaceAll(text, substitution.from, substitution.to);
    }
    return text;
}

std::string SsmlFromTaggedText(std::string_view text) {
    SsmlWriter writer;
    for (size_t at = 0; at < text.size();) {
        const std::optional<ControlTag> tag = ReadControlTag(text.substr(at));
        if (!tag) {
            // A backslash that starts no tag is written as text, and reading resumes at the very
            // next character.
            writer.Text(text[at++]);
            continue;
        }
        if (tag->name == "rms") writer.Spell(tag->value != 0);
        // Zero and negative speeds count as normal: "\rspd=0\" gives 100.
        if (tag->name == "rspd") writer.Speed(tag->value > 0 ? tag->value : 100);
        if (tag->name == "pau") writer.Pause(tag->value);
        at += tag->length;
    }
    return writer.Finish();
}

}  // namespace shell
