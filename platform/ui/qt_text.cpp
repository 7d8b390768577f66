/*
 * Converts 8-bit text to and from QString by way of UTF-8, and line breaks between LF and CR LF.
 */
#include "platform/ui/qt_text.h"

#include "platform/core/text_codec.h"

namespace platform {

QString QStringFromCp1252(std::string_view bytes) {
    const std::string utf8 = Utf8FromCp1252(bytes);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string Cp1252FromQString(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return Cp1252FromUtf8(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

QString LfFromCrLf(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QString CrLfFromLf(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Only an LF without a CR before it gains one, so "a\nb\r\n" becomes "a\r\nb\r\n" and CR
        // LF text passes unchanged.
        if (text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r')) out += u'\r';
        out += text[i];
    }
    return out;
}

}  // namespace platform
