// The pictures of the posture screens, drawn in code from the typist of resources/art: the poor
// (680) and the good posture (681) in one framing at 320 x 240, the puzzle's eight masks
// (692-699, one per fault, black where the good posture shows through), the fact frame (682)
// with a picture per posture fact (683-691), the check mark (490) and the module's titles.
#pragma once

#include <QImage>
#include <QSize>
#include <array>

namespace instruction {

inline constexpr int kPicturePoorPosture = 680;
inline constexpr int kPictureGoodPosture = 681;
inline constexpr int kPictureFactFrame = 682;
inline constexpr int kPictureFactFirst = 683;       // 683 + fact, facts 0 to 8
inline constexpr int kPictureFaultMaskFirst = 692;  // 692 + fault, faults 0 to 7
inline constexpr int kPictureCheckMark = 490;
inline constexpr int kPostureFactCount = 9;
inline constexpr int kPostureFaultCount = 8;
inline constexpr const char* kPostureTitleFaces = "IDB_POSTURETITLE";
inline constexpr const char* kPostureTitleSecondFaces = "IDB_POSTURETITLE2";

// The puzzle picture's size, which its click areas and masks are laid out in.
inline constexpr QSize kPosturePictureSize(320, 240);
inline constexpr QSize kFactPictureSize(160, 96);
inline constexpr QSize kFactFrameSize(180, 140);
inline constexpr QSize kCheckMarkSize(16, 16);

// The click area of each fault in the puzzle picture (left, top, right, bottom; right and
// bottom exclusive). The areas overlap; each fault's mask covers its area and the body parts
// around it that the fault is about.
struct PictureArea {
    int left;
    int top;
    int right;
    int bottom;
};
inline constexpr std::array<PictureArea, kPostureFaultCount> kFaultAreas = {{
    {49, 96, 100, 145},    // centre body
    {75, 75, 108, 108},    // lean forward slightly
    {68, 20, 146, 65},     // head up
    {64, 46, 113, 95},     // relax shoulders
    {86, 107, 143, 135},   // elbows close
    {124, 128, 173, 175},  // knees square
    {162, 174, 246, 216},  // feet on the floor
    {127, 88, 175, 136},   // wrists flat
}};

// Registers every picture above. Safe to call more than once.
void RegisterPosturePictures();

// The pictures themselves.
QImage PosturePicture(bool good);
QImage FaultMask(int fault);
QImage FactPicture(int fact);
QImage FactFrame();
QImage CheckMark();

}  // namespace instruction
