/*
 * Turns a text description and the pictures it names into a Panorama, and finds the hot spot at an
 * angle and row. LoadPanorama runs one DescriptionReader over the lines in order: the size line
 * fixes the box that later picture and row checks measure against, a node line decodes its
 * picture, and a spot line joins the last node read. The first failure ends the reading and leaves
 * one message. Lookups are plain searches in list order, with 0 or null for no match.
 */
#include "platform/media/panorama.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QStringList>
#include <cmath>

#include "platform/core/filesystem.h"

namespace platform {

namespace {

// Text that is not wholly a number gives null, as do 0 and below; 0 stays free because HotSpotAt
// returns it for no hot spot.
std::optional<int> ParseId(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value <= 0) return std::nullopt;
    return value;
}

std::optional<int> ParseInRange(const QString& text, int low, int high) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < low || value > high) return std::nullopt;
    return value;
}

// 0 to 360 degrees (360 is 0 again); anything else, NaN included, is refused.
std::optional<double> ParseAngle(const QString& text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !(value >= 0 && value <= 360)) return std::nullopt;
    return WrapDegrees(value);
}

// A file of the description's own folder, found ignoring letter case as every data file is.
QString SiblingFile(const QString& descriptionPath, const QString& name) {
    const QString path = QFileInfo(descriptionPath).dir().filePath(name);
    return QFile::decodeName(ResolveCaseInsensitive(QFile::encodeName(path).toStdString()).c_str());
}

// Reads one description, once: Read moves the result out at the end. m_panorama is both the result
// and the state of the reading, since an empty box means the size line is still due and the last
// node is the one that takes spots.
class DescriptionReader {
  public:
    DescriptionReader(const QString& path, QString* error) : m_path(path), m_error(error) {}

    std::optional<Panorama> Read();

  private:
    bool ReadLine(const QStringList& fields);
    bool ReadBox(const QStringList& fields);
    bool ReadNode(const QStringList& fields);
    bool ReadSpot(const QStringList& fields);
    std::optional<QImage> ReadPicture(const QString& name);

    bool Fail(const QString& what) {
        if (m_error) {
            *m_error = m_line > 0 ? QString("%1, line %2: %3").arg(m_path).arg(m_line).arg(what)
                                  : QString("%1: %2").arg(m_path, what);
        }
        return false;
    }
    std::nullopt_t Refuse(const QString& what) {
        Fail(what);
        return std::nullopt;
    }

    QString m_path;
    QString* m_error;
    int m_line = 0;
    Panorama m_panorama;
    qint64 m_pixels = 0;
};

std::optional<Panorama> DescriptionReader::Read() {
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) return Refuse("cannot be read");
    // One byte more than allowed is enough to tell a long file from one that just fits, without
    // loading the rest.
    const QByteArray bytes = file.read(kMaxPanoramaDescriptionBytes + 1);
    if (bytes.size() > kMaxPanoramaDescriptionBytes) return Refuse("is too long");

    for (const QByteArray& raw : bytes.split('\n')) {
        ++m_line;
        // Simplifying drops a carriage return and turns each run of spaces or tabs into one space,
        // so the split gives no empty fields. A picture name therefore cannot contain a space.
        const QString line = QString::fromUtf8(raw).simplified();
        if (line.isEmpty() || line.startsWith('#')) continue;
        if (!ReadLine(line.split(' '))) return std::nullopt;
    }
    // What follows concerns the whole file, so the message names no line.
    m_line = 0;
    if (m_panorama.box.isEmpty()) return Refuse("has no panorama line");
    if (m_panorama.nodes.empty()) return Refuse("has no node");
    return std::move(m_panorama);
}

bool DescriptionReader::ReadLine(const QStringList& fields) {
    const QString& keyword = fields.front();
    if (m_panorama.box.isEmpty()) {
        if (keyword != "panorama") return Fail("the first line must be the panorama line");
        return ReadBox(fields);
    }
    if (keyword == "node") return ReadNode(fields);
    if (keyword == "spot") return ReadSpot(fields);
    return Fail(QString("unknown line \"%1\"").arg(keyword));
}

bool DescriptionReader::ReadBox(const QStringList& fields) {
    if (fields.size() != 3) return Fail("expected: panorama WIDTH HEIGHT");
    const auto width = ParseInRange(fields[1], kMinPanoramaSide, kMaxPanoramaSide);
    const auto height = ParseInRange(fields[2], kMinPanoramaSide, kMaxPanoramaSide);
    if (!width || !height) {
        return Fail(QString("the size must be %1 to %2 pixels each way")
                        .arg(kMinPanoramaSide)
                        .arg(kMaxPanoramaSide));
    }
    m_panorama.box = QSize(*width, *height);
    return true;
}

bool DescriptionReader::ReadNode(const QStringList& fields) {
    if (fields.size() != 3) return Fail("expected: node ID PICTURE");
    const auto id = ParseId(fields[1]);
    if (!id) return Fail("a node ID is a number above 0");
    if (m_panorama.FindNode(*id)) return Fail(QString("node %1 is listed twice").arg(*id));
    auto picture = ReadPicture(fields[2]);
    if (!picture) return false;
    m_panorama.nodes.push_back(PanoramaNode{*id, std::move(*picture), {}});
    return true;
}

bool DescriptionReader::ReadSpot(const QStringList& fields) {
    if (m_panorama.nodes.empty()) return Fail("a hot spot comes after its node");
    if (fields.size() != 4 && fields.size() != 6) {
        return Fail("expected: spot ID FROM TO [TOP BOTTOM]");
    }
    PanoramaHotSpot spot;
    const auto id = ParseId(fields[1]);
    if (!id) return Fail("a hot spot ID is a number above 0");
    const auto from = ParseAngle(fields[2]);
    const auto to = ParseAngle(fields[3]);
    if (!from || !to) return Fail("pan angles are 0 to 360 degrees");
    // Equal angles would take the wrapping branch of Contains and match the whole turn. As 360 has
    // become 0 by now, 0 and 360 count as equal, while 350 to 360 is kept as 350 to 0.
    if (*from == *to) return Fail("a hot spot's angles must differ");
    spot.id = *id;
    spot.from = *from;
    spot.to = *to;
    spot.bottom = m_panorama.box.height();
    if (fields.size() == 6) {
        // For a height of 240, the top may be 0 to 239 and the bottom 1 to 240; 200 and 240 cover
        // rows 200 to 239.
        const auto top = ParseInRange(fields[4], 0, spot.bottom - 1);
        const auto bottom = ParseInRange(fields[5], 1, spot.bottom);
        if (!top || !bottom || *top >= *bottom) {
            return Fail("rows must lie within the picture, the top above the bottom");
        }
        spot.top = *top;
        spot.bottom = *bottom;
    }
    m_panorama.nodes.back().hotSpots.push_back(spot);
    return true;
}

std::optional<QImage> DescriptionReader::ReadPicture(const QString& name) {
    // A plain name: node pictures lie beside the description, nowhere else.
    if (name.contains('/') || name == "." || name == "..") {
        return Refuse("a picture is named without a folder");
    }
    QImageReader reader(SiblingFile(m_path, name));
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    if (format != "png" && format != "jpeg") {
        return Refuse(QString("%1 is not a PNG or JPEG picture").arg(name));
    }
    // Size and total are checked before the pixels are decoded, so a picture out of bounds is not
    // loaded first. A size the reader cannot tell is invalid and fails the height check.
    const QSize size = reader.size();
    const QSize box = m_panorama.box;
    if (size.height() != box.height() || size.width() < box.width() ||
        size.width() > kMaxPanoramaPictureWidth) {
        return Refuse(QString("%1 must be %2 pixels high and %3 to %4 wide")
                          .arg(name)
                          .arg(box.height())
                          .arg(box.width())
                          .arg(kMaxPanoramaPictureWidth));
    }
    // A picture of 16384 by 1024 has 16 Mi pixels, so four fill the limit exactly and a fifth is
    // refused.
    m_pixels += qint64(size.width()) * size.height();
    if (m_pixels > kMaxPanoramaPixels) return Refuse("the pictures are too large");
    QImage picture = reader.read();
    if (picture.isNull() || picture.size() != size) {
        return Refuse(QString("%1 cannot be read: %2").arg(name, reader.errorString()));
    }
    return picture.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

bool PanoramaHotSpot::Contains(double angle, int row) const {
    if (row < top || row >= bottom) return false;
    // From 350 to 10 the second test applies: 355 and 5 match, 10 and 180 do not. The end angle is
    // excluded, so adjoining spots do not overlap.
    return from < to ? angle >= from && angle < to : angle >= from || angle < to;
}

int PanoramaNode::HotSpotAt(double angle, int row) const {
    for (const PanoramaHotSpot& spot : hotSpots) {
        if (spot.Contains(angle, row)) return spot.id;
    }
    return 0;
}

const PanoramaNode* Panorama::FindNode(int id) const {
    for (const PanoramaNode& node : nodes) {
        if (node.id == id) return &node;
    }
    return nullptr;
}

QString PanoramaDescriptionPath(const QString& moviePath) {
    const QFileInfo movie(moviePath);
    // "hall.v2.mov" gives "hall.v2.pano". A name such as ".mov" has no base name and is kept
    // whole, giving ".mov.pano".
    const QString name =
        movie.completeBaseName().isEmpty() ? movie.fileName() : movie.completeBaseName();
    return movie.dir().filePath(name + ".pano");
}

double WrapDegrees(double degrees) {
    if (!std::isfinite(degrees)) return 0;
    // fmod keeps the sign, so -5 stays -5 and then becomes 355. A tiny negative value such as
    // -1e-20 gives exactly 360 when 360 is added, which the last line turns into 0.
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0) wrapped += 360.0;
    return wrapped >= 360.0 ? 0.0 : wrapped;
}

std::optional<Panorama> LoadPanorama(const QString& descriptionPath, QString* error) {
    return DescriptionReader(descriptionPath, error).Read();
}

}  // namespace platform
