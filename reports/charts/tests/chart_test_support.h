// Helpers of the chart tests: a record with results of known speeds, pixels probed in a grab,
// and grabs saved to DRAVIMOX_GRAB_DIR for a look.
#pragma once

#include <QImage>
#include <QWidget>
#include <cstdlib>

#include "records/dravimox_doc.h"
#include "records/records_globals.h"
#include "records/result_rules.h"

namespace reports::testing {

// A result of the speed (gross words per minute: five keystrokes a word over one minute) and
// the accuracy given.
inline records::CResultRec ResultOf(int speed, int accuracy) {
    records::CResultRec result;
    result.m_nonErrors = speed * 5;
    result.m_seconds = 60;
    result.m_accuracy = accuracy;
    result.m_comment = 1;
    return result;
}

inline QImage Grab(QWidget& widget, const char* name) {
    const QImage image = widget.grab().toImage();
    if (const char* folder = std::getenv("DRAVIMOX_GRAB_DIR")) {
        image.save(QString::fromLocal8Bit(folder) + "/" + name + ".png");
    }
    return image;
}

inline QRgb At(const QImage& image, int x, int y) { return image.pixel(x, y) | 0xFF000000; }

// The pixels of the box that are darker than mid grey (text and lines).
inline int DarkPixels(const QImage& image, QRect box) {
    int dark = 0;
    box = box.intersected(image.rect());
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) dark += qGray(image.pixel(x, y)) < 128;
    }
    return dark;
}

}  // namespace reports::testing
