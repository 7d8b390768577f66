// The pictures of the management screens, drawn from simple shapes in the program's colours:
// the management title (679), the exit and close pictures, the name and activity buttons of
// General Management at both display sizes, and the check pictures. The class choice's card
// (497), the movie button and the i-button are those of the start-up screens.
#pragma once

#include <QImage>
#include <QSize>

namespace management {

inline constexpr int kPictureManagementTitle = 679;

// Registers the pictures with the picture registry. Safe to call more than once.
void RegisterManagePictures();

QImage ManagementTitle(QSize size);

}  // namespace management
