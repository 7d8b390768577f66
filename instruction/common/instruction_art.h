// The pictures the instruction screens share, drawn in code in the program's colours: the faces
// of the navigation buttons (Next, Back, more information, tips), of the movie button and of
// the round arrows of a picture frame, and the title pictures of the modules, each with its
// second, brighter form that shows while the screen appears.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <functional>

class QPainter;

namespace instruction {

// Button faces by name (name + "U" and name + "D").
inline constexpr const char* kNextFaces = "IDB_MOVEON";
inline constexpr const char* kBackFaces = "IDB_GOBACK";
inline constexpr const char* kMoreInfoFaces = "IDB_MOREINFO";
inline constexpr const char* kTipsFaces = "IDB_TIPS";
inline constexpr const char* kMovieFaces = "IDB_MOVIETEXT";
inline constexpr const char* kMovieFacesLarge = "IDB_MOVIETEXTL";  // its larger caption
inline constexpr const char* kArrowLeftFaces = "IDB_FACTBACK";
inline constexpr const char* kArrowRightFaces = "IDB_FACTNEXT";

// Their sizes, which the layout tables give their rows.
inline constexpr QSize kNavButtonSize(29, 23);
inline constexpr QSize kMovieButtonSize(236, 24);
inline constexpr QSize kMovieButtonSizeLarge(276, 26);
inline constexpr QSize kArrowSize(28, 24);
inline constexpr QSize kTitleSize(240, 48);

// Registers the shared faces. Safe to call more than once.
void RegisterInstructionPictures();

// The pieces the button faces of the instruction screens are drawn from, for every picture set
// of instruction/ (each with its own palette).
using FaceIcon = std::function<void(QPainter& painter, const QRectF& box)>;
QFont ArtFont(int pixels, bool bold);
// A light rounded face with a thin frame in the colour given and the icon on it.
QImage ButtonFace(QSize size, const QColor& frame, const FaceIcon& icon);
// An arrow pointing right (or left), filled in the colour.
void DrawArrow(QPainter& p, const QRectF& box, const QColor& colour, bool right);
// A letter in a coloured disc.
void DrawBadge(QPainter& p, const QRectF& box, const QColor& colour, const QString& letter);
// The band of a module title on its picture (shadow, gradient in the accent, brighter in the
// second form) with the white disc at its left for the icon; gives the band, the disc's centre
// and radius.
struct TitleBand {
    QRectF band;
    QPointF disc;
    double radius;
};
TitleBand DrawTitleBand(QPainter& p, const QImage& picture, const QColor& accent, bool secondForm);
// A four-pointed white star of the second form of a title.
void DrawSparkle(QPainter& p, QPointF at, double r);

// A module's title picture: a rounded band in the accent colour with the icon at its left and
// the name; the second form glows brighter, with sparkles. Faces by name + "U" and + "D" (the
// same picture: titles do not press).
using TitleIcon = std::function<void(QPainter& painter, const QRectF& box)>;
QImage TitlePicture(const char* name, QColor accent, const TitleIcon& icon, bool secondForm);
void RegisterTitlePictures(const char* faces, const char* secondFaces, const char* name,
                           QColor accent, TitleIcon icon);

}  // namespace instruction
