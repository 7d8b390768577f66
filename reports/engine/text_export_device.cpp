#include "reports/engine/text_export_device.h"

#include "platform/core/text_codec.h"

namespace reports {

ReportFont TextExportDevice::SelectFont(const ReportFont& font) {
    ReportFont previous = m_font;
    m_font = font;
    return previous;
}

// Exports are read by the tools of this system (editors, spreadsheets), which expect UTF-8.
void TextExportDevice::WriteText(std::string_view text) {
    m_text += platform::Utf8FromCp1252(text);
}

}  // namespace reports
