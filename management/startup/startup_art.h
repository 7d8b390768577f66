// The pictures of the start-up screens and the main menu, drawn from simple shapes in the
// program's colours: the first screen's card (419, its pressed face 420), the card behind the
// class and student choices (497, 498), the main menu's title (677, large 678), and the faces
// of the main menu's movie button ("IDB_BUTTONMOVIETEXT") and i-button ("IDB_IBUTTON").
#pragma once

#include <QImage>
#include <QSize>

namespace management {

inline constexpr int kPictureStartupCard = 419;
inline constexpr int kPictureChoiceCard = 497;
inline constexpr int kPictureMenuTitle = 677;
inline constexpr int kPictureMenuTitleLarge = 678;
inline constexpr const char* kMovieButtonFaces = "IDB_BUTTONMOVIETEXT";
inline constexpr const char* kInfoButtonFaces = "IDB_IBUTTON";

// Registers the pictures with the picture registry. Safe to call more than once.
void RegisterStartupPictures();

// The pictures themselves, at their sizes.
QImage StartupCard(QSize size);
QImage ChoiceCard(QSize size);
QImage MenuTitle(QSize size);
QImage MovieButtonFace(QSize size);
QImage InfoButtonFace(QSize size);

}  // namespace management
