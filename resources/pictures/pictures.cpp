/*
 * Keeps every picture source in one map and turns a source into an image when it is first looked
 * up. The public functions only build a Key, from an int or a string, and pass it to Register or
 * Load. Button faces are pairs of ordinary entries, with no record of their own.
 */
#include "resources/pictures/pictures.h"

#include <QPainter>
#include <QSvgRenderer>
#include <map>
#include <optional>
#include <variant>

namespace resources {
namespace {

struct Entry {
    PictureSource source;
    // Unset means not tried yet; a null image means tried and failed, so Load does not ask again.
    std::optional<QImage> made;  // set after the first look-up, null when the source failed
};

using Key = std::variant<int, std::string>;

std::map<Key, Entry>& Registry() {
    // Built on first use, so registration is possible even during static initialisation.
    static std::map<Key, Entry> registry;
    return registry;
}

void Register(Key key, PictureSource source) {
    // Assigning a whole new Entry also clears made.
    Registry()[std::move(key)] = Entry{std::move(source), std::nullopt};
}

QImage Load(const Key& key) {
    auto found = Registry().find(key);
    // An empty std::function would throw when called, so it counts as no picture.
    if (found == Registry().end() || !found->second.source) return {};
    Entry& entry = found->second;
    if (!entry.made) {
        QImage image = entry.source();
        // Null images are kept as they are; others are brought to the one format callers get.
        if (!image.isNull() && image.format() != QImage::Format_ARGB32_Premultiplied)
            image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        entry.made = std::move(image);
    }
    return *entry.made;
}

}  // namespace

void RegisterPicture(int id, PictureSource source) { Register(Key{id}, std::move(source)); }

void RegisterPictureByName(std::string_view name, PictureSource source) {
    Register(Key{std::string(name)}, std::move(source));
}

QImage LoadPicture(int id) { return Load(Key{id}); }

QImage LoadPictureByName(std::string_view name) { return Load(Key{std::string(name)}); }

bool HasPicture(int id) { return Registry().count(Key{id}) != 0; }

bool HasPictureByName(std::string_view name) {
    return Registry().count(Key{std::string(name)}) != 0;
}

ButtonFaces LoadButtonFaces(int id) { return {LoadPicture(id), LoadPicture(id + 1)}; }

ButtonFaces LoadButtonFacesByName(std::string_view base) {
    const std::string name(base);
    return {LoadPictureByName(name + "U"), LoadPictureByName(name + "D")};
}

void RegisterButtonFacesByName(std::string_view base, PictureSource up) {
    const std::string name(base);
    RegisterPictureByName(name + "U", up);
    // Calls the source itself rather than looking up the U face, so loading both faces runs the
    // source twice.
    RegisterPictureByName(name + "D", [up] { return PressedFace(up()); });
}

QImage PressedFace(const QImage& up) {
    if (up.isNull()) return {};
    // The size stays the same, so the shift cuts off the last column and row.
    QImage down = NewPicture(up.size());
    QPainter painter(&down);
    painter.drawImage(1, 1, up);
    // Darken only where the face is drawn, keeping its mask.
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    // Black at alpha 40 keeps 215/255 of each colour: 200 becomes about 169.
    painter.fillRect(down.rect(), QColor(0, 0, 0, 40));
    return down;
}

QImage RenderSvg(const QByteArray& svg, QSize size) {
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) return {};
    if (size.isEmpty()) size = renderer.defaultSize();
    if (size.isEmpty()) return {};
    QImage image = NewPicture(size);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

QImage NewPicture(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

std::vector<int> RegisteredPictureIds() {
    std::vector<int> ids;
    // Variant keys order ints before strings, so IDs come out ascending.
    for (const auto& [key, entry] : Registry())
        if (const int* id = std::get_if<int>(&key)) ids.push_back(*id);
    return ids;
}

std::vector<std::string> RegisteredPictureNames() {
    std::vector<std::string> names;
    for (const auto& [key, entry] : Registry())
        if (const std::string* name = std::get_if<std::string>(&key)) names.push_back(*name);
    return names;
}

}  // namespace resources
