// The pictures of the lesson screens, drawn from simple shapes in the program's colours: the
// get-ready picture (669, hands over the home row), the score badges of the practice
// sentences (663 none, 664 to 667 one to four stars), the title bars of the lesson screens and
// of the choice screens (each with a brighter first form shown while the screen appears), the
// Shift keys of the step choice, and the faces of the Back, Next, more-information and tips
// buttons.
#pragma once

#include <QImage>
#include <QSize>

namespace instruction {

inline constexpr int kPictureGetReady = 669;
inline constexpr int kPictureScoreNone = 663;  // + score 1 to 4
inline constexpr QSize kGetReadySize{120, 128};
inline constexpr QSize kScoreSize{40, 40};

// Button faces by name (name + "U" and name + "D").
inline constexpr const char* kNextFaces = "IDB_MOVEON";
inline constexpr const char* kBackFaces = "IDB_MOVEBACK";
inline constexpr const char* kMoreInfoFaces = "IDB_QBUTTON";
inline constexpr const char* kTipsFaces = "IDB_IBUTTON";
inline constexpr QSize kButtonSize{30, 26};
// The title bars: the lesson screens' (small and large display) and the choice screens'.
inline constexpr const char* kDrillTitle = "IDB_LESSONBAR";
inline constexpr const char* kDrillTitleFirst = "IDB_LESSONBARA";
inline constexpr const char* kDrillTitleLarge = "IDB_LESSONBARL";
inline constexpr const char* kDrillTitleLargeFirst = "IDB_LESSONBARLA";
inline constexpr QSize kDrillTitleSize{144, 28};
inline constexpr QSize kDrillTitleLargeSize{180, 34};
inline constexpr const char* kMenuTitle = "IDB_LESSONTITLE";
inline constexpr const char* kMenuTitleFirst = "IDB_LESSONTITLEA";
inline constexpr const char* kMenuTitleLarge = "IDB_LESSONTITLEL";
inline constexpr const char* kMenuTitleLargeFirst = "IDB_LESSONTITLELA";
inline constexpr QSize kMenuTitleSize{200, 36};
inline constexpr QSize kMenuTitleLargeSize{240, 44};
// The Shift keys picture of the step choice, by name (the number it has as a picture resource
// is a button face's here, where pictures and bitmaps share one registry).
inline constexpr const char* kShiftKeys = "IDB_SHIFTKEYS";
inline constexpr const char* kShiftKeysLarge = "IDB_SHIFTKEYSL";
inline constexpr QSize kShiftKeysSize{160, 182};
inline constexpr QSize kShiftKeysLargeSize{182, 222};

// Registers every picture above with the picture registry. Safe to call more than once.
void RegisterLessonPictures();

// The pictures themselves.
QImage GetReadyPicture(QSize size);
QImage ScoreBadge(int score, QSize size);
QImage TitleBar(QSize size, bool first);
QImage ShiftKeysPicture(QSize size);

}  // namespace instruction
