// What the screen framework asks of a typing line (the lesson line and the word line, built
// with the typing boxes): its texts, a typed key and the text typed so far.
#pragma once

#include <QRect>
#include <string>

namespace shell {

class TypingLine {
  public:
    virtual ~TypingLine() = default;

    // The model text, spoken the same.
    virtual void SetText(const std::string& text) = 0;
    virtual void SetTexts(const std::string& modelText, const std::string& spokenText) = 0;
    // Takes one key with the line's client rectangle; the line's result for the key.
    virtual int TypeChar(const QRect& clientRect, int keyCode) = 0;
    virtual void GetTypedText(std::string& text) const = 0;
    // True for the word line, which also takes a display and a spoken text together.
    virtual bool IsWordLine() const = 0;
};

}  // namespace shell
