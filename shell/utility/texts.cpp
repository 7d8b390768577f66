#include "shell/utility/texts.h"

#include <array>
#include <cstdlib>

#include "platform/ui/screen.h"
#include "resources/strings.h"

namespace shell {

namespace {

// The light markup of string-table texts, removed in this order.
constexpr std::array<std::string_view, 6> kLightMarkup{"<b>",  "</b>",           "<u>",
                                                       "</u>", "<Font size=+4>", "</Font>"};

constexpr int kPlaceholderCount = 4;

std::array<std::string, kPlaceholderCount>& PlaceholderValues() {
    static std::array<std::string, kPlaceholderCount> values;
    return values;
}

void RemoveAll(std::string& text, std::string_view part) {
    size_t at = 0;
    while ((at = text.find(part, at)) != std::string::npos) text.erase(at, part.size());
}

// Fills the placeholders of text left to right. A placeholder's value is filled the same way
// before it is inserted, except for placeholders already being filled further out: those stay
// as written, so values that hold themselves or each other neither loop nor grow.
std::string Fill(std::string_view text, std::array<bool, kPlaceholderCount>& filling) {
    std::string out(text);
    size_t at = 0;
    while ((at = out.find('^', at)) != std::string::npos) {
        const char next = at + 1 < out.size() ? out[at + 1] : '\0';
        if (next == '^') {
            // The pair becomes one caret, which is looked at again with what now follows it.
            out.erase(at, 1);
            continue;
        }
        if (next < '0' || next > '0' + kPlaceholderCount - 1) {
            ++at;
            continue;
        }
        const int index = next - '0';
        if (filling[index]) {
            at += 2;
            continue;
        }
        filling[index] = true;
        const std::string value = Fill(PlaceholderValues()[index], filling);
        filling[index] = false;
        out.replace(at, 2, value);
        at += value.size();
    }
    return out;
}

}  // namespace

bool IsLargeScreen() {
    const QSize size = platform::ScreenSize();
    return size.width() > 640 && size.height() > 480;
}

std::string StripLightMarkup(std::string text) {
    for (std::string_view tag : kLightMarkup) RemoveAll(text, tag);
    return text;
}

std::string LoadPlainString(int stringId) {
    return StripLightMarkup(resources::LoadString(stringId));
}

int MessageBoxFromId(int stringId, platform::MessageButtons buttons) {
    return platform::ShowMessageBox(LoadPlainString(stringId), buttons);
}

long TextToLong(std::string_view text) {
    const std::string terminated(text);
    return std::strtol(terminated.c_str(), nullptr, 10);
}

long TextToLong(std::string_view text, long& value) {
    value = TextToLong(text);
    return value;
}

std::string NumberToText(long value) { return std::to_string(value); }

void SetPlaceholders(std::string text0, std::string text1, std::string text2, std::string text3) {
    PlaceholderValues() = {std::move(text0), std::move(text1), std::move(text2), std::move(text3)};
}

void FillPlaceholders(std::string& text) {
    std::array<bool, kPlaceholderCount> filling{};
    text = Fill(text, filling);
}

std::string FileNameOnly(std::string_view path) {
    const size_t separator = path.find_last_of("/\\");
    return std::string(separator == std::string_view::npos ? path : path.substr(separator + 1));
}

void FileNameOnly(std::string& path) { path = FileNameOnly(std::string_view(path)); }

}  // namespace shell
