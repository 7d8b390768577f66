// The program's pictures: one registry by resource ID or by name. Every picture is a 32-bit
// ARGB image whose alpha channel is its mask. Folders register the pictures they draw (in code
// or from SVG text) from their own registration function; a picture is made once, on its first
// look-up, and kept. Button faces follow two conventions: by ID the up face is ID and the down
// face ID + 1; by name the faces are name + "U" and name + "D". Use from the UI thread.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace resources {

// Makes a picture; a null image means the picture could not be made.
using PictureSource = std::function<QImage()>;

// Registering an ID or name again replaces its source and forgets the picture made from it.
void RegisterPicture(int id, PictureSource source);
void RegisterPictureByName(std::string_view name, PictureSource source);

// The picture, made on first use; a null image when nothing is registered or the source failed.
QImage LoadPicture(int id);
QImage LoadPictureByName(std::string_view name);

bool HasPicture(int id);
bool HasPictureByName(std::string_view name);

// The up and down faces of a button.
struct ButtonFaces {
    QImage up;
    QImage down;
    bool IsComplete() const { return !up.isNull() && !down.isNull(); }
};
ButtonFaces LoadButtonFaces(int id);                       // id, id + 1
ButtonFaces LoadButtonFacesByName(std::string_view base);  // base + "U", base + "D"

// Registers name + "U" from the source and name + "D" as its pressed look (PressedFace).
void RegisterButtonFacesByName(std::string_view base, PictureSource up);

// The pressed look of a face: shifted 1 pixel right and down, its colours a little darker.
QImage PressedFace(const QImage& up);

// Renders SVG text at the given size (the document's own size when size is empty); a null
// image when the text is not a usable SVG document.
QImage RenderSvg(const QByteArray& svg, QSize size = {});

// An empty transparent picture in the registry's format, for sources that draw in code.
QImage NewPicture(QSize size);

// Every ID and name registered so far, for checks that tables name only known pictures.
std::vector<int> RegisteredPictureIds();
std::vector<std::string> RegisteredPictureNames();

}  // namespace resources
